// Native kernel hooks of the pads, the peripheral set-up and the clock record.
#pragma once
#include <stdint.h>
#include <time.h>

#include "guest/m_0krnl/m_0krnl.h"  // the kernel's addresses (header only)
#include "runtime/sh2_types.h"

// The hooks sit at k0::F_060072F4 (collect), k0::F_0600731A (decode) and k0::F_06015428 (set-up).

constexpr uint32_t BV_PAD_RAW_TABLE = 0x0602BED4u;     // 12 records of 8 bytes
constexpr uint32_t BV_PAD_MAPPED_TABLE = 0x0602BE74u;  // the same layout, after key_map
constexpr uint32_t BV_PAD_PLAYERS_BYTE = 0x0602BF34u;  // players in use
constexpr uint32_t BV_PAD_MASKS = 0x0601C558u;         // 8 u16: the raw bits that can be remapped
constexpr uint32_t BV_PAD_TARGETS = 0x0601C568u;       // u16 per key_map value
constexpr uint32_t BV_PAD_KEY_MAP = 0x0601DB2Cu;       // 8 bytes per player
constexpr uint32_t BV_PAD_COLLECT_COUNTDOWN = 0x0602BF35u;  // byte decremented by every collect
constexpr uint32_t BV_RTC_RECORD_PTR = 0x0604745Cu;    // u32: the clock record the collect refreshes

// 0x0600731A: bv_pad_buttons into the raw and mapped tables.
void k_pad_decode(sh2_ctx *c);
// 0x060072F4: the clock record on the first and every 60th call; the kernel countdown byte.
void k_pad_collect(sh2_ctx *c);
// 0x06015428: the peripheral set-up record and the two clock records.
void k_per_init(sh2_ctx *c);
// Seven packed-BCD bytes at a (seconds, minutes, hours, day, weekday << 4 | month, year in the
// century, century); writes nothing when the local time cannot be had.
void write_rtc(uint32_t a);

// The local time used by write_rtc (false when it cannot be had); tests replace it.
extern bool (*bv_rtc_now)(struct tm *out);
// Calls of k_pad_collect so far.
extern uint32_t bv_pad_collect_calls;

// Installs the three hooks as overrides.
void bv_pad_hooks_install(void);
