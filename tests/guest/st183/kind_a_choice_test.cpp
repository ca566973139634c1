// Fighter kind A's close-range input choice: the roll, the far-in-depth rule, the jump-in, the parity
// blocks' distance bands and draws, the common tail's groups, the push chain's entries and the entry
// after the 128.0-256.0 draw.
#include <gtest/gtest.h>

#include <vector>

#include "st183_rig.h"
#include "stage/st183_kind_a_choice_cases.h"

namespace {

using namespace st183_kind_a_choice_cases;

TEST(St183KindAChoice, Rules) {
    st183_kind_a_choice_rules({&st183_module, 0});
}

// The push chain's entries push from their own register on; 0609E36E runs on from the draw in R0.
TEST(St183KindAChoice, Entries) {
    for (int k = 1; k < 8; ++k) {
        SCOPED_TRACE(k);
        choice_rig r(&st183_module);
        for (int i = 0; i < k; ++i) r.f.push_arg(0x0A000000u + (uint32_t)i);
        r.f.put32(A + act::X, X0 + 32 * M);
        r.draws = {1};
        r.f.c.r[4] = REC;
        EXPECT_EQ(gt_hex(r.f.run_raw(0x0609E194u + 2u * (uint32_t)k)), gt_hex(SH2_SENTINEL_PR));
        EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A000000");
        EXPECT_EQ(r.f.get16(A + act::HELD), 0x40u);
    }
    for (const uint32_t draw : {0x10u, 0x11u}) {
        SCOPED_TRACE(draw);
        choice_rig r(&st183_module);
        for (int i = 0; i < 8; ++i) r.f.push_arg(0x0A000000u + (uint32_t)i);
        r.f.push_arg(0x40);
        r.f.c.r[14] = A;
        r.f.c.r[12] = O;
        r.f.c.r[11] = 0xE00000;
        r.f.c.r[8] = 0;
        r.f.c.r[13] = 1;
        r.f.c.r[9] = 0x800000;
        r.f.c.r[10] = game::F_0606EEFE;
        r.f.c.r[0] = draw;
        r.f.run_raw(0x0609E36E);
        EXPECT_EQ(r.f.get8(A + act::COMMANDS + 4 * 14 + 2), draw == 0x10u ? 1u : 0u);
        EXPECT_EQ(gt_hex(calls_to(r.f, k0::F_0601BBBC).at(0).pr), "0609E376");
        EXPECT_EQ(gt_hex(r.f.c.r[14]), "0A000000");
    }
}

}  // namespace
