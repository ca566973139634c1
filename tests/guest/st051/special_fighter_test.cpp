// The special fighter's starters, command update, dashes and point-costing attack at ST051.BIN's own
// addresses (the model of the shared body), and the pieces only this module names.
#include <gtest/gtest.h>

#include "guest/st051/module.h"
#include "stage/special_fighter_cases.h"

namespace {

using namespace special_fighter_cases;

const special_holder ST051{&st051_module, 0};

SPECIAL_FIGHTER_TESTS(St051SpecialFighterStarts, ST051)

// The short dash's shared tail (R14 = the actor, its frame pushed): X speed R3, carried speed R4.
TEST(St051SpecialFighterStarts, StarterTailStoresR3AndR4) {
    rig r(ST051);
    r.f.push_arg(0x11111111u);  // R14's saved word
    r.f.push_arg(SH2_SENTINEL_PR);
    r.f.c.r[14] = A;
    r.f.c.r[3] = 0x00040000u;
    r.f.c.r[4] = 0;
    r.f.c.r[15] = GT_STACK_TOP - 8;
    r.f.run_raw(0x0609C058);
    EXPECT_EQ(gt_hex(r.f.get32(A + act::VX)), gt_hex(0x00040000u));
    EXPECT_EQ(r.f.get32(A + act::CARRY), 0u);
    EXPECT_EQ(gt_hex(r.f.c.r[14]), gt_hex(0x11111111u));
    EXPECT_EQ(gt_hex(r.f.c.r[15]), gt_hex(GT_STACK_TOP));
}

// The shared epilogue inside the attack: R11..R14 popped, the jump to R2 with the caller's R4.
TEST(St051SpecialFighterStarts, AttackEpilogueJumpsToR2) {
    rig r(ST051);
    for (uint32_t v : {0x14u, 0x13u, 0x12u, 0x11u}) r.f.push_arg(v);
    r.f.c.r[15] = GT_STACK_TOP - 16;
    r.f.c.r[2] = game::F_0606AA00;
    r.f.c.r[4] = A;
    r.f.run_raw(0x0609C430);
    EXPECT_EQ(r.names(), "06AA00");
    EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(r.f.calls[0].r[11], 0x11u);
    EXPECT_EQ(r.f.calls[0].r[14], 0x14u);
}

}  // namespace
