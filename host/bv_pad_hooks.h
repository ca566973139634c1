// Native kernel hooks of the pads, the peripheral set-up and the clock record.
#pragma once
#include <stdint.h>
#include <time.h>

#include "guest/m_0krnl/m_0krnl.h"  // the kernel's addresses (header only)
#include "runtime/sh2_types.h"

// The hooks sit at k0::F_060072F4 (collect), k0::F_0600731A (decode) and k0::F_06015428 (set-up).

constexpr uint32_t BV_PAD_RAW_TABLE = k0::PAD_RAW_TABLE;
constexpr uint32_t BV_PAD_MAPPED_TABLE = k0::PAD_MAPPED_TABLE;
constexpr uint32_t BV_PAD_PLAYERS_BYTE = k0::PAD_PLAYERS_BYTE;
constexpr uint32_t BV_PAD_MASKS = k0::PAD_MASKS;
constexpr uint32_t BV_PAD_TARGETS = k0::PAD_TARGETS;
constexpr uint32_t BV_PAD_KEY_MAP = k0::PAD_KEY_MAP;
constexpr uint32_t BV_PAD_COLLECT_COUNTDOWN = k0::PAD_COLLECT_COUNTDOWN;
constexpr uint32_t BV_RTC_RECORD_PTR = k0::RTC_RECORD_PTR;

// k0::F_0600731A: bv_pad_buttons into the raw and mapped tables.
void k_pad_decode(sh2_ctx *c);
// k0::F_060072F4: the clock record on the first and every 60th call; the kernel countdown byte.
void k_pad_collect(sh2_ctx *c);
// k0::F_06015428: the peripheral set-up record and the two clock records.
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
