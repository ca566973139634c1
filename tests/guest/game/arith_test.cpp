// The arithmetic leaves at GAME.BIN's image end: the shift by a register count and the two product forms.
#include <gtest/gtest.h>

#include "guest/game/module.h"
#include "harness/guest_fixture.h"

namespace {

// Shifts left by the low five bits of the count, so 0x2F acts as 15 and 32 leaves the value alone.
TEST(Arith, ShiftByRegisterCount) {
    struct {
        const char *name;
        uint32_t v, n, want;
    } rows[] = {
        {"0", 0x12345678, 0, 0x12345678},     {"1", 0x80000001, 1, 2},
        {"17: bits 0 and 4", 1, 17, 0x20000}, {"31", 3, 31, 0x80000000},
        {"32 counts as 0", 0x55, 32, 0x55},   {"0x2F counts as 15", 1, 0x2F, 0x8000},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        guest_fixture f(&game_module);
        f.c.r[4] = r.v;
        f.c.r[5] = r.n;
        f.run(0x06091B68);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(r.want));
        EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(r.want));
        // The count is left shifted right by 4 and T holds its bit 4: 17 leaves R5 = 1 and T = 1,
        // 0x2F leaves 2 and 0.
        EXPECT_EQ(f.c.r[5], r.n >> 4);
        EXPECT_EQ(f.c.t, (r.n >> 4) & 1u);
    }
}

// The first routine returns bits 16 to 47 of the signed 64-bit product, a 16.16 result: 0x18000 *
// 0x20000 gives 0x30000, or 3.0. The second returns the upper 32 bits, 3 for the same pair.
TEST(Arith, Products) {
    struct {
        const char *name;
        int32_t a, b;
    } rows[] = {
        {"1.5 x 2.0", 0x18000, 0x20000},
        {"-1.5 x 2.25", -0x18000, 0x24000},
        {"large: bits above 47 dropped", 0x7FFFFFFF, 0x7FFFFFFF},
        {"-1 x 1 unit", -1, 1},
    };
    for (auto &r : rows) {
        SCOPED_TRACE(r.name);
        const int64_t p = (int64_t)r.a * r.b;
        const uint32_t hi = (uint32_t)((uint64_t)p >> 32), lo = (uint32_t)p;
        {
            guest_fixture f(&game_module);
            f.c.r[4] = (uint32_t)r.a;
            f.c.r[5] = (uint32_t)r.b;
            f.run(0x06091CF0);
            // The shift rounds down, not toward zero: -1 times 1 gives 0xFFFFFFFF.
            EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex((uint32_t)((uint64_t)p >> 16)));
            EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(hi));
            EXPECT_EQ(gt_hex(f.c.mach), gt_hex(hi));
            EXPECT_EQ(gt_hex(f.c.macl), gt_hex(lo));
        }
        {
            guest_fixture f(&game_module);
            f.c.r[4] = (uint32_t)r.a;
            f.c.r[5] = (uint32_t)r.b;
            f.run(0x06091CFA);
            EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(hi));
            // Unlike the first form, this one leaves its first operand in R4.
            EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex((uint32_t)r.a));
            EXPECT_EQ(gt_hex(f.c.macl), gt_hex(lo));
        }
    }
}

}  // namespace
