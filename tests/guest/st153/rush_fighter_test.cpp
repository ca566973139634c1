// The rush fighter: another stage's fighter kind of parameter block 0609394C, held 0x4300 higher (its
// starters, command recognisers, decisions, dispatcher, motion and reaction steps): the cases every holder
// runs at this stage's shift.
#include <gtest/gtest.h>

#include "guest/st153/module.h"
#include "stage/kind394c_cases.h"

namespace {

const stage_kind394c K{&st153_module, 0x4300u};

TEST(St153RushFighter, Starters) {
    stage_kind394c_cases::starters(K);
}
TEST(St153RushFighter, RecognisersAndCommandMove) {
    stage_kind394c_cases::command_recognisers(K);
    stage_kind394c_cases::command_check(K);
}
TEST(St153RushFighter, AttackAndAirDecisions) {
    stage_kind394c_cases::ground_attack(K);
    stage_kind394c_cases::ground_attack_box(K);
    stage_kind394c_cases::air_check(K);
}
TEST(St153RushFighter, DispatcherMotionAndReaction) {
    stage_kind394c_cases::check_step(K);
    stage_kind394c_cases::motion_step(K);
    stage_kind394c_cases::modes_26_to_29(K);
    stage_kind394c_cases::reaction_step(K);
}

}  // namespace
