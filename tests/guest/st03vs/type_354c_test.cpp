// The character type of parameter block 0x0609354C: the movement, ground attack, air attack and command
// checks by the pad words and completed slots, the check sequence and motion step, the reaction step,
// reaction 184 and the two starters.
#include <gtest/gtest.h>

#include "guest/st03vs/module.h"
#include "stage/type_354c_cases.h"

namespace {

const stage_held_at K{&st03vs_module, 0};

TEST(St03vsType354c, MovementCheckPicksOneSetter) {
    stage_type_354c_cases::movement_check_picks_one_setter(K);
}
TEST(St03vsType354c, MovementCheckEntries) {
    stage_type_354c_cases::movement_check_entries(K);
}
TEST(St03vsType354c, GroundAttackCheck) {
    stage_type_354c_cases::ground_attack_check(K);
}
TEST(St03vsType354c, AirAttackAndCommandChecks) {
    stage_type_354c_cases::air_attack_and_command_checks(K);
}
TEST(St03vsType354c, ReactionStep) {
    stage_type_354c_cases::reaction_step(K);
}
TEST(St03vsType354c, CheckSequenceAndMotionStep) {
    stage_type_354c_cases::check_sequence_and_motion_step(K);
}
TEST(St03vsType354c, RunAndBackStep) {
    stage_type_354c_cases::run_and_back_step(K);
}

}  // namespace
