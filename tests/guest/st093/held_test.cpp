// The bodies this stage holds: ST032.BIN's transformation 0x13B8 lower (its transforming actor) and
// ST051.BIN's fighter kind of parameter block 0609394C 0x9E4C higher (its dashing fighter), the shared
// cases at this stage's shifts.
#include "guest/st093/module.h"
#include "stage/kind394c_cases.h"
#include "stage/transform_cases.h"

namespace {

const stage_transform T{&st093_module, 0u - 0x13B8u};
const stage_kind394c D{&st093_module, 0x9E4Cu};

TEST(St093Transform, MotionStep) {
    stage_transform_cases::motion_step(T);
}
TEST(St093Transform, Lightning) {
    stage_transform_cases::lightning(T);
}
TEST(St093Transform, Flash) {
    stage_transform_cases::flash(T);
}
TEST(St093Transform, HandOver) {
    stage_transform_cases::hand_over(T);
}
TEST(St093Transform, HandOverWithoutAPart) {
    stage_transform_cases::hand_over_without_a_part(T);
}
TEST(St093DasherHeld, CommandCheck) {
    stage_kind394c_cases::command_check(D);
}
TEST(St093DasherHeld, MotionStep) {
    stage_kind394c_cases::motion_step(D);
}
TEST(St093DasherHeld, ModesTwentySixToTwentyNine) {
    stage_kind394c_cases::modes_26_to_29(D);
}
TEST(St093DasherHeld, ReactionStep) {
    stage_kind394c_cases::reaction_step(D);
}
TEST(St093DasherHeld, CommandRecognisers) {
    stage_kind394c_cases::command_recognisers(D);
}
TEST(St093DasherHeld, Starters) {
    stage_kind394c_cases::starters(D);
}
TEST(St093DasherHeld, GroundAttack) {
    stage_kind394c_cases::ground_attack(D);
}
TEST(St093DasherHeld, GroundAttackBox) {
    stage_kind394c_cases::ground_attack_box(D);
}

}  // namespace
