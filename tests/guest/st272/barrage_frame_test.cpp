// The barrage fighter's frame steps and checks are held bodies (ST071.BIN's kind A, ST272.BIN's barrage
// fighter 0x5080 higher): their cases run at this module's shift.
#include <gtest/gtest.h>

#include "guest/st272/module.h"
#include "stage/kind_a_frame_cases.h"

namespace {

const stage_kind_a_frame KIND{&st272_module, 0x5080u};

TEST(St272BarrageFrame, ReactionStep) {
    stage_kind_a_frame_cases::reaction_step(KIND);
}
TEST(St272BarrageFrame, InputChecks) {
    stage_kind_a_frame_cases::input_checks(KIND);
}
TEST(St272BarrageFrame, InputChecksReadTheFlagsAgain) {
    stage_kind_a_frame_cases::input_checks_read_the_flags_again(KIND);
}
TEST(St272BarrageFrame, MotionStep) {
    stage_kind_a_frame_cases::motion_step(KIND);
}
TEST(St272BarrageFrame, DashAndAttack) {
    stage_kind_a_frame_cases::dash_and_attack(KIND);
}
TEST(St272BarrageFrame, CommandStep) {
    stage_kind_a_frame_cases::command_step(KIND);
}
TEST(St272BarrageFrame, SpecialMoveCheck) {
    stage_kind_a_frame_cases::special_move_check(KIND);
}

}  // namespace
