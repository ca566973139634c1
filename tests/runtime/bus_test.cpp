// Work RAM, the fast path and the bus accessors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/sh2.h"

namespace {

// Checks single SH-2 loads and stores against work RAM, an installed bus handler and an empty bus,
// and the packing of the status register. The bus tests call the accessors and compare the result
// with the RAM bytes, with the accesses the spy handlers recorded, or with the unmapped counters
// and the trace on standard error. All of that state is global, so the bus tests depend on the
// fixture's reset running before them.
struct BusAccess {
    bool write;
    uint32_t addr;
    uint32_t value;
    int size;
};
// Global because the handlers put into bus are plain functions that have no other place to keep
// what they saw.
std::vector<BusAccess> g_spy;

// The answer is the top size bytes of the pattern: size 1 shifts by 24 and gives 0xA5, size 2
// gives 0xA5A5, size 4 shifts by 0. Reads are recorded with value 0.
uint32_t spy_rd(uint32_t a, int size) {
    g_spy.push_back({false, a, 0, size});
    return 0xA5A5A5A5u >> (32 - size * 8);
}
// The value is stored uncut, so a test sees exactly what the accessor passed on.
void spy_wr(uint32_t a, uint32_t v, int size) {
    g_spy.push_back({true, a, v, size});
}

class Bus : public ::testing::Test {
protected:
    void SetUp() override {
        sh2_test_reset();
        g_spy.clear();
        sh2_trace_bus = 0;
    }
    // The spy test leaves its handlers in bus while the test without a bus needs none there, so
    // the reset has to drop them.
    void TearDown() override { sh2_test_reset(); }
};

TEST_F(Bus, BanksMirrorsAndAlignment) {
    const uint8_t bytes[8] = {0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88};
    memcpy(sh2_wramh + 0x1230, bytes, 8);
    memcpy(sh2_wraml + 0x4560, bytes, 8);
    struct Case {
        uint32_t addr;
        int size;
        uint32_t want;
    } cases[] = {
        {0x06001230, 1, 0x81},       {0x06001233, 1, 0x84},
        {0x06001230, 2, 0x8182},     {0x06001231, 2, 0x8182},      // odd halfword rounds down
        {0x06001232, 4, 0x81828384},                               // unaligned longword rounds down
        {0x06001234, 4, 0x85868788}, {0x26001234, 4, 0x85868788},  // cache-through mirror
        {0x00204560, 4, 0x81828384}, {0x20204563, 2, 0x8384},      // low bank and its mirror
        {0x00204567, 1, 0x88},
    };
    for (const Case &c : cases) {
        uint32_t got = c.size == 1   ? sh2_bus_rd8(c.addr)
                       : c.size == 2 ? sh2_bus_rd16(c.addr)
                                     : sh2_bus_rd32(c.addr);
        EXPECT_EQ(got, c.want) << std::hex << "addr " << c.addr << " size " << c.size;
        // The fast path covers the high bank only, and must round and order bytes just as the bus
        // accessors do.
        if (sh2_is_hi(c.addr)) {
            uint32_t fast = c.size == 1   ? sh2_hi_rd8(c.addr)
                            : c.size == 2 ? sh2_hi_rd16(c.addr)
                                          : sh2_hi_rd32(c.addr);
            EXPECT_EQ(fast, c.want) << "fast path differs at " << std::hex << c.addr;
        }
    }
    EXPECT_TRUE(g_spy.empty());
    EXPECT_EQ(sh2_unmapped_reads, 0u);
}

TEST_F(Bus, WritesTruncateAndRoundDown) {
    sh2_bus_wr8(0x06000011, 0x12345678);
    sh2_bus_wr16(0x06000013, 0xCAFEBABE);  // lands at 0x06000012
    sh2_bus_wr32(0x26000017, 0x01020304);  // mirror, lands at 0x06000014
    sh2_bus_wr16(0x20200001, 0xBEEF);      // low bank mirror, lands at 0x00200000
    EXPECT_EQ(sh2_wramh[0x11], 0x78);
    EXPECT_EQ(sh2_wramh[0x12], 0xBA);
    EXPECT_EQ(sh2_wramh[0x13], 0xBE);
    EXPECT_EQ(sh2_bus_rd32(0x06000014), 0x01020304u);
    EXPECT_EQ(sh2_wraml[0], 0xBE);
    EXPECT_EQ(sh2_wraml[1], 0xEF);
    // The byte write to 0x11 must not touch its even neighbour, which is expected to be zero from
    // the reset.
    EXPECT_EQ(sh2_wramh[0x10], 0);
}

TEST_F(Bus, SpyBusSeesAlignedAddressSizeAndCutValue) {
    bus = {spy_rd, spy_wr};
    EXPECT_EQ(sh2_bus_rd8(0x25C00003), 0xA5u);
    EXPECT_EQ(sh2_bus_rd16(0x25C00003), 0xA5A5u);
    EXPECT_EQ(sh2_bus_rd32(0x25C00007), 0xA5A5A5A5u);
    sh2_bus_wr8(0x25C00001, 0x1FF);
    sh2_bus_wr16(0x25C00003, 0x12345);
    // Only the low two address bits change, 0x45C00006 to 0x45C00004; the upper bits reach the
    // handler as given.
    sh2_bus_wr32(0x45C00006, 0xDEADBEEF);  // purge area goes to the bus unchanged but aligned
    ASSERT_EQ(g_spy.size(), 6u);
    const BusAccess want[] = {{false, 0x25C00003, 0, 1},     {false, 0x25C00002, 0, 2},
                              {false, 0x25C00004, 0, 4},     {true, 0x25C00001, 0xFF, 1},
                              {true, 0x25C00002, 0x2345, 2}, {true, 0x45C00004, 0xDEADBEEF, 4}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(g_spy[i].write, want[i].write) << i;
        EXPECT_EQ(g_spy[i].addr, want[i].addr) << i;
        EXPECT_EQ(g_spy[i].value, want[i].value) << i;
        EXPECT_EQ(g_spy[i].size, want[i].size) << i;
    }
    EXPECT_EQ(sh2_unmapped_reads + sh2_unmapped_writes, 0u);
}

TEST_F(Bus, NoBusCountsAndReportsFirst64OfEachKind) {
    sh2_trace_bus = 1;
    testing::internal::CaptureStderr();
    for (int i = 0; i < 100; ++i) {
        // The odd address also shows that the report carries the rounded one: 25C00001 is printed
        // as 25C00000.
        EXPECT_EQ(sh2_bus_rd16(0x25C00001 + 4 * i), 0u);
        sh2_bus_wr8(0x25D00000 + i, 0x1AB);
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(sh2_unmapped_reads, 100u);
    EXPECT_EQ(sh2_unmapped_writes, 100u);
    size_t reads = 0, writes = 0;
    // Stepping p past each match keeps find from returning the same one forever.
    for (size_t p = 0; (p = err.find("unmapped read", p)) != std::string::npos; ++p) ++reads;
    for (size_t p = 0; (p = err.find("unmapped write", p)) != std::string::npos; ++p) ++writes;
    EXPECT_EQ(reads, 64u);
    EXPECT_EQ(writes, 64u);
    EXPECT_NE(err.find("[sh2 bus] unmapped read16 25C00000\n"), std::string::npos);
    EXPECT_NE(err.find("[sh2 bus] unmapped write8 25D00000 <- 000000AB\n"), std::string::npos);

    sh2_trace_bus = 0;
    testing::internal::CaptureStderr();
    sh2_bus_rd32(0x25C00000);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The counter goes on past the 64 reports and with tracing off.
    EXPECT_EQ(sh2_unmapped_reads, 101u);
}

TEST(Sr, PackAndUnpack) {
    sh2_ctx c{};
    sh2_set_sr(&c, 0xFFFFFFFFu);
    EXPECT_EQ(c.t, 1u);
    EXPECT_EQ(c.s, 1u);
    EXPECT_EQ(c.i, 15u);
    EXPECT_EQ(c.q, 1u);
    EXPECT_EQ(c.m, 1u);
    // Only the implemented bits come back: M 0x200, Q 0x100, I 0xF0, S 0x2 and T 0x1 add up to
    // 0x3F3.
    EXPECT_EQ(sh2_get_sr(&c), 0x3F3u);
    sh2_set_sr(&c, 0x2A1);  // M = 1, Q = 0, I = 10, S = 0, T = 1
    EXPECT_EQ(c.m, 1u);
    EXPECT_EQ(c.q, 0u);
    EXPECT_EQ(c.i, 10u);
    EXPECT_EQ(c.s, 0u);
    EXPECT_EQ(c.t, 1u);
    EXPECT_EQ(sh2_get_sr(&c), 0x2A1u);
}

}  // namespace
