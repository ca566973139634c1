// TVS.BIN's perspective routines on the machine's divider: the table's range, the divided paths, the
// saturated division by zero, the far path's unsigned halfword and the one member that keeps the whole
// product.
#include <gtest/gtest.h>

#include "guest/tvs/module.h"
#include "harness/guest_fixture.h"
#include "machine/hle.h"

namespace {

constexpr uint32_t TABLE = 0x060D262Cu, FOCAL = 0x060DF124u;
constexpr int32_t F = 400;

int32_t t_of(int32_t d) {
    return (int32_t)(16384LL * F / (d + F)) - 3 * (d & 7);
}  // distinct per depth

uint32_t hi(int64_t p) {
    return (uint32_t)((uint64_t)p >> 32);
}
// The 16.16 quotient of a 32-bit dividend by the divider (saturated for a zero divisor or overflow).
uint32_t q1616(int64_t a, int32_t b) {
    if (b == 0) return a < 0 ? 0x80000000u : 0x7FFFFFFFu;
    const int64_t q = (a * 65536) / b;
    if (q > INT32_MAX) return 0x7FFFFFFFu;
    if (q < INT32_MIN) return 0x80000000u;
    return (uint32_t)q;
}

TEST(TvsPerspective, EntriesNearAndFar) {
    struct persp_case {
        const char *name;
        uint32_t entry;
        int32_t x, d;
        uint32_t want;
    };
    auto t = [](int32_t d) { return (int64_t)t_of(d); };
    const uint32_t xf = 0x01000000u * (uint32_t)F;  // x F past 32 bits, wrapped
    const persp_case cases[] = {
        {"23E0 d -128 uses the table", 0x060D23E0u, 100, -128,
         hi((int64_t)(int32_t)(100u << 2) * (int32_t)(t(-128) << 16))},
        {"23E0 d 767 uses the table", 0x060D23E0u, -77, 767,
         hi((int64_t)(int32_t)((uint32_t)-77 << 2) * (int32_t)(t(767) << 16))},
        {"23E0 d -129 divides", 0x060D23E0u, 100, -129, q1616(F * 100, -129 + F) >> 16},
        {"23E0 d 768 divides", 0x060D23E0u, 100, 768, q1616(F * 100, 768 + F) >> 16},
        {"23E0 negative x far: 0x8000..0xFFFF", 0x060D23E0u, -100, 1000, q1616(-F * 100, 1000 + F) >> 16},
        {"23E0 d -F saturates to 0x7FFF", 0x060D23E0u, 5, -F, 0x7FFFu},
        {"23E0 d -F, x negative: 0x8000", 0x060D23E0u, -5, -F, 0x8000u},
        {"242C d -F, x negative: 0x8000", 0x060D242Cu, -5, -F, 0x8000u},
        {"242C near: high word of x (4t)", 0x060D242Cu, 0x00340000, 3, hi((int64_t)0x00340000 * (t(3) << 2))},
        {"242C divides the whole product", 0x060D242Cu, 0x01000000, 1000,
         (uint32_t)(((int64_t)0x01000000 * F / (1000 + F)) >> 16) & 0xFFFFu},
        {"246A near: bits 16 to 47", 0x060D246Au, 0x12345, 10,
         (uint32_t)((uint64_t)((int64_t)0x12345 * (t(10) << 2)) >> 16)},
        {"246A far wraps x F", 0x060D246Au, 0x01000000, 1000, (uint32_t)((int32_t)xf / (1000 + F))},
        {"246A d -F: the saturated value", 0x060D246Au, 7, -F, 0x7FFFFFFFu},
        {"24A8 near: the low word", 0x060D24A8u, 77, 5, (uint32_t)((int64_t)77 * (t(5) << 2))},
        {"24A8 far: as 24D0", 0x060D24A8u, 77, 900, q1616(77 * F, 900 + F)},
        {"24D0 divides in the table's range", 0x060D24D0u, 77, 5, q1616(77 * F, 5 + F)},
        {"24D0 d -F: the saturated value", 0x060D24D0u, -7, -F, 0x80000000u},
        {"2418 inverse", 0x060D2418u, 50, 20, q1616(50 * F, 20) - ((uint32_t)F << 16)},
        {"2418 R5 0: saturated minus F 65536", 0x060D2418u, 50, 0, 0x7FFFFFFFu - ((uint32_t)F << 16)},
    };
    for (const persp_case &k : cases) {
        SCOPED_TRACE(k.name);
        guest_fixture f(&tvs_module);
        hle_machine_reset();
        f.put16(FOCAL, (uint32_t)F);
        for (int32_t d = -128; d <= 767; ++d) f.put16(TABLE + 2 * (uint32_t)d, (uint32_t)t_of(d));
        f.c.r[4] = (uint32_t)k.x;
        f.c.r[5] = (uint32_t)k.d;
        f.c.r[1] = 0x11111111;
        f.c.r[3] = 0x33333333;
        f.c.r[6] = 0x66666666;
        f.c.r[7] = 0x77777777;
        f.run(k.entry);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(k.want));
        EXPECT_EQ(gt_hex(f.c.r[1]), "11111111");
        EXPECT_EQ(gt_hex(f.c.r[7]), "77777777");
        // F goes through R3 on the division paths (F x 65536 for the inverse); the table path leaves
        // R5 = 2d and T = the depth's sign, and 060D23E0 4x in R4 there.
        const bool near = k.entry != 0x060D24D0u && k.entry != 0x060D2418u && k.d >= -128 && k.d <= 767;
        if (near) {
            EXPECT_EQ(gt_hex(f.c.r[3]), "33333333");
            EXPECT_EQ(gt_hex(f.c.r[5]), gt_hex(2u * (uint32_t)k.d));
            EXPECT_EQ(f.c.t, k.d < 0 ? 1u : 0u);
            if (k.entry == 0x060D23E0u) {
                EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(4u * (uint32_t)k.x));
            } else if (k.entry == 0x060D246Au) {
                EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(hi((int64_t)k.x * (t_of(k.d) << 2))));  // the upper word
            } else {
                EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex((uint32_t)k.x));
            }
        } else {
            EXPECT_EQ(gt_hex(f.c.r[3]), gt_hex(k.entry == 0x060D2418u ? (uint32_t)F << 16 : (uint32_t)F));
            if (k.entry != 0x060D24D0u && k.entry != 0x060D2418u) {
                EXPECT_EQ(f.c.t, k.d >= 768 ? 1u : 0u);  // left by the range test
            }
        }
        if (k.entry != 0x060D242Cu) {
            EXPECT_EQ(gt_hex(f.c.r[6]), "66666666");
        }
    }
}

}  // namespace
