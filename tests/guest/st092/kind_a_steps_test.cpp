// Kind A's per-frame steps and its computer-control task: the input check's selectors by the check flags, the
// motion step by the motion mode with its re-run, the reaction step.
#include <gtest/gtest.h>

#include "guest/st092/st092.h"
#include "runtime.h"
#include "stage/kind_a_control_cases.h"
#include "stage/kind_a_step_cases.h"

namespace {

const stage_held_at KIND{&st092_module, 0};

TEST(St092KindASteps, InputCheck) {
    stage_kind_a_step_cases::input_check(KIND);
}

TEST(St092KindASteps, MotionStep) {
    stage_kind_a_step_cases::motion_step(KIND);
}

TEST(St092KindASteps, ReactionStep) {
    stage_kind_a_step_cases::reaction_step(KIND);
}

TEST(St092KindASteps, ControlTaskStates) {
    stage_kind_a_control_cases::states(KIND);
}

TEST(St092KindASteps, InnerPoints) {
    stage_kind_a_step_cases::inner_points(KIND);
}

TEST(St092KindASteps, ModelInnerPoints) {
    stage_kind_a_step_cases::model_inner_points(KIND);
}

TEST(St092KindASteps, ReactionInnerPoints) {
    stage_kind_a_step_cases::reaction_inner_points(KIND);
}

}  // namespace
