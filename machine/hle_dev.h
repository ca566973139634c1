// The console's devices behind the memory map: tamo, CD-block registers, orix DMA, the SH-2's on-chip
// divider, DMA controller and free-running timer.
#pragma once
#include <stdint.h>

// tamo system manager and peripheral controller: one byte per register, odd addresses 0x01..0x7F.
extern uint8_t tamo_regs[0x80];
uint32_t tamo_rd(uint32_t off, int size);
void tamo_wr(uint32_t off, uint32_t value, int size);

// CD-block registers (16-bit, offsets below 0x40). cd_flag_word is the interrupt-flag word that
// 16-bit writes at 0x08 are ANDed into; no read returns it.
extern uint16_t cd_regs[0x20];
extern uint16_t cd_flag_word;
uint32_t cd_regs_rd(uint32_t off, int size);
void cd_regs_wr(uint32_t off, uint32_t value, int size);

// orix register block (0x100 bytes, big-endian). DMA level n's registers lie at 0x20 * n: +0x00 read
// address, +0x04 write address (the table address in indirect mode), +0x08 byte count, +0x0C add values
// (bits 0-2 write stride), +0x10 enable (bit 8 enable, bit 0 start), +0x14 mode (bits 0-2 start factor,
// bit 24 indirect).
extern uint8_t orix_regs[0x100];
uint32_t orix_rd(uint32_t off, int size);
void orix_wr(uint32_t off, uint32_t value, int size);
constexpr uint32_t ORIX_EN_ENABLE = 0x100, ORIX_EN_START = 0x1;
constexpr uint32_t ORIX_MODE_INDIRECT = 1u << 24;
// One level's whole transfer at once (the level's registers as stored). Returns the bytes moved.
uint32_t orix_dma_start(int level);
// Walks an indirect table of 12-byte entries {u32 byte count, u32 destination, u32 source}; the entry
// whose source has bit 31 set is the last (bit 31 is masked off before its copy). Returns the entries
// performed; a table without an end mark within 1 MiB is cut there and reported.
int hle_orix_indirect(uint32_t table);
// Copies of more than this many bytes in one entry are cut to it (the counter's width).
constexpr uint32_t ORIX_MAX_COUNT = 0x100000;

// SH-2 on-chip registers 0xFFFFFE00..0xFFFFFFFF, big-endian; what no device claims is stored at every
// width and counted as unexpected.
extern uint8_t onchip_regs[0x200];
uint32_t onchip_rd(uint32_t addr, int size);
void onchip_wr(uint32_t addr, uint32_t value, int size);

// Divider (0xFFFFFF00..0xFFFFFF1F, mirrored at 0xFFFFFF20..0xFFFFFF3F).
void hle_div32(void);  // after a 32-bit dividend write to 0xFFFFFF04
void hle_div64(void);  // after a 32-bit write to 0xFFFFFF14

// DMA controller: tries channel n (0 or 1) as a control or operation write would.
void dmac_try(int ch);

// Free-running timer clock: host nanoseconds, replaceable for tests. The counter counts a 26,846,587 Hz
// clock divided by 8, 32, 128 or 1 (control byte 0xFFFFFE16 bits 0-1) since the first counter read.
extern uint64_t (*hle_clock_ns)(void);
uint64_t hle_clock_ns_host(void);
constexpr uint64_t HLE_FRT_CLOCK_HZ = 26846587;

// Orix interrupt mask (the BIOS services change it; no interrupt is delivered by it).
extern uint32_t hle_orix_mask;

// Clears every device's state.
void hle_dev_reset(void);
