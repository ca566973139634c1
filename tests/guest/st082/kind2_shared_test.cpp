// The second fighter kind's starters, its modes 26 to 29 through the motion step and its ground buttons, from
// the bodies written once for this stage and ST051.BIN (its kind of parameter block 0609394C): the shared
// cases 0xA234 above the model's addresses (the kind's other shared cases run in kind2_test.cpp).
#include "guest/st082/module.h"
#include "stage/kind394c_cases.h"

namespace {

const stage_kind394c K{&st082_module, 0xA234u};

TEST(St082Kind2Shared, Starters) {
    stage_kind394c_cases::starters(K);
}
TEST(St082Kind2Shared, ModesTwentySixToTwentyNine) {
    stage_kind394c_cases::modes_26_to_29(K);
}
TEST(St082Kind2Shared, GroundAttack) {
    stage_kind394c_cases::ground_attack(K);
}
TEST(St082Kind2Shared, GroundAttackBox) {
    stage_kind394c_cases::ground_attack_box(K);
}

}  // namespace
