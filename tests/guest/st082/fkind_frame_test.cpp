// The fighter kind's reaction step, input checks and motion step.
#include <gtest/gtest.h>

#include "guest/st082/module.h"
#include "stage/kind_a_frame_cases.h"

namespace {

// The reaction step, the input checks and the motion step are held bodies (ST071.BIN's kind A, ST082.BIN's
// fighter kind 0x2FE8 higher): their cases run at both shifts.
const stage_kind_a_frame KIND{&st082_module, 0x2FE8u};

TEST(St082FighterFrame, ReactionStep) {
    stage_kind_a_frame_cases::reaction_step(KIND);
}

TEST(St082FighterFrame, InputChecks) {
    stage_kind_a_frame_cases::input_checks(KIND);
}

TEST(St082FighterFrame, InputChecksReadTheFlagsAgain) {
    stage_kind_a_frame_cases::input_checks_read_the_flags_again(KIND);
}

TEST(St082FighterFrame, MotionStep) {
    stage_kind_a_frame_cases::motion_step(KIND);
}

}  // namespace
