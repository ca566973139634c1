// Kind B's the recognisers, checks, motion and reaction steps through the shared type B cases: its model is
// ST043.BIN's type B, 0x4B24 higher (held bodies, or this stage's own rows at the same places, which the
// cases hold to the same behaviour). The command check's box, the motion step's return points and the
// sequence check's result of this stage's own rows differ from the model's and are not run here.
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/module.h"
#include "stage/type_b_frame_cases.h"

namespace {

const stage_held_at KIND{&st162_module, (uint32_t)-0x4B24};

TEST(St162KindBFrame, ActionStep) {
    stage_type_b_frame_cases::action_step(KIND);
}
TEST(St162KindBFrame, ButtonCheck) {
    stage_type_b_frame_cases::button_check(KIND);
}
TEST(St162KindBFrame, FlagChecksOrder) {
    stage_type_b_frame_cases::flag_checks_order(KIND);
}
TEST(St162KindBFrame, MotionStepUnknownCase) {
    stage_type_b_frame_cases::motion_step_unknown_case(KIND);
}
TEST(St162KindBFrame, MovementGround) {
    stage_type_b_frame_cases::movement(KIND, false);
}
TEST(St162KindBFrame, RecogniserSlots) {
    stage_type_b_frame_cases::recogniser_slots(KIND);
}

}  // namespace
