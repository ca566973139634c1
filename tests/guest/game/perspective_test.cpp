// The perspective routines under GAME.BIN's map on the machine's divider: the table path for depths
// -128 to 767, the division path outside, each member's format, the inverse and the divisions.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"
#include "machine/hle.h"

namespace {

constexpr uint32_t TABLE = 0x06091E34u, FOCAL = 0x060946F0u;
constexpr int32_t F = 256;

int32_t t_of(int32_t d) {
    return (int32_t)(16384LL * F / (d + F)) - 3 * (d & 7);
}  // distinct per depth

struct persp : ::testing::Test {
    guest_fixture f{&game_module};
    void SetUp() override {
        hle_machine_reset();
        f.put16(FOCAL, (uint32_t)F);
        for (int32_t d = -128; d <= 767; ++d) f.put16(TABLE + 2 * (uint32_t)d, (uint32_t)t_of(d));
    }
    uint32_t call(uint32_t entry, uint32_t v, uint32_t d) {
        f.c.r[4] = v;
        f.c.r[5] = d;
        f.run(entry);
        return f.c.r[0];
    }
};

int64_t prod(int64_t a, int64_t b) {
    return a * b;
}
uint32_t hi(int64_t p) {
    return (uint32_t)((uint64_t)p >> 32);
}
// The 16.16 quotient of a 32-bit dividend.
uint32_t q1616(int32_t a, int32_t b) {
    return (uint32_t)(int32_t)(((int64_t)a * 65536) / b);
}

TEST_F(persp, Members) {
    struct member_case {
        const char *name;
        uint32_t entry;
        int32_t v, d;
        uint32_t want;
    };
    auto t = [](int32_t d) { return (int64_t)t_of(d); };
    const member_case cases[] = {
        // 06091BE8: integer to integer.
        {"BE8 d -128 uses the table", 0x06091BE8u, 100, -128,
         hi(prod((int32_t)(100u << 2), (int32_t)(t(-128) << 16)))},
        {"BE8 d 767 uses the table", 0x06091BE8u, -77, 767,
         hi(prod((int32_t)((uint32_t)-77 << 2), (int32_t)(t(767) << 16)))},
        {"BE8 d -129 divides", 0x06091BE8u, 100, -129, q1616(F * 100, -129 + F) >> 16},
        {"BE8 d 768 divides; a negative result comes back as 65536 plus it", 0x06091BE8u, -100, 768,
         q1616(F * -100, 768 + F) >> 16},
        {"BE8 drops v's top two bits", 0x06091BE8u, 0x40000001, 0, hi(prod(4, (int32_t)(t(0) << 16)))},
        // 06091C34: 16.16 to integer.
        {"C34 table", 0x06091C34u, 0x00640000, 5, hi(prod(0x00640000, t(5) << 2))},
        {"C34 divides with the whole 64-bit product", 0x06091C34u, 0x40000000, 1000,
         (uint32_t)(int32_t)(((int64_t)F * 0x40000000) / (1000 + F)) >> 16},
        {"C34 negative on the division path", 0x06091C34u, -0x00640000, -200,
         (uint32_t)(int32_t)(((int64_t)F * -0x00640000) / (-200 + F)) >> 16},
        // 06091C72: same units.
        {"C72 keeps v's top bits", 0x06091C72u, 0x40000001, 0,
         (uint32_t)((uint64_t)prod(0x40000001, t(0) << 2) >> 16)},
        {"C72 divides 32/32", 0x06091C72u, 1000, 800, (uint32_t)(F * 1000 / (800 + F))},
        // 06091CB0 and 06091CD8: integer to 16.16.
        {"CB0 table: the low word", 0x06091CB0u, 3, 300, (uint32_t)prod(3, t(300) << 2)},
        {"CB0 outside the table is CD8", 0x06091CB0u, 3, -300, q1616(F * 3, -300 + F)},
        {"CD8 always divides", 0x06091CD8u, 3, 300, q1616(F * 3, 300 + F)},
        // 06091C20: the inverse.
        {"C20 the depth of a size", 0x06091C20u, 40, 10, q1616(F * 40, 10) - ((uint32_t)F << 16)},
        // 06091D1C: 16.16 division.
        {"D1C", 0x06091D1Cu, -7, 3, q1616(-7, 3)},
    };
    for (const member_case &mc : cases) {
        SCOPED_TRACE(mc.name);
        EXPECT_EQ(gt_hex(call(mc.entry, (uint32_t)mc.v, (uint32_t)mc.d)), gt_hex(mc.want));
    }
}

// The table path leaves the product in MACH and MACL; 06091C72 also hands bits 32 to 63 in R4.
TEST_F(persp, TablePathLeavesTheProduct) {
    call(0x06091C72u, 0x12345678u, 17);
    const int64_t p = prod(0x12345678, (int64_t)t_of(17) << 2);
    EXPECT_EQ(gt_hex(f.c.mach), gt_hex(hi(p)));
    EXPECT_EQ(gt_hex(f.c.macl), gt_hex((uint32_t)p));
    EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(hi(p)));
}

// The divider forms of the 32/32 and 64/32 divisions, and the high word the 16.16 division leaves.
TEST_F(persp, Divisions) {
    EXPECT_EQ((int32_t)call(0x06091D06u, (uint32_t)-1000, 7), -1000 / 7);
    f.c.r[6] = 1;
    EXPECT_EQ((int32_t)call(0x06091D10u, 0, 4), (int32_t)(0x100000000LL / 4));
    call(0x06091D1Cu, 0xFFFE0000u, 1);
    EXPECT_EQ(gt_hex(f.c.r[2]), gt_hex(0xFFFFFFFEu));
}

}  // namespace
