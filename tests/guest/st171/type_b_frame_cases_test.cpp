// The stage's own actors' per-frame routines and effect animation object through the shared type B cases: the
// model is ST043.BIN's type B, 0x5D5C higher (held bodies), with the stage's own entries inside them; the
// attack check is the stage's own copy, its box of action 161 ending in a zero word.
#include <gtest/gtest.h>

#include "guest/st171/module.h"
#include "stage/type_b_effect_cases.h"
#include "stage/type_b_frame_cases.h"

namespace {

const stage_held_at KIND{&st171_module, (uint32_t)-0x5D5C};

TEST(St171TypeBFrame, RecognisersAndChecks) {
    stage_type_b_frame_cases::recogniser_slots(KIND);
    stage_type_b_frame_cases::flag_checks_order(KIND);
    stage_type_b_frame_cases::dispatcher_tail(KIND);
    stage_type_b_frame_cases::sequence_check(KIND);
    stage_type_b_frame_cases::button_check(KIND);
}
TEST(St171TypeBFrame, MovementAndAttack) {
    stage_type_b_frame_cases::movement(KIND, false);
    stage_type_b_frame_cases::stand_test(KIND);
    stage_type_b_frame_cases::commands(KIND, 0, true);
}
TEST(St171TypeBFrame, MotionAndReaction) {
    stage_type_b_frame_cases::motion_step(KIND);
    stage_type_b_frame_cases::motion_step_unknown_case(KIND);
    stage_type_b_frame_cases::motion_step_slots(KIND);
    stage_type_b_frame_cases::action_step(KIND);
}
TEST(St171TypeBFrame, EffectObject) {
    stage_type_b_effect_cases::spawn(KIND);
    stage_type_b_effect_cases::set_up(KIND);
    stage_type_b_effect_cases::running(KIND);
    stage_type_b_effect_cases::lifecycle(KIND);
}

}  // namespace
