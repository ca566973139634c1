// The type B character's action setters: ST043.BIN's type B at this stage's shift (0x42C higher), held
// bodies whose cases run here.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/st103/module.h"
#include "harness/guest_fixture.h"
#include "stage/type_b_setters_cases.h"

namespace {

const stage_held_at KIND{&st103_module, 0x42Cu};

TEST(St103TypeBSetters, ActionModeAndFields) {
    stage_type_b_setters_cases::action_mode_and_fields(KIND);
}
TEST(St103TypeBSetters, FailedPaymentChangesNothing) {
    stage_type_b_setters_cases::failed_payment_changes_nothing(KIND);
}
TEST(St103TypeBSetters, ChainFromAction225) {
    stage_type_b_setters_cases::chain_from_action225(KIND);
}
TEST(St103TypeBSetters, PlaneChangeTarget) {
    stage_type_b_setters_cases::lane_choice(KIND);
}

// The action-221 setter's tail entered on its own: the action from R3 at R14 + R0, mode 45, the posture,
// the setter's R14 and PR popped; no call.
TEST(St103TypeBSetters, TailOfTheModeFortyFiveSetter) {
    constexpr uint32_t A = 0x060C1000u;
    for (uint32_t r3 : {221u, 0xFFFFFFDDu, 64u}) {
        SCOPED_TRACE(r3);
        guest_fixture f(&st103_module);
        f.fill(A, A + act::SIZE, 0xEE);
        f.push_arg(0x0600E014u);  // R14, then PR
        f.push_arg(0x06004440u);
        const uint32_t sp = f.c.r[15] + 8;
        f.c.r[14] = A, f.c.r[0] = act::ACTION, f.c.r[3] = r3;
        EXPECT_EQ(gt_hex(f.run_raw(0x060A075Cu)), "06004440");
        EXPECT_TRUE(f.calls.empty());
        EXPECT_EQ(gt_hex(f.c.r[14]), "0600E014");
        EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp));
        EXPECT_EQ(f.get8(A + act::ACTION), r3 & 0xFFu) << "the action from R3";
        EXPECT_EQ(f.get8(A + act::MOTION), 45u);
        EXPECT_EQ(f.get8(A + act::CROUCH), 0u);
        EXPECT_EQ(f.get8(A + act::ACTION + 1), 0xEEu);
    }
}

}  // namespace
