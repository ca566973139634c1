// The memory map: address folding, memories, and the dispatch to the devices.
#include <stdio.h>
#include <string.h>

#include "machine/hle_cpu.h"
#include "machine/hle_dev.h"
#include "machine/hle_mem.h"
#include "machine/hle_snd.h"
#include "runtime/sh2_mem.h"

// Routes guest loads and stores to big-endian host arrays or to device handlers. bus_rd and bus_wr
// align the address, then hand anything below 0x40000000 to rd_low or wr_low in folded form; cache
// RAM and on-chip registers are matched on the full address. The raw and block functions try
// hle_mem_ptr first, which reaches plain memory without the bus's extra actions, and fall back to
// the bus for the rest. Writes to the ZFX1 ranges raise hle_zfx1_drew on both paths, and accesses
// that match no range are counted and reported up to a limit.
alignas(16) uint8_t bv_zfx1_vram[HLE_ZFX1_VRAM_SIZE];
alignas(16) uint8_t bv_zfx1_fb[HLE_ZFX1_FB_SIZE];
alignas(16) uint8_t bv_zfx1_regs[HLE_ZFX1_REGS_SIZE];
alignas(16) uint8_t bv_zfx2_vram[HLE_ZFX2_VRAM_SIZE];
alignas(16) uint8_t bv_zfx2_cram[HLE_ZFX2_CRAM_SIZE];
alignas(16) uint8_t bv_zfx2_regs[HLE_ZFX2_REGS_SIZE];
alignas(16) uint8_t bv_sound_ram[HLE_SOUND_RAM_SIZE];
alignas(16) uint8_t ylde_regs[HLE_YLDE_REGS_SIZE];
alignas(16) uint8_t hle_cache_ram[HLE_CACHE_RAM_SIZE];

hle_bus_stats hle_bus_unexpected;
// Either pointer may be null: reads of the range then give 0 and writes are dropped, neither being
// counted as unexpected. hle_mem_reset leaves the pair in place.
sh2_bus_ops hle_text_rom;
// Set to 1 by a store to ZFX1 VRAM, frame buffer or registers, even when the stored value is the
// same as before.
uint32_t hle_zfx1_drew;

// --- plain big-endian memory ----------------------------------------------------------------------

static inline uint32_t mem_rd(const uint8_t *p, int size) {
    // A size other than 1 or 2 is treated as four bytes. The value 0x12345678 lies in memory as 12
    // 34 56 78, so a byte read at its address gives 0x12.
    switch (size) {
    case 1: return p[0];
    case 2: return sh2_be16(p);
    default: return sh2_be32(p);
    }
}
static inline void mem_wr(uint8_t *p, uint32_t v, int size) {
    switch (size) {
    case 1: p[0] = (uint8_t)v; return;
    case 2: sh2_put_be16(p, v); return;
    default: sh2_put_be32(p, v); return;
    }
}

// --- unexpected accesses ---------------------------------------------------------------------------

void hle_bus_note_read(uint32_t addr, int size) {
    // The totals and last_addr keep moving after the messages stop; reads and writes have separate
    // message counts, so a flood of one does not hide the other.
    ++hle_bus_unexpected.reads;
    hle_bus_unexpected.last_addr = addr;
    if (hle_bus_unexpected.reported_reads < HLE_BUS_REPORT_LIMIT) {
        ++hle_bus_unexpected.reported_reads;
        fprintf(stderr, "[hle bus] unexpected read%d %08X\n", size * 8, addr);
    }
}

void hle_bus_note_write(uint32_t addr, uint32_t value, int size) {
    ++hle_bus_unexpected.writes;
    hle_bus_unexpected.last_addr = addr;
    if (hle_bus_unexpected.reported_writes < HLE_BUS_REPORT_LIMIT) {
        ++hle_bus_unexpected.reported_writes;
        fprintf(stderr, "[hle bus] unexpected write%d %08X <- %08X\n", size * 8, addr, value);
    }
}

// --- memory areas ------------------------------------------------------------------------------------

struct mem_area {
    // Folded form, so hle_mem_ptr must fold an address before comparing it with this.
    uint32_t base;  // 27-bit address
    uint32_t size;
    uint8_t *mem;
};

// The areas that plain loads and stores reach (work RAM comes here only through the folded views
// that the runtime does not serve itself).
static const mem_area kAreas[] = {
    {0x06000000u, 0x100000u, sh2_wramh},
    {0x00200000u, 0x100000u, sh2_wraml},
    {HLE_SOUND_RAM_BASE, HLE_SOUND_RAM_SIZE, bv_sound_ram},
    {HLE_ZFX1_VRAM_BASE, HLE_ZFX1_VRAM_SIZE, bv_zfx1_vram},
    {HLE_ZFX1_FB_BASE, HLE_ZFX1_FB_SIZE, bv_zfx1_fb},
    {HLE_ZFX2_VRAM_BASE, HLE_ZFX2_VRAM_SIZE, bv_zfx2_vram},
    {HLE_ZFX2_CRAM_BASE, HLE_ZFX2_CRAM_SIZE, bv_zfx2_cram},
    {HLE_ZFX2_REGS_BASE, HLE_ZFX2_REGS_SIZE, bv_zfx2_regs},
};

// Brings the mirrored views together: 0x26000010 and 0x06000010 both become 0x06000010. Addresses
// from 0x40000000 up keep all their bits, because there the high bits choose the region.
static inline uint32_t fold(uint32_t addr) {
    return addr < 0x40000000u ? addr & HLE_ADDR_FOLD : addr;
}

// Gives a host pointer only if all len bytes lie in one entry of kAreas, otherwise null. ZFX1 and
// YLDE registers are not in that table, so access to them goes over the bus.
uint8_t *hle_mem_ptr(uint32_t addr, uint32_t len) {
    uint32_t a = fold(addr);
    if (addr >= 0x40000000u) return nullptr;
    for (const mem_area &m : kAreas) {
        // Compares len with the room left instead of adding it to the offset, so a huge len cannot
        // wrap round. At offset 0xFFFFE of a 0x100000-byte area two bytes remain, so a len of 4 is
        // refused.
        if (a >= m.base && a - m.base < m.size && len <= m.size - (a - m.base)) return m.mem + (a - m.base);
    }
    return nullptr;
}

// Testing the distance from base avoids forming base + size, which could wrap for a range near the
// top of the address space.
static inline bool in(uint32_t a, uint32_t base, uint32_t size) {
    return a >= base && a - base < size;
}

// --- the map -----------------------------------------------------------------------------------------

static uint32_t rd_low(uint32_t addr, uint32_t a, int size) {
    // a is the 27-bit address of an access below 0x40000000.
    if ((a & 0xFFF00000u) == 0x06000000u) return mem_rd(sh2_wramh + (a & 0xFFFFFu), size);
    if ((a & 0xFFF00000u) == 0x00200000u) return mem_rd(sh2_wraml + (a & 0xFFFFFu), size);
    if (in(a, HLE_TAMO_BASE, 0x80)) return tamo_rd(a - HLE_TAMO_BASE, size);
    // The mask leaves bits 24 to 26, so one 16 MB window matches. The handler receives the folded
    // address itself, while the other devices in this function receive an offset from their base.
    if ((a & 0x07000000u) == HLE_TEXT_ROM_BASE) return hle_text_rom.rd ? hle_text_rom.rd(a, size) : 0;
    if (in(a, HLE_CD_REGS_BASE, 0x40)) return cd_regs_rd(a - HLE_CD_REGS_BASE, size);
    if (in(a, HLE_SOUND_RAM_BASE, HLE_SOUND_RAM_SIZE))
        return mem_rd(bv_sound_ram + (a - HLE_SOUND_RAM_BASE), size);
    if (in(a, HLE_YLDE_REGS_BASE, HLE_YLDE_REGS_SIZE))
        return mem_rd(ylde_regs + (a - HLE_YLDE_REGS_BASE), size);
    if (in(a, HLE_ZFX1_VRAM_BASE, HLE_ZFX1_VRAM_SIZE))
        return mem_rd(bv_zfx1_vram + (a - HLE_ZFX1_VRAM_BASE), size);
    if (in(a, HLE_ZFX1_FB_BASE, HLE_ZFX1_FB_SIZE)) return mem_rd(bv_zfx1_fb + (a - HLE_ZFX1_FB_BASE), size);
    if (in(a, HLE_ZFX1_REGS_BASE, HLE_ZFX1_REGS_SIZE))
        return mem_rd(bv_zfx1_regs + (a - HLE_ZFX1_REGS_BASE), size);
    if (in(a, HLE_ZFX2_VRAM_BASE, HLE_ZFX2_VRAM_SIZE))
        return mem_rd(bv_zfx2_vram + (a - HLE_ZFX2_VRAM_BASE), size);
    if (in(a, HLE_ZFX2_CRAM_BASE, HLE_ZFX2_CRAM_SIZE))
        return mem_rd(bv_zfx2_cram + (a - HLE_ZFX2_CRAM_BASE), size);
    if (in(a, HLE_ZFX2_REGS_BASE, HLE_ZFX2_REGS_SIZE)) {
        uint32_t off = a - HLE_ZFX2_REGS_BASE;
        if (off == 4 && size == 2) return 0;  // status: no PAL, no field flags
        return mem_rd(bv_zfx2_regs + off, size);
    }
    if (in(a, HLE_ORIX_BASE, 0x100)) return orix_rd(a - HLE_ORIX_BASE, size);
    // Reports the address as the guest gave it, before folding, so the message shows which view
    // was used.
    hle_bus_note_read(addr, size);
    return 0;
}

uint32_t bus_rd(uint32_t addr, int size) {
    // Dropping the low bits also keeps an access inside its array: the last four-byte access to
    // work RAM starts at offset 0xFFFFC.
    if (size == 2)
        addr &= ~1u;
    else if (size == 4)
        addr &= ~3u;
    if (addr < 0x40000000u) return rd_low(addr, addr & HLE_ADDR_FOLD, size);
    if (addr < 0x80000000u) return 0;  // purge area and cache address array: nothing modelled
    if (in(addr, HLE_CACHE_RAM_BASE, HLE_CACHE_RAM_SIZE))
        return mem_rd(hle_cache_ram + (addr - HLE_CACHE_RAM_BASE), size);
    if (addr >= HLE_ONCHIP_BASE) return onchip_rd(addr, size);
    hle_bus_note_read(addr, size);
    return 0;
}

static void wr_low(uint32_t addr, uint32_t a, uint32_t v, int size) {
    if ((a & 0xFFF00000u) == 0x06000000u) return mem_wr(sh2_wramh + (a & 0xFFFFFu), v, size);
    if ((a & 0xFFF00000u) == 0x00200000u) return mem_wr(sh2_wraml + (a & 0xFFFFFu), v, size);
    if (in(a, HLE_TAMO_BASE, 0x80)) return tamo_wr(a - HLE_TAMO_BASE, v, size);
    // Outside a running slave session this call runs the slave's work before the store returns,
    // and those jobs load and store through this same bus. During a session it only marks another
    // pass as pending.
    if (a == HLE_SLAVE_FTI) {
        // The value is not used: the kernel's line job writes 0, the draw routines 0xFFFF.
        hle_slave_fti();
        return;
    }
    if ((a & 0x07000000u) == HLE_TEXT_ROM_BASE) {
        if (hle_text_rom.wr) hle_text_rom.wr(a, v, size);
        return;
    }
    if (in(a, HLE_CD_REGS_BASE, 0x40)) return cd_regs_wr(a - HLE_CD_REGS_BASE, v, size);
    if (in(a, HLE_SOUND_RAM_BASE, HLE_SOUND_RAM_SIZE)) {
        uint32_t off = a - HLE_SOUND_RAM_BASE;
        // The capture call is given an offset and a size but no value, so the store goes first and
        // sound RAM already holds the new data. Byte stores do not call it.
        mem_wr(bv_sound_ram + off, v, size);
        if (size != 1) hle_snd_capture(off, size);
        return;
    }
    if (in(a, HLE_YLDE_REGS_BASE, HLE_YLDE_REGS_SIZE))
        return mem_wr(ylde_regs + (a - HLE_YLDE_REGS_BASE), v, size);
    if (in(a, HLE_ZFX1_VRAM_BASE, HLE_ZFX1_VRAM_SIZE)) {
        hle_zfx1_drew = 1;
        return mem_wr(bv_zfx1_vram + (a - HLE_ZFX1_VRAM_BASE), v, size);
    }
    if (in(a, HLE_ZFX1_FB_BASE, HLE_ZFX1_FB_SIZE)) {
        hle_zfx1_drew = 1;
        return mem_wr(bv_zfx1_fb + (a - HLE_ZFX1_FB_BASE), v, size);
    }
    if (in(a, HLE_ZFX1_REGS_BASE, HLE_ZFX1_REGS_SIZE)) {
        hle_zfx1_drew = 1;
        return mem_wr(bv_zfx1_regs + (a - HLE_ZFX1_REGS_BASE), v, size);
    }
    if (in(a, HLE_ZFX2_VRAM_BASE, HLE_ZFX2_VRAM_SIZE))
        return mem_wr(bv_zfx2_vram + (a - HLE_ZFX2_VRAM_BASE), v, size);
    if (in(a, HLE_ZFX2_CRAM_BASE, HLE_ZFX2_CRAM_SIZE))
        return mem_wr(bv_zfx2_cram + (a - HLE_ZFX2_CRAM_BASE), v, size);
    if (in(a, HLE_ZFX2_REGS_BASE, HLE_ZFX2_REGS_SIZE))
        return mem_wr(bv_zfx2_regs + (a - HLE_ZFX2_REGS_BASE), v, size);
    if (in(a, HLE_ORIX_BASE, 0x100)) return orix_wr(a - HLE_ORIX_BASE, v, size);
    hle_bus_note_write(addr, v, size);
}

void bus_wr(uint32_t addr, uint32_t value, int size) {
    // Cutting the value to the access size means device handlers receive no stray high bits:
    // 0x12345 stored as 16 bits arrives as 0x2345.
    if (size == 1)
        value &= 0xFFu;
    else if (size == 2)
        addr &= ~1u, value &= 0xFFFFu;
    else
        addr &= ~3u;
    if (addr < 0x40000000u) return wr_low(addr, addr & HLE_ADDR_FOLD, value, size);
    if (addr < 0x80000000u) return;  // cache purge: accepted, no cache is modelled
    if (in(addr, HLE_CACHE_RAM_BASE, HLE_CACHE_RAM_SIZE))
        return mem_wr(hle_cache_ram + (addr - HLE_CACHE_RAM_BASE), value, size);
    if (addr >= HLE_ONCHIP_BASE) return onchip_wr(addr, value, size);
    hle_bus_note_write(addr, value, size);
}

void hle_bus_install(void) {
    bus = {bus_rd, bus_wr};
}

// --- side-effect-free access -----------------------------------------------------------------------

uint32_t hle_raw_rd(uint32_t addr, int size) {
    if (size == 2)
        addr &= ~1u;
    else if (size == 4)
        addr &= ~3u;
    // Plain memory is read straight from its array, so the fixed status value that rd_low gives
    // for the ZFX2 registers does not apply here. Other addresses take the bus with whatever
    // effects their device has.
    if (uint8_t *p = hle_mem_ptr(addr, (uint32_t)size)) return mem_rd(p, size);
    return bus_rd(addr, size);
}

void hle_raw_wr(uint32_t addr, uint32_t value, int size) {
    if (size == 1)
        value &= 0xFFu;
    else if (size == 2)
        addr &= ~1u, value &= 0xFFFFu;
    else
        addr &= ~3u;
    // This path skips hle_snd_capture, so a raw store to sound RAM is not captured, unlike a 16-
    // or 32-bit store over the bus.
    if (uint8_t *p = hle_mem_ptr(addr, (uint32_t)size)) {
        uint32_t a = fold(addr);
        // One span covers ZFX1 VRAM through its registers. Since hle_mem_ptr returns null for the
        // registers, their flag is raised in wr_low instead.
        if (a >= HLE_ZFX1_VRAM_BASE && a < HLE_ZFX1_REGS_BASE + HLE_ZFX1_REGS_SIZE) hle_zfx1_drew = 1;
        return mem_wr(p, value, size);
    }
    bus_wr(addr, value, size);
}

void hle_write_guest(uint32_t addr, const void *src, uint32_t len) {
    const uint8_t *s = (const uint8_t *)src;
    // The block copy needs the whole range inside one area. A range that crosses an edge or
    // touches a device goes byte by byte, each byte finding its own target, and a device then sees
    // 8-bit writes.
    if (uint8_t *p = hle_mem_ptr(addr, len)) {
        uint32_t a = fold(addr);
        if (a >= HLE_ZFX1_VRAM_BASE && a < HLE_ZFX1_REGS_BASE + HLE_ZFX1_REGS_SIZE) hle_zfx1_drew = 1;
        // memmove, because src may itself point into guest memory and overlap the target.
        memmove(p, s, len);
        return;
    }
    for (uint32_t i = 0; i < len; ++i) hle_raw_wr(addr + i, s[i], 1);
}

void hle_read_guest(void *dst, uint32_t addr, uint32_t len) {
    uint8_t *d = (uint8_t *)dst;
    if (const uint8_t *p = hle_mem_ptr(addr, len)) {
        memmove(d, p, len);
        return;
    }
    for (uint32_t i = 0; i < len; ++i) d[i] = (uint8_t)hle_raw_rd(addr + i, 1);
}

void hle_copy_guest(uint32_t dst, uint32_t src, uint32_t len) {
    const uint8_t *s = hle_mem_ptr(src, len);
    uint8_t *d = hle_mem_ptr(dst, len);
    // Both ends need a direct pointer; if either lacks one, the whole copy falls back to single
    // bytes.
    if (s && d) {
        uint32_t a = fold(dst);
        if (a >= HLE_ZFX1_VRAM_BASE && a < HLE_ZFX1_REGS_BASE + HLE_ZFX1_REGS_SIZE) hle_zfx1_drew = 1;
        memmove(d, s, len);
        return;
    }
    for (uint32_t i = 0; i < len; ++i) hle_raw_wr(dst + i, hle_raw_rd(src + i, 1), 1);
}

// Work RAM is not cleared here. Zeroing hle_bus_unexpected also lets its messages appear again.
void hle_mem_reset(void) {
    memset(bv_zfx1_vram, 0, sizeof bv_zfx1_vram);
    memset(bv_zfx1_fb, 0, sizeof bv_zfx1_fb);
    memset(bv_zfx1_regs, 0, sizeof bv_zfx1_regs);
    memset(bv_zfx2_vram, 0, sizeof bv_zfx2_vram);
    memset(bv_zfx2_cram, 0, sizeof bv_zfx2_cram);
    memset(bv_zfx2_regs, 0, sizeof bv_zfx2_regs);
    memset(bv_sound_ram, 0, sizeof bv_sound_ram);
    memset(ylde_regs, 0, sizeof ylde_regs);
    memset(hle_cache_ram, 0, sizeof hle_cache_ram);
    hle_bus_unexpected = {};
    hle_zfx1_drew = 0;
}
