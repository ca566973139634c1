// On-chip DMA controller routines and the kernel's channel-0 copy with its poll, against a small
// model of the controller that runs a channel's whole transfer once it is ready (as the machine
// model does) and logs every register write.
#include <gtest/gtest.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

uint32_t g_reg[0x100];  // 0xFFFFFF00-0xFFFFFFFF, by longword
// The request selection bytes at 0xFFFFFE71 and 0xFFFFFE72, one for each channel.
uint8_t g_drcr[2];
std::vector<std::pair<uint32_t, uint32_t>> g_log;  // device writes
// Addresses written in the 0x40000000 region, which is how the SH-2 purges cache lines.
std::vector<uint32_t> g_purged;

// Returns a reference, so tests can preset a register without a log entry and without starting a
// transfer. 0xFFFFFF8C maps to index 0x8C / 4 = 35.
uint32_t &reg(uint32_t a) {
    return g_reg[(a & 0xFF) / 4];
}

// A channel runs only if the operation register ends in 001, enabled with neither flag set, and
// its control word ends in 01, enabled and not yet ended.
void try_channel(int n) {
    uint32_t ctl = reg(0xFFFFFF8Cu + 16 * n);
    if ((reg(0xFFFFFFB0u) & 7) != 1 || (ctl & 3) != 1) return;
    // Bits 10 and 11 give the unit as a power of two, so a field of 2 means 4 bytes.
    uint32_t unit = 1u << (ctl >> 10 & 3);
    // A count of 0 stands for the maximum of 0x1000000 units.
    uint32_t count = reg(0xFFFFFF88u + 16 * n) ? reg(0xFFFFFF88u + 16 * n) : 0x1000000u;
    uint32_t s = reg(0xFFFFFF80u + 16 * n), d = reg(0xFFFFFF84u + 16 * n);
    // Mode 1 steps an address up by one unit, mode 2 steps it down, and other values leave it
    // fixed.
    int sm = ctl >> 12 & 3, dm = ctl >> 14 & 3;
    for (uint32_t k = 0; k < count; ++k) {
        for (uint32_t b = 0; b < unit; ++b) sh2_bus_wr8(d + b, sh2_bus_rd8(s + b));
        s += sm == 1 ? unit : sm == 2 ? 0 - unit : 0;
        d += dm == 1 ? unit : dm == 2 ? 0 - unit : 0;
    }
    // The results go straight into the registers and not through dev_wr, so they are not logged
    // and cannot start the channel again. The end flag in bit 1 blocks another run until it is
    // cleared.
    reg(0xFFFFFF80u + 16 * n) = s;
    reg(0xFFFFFF84u + 16 * n) = d;
    reg(0xFFFFFF88u + 16 * n) = 0;
    reg(0xFFFFFF8Cu + 16 * n) = ctl | 2;
}
uint32_t dev_rd(uint32_t a, int size) {
    if (a >= 0xFFFFFF00u && size == 4) return reg(a);
    if ((a == 0xFFFFFE71u || a == 0xFFFFFE72u) && size == 1) return g_drcr[a - 0xFFFFFE71u];
    return 0;
}
// Every write is logged first, including those the model then ignores, so tests can count them
// exactly.
void dev_wr(uint32_t a, uint32_t v, int size) {
    g_log.push_back({a, v});
    if ((a & 0xF0000000u) == 0x40000000u) g_purged.push_back(a);
    if ((a == 0xFFFFFE71u || a == 0xFFFFFE72u) && size == 1) g_drcr[a - 0xFFFFFE71u] = (uint8_t)v;
    if (a < 0xFFFFFF00u || size != 4) return;
    if (a == 0xFFFFFF8Cu || a == 0xFFFFFF9Cu) {
        // Writing 0 clears the flag, and writing 1 cannot set it. With 2 in the register, a write
        // of 1 leaves 1 and the channel is ready to run.
        v = (v & ~2u) | (v & reg(a) & 2u);  // the transfer-end flag stays only where both have it
        reg(a) = v;
        try_channel(a == 0xFFFFFF8Cu ? 0 : 1);
    } else if (a == 0xFFFFFFB0u) {
        // Bits 1 and 2 follow the same rule. Both channels are tried because the enable here may
        // be written after the channel's own.
        reg(a) = (v & ~6u) | (v & reg(a) & 6u);
        try_channel(0);
        try_channel(1);
    } else {
        reg(a) = v;
    }
}

// The member initializer saves the current bus before the constructor body replaces it, and the
// destructor puts it back. Declaring this after the guest fixture makes it go away first. The
// register arrays and logs are globals, so they are emptied for each use.
struct dmac {
    sh2_bus_ops saved = bus;
    dmac() {
        for (uint32_t &r : g_reg) r = 0;
        g_drcr[0] = g_drcr[1] = 0;
        g_log.clear();
        g_purged.clear();
        bus = {dev_rd, dev_wr};
    }
    ~dmac() { bus = saved; }
};

constexpr uint32_t REC = 0x06080000u;

// The record holds priority, enable and mask. In the cases, mask bit 0 applies the priority and
// bit 3 the enable, while 0xF also clears both flags. With mask 8, 0x6 becomes 0x7: the enable is
// added and the flags are written back as ones, which keeps them.
TEST(Dmac, OperationRegisterFromARecord) {
    struct {
        const char *name;
        uint32_t before, prio, enable, mask, after;
    } cases[] = {{"apply both, clear both flags", 0x0000000Eu, 0, 1, 0xF, 0x00000001u},
                 {"priority only", 0x00000001u, 8, 0, 0x1, 0x00000009u},
                 {"mask 0 writes the value back", 0x00000007u, 8, 0, 0x0, 0x00000007u},
                 {"flags kept unless cleared", 0x00000006u, 0, 1, 0x8, 0x00000007u}};
    for (auto t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        dmac d;
        reg(0xFFFFFFB0u) = t.before;
        f.put32(REC, t.prio);
        f.put32(REC + 4, t.enable);
        f.put32(REC + 8, t.mask);
        f.c.r[4] = REC;
        f.run(0x06016428);
        ASSERT_EQ(g_log.size(), 1u) << "one write";
        // The logged value is compared, not the register, because the model's flag rule could hide
        // what was written.
        EXPECT_EQ(gt_hex(g_log[0].second), gt_hex(t.after));
        EXPECT_EQ(f.c.r[0], GT_CANARY);
    }
}

// Ten longwords: source, destination, count, two address modes, unit size, request mode, interrupt
// enable, request selection, and the mask that picks which fields are applied.
void setup_record(guest_fixture &f, uint32_t mask) {
    const uint32_t v[10] = {0x06081000u, 0x06082000u, 4, 1, 1, 0x800, 0x200, 4, 0x5A, mask};
    for (int k = 0; k < 10; ++k) f.put32(REC + 4 * k, v[k]);
}

TEST(Dmac, ChannelSetUpByMask) {
    {
        SCOPED_TRACE("mask 0x2FF, channel 1");
        guest_fixture f(&m_0krnl_module);
        dmac d;
        reg(0xFFFFFF9Cu) = 0xABCD00FBu;  // every bit but 2 set below bit 8, enable included
        // 0x2FF leaves out bit 8, which stands for the selection, so the selection register must
        // stay 0.
        setup_record(f, 0x2FF);
        f.c.r[4] = REC;
        f.c.r[5] = 1;
        f.run(0x06016470);
        EXPECT_EQ(gt_hex(reg(0xFFFFFF90u)), gt_hex(0x06081000u));
        EXPECT_EQ(gt_hex(reg(0xFFFFFF94u)), gt_hex(0x06082000u));
        EXPECT_EQ(reg(0xFFFFFF98u), 4u);
        // modes 01 01, size 10, auto request, int enable, TE cleared, bits 4 and 3 cleared, rest kept
        EXPECT_EQ(gt_hex(reg(0xFFFFFF9Cu)), gt_hex(0xABCD5AE5u));
        EXPECT_EQ(g_drcr[1], 0) << "selection not applied";
    }
    {
        SCOPED_TRACE("mask 0");
        guest_fixture f(&m_0krnl_module);
        dmac d;
        // Even with mask 0 the control word is rewritten with bits 3 and 4 cleared, so 0xFFFF
        // becomes 0xFFE7.
        reg(0xFFFFFF8Cu) = 0x0000FFFFu;
        setup_record(f, 0);
        f.c.r[4] = REC;
        f.c.r[5] = 0;
        f.run(0x06016470);
        ASSERT_EQ(g_log.size(), 1u) << "only the control word";
        EXPECT_EQ(gt_hex(g_log[0].second), gt_hex(0x0000FFE7u));
    }
    {
        SCOPED_TRACE("selection");
        guest_fixture f(&m_0krnl_module);
        dmac d;
        // Bit 8 on its own applies just the selection, and the channel in R5 chooses the second
        // byte.
        setup_record(f, 0x100);
        f.c.r[4] = REC;
        f.c.r[5] = 1;
        f.run(0x06016470);
        EXPECT_EQ(g_drcr[1], 0x5A);
    }
}

TEST(Dmac, StartStopOffAndStatus) {
    guest_fixture f(&m_0krnl_module);
    dmac d;
    // The operation register is still 0, so setting the enable starts no transfer, and the result
    // is 0x1231 with no end flag.
    reg(0xFFFFFF9Cu) = 0x1230u;
    f.c.r[4] = 1;
    f.run(0x06016564);
    EXPECT_EQ(reg(0xFFFFFF9Cu), 0x1231u);
    EXPECT_EQ(f.c.r[5], 0xFFFFFF9Cu);
    EXPECT_EQ(f.c.r[4], 0x1231u);
    EXPECT_EQ(f.c.r[3], 1u);
    f.c.r[4] = 1;
    // The registers are not restored between these runs, so the return address is set again by
    // hand before each one.
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x06016576);
    EXPECT_EQ(reg(0xFFFFFF9Cu), 0x1230u);
    EXPECT_EQ(f.c.r[3], 0xFFFFFFFEu);
    reg(0xFFFFFFB0u) = 0xF;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x06016588);
    EXPECT_EQ(reg(0xFFFFFFB0u) & 1, 0u);
    EXPECT_EQ(f.c.r[5], 0xFFFFFFB0u);
    f.c.r[4] = REC;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x06016594);
    // The status routine stores each flag as its masked bit, 4 and 2, and not as 0 or 1.
    EXPECT_EQ(f.get32(REC), 4u);
    EXPECT_EQ(f.get32(REC + 4), 2u);
    EXPECT_EQ(f.c.r[2], 2u);
    reg(0xFFFFFF8Cu) = 0x5A03u;
    f.c.r[4] = 0;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x060165A6);
    // R0 is the end flag in place, bit 1 of 0x5A03, while R4 keeps the whole control word.
    EXPECT_EQ(f.c.r[0], 2u);
    EXPECT_EQ(f.c.r[4], 0x5A03u);
}

TEST(Dmac, KernelCopyThenPoll) {
    for (uint32_t words : {1u, 5u}) {
        SCOPED_TRACE(std::to_string(words) + " words");
        guest_fixture f(&m_0krnl_module);
        dmac d;
        const uint32_t SRC = 0x06081000u, DST = 0x06083000u;
        // One longword more than is copied, so that an overrun would replace the 0xEE behind the
        // destination.
        for (uint32_t k = 0; k < 4 * (words + 1); ++k) f.put8(SRC + k, 0x40 + k);
        f.fill(DST, DST + 64, 0xEE);
        // The end flag is still set, and the channel cannot run until the copy routine has cleared
        // it.
        reg(0xFFFFFF8Cu) = 0x00000002u;  // a finished earlier transfer
        f.c.r[4] = DST;
        f.c.r[5] = SRC;
        f.c.r[6] = words;
        f.run(0x06012350);
        EXPECT_EQ(f.get_bytes(DST, 4 * words), f.get_bytes(SRC, 4 * words));
        EXPECT_EQ(f.get8(DST + 4 * words), 0xEEu);
        EXPECT_EQ(f.get32(k0::DMA_LAST_DEST), DST);
        EXPECT_EQ(f.get32(k0::DMA_LAST_LENGTH), 4 * words);
        // Polling a finished transfer twice must give the same answer, and the purge is done again
        // each time.
        for (int poll = 0; poll < 2; ++poll) {
            SCOPED_TRACE("poll " + std::to_string(poll));
            g_purged.clear();
            f.c.pr = SH2_SENTINEL_PR;
            f.run(0x060123D8);
            EXPECT_EQ(f.c.r[0], 0u);
            std::vector<uint32_t> want;
            // The purge address is the destination with 0x40000000 added, one for each 16-byte
            // cache line. Five words are 20 bytes and need two lines, at 0x46083000 and
            // 0x46083010.
            for (uint32_t a = 0x46083000u; a < 0x46083000u + 4 * words; a += 16) want.push_back(a);
            EXPECT_EQ(g_purged, want);
        }
    }
}

TEST(Dmac, PollReportsErrorAndRunning) {
    guest_fixture f(&m_0krnl_module);
    dmac d;
    // Enabled with bit 2 set. The poll reports 1 and must not purge, since nothing has arrived.
    reg(0xFFFFFFB0u) = 0x5;  // address error
    f.run(0x060123D8);
    EXPECT_EQ(f.c.r[0], 1u);
    EXPECT_TRUE(g_purged.empty());
    reg(0xFFFFFFB0u) = 0x1;
    // Set directly, so the model does not run the channel at once and the poll finds it still
    // busy.
    reg(0xFFFFFF8Cu) = 0x1;  // enabled, not ended
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x060123D8);
    EXPECT_EQ(f.c.r[0], 2u);
}

}  // namespace

// ---- Transfer routines -----------------------------------------------------------------------

namespace {

void start_contract(guest_fixture &f, uint32_t dst, uint32_t dstep, uint32_t src, uint32_t sstep,
                    uint32_t count) {
    f.c.r[15] = GT_STACK_TOP;
    // The count is the fifth argument and goes on the stack, the first four being in R4 to R7.
    f.push_arg(count);
    f.c.r[4] = dst;
    f.c.r[5] = dstep;
    f.c.r[6] = src;
    f.c.r[7] = sstep;
    f.c.pr = SH2_SENTINEL_PR;
}

}  // namespace

// Copying goes by longwords and the steps act on these, with the odd bytes last: 19 bytes are 4
// longwords and 3 bytes. With destination step 0 the second longword overwrites the first, and
// with source step 0 the first is read twice. The closing 0xEE of each case checks the byte after
// the end.
TEST(Transfer, CpuCopy) {
    struct {
        const char *name;
        uint32_t dstep, sstep, count;
        std::vector<uint8_t> want;  // the destination's first bytes
    } cases[] = {{"19 bytes", 1, 1, 19, {0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49,
                                         0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F, 0x50, 0x51, 0x52, 0xEE}},
                 {"destination step 0", 0, 1, 8, {0x44, 0x45, 0x46, 0x47, 0xEE}},
                 {"source step 0", 1, 0, 8, {0x40, 0x41, 0x42, 0x43, 0x40, 0x41, 0x42, 0x43, 0xEE}}};
    for (auto &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        const uint32_t SRC = 0x06081000u, DST = 0x06083000u;
        for (uint32_t k = 0; k < 32; ++k) f.put8(SRC + k, 0x40 + k);
        f.fill(DST, DST + 32, 0xEE);
        start_contract(f, DST, t.dstep, SRC, t.sstep, t.count);
        // Read after the count is pushed, because the routine must leave that argument for its
        // caller to drop.
        uint32_t top = f.c.r[15];
        f.run_raw(0x06019F58);
        EXPECT_EQ(f.c.next, SH2_SENTINEL_PR);
        EXPECT_EQ(f.c.r[15], top);
        EXPECT_EQ(f.get_bytes(DST, (uint32_t)t.want.size()), t.want);
        EXPECT_EQ(f.c.r[13], GT_CANARY + 13);
        EXPECT_EQ(f.c.r[14], GT_CANARY + 14);
    }
}

// 0x107 bytes are 0x41 longwords, or 0x104 bytes, and 3 more. The start routine gives the
// longwords to channel 1 and only notes the rest, which the wait routine copies. A caller that
// skips the wait would lose those 3 bytes.
TEST(Transfer, OnChipStartAndWait) {
    guest_fixture f(&m_0krnl_module);
    dmac d;
    const uint32_t SRC = 0x06081000u, DST = 0x06083000u;
    for (uint32_t k = 0; k < 0x108; ++k) f.put8(SRC + k, (uint8_t)k);
    f.fill(DST, DST + 0x110, 0xEE);
    start_contract(f, DST, 1, SRC, 1, 0x107);
    uint32_t top = f.c.r[15];
    f.run_raw(0x06019F2A);
    EXPECT_EQ(f.c.r[15], top);
    EXPECT_EQ(reg(0xFFFFFF98u), 0u) << "channel 1 ran its 0x41 longwords";
    EXPECT_EQ(f.get32(k0::ONCHIP_LEFT_COUNT), 3u);
    EXPECT_EQ(f.get32(k0::ONCHIP_LEFT_SOURCE), SRC + 0x104);
    EXPECT_EQ(f.get32(k0::ONCHIP_LEFT_DEST), DST + 0x104);
    EXPECT_EQ(f.get8(DST + 0x104), 0xEEu) << "the leftover bytes wait for the wait";
    // Putting the stack pointer back drops the count argument before the wait, which takes none.
    f.c.r[15] = GT_STACK_TOP;
    f.c.pr = SH2_SENTINEL_PR;
    f.run(0x06019F50);
    EXPECT_EQ(f.c.r[0], 0u);
    EXPECT_EQ(f.get_bytes(DST, 0x107), f.get_bytes(SRC, 0x107));
    EXPECT_EQ(f.get8(DST + 0x107), 0xEEu);
}

TEST(Transfer, OrixStartWriteAdd) {
    for (auto t : {std::pair<uint32_t, uint32_t>{0x25C00000u, 1}, {0x06060000u, 2}}) {
        SCOPED_TRACE(gt_hex(t.first));
        guest_fixture f(&m_0krnl_module);
        dmac d;
        std::vector<uint32_t> recs;
        f.stub(k0::F_0601A4C0, [&](sh2_ctx &x) {
            // The record is read during the call, so the check does not depend on it still being
            // there after the routine returns.
            for (int k = 0; k < 10; ++k) recs.push_back(sh2_bus_rd32(x.r[4] + 4 * k));
            EXPECT_EQ(x.r[5], 0u);
        });
        f.stub(k0::F_0601A520);
        start_contract(f, t.first, 1, 0x06081000u, 1, 0x800);
        f.run_raw(0x06019D14);
        EXPECT_EQ(f.c.next, SH2_SENTINEL_PR);
        // The fifth longword, the write add, is what depends on the destination: 1 for 0x25C00000
        // and 2 for 0x06060000. The byte count is passed on undivided.
        EXPECT_EQ(recs, (std::vector<uint32_t>{0x06081000u, t.first, 0x800, 0x100, t.second, 7, 0, 0, 0, 3}));
    }
}
