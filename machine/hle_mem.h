// The console's memory map behind the runtime's bus callbacks, and the guest device memories.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "runtime/sh2_types.h"

// Guest device memories, in guest (big-endian) byte order. Other areas read them directly.
constexpr uint32_t HLE_ZFX1_VRAM_SIZE = 0x80000;
constexpr uint32_t HLE_ZFX1_FB_SIZE = 0x40000;
constexpr uint32_t HLE_ZFX1_REGS_SIZE = 24;
constexpr uint32_t HLE_ZFX2_VRAM_SIZE = 0x80000;
constexpr uint32_t HLE_ZFX2_CRAM_SIZE = 0x1000;
constexpr uint32_t HLE_ZFX2_REGS_SIZE = 288;
constexpr uint32_t HLE_SOUND_RAM_SIZE = 0x80000;
constexpr uint32_t HLE_YLDE_REGS_SIZE = 0x1000;
constexpr uint32_t HLE_CACHE_RAM_SIZE = 0x1000;

alignas(16) extern uint8_t bv_zfx1_vram[HLE_ZFX1_VRAM_SIZE];
alignas(16) extern uint8_t bv_zfx1_fb[HLE_ZFX1_FB_SIZE];
alignas(16) extern uint8_t bv_zfx1_regs[HLE_ZFX1_REGS_SIZE];
alignas(16) extern uint8_t bv_zfx2_vram[HLE_ZFX2_VRAM_SIZE];
alignas(16) extern uint8_t bv_zfx2_cram[HLE_ZFX2_CRAM_SIZE];
alignas(16) extern uint8_t bv_zfx2_regs[HLE_ZFX2_REGS_SIZE];
alignas(16) extern uint8_t bv_sound_ram[HLE_SOUND_RAM_SIZE];
alignas(16) extern uint8_t ylde_regs[HLE_YLDE_REGS_SIZE];
alignas(16) extern uint8_t hle_cache_ram[HLE_CACHE_RAM_SIZE];

// Where each area sits in the 27-bit address space (below 0x40000000 bits 27 to 29 are ignored, so
// 0x25C00010 is the same byte as 0x05C00010). The zfx1 frame buffer and register addresses are the
// console's usual ones; the first run with a disc confirms them from the unexpected-access lines.
constexpr uint32_t HLE_ADDR_FOLD = 0x07FFFFFFu;
constexpr uint32_t HLE_TAMO_BASE = 0x00100000u;      // 0x80 bytes, odd addresses
constexpr uint32_t HLE_SLAVE_FTI = 0x01000000u;      // any write starts the slave CPU
constexpr uint32_t HLE_TEXT_ROM_BASE = 0x02000000u;  // 16 MiB window, served by hle_text_rom
constexpr uint32_t HLE_CD_REGS_BASE = 0x05890000u;   // 0x40 bytes
constexpr uint32_t HLE_SOUND_RAM_BASE = 0x05A00000u;
constexpr uint32_t HLE_YLDE_REGS_BASE = 0x05B00000u;
constexpr uint32_t HLE_ZFX1_VRAM_BASE = 0x05C00000u;
constexpr uint32_t HLE_ZFX1_FB_BASE = 0x05C80000u;
constexpr uint32_t HLE_ZFX1_REGS_BASE = 0x05D00000u;
constexpr uint32_t HLE_ZFX2_VRAM_BASE = 0x05E00000u;
constexpr uint32_t HLE_ZFX2_CRAM_BASE = 0x05F00000u;
constexpr uint32_t HLE_ZFX2_REGS_BASE = 0x05F80000u;
constexpr uint32_t HLE_ORIX_BASE = 0x05FE0000u;  // 0x100 bytes
constexpr uint32_t HLE_CACHE_RAM_BASE = 0xC0000000u;
constexpr uint32_t HLE_ONCHIP_BASE = 0xFFFFFE00u;  // 0x200 bytes of on-chip registers

// The memory map installed as the runtime's `bus`. Sizes are 1, 2 or 4; addresses are aligned down;
// a write's value is already cut to its size. Everything not mapped reads 0 and ignores writes, and
// is counted (and reported, for the first accesses) as unexpected.
uint32_t bus_rd(uint32_t addr, int size);
void bus_wr(uint32_t addr, uint32_t value, int size);
void hle_bus_install(void);

// Unexpected accesses: "[hle bus] unexpected read%d %08X" and "[hle bus] unexpected write%d %08X <- %08X"
// (bits, address, value), the first HLE_BUS_REPORT_LIMIT of each kind.
constexpr int HLE_BUS_REPORT_LIMIT = 64;
struct hle_bus_stats {
    uint64_t reads;      // unexpected reads
    uint64_t writes;     // unexpected writes
    uint32_t last_addr;  // address of the latest unexpected access
    int reported_reads;  // lines printed so far
    int reported_writes;
};
extern hle_bus_stats hle_bus_unexpected;
void hle_bus_note_read(uint32_t addr, int size);
void hle_bus_note_write(uint32_t addr, uint32_t value, int size);

// The text-ROM window 0x02000000..0x02FFFFFF (27-bit) goes to these callbacks with the 27-bit address;
// the translations fill them. Unset, reads give 0 and writes are dropped, without a report.
extern sh2_bus_ops hle_text_rom;

// Set by every write to zfx1 VRAM, frame buffer or registers; the video snapshot clears it.
extern uint32_t hle_zfx1_drew;

// A host pointer to [addr, addr + len) when the range lies wholly inside one guest memory area (high or
// low work RAM, sound RAM, zfx1 VRAM, zfx1 frame buffer, zfx2 VRAM, colour RAM, zfx2 registers); null
// otherwise. The text ROM is not such an area.
uint8_t *hle_mem_ptr(uint32_t addr, uint32_t len);

// Side-effect-free guest access for native copies (file loads, DMA): memories are written directly,
// without the sound-command capture; anything else goes through the device map.
uint32_t hle_raw_rd(uint32_t addr, int size);
void hle_raw_wr(uint32_t addr, uint32_t value, int size);
// Byte copies between guest memory and the host, and within guest memory (overlap-safe when both
// ranges are memory). They never fail; bytes outside every area take the device path.
void hle_write_guest(uint32_t addr, const void *src, uint32_t len);
void hle_read_guest(void *dst, uint32_t addr, uint32_t len);
void hle_copy_guest(uint32_t dst, uint32_t src, uint32_t len);

// Clears every device memory, register file, counter and the report limits (start-up and tests).
void hle_mem_reset(void);
