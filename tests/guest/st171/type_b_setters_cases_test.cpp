// The stage's own actors' action setters through the shared type B cases: the model is ST043.BIN's type
// B, 0x5D5C higher (held bodies).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st171/module.h"
#include "stage/type_b_setters_cases.h"
#include "st171_rig.h"

namespace {

const stage_held_at KIND{&st171_module, (uint32_t)-0x5D5C};

TEST(St171TypeBSetters, ActionModeAndFields) {
    stage_type_b_setters_cases::action_mode_and_fields(KIND);
}
TEST(St171TypeBSetters, ChainFromAction225) {
    stage_type_b_setters_cases::chain_from_action225(KIND);
}
TEST(St171TypeBSetters, FailedPaymentChangesNothing) {
    stage_type_b_setters_cases::failed_payment_changes_nothing(KIND);
}
TEST(St171TypeBSetters, LaneChoice) {
    stage_type_b_setters_cases::lane_choice(KIND);
}

// 0609A488: the 225 chain's own continuation (R14 the actor, R14 and PR pushed): no payment and no
// action test there; the action fields reset, action 176 in mode 37, the posture byte cleared, the frame
// popped on the way out.
TEST(St171TypeBSetters, ChainContinuationFromTheReset) {
    constexpr uint32_t A = 0x060C1000u;
    guest_fixture f(&st171_module);
    f.fill(A, A + 440, 0x11);
    f.put8(A + act::ACTION, 225);
    for (uint32_t a : {game::F_0606C5F0, game::F_0606D428}) f.stub(a);
    f.push_arg(0x0E0E0E0Eu);  // R14
    f.push_arg(0x0609ABCDu);  // PR
    f.c.r[14] = A;
    EXPECT_EQ(gt_hex(f.run_raw(0x0609A488)), gt_hex(0x0609ABCDu));
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_EQ(gt_hex(f.calls[0].addr), gt_hex(game::F_0606C5F0));
    EXPECT_EQ(gt_hex(f.calls[0].r[4]), gt_hex(A));
    EXPECT_EQ(f.get8(A + act::ACTION), 176u);
    EXPECT_EQ(f.get8(A + act::MOTION), 37u);
    EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
    EXPECT_EQ(gt_hex(f.c.r[14]), gt_hex(0x0E0E0E0Eu));
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(GT_STACK_TOP));
}

}  // namespace
