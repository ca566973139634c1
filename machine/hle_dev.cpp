// tamo, CD-block registers, orix DMA and the SH-2 on-chip divider, DMA controller and timer.
#include <stdio.h>
#include <string.h>
#include <time.h>

#include "machine/hle_dev.h"
#include "machine/hle_mem.h"
#include "runtime/sh2_mem.h"

// Serves guest register accesses from plain arrays, one per device, and reports to the
// hle_bus_note functions the widths and offsets it does not model. Work that a register write
// starts, a division or a DMA transfer, runs to its end inside that write, so the guest finds the
// result at its next read. The operands must therefore be stored before the write that triggers
// the work. DMA data moves through the raw guest-memory helpers, and only the timer depends on
// host time.
uint8_t tamo_regs[0x80];
uint16_t cd_regs[0x20];
uint16_t cd_flag_word;
uint8_t orix_regs[0x100];
uint8_t onchip_regs[0x200];
uint32_t hle_orix_mask;

uint64_t hle_clock_ns_host(void) {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint64_t)ts.tv_sec * 1000000000ull + (uint64_t)ts.tv_nsec;
}
uint64_t (*hle_clock_ns)(void) = hle_clock_ns_host;

// Timer state: the origin is the first counter read; the low byte is latched by the high-byte read.
static bool frt_started;
static uint64_t frt_origin_ns;
// Written by a byte read of the counter's high half and returned by a byte read of its low half.
static uint8_t frt_latch;

// --- tamo ------------------------------------------------------------------------------------------

static const uint32_t kTamoCommand = 0x1F, kTamoOutput31 = 0x5F, kTamoStatus = 0x61, kTamoFlag = 0x63;

uint32_t tamo_rd(uint32_t off, int size) {
    if (size != 1) {
        hle_bus_note_read(HLE_TAMO_BASE + 0x20000000u + off, size);
        return 0;
    }
    // The status is a constant; a value the guest stored at this offset is not returned.
    if (off == kTamoStatus) return 0x80;
    // Every command completes at once, so the handshake flag never reads busy.
    if (off == kTamoFlag) return 0;
    return tamo_regs[off];
}

void tamo_wr(uint32_t off, uint32_t value, int size) {
    if (size != 1) {
        hle_bus_note_write(HLE_TAMO_BASE + 0x20000000u + off, value, size);
        return;
    }
    tamo_regs[off] = (uint8_t)value;
    // The command code is echoed as output register 31; no command has a further effect or interrupt.
    if (off == kTamoCommand) tamo_regs[kTamoOutput31] = (uint8_t)value;
}

// --- CD-block registers ------------------------------------------------------------------------------

uint32_t cd_regs_rd(uint32_t off, int size) {
    // The full address is rebuilt only for the reports; the registers themselves are indexed by
    // offset.
    uint32_t addr = 0x20000000u + HLE_CD_REGS_BASE + off;
    if (size != 2) {
        hle_bus_note_read(addr, size);
        return 0;
    }
    switch (off) {
    case 0x08:
    case 0x0A: return 0x07C1;  // interrupt flags and mask: every "done" bit the kernel waits for
    case 0x0C: return cd_regs[off / 2];
    case 0x18: return 0;
    // An offset not handled above is reported but still returns the last value stored there.
    default: hle_bus_note_read(addr, size); return cd_regs[off / 2];
    }
}

void cd_regs_wr(uint32_t off, uint32_t value, int size) {
    uint32_t addr = 0x20000000u + HLE_CD_REGS_BASE + off;
    if (size != 2) {
        hle_bus_note_write(addr, value, size);
        return;
    }
    if (off == 0x08) {
        // The written value is an AND mask: a 0 bit clears its flag and a 1 bit leaves it, so no
        // write can set a flag. Reads at 0x08 give 0x07C1 regardless.
        cd_flag_word &= (uint16_t)value;
        return;
    }
    cd_regs[off / 2] = (uint16_t)value;
    if (off != 0x0C) hle_bus_note_write(addr, value, size);
}

// --- orix ----------------------------------------------------------------------------------------------

static inline uint32_t reg_rd(const uint8_t *file, uint32_t off, int size) {
    // Registers are kept in guest byte order, so accesses of different widths to one register
    // agree. Any size other than 1 or 2 is taken as 4.
    switch (size) {
    case 1: return file[off];
    case 2: return sh2_be16(file + off);
    default: return sh2_be32(file + off);
    }
}
static inline void reg_wr(uint8_t *file, uint32_t off, uint32_t v, int size) {
    switch (size) {
    case 1: file[off] = (uint8_t)v; return;
    case 2: sh2_put_be16(file + off, v); return;
    default: sh2_put_be32(file + off, v); return;
    }
}

uint32_t orix_rd(uint32_t off, int size) {
    return reg_rd(orix_regs, off, size);
}

void orix_wr(uint32_t off, uint32_t value, int size) {
    reg_wr(orix_regs, off, value, size);
    // Only a 32-bit write to an enable register goes on: 0x10, 0x30 or 0x50, for levels 0 to 2.
    // Anything else is just stored.
    if (size != 4 || off >= 0x60 || (off & 0x1F) != 0x10) return;
    if ((value & (ORIX_EN_ENABLE | ORIX_EN_START)) != (ORIX_EN_ENABLE | ORIX_EN_START)) return;
    int level = (int)(off >> 5);
    uint32_t mode = sh2_be32(orix_regs + 0x20 * level + 0x14);
    // Start factor 7 is the one that runs from this write. Other factors are only reported, and
    // the start bit is cleared in both cases.
    if ((mode & 7) == 7)
        orix_dma_start(level);
    else
        hle_bus_note_write(0x20000000u + HLE_ORIX_BASE + off, value, size);
    // The start bit reads clear afterwards; no DMA-end interrupt is raised.
    sh2_put_be32(orix_regs + off, value & ~ORIX_EN_START);
}

uint32_t orix_dma_start(int level) {
    const uint8_t *r = orix_regs + 0x20 * level;
    uint32_t src = sh2_be32(r + 0x00), dst = sh2_be32(r + 0x04), count = sh2_be32(r + 0x08);
    uint32_t add = sh2_be32(r + 0x0C), mode = sh2_be32(r + 0x14);
    if (mode & ORIX_MODE_INDIRECT) {
        // In indirect mode the write-address register holds the table's address, and the return
        // value is 0 rather than a byte count.
        hle_orix_indirect(dst);
        return 0;
    }
    count &= level == 0 ? 0xFFFFFu : 0xFFFu;
    // A count of zero stands for the largest transfer: 0x100000 bytes on level 0, 0x1000 on the
    // others.
    if (count == 0) count = level == 0 ? 0x100000u : 0x1000u;
    uint32_t stride = (add & 7) ? 1u << (add & 7) : 0;  // 0, 2, 4, ... 128 bytes
    // Data moves in 16-bit units with the source always advancing by 2. A stride of 0 sends every
    // unit to the same address, as a device port needs. The level's address and count registers
    // keep their values.
    for (uint32_t i = 0; i < count; i += 2) {
        hle_raw_wr(dst, hle_raw_rd(src, 2), 2);
        src += 2;
        dst += stride;
    }
    return count;
}

int hle_orix_indirect(uint32_t table) {
    // This allows 87381 entries, which bounds the walk when the table's memory holds no end mark.
    const uint32_t kLimit = 0x100000u / 12;
    for (uint32_t n = 0; n < kLimit; ++n) {
        uint32_t e = table + 12 * n;
        uint32_t count = hle_raw_rd(e, 4), dst = hle_raw_rd(e + 4, 4), src = hle_raw_rd(e + 8, 4);
        if (count > ORIX_MAX_COUNT) count = ORIX_MAX_COUNT;
        hle_copy_guest(dst, src & 0x7FFFFFFFu, count);
        // The mark is tested after the copy because the marked entry carries data too. kick_list
        // sets it in the last word of its list, which is the final entry's source.
        if (src & 0x80000000u) return (int)n + 1;
    }
    fprintf(stderr, "[hle] orix: indirect table at %08X has no end mark; cut after %u entries\n", table,
            kLimit);
    return (int)kLimit;
}

// --- on-chip registers -----------------------------------------------------------------------------------

static const uint32_t kFrtHigh = 0x012, kFrtLow = 0x013, kFrtControl = 0x016, kCacheControl = 0x092;
static const uint32_t kDivBase = 0x100, kDmacBase = 0x180, kDmaor = 0x1B0;

static inline uint32_t div_rd(uint32_t reg) {
    return sh2_be32(onchip_regs + kDivBase + reg);
}
static inline void div_wr(uint32_t reg, uint32_t v) {
    sh2_put_be32(onchip_regs + kDivBase + reg, v);
}

// Stores the results with div_wr, not onchip_wr, because a write to 0x04 or 0x14 through the
// latter would start another division. The overflow bit is only ever set here; it stays until the
// guest writes register 0x08.
static void div_result(bool overflow, bool negative, int32_t q, int32_t r) {
    if (overflow) {
        q = negative ? INT32_MIN : INT32_MAX;
        r = 0;
        div_wr(0x08, div_rd(0x08) | 1u);
    }
    div_wr(0x04, (uint32_t)q);
    div_wr(0x14, (uint32_t)q);
    div_wr(0x1C, (uint32_t)q);
    div_wr(0x10, (uint32_t)r);
    div_wr(0x18, (uint32_t)r);
}

void hle_div32(void) {
    // 64-bit operands let 0x80000000 / -1 give 2147483648, which is then caught as overflow and
    // saturated to 0x7FFFFFFF. In 32 bits that division would itself overflow. The remainder takes
    // the dividend's sign: -7 / 2 gives -3 and -1.
    int64_t n = (int32_t)div_rd(0x04), d = (int32_t)div_rd(0x00);
    if (d == 0) return div_result(true, n < 0, 0, 0);
    int64_t q = n / d;
    div_result(q > INT32_MAX || q < INT32_MIN, q < 0, (int32_t)q, (int32_t)(n % d));
}

void hle_div64(void) {
    // The high half comes from 0x10, which must be written before 0x14 starts the division. Each
    // division leaves its remainder in 0x10, so the guest has to write the high half again for the
    // next one. 128 bits cover the most negative dividend divided by -1.
    __int128 n = (int64_t)((uint64_t)div_rd(0x10) << 32 | div_rd(0x14));
    __int128 d = (int32_t)div_rd(0x00);
    // Overflow saturates by the sign of the true quotient; for a zero divisor, the dividend's sign.
    if (d == 0) return div_result(true, n < 0, 0, 0);
    __int128 q = n / d;
    div_result(q > INT32_MAX || q < INT32_MIN, q < 0, (int32_t)q, (int32_t)(n % d));
}

static uint32_t frt_counter(void) {
    uint64_t now = hle_clock_ns();
    if (!frt_started) {
        frt_started = true;
        frt_origin_ns = now;
    }
    static const uint32_t kDiv[4] = {8, 32, 128, 1};
    uint32_t div = kDiv[onchip_regs[kFrtControl] & 3];
    // The product needs 128 bits: in 64 it would overflow after about eleven minutes. One
    // millisecond gives 26846 cycles, which at divisor 8 reads as 3355. The result wraps at 65536.
    unsigned __int128 cycles = (unsigned __int128)(now - frt_origin_ns) * HLE_FRT_CLOCK_HZ / 1000000000u;
    return (uint32_t)((cycles / div) & 0xFFFF);
}

void dmac_try(int ch) {
    uint32_t base = kDmacBase + 0x10 * (uint32_t)ch;
    uint32_t chcr = sh2_be32(onchip_regs + base + 0x0C), dmaor = sh2_be32(onchip_regs + kDmaor);
    // Runs only with the master enable set and both DMAOR flags clear, and with the channel
    // enabled and its end flag clear. A finished channel thus stays idle until the guest clears
    // that flag.
    if ((dmaor & 7) != 1 || (chcr & 3) != 1) return;
    uint32_t src = sh2_be32(onchip_regs + base), dst = sh2_be32(onchip_regs + base + 4);
    uint32_t count = sh2_be32(onchip_regs + base + 8) & 0xFFFFFFu;
    if (count == 0) count = 0x1000000u;
    static const uint32_t kUnit[4] = {1, 2, 4, 16};
    uint32_t unit = kUnit[(chcr >> 10) & 3];
    auto step = [unit](uint32_t mode) -> int32_t {
        // Mode 1 counts up and mode 2 down by one unit; the other modes hold the address still.
        return mode == 1 ? (int32_t)unit : mode == 2 ? -(int32_t)unit : 0;
    };
    int32_t ds = step((chcr >> 14) & 3), ss = step((chcr >> 12) & 3);
    for (uint32_t i = 0; i < count; ++i) {
        if (unit == 16) {
            for (uint32_t k = 0; k < 16; k += 4) hle_raw_wr(dst + k, hle_raw_rd(src + k, 4), 4);
        } else {
            int size = (int)unit;
            hle_raw_wr(dst, hle_raw_rd(src, size), size);
        }
        src += (uint32_t)ss;
        dst += (uint32_t)ds;
    }
    // The registers are left as after a real transfer: addresses moved on, count zero and the end
    // flag set, which stops the next dmac_try from repeating it.
    sh2_put_be32(onchip_regs + base, src);
    sh2_put_be32(onchip_regs + base + 4, dst);
    sh2_put_be32(onchip_regs + base + 8, 0);
    sh2_put_be32(onchip_regs + base + 0x0C, chcr | 2u);  // transfer end
}

uint32_t onchip_rd(uint32_t addr, int size) {
    uint32_t off = addr - HLE_ONCHIP_BASE;
    if (off >= 0x120 && off < 0x140) off -= 0x20;  // divider mirror
    if (off == kFrtHigh && size == 1) {
        uint32_t c = frt_counter();
        // Latching the low byte makes two byte reads one consistent sample. If the counter passes
        // from 0x12FF to 0x1300 between them, the guest still gets 0x12 and 0xFF.
        frt_latch = (uint8_t)c;
        return c >> 8;
    }
    if (off == kFrtLow && size == 1) return frt_latch;
    if (off == kFrtHigh && size == 2) return frt_counter();
    bool known = off == kFrtControl || off == kCacheControl || (off >= kDivBase && off < kDivBase + 0x20) ||
                 (off >= kDmacBase && off < kDmaor + 4);
    if (!known) hle_bus_note_read(addr, size);
    return reg_rd(onchip_regs, off, size);
}

void onchip_wr(uint32_t addr, uint32_t value, int size) {
    uint32_t off = addr - HLE_ONCHIP_BASE;
    // Folding the mirror first means that a write to 0xFFFFFF24 starts a division just as one to
    // 0xFFFFFF04 does.
    if (off >= 0x120 && off < 0x140) off -= 0x20;
    if (off >= kDivBase && off < kDivBase + 0x20) {
        reg_wr(onchip_regs, off, value, size);
        if (size == 4 && off == kDivBase + 0x04)
            hle_div32();
        else if (size == 4 && off == kDivBase + 0x14) {
            hle_div64();
        }
        return;
    }
    if (off >= kDmacBase && off < kDmaor + 4) {
        uint32_t reg = off & ~3u;
        bool chcr = reg == kDmacBase + 0x0C || reg == kDmacBase + 0x1C;
        if (size == 4 && (chcr || reg == kDmaor)) {
            // Flag bits stay set only where both the old and the written value have them.
            uint32_t flags = chcr ? 2u : 6u;
            uint32_t old = sh2_be32(onchip_regs + reg);
            // A guest can clear a flag by writing 0 but cannot set one. With the end flag set,
            // writing 1 to the channel control clears it and lets the channel run again; writing 3
            // keeps it, and dmac_try returns.
            value = (value & ~flags) | (old & value & flags);
        }
        reg_wr(onchip_regs, off, value, size);
        // The value must be stored before this point, since dmac_try reads all its settings from
        // onchip_regs. An operation-register write may enable either channel, so both are tried.
        if (chcr)
            dmac_try(reg == kDmacBase + 0x0C ? 0 : 1);
        else if (reg == kDmaor) {
            dmac_try(0);
            dmac_try(1);
        }
        return;
    }
    reg_wr(onchip_regs, off, value, size);
    if (off != kFrtControl && off != kCacheControl) hle_bus_note_write(addr, value, size);
}

// Leaves hle_clock_ns alone, so a clock installed by a test survives. The next counter read sets a
// new origin and returns 0.
void hle_dev_reset(void) {
    memset(tamo_regs, 0, sizeof tamo_regs);
    memset(cd_regs, 0, sizeof cd_regs);
    cd_flag_word = 0;
    memset(orix_regs, 0, sizeof orix_regs);
    memset(onchip_regs, 0, sizeof onchip_regs);
    hle_orix_mask = 0xBFFF;
    frt_started = false;
    frt_origin_ns = 0;
    frt_latch = 0;
}
