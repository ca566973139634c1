// The charge fighter: its action setters, another stage's kind A held 0x1EAC higher (the cases every
// holder runs), and its leap and dash, the same code as other stages' (the leaper's cases).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/st112/module.h"
#include "harness/guest_fixture.h"
#include "stage/kind_a_setters_cases.h"
#include "stage/leaper_cases.h"

namespace {

const stage_kind_a_setters K{&st112_module, 0x1EACu, false, false};

TEST(St112ChargeFighterSetters, ReturnPoints) {
    stage_kind_a_setters_cases::return_points(K);
}
TEST(St112ChargeFighterSetters, TailRegisters) {
    stage_kind_a_setters_cases::tail_registers(K);
}

const stage_leaper L{&st112_module,
                     {0x0609E80A, 0x0609E83C, 0x0609E876, 0x0609E8BE, 0x0609E8F2, 0x0609E984, 0x0609E9CE,
                      0x0609EA02, 0x0609EA36, 0x0609EA64},
                     0x0609EAC8,
                     0x0609EB04,
                     0};

TEST(St112ChargeFighter, Setters) {
    stage_leaper_cases::stage_leaper_Setters(L);
}
TEST(St112ChargeFighter, ChargedSetterPaysOrChangesNothing) {
    stage_leaper_cases::stage_leaper_ChargedSetter(L);
}
TEST(St112ChargeFighter, LeapTicks) {
    stage_leaper_cases::stage_leaper_ArcTicks(L);
}

// 0609E818, the action 23 setter at its second reset call's delay slot (R14 = the actor, its R14 and PR
// pushed): neither reset, the action's stores, the frame popped.
TEST(St112ChargeFighter, DashSetterPastItsResets) {
    constexpr uint32_t A = 0x060C1004u;
    guest_fixture f(&st112_module);
    f.fill(A, A + 440, 0xEE);
    f.push_arg(0xC0DE000Eu);
    f.push_arg(0x0C0FFEE0u);
    f.c.r[14] = A;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609E818)), "0C0FFEE0");
    EXPECT_EQ(gt_hex(f.c.r[14]), "C0DE000E");
    EXPECT_EQ(gt_hex(f.c.r[4]), gt_hex(A));
    EXPECT_TRUE(f.calls.empty());
    EXPECT_EQ(f.get8(A + act::ACTION), 23u);
    EXPECT_EQ(f.get8(A + act::MOTION), 19u);
    EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "00060000");
    EXPECT_EQ(f.get32(A + act::CARRY), 0u);
    f.expect_ram_only({{A + act::ACTION, A + act::ACTION + 1},
                       {A + act::VX, A + act::VX + 4},
                       {A + act::CARRY, A + act::CARRY + 4},
                       {A + act::MOTION, A + act::MOTION + 1},
                       {A + act::CROUCH, A + act::CROUCH + 1},
                       {GT_STACK_TOP - 8, GT_STACK_TOP}});
}

}  // namespace
