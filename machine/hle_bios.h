// The replaced BIOS: its table words in guest RAM, the native services behind them, and the vector
// tables kept on the host side.
#pragma once
#include <stdint.h>

#include "guest/m_0krnl/m_0krnl.h"  // the kernel's addresses (header only)
#include "runtime/sh2_types.h"

// Table words 0x06000200..0x060003FC and the addresses of the stubs they point at. Every stub holds
// `rts; nop` in guest RAM and carries a native override.
constexpr uint32_t HLE_BIOS_TABLE_FIRST = 0x06000200u;
constexpr uint32_t HLE_BIOS_TABLE_LAST = 0x060003FCu;
constexpr uint32_t HLE_BIOS_STUB_FIRST = 0x06000800u;  // stubs live in 0x06000800..0x060008FF
constexpr uint32_t HLE_BIOS_STUB_END = 0x06000900u;

constexpr uint32_t HLE_BIOS_DEFAULT = 0x06000800u;  // default stub, also "no orix handler"
constexpr uint32_t HLE_BIOS_SET_ORIX = 0x0600080Cu;
constexpr uint32_t HLE_BIOS_GET_ORIX = 0x06000810u;
constexpr uint32_t HLE_BIOS_SET_SH2 = 0x06000814u;
constexpr uint32_t HLE_BIOS_GET_SH2 = 0x06000818u;
constexpr uint32_t HLE_BIOS_CHG_MASK = 0x06000820u;
constexpr uint32_t HLE_BIOS_SET_MASK = 0x06000824u;
constexpr uint32_t HLE_BIOS_FILE_PATH = 0x0600082Cu;
constexpr uint32_t HLE_BIOS_TO_BIOS = 0x06000830u;
constexpr uint32_t HLE_BIOS_KESP_INIT = 0x06000834u;      // override installed by the save library
constexpr uint32_t HLE_BIOS_KESP_SERVICE0 = 0x06000840u;  // 12 save services at + 4 * k
static inline uint32_t hle_bios_kesp_service(int k) {
    return HLE_BIOS_KESP_SERVICE0 + 4u * (uint32_t)k;
}

// The table words the game reads.
constexpr uint32_t HLE_BIOS_W_FILE_SERVICES = 0x06000248u;  // 0: no BIOS file services
constexpr uint32_t HLE_BIOS_W_TO_BIOS = 0x0600026Cu;
constexpr uint32_t HLE_BIOS_W_SET_ORIX = 0x06000300u;
constexpr uint32_t HLE_BIOS_W_GET_ORIX = 0x06000304u;
constexpr uint32_t HLE_BIOS_W_SET_SH2 = k0::BIOS_SET_SH2_INT;  // the word the kernel calls through
constexpr uint32_t HLE_BIOS_W_GET_SH2 = 0x06000314u;
constexpr uint32_t HLE_BIOS_W_CLOCK_MODE = 0x06000324u;  // data, must be 0
constexpr uint32_t HLE_BIOS_W_SET_MASK = 0x06000340u;
constexpr uint32_t HLE_BIOS_W_CHG_MASK = 0x06000344u;
constexpr uint32_t HLE_BIOS_W_MASK = 0x06000348u;        // mirror of the orix mask
constexpr uint32_t HLE_BIOS_W_KESP_TABLE = 0x06000354u;  // written by kesp_init
constexpr uint32_t HLE_BIOS_W_KESP_INIT = 0x06000358u;
constexpr uint32_t HLE_BIOS_W_FILE_FIRST = 0x060003C4u;  // ..0x060003DC: bios_file_path
constexpr uint32_t HLE_BIOS_W_FILE_LAST = 0x060003DCu;

// Orix vectors the frame hook runs.
constexpr uint32_t HLE_VEC_VBLANK_IN = 0x40, HLE_VEC_VBLANK_OUT = 0x41;
constexpr uint32_t HLE_VEC_SLAVE_ENTRY = k0::VEC_SLAVE;  // SH-2 vector whose handler is the slave's entry

// Host-side vector tables: orix handlers for 0x40..0x4F (0 = none) and 256 SH-2 vectors (0 = never set).
extern uint32_t hle_orix_handlers[16];
extern uint32_t hle_sh2_vectors[256];

// The handler stored for an orix vector, or 0 when none (or the default stub) is stored.
uint32_t hle_orix_handler(uint32_t vector);

// Overrides of every stub (none for kesp_init and the save services, which the save library installs).
void hle_bios_install_overrides(void);
// The guest side, written at boot: the table words and the stub code; resets the host tables.
void hle_bios_write_guest(void);
// Both of the above.
void hle_bios_install(void);

// The services (R4..R7 in, R0 out where stated, NEXT = PR).
void bios_default(sh2_ctx *c);
void bios_set_orix_int(sh2_ctx *c);
void bios_get_orix_int(sh2_ctx *c);
void bios_set_sh2_int(sh2_ctx *c);
void bios_get_sh2_int(sh2_ctx *c);
void bios_chg_mask(sh2_ctx *c);
void bios_set_mask(sh2_ctx *c);
void bios_file_path(sh2_ctx *c);
void bios_to_bios(sh2_ctx *c);

// BV_TRACE_HLE: the SetOrixInterrupt and SetSh2Interrupt lines (read by hle_bios_install).
extern int hle_trace_hle;

void hle_bios_reset(void);
