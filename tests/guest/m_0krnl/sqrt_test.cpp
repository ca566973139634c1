// The 16.16 square root: results, the number of divide calls, the registers it leaves, and the
// truncated root over sampled inputs.
#include <gtest/gtest.h>
#include <math.h>

#include <random>
#include <string>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"

namespace {

// The on-chip 16.16 divide as the run-time routine gives it: R0 = (R4 x 65536) / R5, truncated;
// R2 = the high half of R4 sign-extended, R4 = R4 << 16.
void divider(guest_fixture &f) {
    f.stub(k0::F_060162B4, [](sh2_ctx &x) {
        int64_t n = (int64_t)(int32_t)x.r[4] * 65536, d = (int32_t)x.r[5];
        int64_t q = d ? n / d : 0;
        x.r[0] = q > INT32_MAX ? 0x7FFFFFFFu : q < INT32_MIN ? 0x80000000u : (uint32_t)q;
        x.r[2] = (uint32_t)((int32_t)x.r[4] >> 16);
        x.r[4] <<= 16;
    });
}

uint32_t isqrt(uint64_t v) {
    uint64_t r = (uint64_t)sqrtl((long double)v);
    while (r * r > v) --r;
    while ((r + 1) * (r + 1) <= v) ++r;
    return (uint32_t)r;
}

TEST(Sqrt, ResultsAndDivideCalls) {
    struct {
        uint32_t a, root;
        size_t calls;
    } cases[] = {{0x10000, 0x10000, 1},
                 {0x40000, 0x20000, 0},
                 {0x24000, 0x18000, 0},
                 {0x20000, 0x16A09, 5},
                 {1, 0x100, 11},
                 {0, 0, 0},
                 {0x80000000u, 0xFFFF0000u, 0},
                 {0x7FFF0000u, 0xC0000000u, 0}};
    for (const auto &t : cases) {
        SCOPED_TRACE(gt_hex(t.a));
        guest_fixture f(&m_0krnl_module);
        divider(f);
        f.c.r[4] = t.a;
        f.run(0x06011554);
        EXPECT_EQ(gt_hex(f.c.r[0]), gt_hex(t.root));
        if (t.calls) {
            EXPECT_EQ(f.calls.size(), t.calls);
        }
        if ((int32_t)t.a <= 0) {
            EXPECT_TRUE(f.calls.empty());
            EXPECT_EQ(f.c.t, t.a == 0 ? 1u : 0u);
        } else {
            EXPECT_EQ(f.c.r[2], 0u);
            EXPECT_EQ(f.c.t, 1u);
            ASSERT_FALSE(f.calls.empty());
            EXPECT_EQ(gt_hex(f.calls[0].pr), gt_hex(0x0601157Au));
            EXPECT_EQ(gt_hex(f.calls[0].r[11]), gt_hex(k0::F_060162B4));
            EXPECT_EQ(gt_hex(f.calls[0].r[5]), gt_hex(t.a > 0x10000 ? t.a : 0x10000u)) << "the start value";
        }
        // Frame: R14, R13, R12, R11, PR from the highest address down.
        EXPECT_EQ(gt_hex(f.get32(GT_STACK_TOP - 20)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(f.get32(GT_STACK_TOP - 4)), gt_hex(GT_CANARY + 14));
        EXPECT_EQ(gt_hex(f.get32(GT_STACK_TOP - 16)), gt_hex(GT_CANARY + 11));
    }
}

TEST(Sqrt, TruncatedRootOverSampledInputs) {
    std::mt19937 rng(2024);
    guest_fixture f(&m_0krnl_module);
    divider(f);
    for (int i = 0; i < 1000; ++i) {
        uint32_t a = i < 200 ? (uint32_t)i + 1 : 1 + rng() % 0x7FFEFFFFu;
        f.c.r[4] = a;
        f.run(0x06011554);
        ASSERT_EQ(f.c.r[0], isqrt((uint64_t)a << 16)) << gt_hex(a);
    }
}

}  // namespace
