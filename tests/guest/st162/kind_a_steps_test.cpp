// Kind A's per-frame steps: the recognisers, the input step's decisions by the check flags, the motion
// step by the motion mode with its re-run, the reaction step.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/module.h"
#include "guest/st162/st162.h"
#include "harness/guest_fixture.h"
#include "stage/kind_a_recogniser_cases.h"
#include "stage/kind_a_step_cases.h"

namespace {

TEST(St162KindASteps, Recognisers) {
    stage_kind_a_recogniser_cases::recognisers(stage_held_at{&st162_module, (uint32_t)-0xB68});
}

TEST(St162KindASteps, InputCheck) {
    stage_kind_a_step_cases::input_check(stage_held_at{&st162_module, (uint32_t)-0xB68});
}

TEST(St162KindASteps, MotionStep) {
    stage_kind_a_step_cases::motion_step(stage_held_at{&st162_module, (uint32_t)-0xB68});
}

TEST(St162KindASteps, ReactionStep) {
    stage_kind_a_step_cases::reaction_step(stage_held_at{&st162_module, (uint32_t)-0xB68});
}

TEST(St162KindASteps, InnerPoints) {
    stage_kind_a_step_cases::inner_points(stage_held_at{&st162_module, (uint32_t)-0xB68});
}

}  // namespace
