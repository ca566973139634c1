// Divider, on-chip DMA, free-running timer and orix DMA.
#include <string>

#include "fixture.h"

namespace {

using Devices = Machine;

// One row of the divider table. Quotient and remainder are kept as raw 32-bit patterns because bus
// reads return unsigned values: a quotient of -14 is expected as 0xFFFFFFF2.
struct DivCase {
    const char *what;
    bool wide;      // 64/32 through 0xFFFFFF10:0xFFFFFF14, else 32/32 through 0xFFFFFF04
    uint32_t base;  // 0xFFFFFF00 or its mirror 0xFFFFFF20
    int64_t dividend;
    int32_t divisor;
    uint32_t q, r;
    bool overflow;
};

// Each row programs the divider through one register window and reads the results back. Rows that
// overflow expect a remainder of 0 and a clamped quotient: 0x7FFFFFFF if the true quotient would
// be positive, 0x80000000 if negative. With a zero divisor the dividend's sign decides, so 7/0
// gives 0x7FFFFFFF and -7/0 gives 0x80000000.
TEST_F(Devices, DividerTable) {
    const uint32_t M = 0xFFFFFF00u, X = 0xFFFFFF20u;
    const DivCase cases[] = {
        {"32/32", false, M, 100, 7, 14, 2, false},
        {"negative dividend: remainder takes its sign", false, M, -100, 7, (uint32_t)-14, (uint32_t)-2,
         false},
        {"negative divisor", false, M, 100, -7, (uint32_t)-14, 2, false},
        {"through the mirror", false, X, 1000, 10, 100, 0, false},
        {"zero divisor, positive dividend", false, M, 7, 0, 0x7FFFFFFF, 0, true},
        {"zero divisor, negative dividend", false, M, -7, 0, 0x80000000, 0, true},
        {"0x80000000 / -1: the true quotient is positive", false, M, INT32_MIN, -1, 0x7FFFFFFF, 0, true},
        {"64/32", true, M, -1000000000000ll, 1000000, (uint32_t)-1000000, 0, false},
        {"64/32 with a negative remainder", true, M, -7, 2, (uint32_t)-3, (uint32_t)-1, false},
        {"64/32 quotient exactly -2^31 fits", true, M, 0x100000000ll, -2, 0x80000000, 0, false},
        {"64/32 through the mirror", true, X, 0x123456789ll, 0x10000, 0x12345, 0x6789, false},
        {"64/32 overflow, positive divisor", true, M, 0x1000000000ll, 3, 0x7FFFFFFF, 0, true},
        {"64/32 overflow, negative divisor", true, M, 0x1000000000ll, -3, 0x80000000, 0, true},
        {"64/32 overflow, negative dividend", true, M, -0x1000000000ll, 3, 0x80000000, 0, true},
        {"64/32 zero divisor, negative dividend", true, M, -5, 0, 0x80000000, 0, true},
    };
    for (const DivCase &c : cases) {
        // Clear the overflow bit first, so that a flag left by an earlier row can't decide this
        // row's check.
        sh2_bus_wr32(c.base + 0x08, 0);
        // The divisor must be in place before the dividend, because results are read straight
        // after the last dividend write with no separate start.
        sh2_bus_wr32(c.base + 0x00, (uint32_t)c.divisor);
        if (c.wide) {
            // High half first, low half last. The unsigned cast keeps the two's-complement bits:
            // -7 is sent as 0xFFFFFFFF followed by 0xFFFFFFF9.
            sh2_bus_wr32(c.base + 0x10, (uint32_t)((uint64_t)c.dividend >> 32));
            sh2_bus_wr32(c.base + 0x14, (uint32_t)c.dividend);
        } else {
            sh2_bus_wr32(c.base + 0x04, (uint32_t)c.dividend);
            // The quotient is checked at offset 0x04 for the 32/32 form alone; the checks below
            // apply to both widths.
            EXPECT_EQ(sh2_bus_rd32(M + 0x04), c.q) << c.what;
        }
        // Results are read through the main window even when the row was written through the
        // mirror, and the quotient is read once more through the mirror, so both windows must show
        // the same registers.
        EXPECT_EQ(sh2_bus_rd32(M + 0x14), c.q) << c.what;
        EXPECT_EQ(sh2_bus_rd32(M + 0x1C), c.q) << c.what;
        EXPECT_EQ(sh2_bus_rd32(X + 0x14), c.q) << c.what;
        EXPECT_EQ(sh2_bus_rd32(M + 0x10), c.r) << c.what;
        EXPECT_EQ(sh2_bus_rd32(M + 0x18), c.r) << c.what;
        EXPECT_EQ(sh2_bus_rd32(M + 0x08) & 1, c.overflow ? 1u : 0u) << c.what;
    }
    // None of the accesses above may have been counted by the bus as unexpected.
    EXPECT_EQ(hle_bus_unexpected.reads + hle_bus_unexpected.writes, 0u);
}

// Channel 0 registers.
const uint32_t SAR0 = 0xFFFFFF80, DAR0 = 0xFFFFFF84, TCR0 = 0xFFFFFF88, CHCR0 = 0xFFFFFF8C,
               DMAOR = 0xFFFFFFB0;
const uint32_t CHCR1 = 0xFFFFFF9C;
// Builds a control value that is already armed, with bits 1-0 equal to 01. As an example, chcr(1,
// 1, 2) is 0x4000 | 0x1000 | 0x800 | 0x200 | 1 = 0x5A01. In the cases below mode 0 holds an
// address, 1 increments it and 2 decrements it; units 0, 1 and 2 move one, two and four bytes.
uint32_t chcr(uint32_t dmode, uint32_t smode, uint32_t unit) {
    return dmode << 14 | smode << 12 | unit << 10 | 0x200 | 1;
}

// The transfer has to be complete when the control write returns, so the address, count and flag
// registers are checked without any waiting.
TEST_F(Devices, OnChipDmaCopiesAtOnceAndWritesBack) {
    // The byte at offset n holds n + 1, so a copied value tells which source offset it came from,
    // and none of them can be mistaken for untouched zero memory.
    for (int i = 0; i < 64; ++i) sh2_wramh[0x10000 + i] = (uint8_t)(i + 1);
    struct Case {
        const char *what;
        uint32_t ctrl, count, src, dst;
        uint32_t want_src, want_dst;
    } cases[] = {
        {"32-bit units, both incrementing", chcr(1, 1, 2), 4, 0x06010000, 0x00200000, 0x06010010, 0x00200010},
        {"16-byte units", chcr(1, 1, 3), 2, 0x06010000, 0x00201000, 0x06010020, 0x00201020},
        {"bytes, fixed source", chcr(1, 0, 0), 3, 0x06010005, 0x00202000, 0x06010005, 0x00202003},
        {"halfwords, decrementing destination", chcr(2, 1, 1), 2, 0x06010000, 0x00203010, 0x06010004,
         0x0020300C},
    };
    // The operation register is enabled once for the whole table, which leaves the control write
    // as the step that starts each case.
    sh2_bus_wr32(DMAOR, 1);
    for (const Case &c : cases) {
        sh2_bus_wr32(SAR0, c.src);
        sh2_bus_wr32(DAR0, c.dst);
        sh2_bus_wr32(TCR0, c.count);
        // Control goes last: the transfer uses whatever addresses and count are set at the moment
        // this write arms the channel.
        sh2_bus_wr32(CHCR0, c.ctrl);
        EXPECT_EQ(sh2_bus_rd32(SAR0), c.want_src) << c.what;
        EXPECT_EQ(sh2_bus_rd32(DAR0), c.want_dst) << c.what;
        EXPECT_EQ(sh2_bus_rd32(TCR0), 0u) << c.what;
        EXPECT_EQ(sh2_bus_rd32(CHCR0) & 3, 3u) << c.what << ": transfer end set at once";
        sh2_bus_wr32(CHCR0, 0);  // clear the end flag for the next case
    }
    // The data can be checked after the loop because each case has a destination of its own. This
    // is the last of four longwords: source offsets 0x0C to 0x0F hold 0x0D to 0x10.
    EXPECT_EQ(sh2_be32(sh2_wraml + 0x0C), 0x0D0E0F10u);
    EXPECT_EQ(sh2_be32(sh2_wraml + 0x101C), 0x1D1E1F20u);
    // The source stayed at offset 5, whose byte is 6, so the first and the third destination byte
    // are the same.
    EXPECT_EQ(sh2_wraml[0x2000], 6);
    EXPECT_EQ(sh2_wraml[0x2002], 6);
    // With a decrementing destination the first halfword lands at 0x3010 and the second at 0x300E,
    // which leaves the register at 0x0020300C.
    EXPECT_EQ(sh2_be16(sh2_wraml + 0x3010), 0x0102u);
    EXPECT_EQ(sh2_be16(sh2_wraml + 0x300E), 0x0304u);
}

// One channel is taken through its states in sequence: armed while the operation register is off,
// started by the operation write, then its end flag kept, cleared and refused. The steps depend on
// each other, since each starts from the CHCR0 value left by the one before.
TEST_F(Devices, OnChipDmaFlagBitsAndStartConditions) {
    sh2_wramh[0x10000] = 0x5A;
    sh2_bus_wr32(SAR0, 0x06010000);
    sh2_bus_wr32(DAR0, 0x00200000);
    sh2_bus_wr32(TCR0, 1);
    sh2_bus_wr32(DMAOR, 0);
    // Here the order is reversed: the channel is armed first, and the later DMAOR write has to
    // start it.
    sh2_bus_wr32(CHCR0, chcr(1, 1, 0));
    EXPECT_EQ(sh2_wraml[0], 0) << "operation register off: the channel waits";
    EXPECT_EQ(sh2_bus_rd32(TCR0), 1u);
    // The operation write may not set its flag bits; its low three bits are 001, so channel 0 runs.
    sh2_bus_wr32(DMAOR, 0x7);
    EXPECT_EQ(sh2_bus_rd32(DMAOR), 0x1u);
    EXPECT_EQ(sh2_wraml[0], 0x5A);
    EXPECT_EQ(sh2_bus_rd32(CHCR0) & 2, 2u);
    // The end flag stays only where the old and the written value both have it.
    sh2_bus_wr32(CHCR0, 0x2);
    // The flag was set and is written as set, so it stays, while the mode bits and bit 0 take the
    // written zeros.
    EXPECT_EQ(sh2_bus_rd32(CHCR0), 0x2u);
    sh2_bus_wr32(CHCR0, 0x0);
    EXPECT_EQ(sh2_bus_rd32(CHCR0), 0x0u);
    sh2_bus_wr32(CHCR0, 0x2 | 0x200);
    EXPECT_EQ(sh2_bus_rd32(CHCR0), 0x200u) << "a written end flag alone does not set it";
    // Control bits 1-0 must be exactly 01: with the end flag still set nothing runs.
    sh2_wramh[0x10001] = 0x77;
    sh2_bus_wr32(SAR0, 0x06010001);
    sh2_bus_wr32(DAR0, 0x00200001);
    sh2_bus_wr32(TCR0, 1);
    // CHCR0 holds 0x200 at this point, so its bit 0 is clear, and this write leaves channel 1
    // unarmed too. The byte 0x77 must therefore stay where it is.
    sh2_bus_wr32(CHCR1, 0);
    EXPECT_EQ(sh2_wraml[1], 0) << "channel 1 control write does not start channel 0 (it was not armed)";
    EXPECT_EQ(hle_bus_unexpected.reads + hle_bus_unexpected.writes, 0u);
}

TEST_F(Devices, OnChipDmaFromNowhereGoesOn) {
    // A transfer from unmapped space reads zeros, reports within its limit and finishes.
    testing::internal::CaptureStderr();
    sh2_bus_wr32(DMAOR, 1);
    sh2_bus_wr32(SAR0, 0x25000000);
    sh2_bus_wr32(DAR0, 0x00200000);
    sh2_bus_wr32(TCR0, 1000);
    // Fill the destination with a non-zero pattern before starting, so that zeros found afterwards
    // prove that the transfer wrote them. The 1000 units of 4 bytes cover exactly these 4000
    // bytes.
    memset(sh2_wraml, 0xEE, 4000);
    sh2_bus_wr32(CHCR0, chcr(1, 1, 2));
    std::string err = testing::internal::GetCapturedStderr();
    // Offset 3996 is the last of the 1000 longwords, so the transfer ran to its end in spite of
    // the unmapped source.
    EXPECT_EQ(sh2_be32(sh2_wraml + 3996), 0u);
    // Each 32-bit unit counts as one unexpected read. The count goes on to 1000, while the number
    // of reported reads stops at the limit.
    EXPECT_EQ(hle_bus_unexpected.reads, 1000u);
    EXPECT_EQ(hle_bus_unexpected.reported_reads, HLE_BUS_REPORT_LIMIT);
    EXPECT_EQ(sh2_bus_rd32(TCR0), 0u);
}

// Time in nanoseconds, moved by hand. Elapsed time is then exact and does not depend on the speed
// of the host.
uint64_t fake_now;
uint64_t fake_clock(void) {
    return fake_now;
}

TEST_F(Devices, TimerLatchWithInjectedClock) {
    // The fixture puts the host clock back before and after each test, so the replacement does not
    // outlive this one.
    hle_clock_ns = fake_clock;
    // 1 ms of a 26,846,587 Hz clock is 26,846 whole cycles.
    struct Case {
        uint8_t control;
        // Expected count after 1 ms. Controls 0, 1 and 2 divide the clock by 8, 32 and 128, giving
        // 3355, 838 and 209; control 3 counts undivided cycles.
        uint32_t want;
    } cases[] = {{0, 26846 / 8}, {1, 26846 / 32}, {2, 26846 / 128}, {3, 26846}};
    for (const Case &c : cases) {
        // Reset between cases, because the counter must start again at this case's first read
        // instead of running on from the previous one.
        hle_dev_reset();
        // A start time other than zero shows that the count is taken from the first read and not
        // from the clock's origin.
        fake_now = 5000000000ull;
        sh2_bus_wr8(0xFFFFFE16, c.control);
        EXPECT_EQ(sh2_bus_rd8(0xFFFFFE12), 0u) << "the first read starts the counter";
        EXPECT_EQ(sh2_bus_rd8(0xFFFFFE13), 0u);
        fake_now += 1000000;
        uint32_t hi = sh2_bus_rd8(0xFFFFFE12);
        // With control 3 the count was 26846 = 0x68DE at the high-byte read and has now moved on
        // to 47727 = 0xBA6F. A low byte read live would give 0x686F, a value the counter never had
        // at either moment.
        fake_now += 777777;  // the low byte was latched by the high-byte read
        uint32_t lo = sh2_bus_rd8(0xFFFFFE13);
        EXPECT_EQ(hi << 8 | lo, c.want & 0xFFFF) << "control " << (int)c.control;
    }
    // The 16-bit counter wraps.
    hle_dev_reset();
    fake_now = 0;
    sh2_bus_wr8(0xFFFFFE16, 3);
    (void)sh2_bus_rd8(0xFFFFFE12);
    fake_now = 3000000;  // 80,539 cycles
    // The two reads happen in the order written, high byte first, which the latch needs. 80539 -
    // 65536 leaves 15003.
    uint32_t hi = sh2_bus_rd8(0xFFFFFE12), lo = sh2_bus_rd8(0xFFFFFE13);
    EXPECT_EQ(hi << 8 | lo, 80539u & 0xFFFF);
    EXPECT_EQ(hle_bus_unexpected.reads + hle_bus_unexpected.writes, 0u);
}

// Level 0 registers.
const uint32_t ORIX = 0x25FE0000;

// Source and destination advance differently: 8 bytes are four halfwords, read back to back and
// written 4 bytes apart, at 0, 4, 8 and 12. The source holds eight halfwords, so a copy that ran
// too long would show at offset 16.
TEST_F(Devices, OrixDirectLevelWithStride) {
    for (int i = 0; i < 8; ++i) sh2_put_be16(sh2_wramh + 0x20000 + 2 * i, 0x1100 + i);
    sh2_bus_wr32(ORIX + 0x20 + 0x00, 0x06020000);  // level 1
    sh2_bus_wr32(ORIX + 0x20 + 0x04, 0x25C00000);
    sh2_bus_wr32(ORIX + 0x20 + 0x08, 8);
    sh2_bus_wr32(ORIX + 0x20 + 0x0C, 0x102);  // write stride 4
    sh2_bus_wr32(ORIX + 0x20 + 0x14, 7);
    // The start write comes last, after addresses, count, stride and start factor. Bit 0 starts
    // the copy and is cleared again, while bit 8 stays set, hence the 0x100 read back below.
    sh2_bus_wr32(ORIX + 0x20 + 0x10, 0x101);
    EXPECT_EQ(sh2_be16(bv_zfx1_vram + 0), 0x1100u);
    EXPECT_EQ(sh2_be16(bv_zfx1_vram + 4), 0x1101u);
    EXPECT_EQ(sh2_be16(bv_zfx1_vram + 12), 0x1103u);
    EXPECT_EQ(sh2_be16(bv_zfx1_vram + 16), 0u);
    EXPECT_EQ(sh2_bus_rd32(ORIX + 0x30), 0x100u) << "start bit cleared afterwards";
    EXPECT_EQ(hle_bus_unexpected.writes, 0u);
}

TEST_F(Devices, OrixOtherStartFactorMovesNothing) {
    testing::internal::CaptureStderr();
    sh2_put_be16(sh2_wramh + 0x20000, 0xABCD);
    sh2_bus_wr32(ORIX + 0x00, 0x06020000);
    sh2_bus_wr32(ORIX + 0x04, 0x25C00000);
    sh2_bus_wr32(ORIX + 0x08, 2);
    sh2_bus_wr32(ORIX + 0x14, 1);  // VBlank-in start factor
    sh2_bus_wr32(ORIX + 0x10, 0x101);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(sh2_be16(bv_zfx1_vram), 0u);
    // Five registers were written but one access is counted: setting up the level is accepted, and
    // just the start write with this factor is reported.
    EXPECT_EQ(hle_bus_unexpected.writes, 1u);
    EXPECT_NE(err.find("[hle bus] unexpected write32 25FE0010 <- 00000101"), std::string::npos) << err;
}

TEST_F(Devices, OrixIndirectWalksToTheMark) {
    const uint32_t T = 0x06030000;
    // Each entry is three longwords, 12 bytes: byte count, destination, source. Bit 31 of the
    // source marks the final entry, which is still performed.
    const uint32_t entries[][3] = {
        {4, 0x25E00000, 0x06031000},
        {2, 0x25E00010, 0x06031004},
        {4, 0x25E00020, 0x86031008},  // last: bit 31 of the source, masked off for the copy
        {4, 0x25E00030, 0x06031000},  // never reached
    };
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) sh2_put_be32(sh2_wramh + (T & 0xFFFFF) + 12 * i + 4 * k, entries[i][k]);
    for (int i = 0; i < 16; ++i) sh2_wramh[0x31000 + i] = (uint8_t)(0xA0 + i);
    // In indirect mode the register that otherwise takes the destination takes the table's
    // address; count and addresses then come from the table.
    sh2_bus_wr32(ORIX + 0x04, T);
    sh2_bus_wr32(ORIX + 0x14, 7 | ORIX_MODE_INDIRECT);
    sh2_bus_wr32(ORIX + 0x10, 0x101);
    EXPECT_EQ(sh2_be32(bv_zfx2_vram), 0xA0A1A2A3u);
    // This entry moves 2 bytes, A4 and A5, so the lower half of the longword stays zero.
    EXPECT_EQ(sh2_be32(bv_zfx2_vram + 0x10), 0xA4A50000u);
    EXPECT_EQ(sh2_be32(bv_zfx2_vram + 0x20), 0xA8A9AAABu);
    EXPECT_EQ(sh2_be32(bv_zfx2_vram + 0x30), 0u);
}

TEST_F(Devices, OrixIndirectWithoutMarkIsCut) {
    testing::internal::CaptureStderr();
    // The walk is bounded by the number of 12-byte entries that fit in 1 MiB: 1048576 / 12 =
    // 87381, rounded down. Without this bound a table lacking its mark would not end the walk.
    EXPECT_EQ(hle_orix_indirect(0x06000000), (int)(0x100000 / 12));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[hle] orix: indirect table at 06000000 has no end mark"), std::string::npos) << err;
}

}  // namespace
