// The second stage kind's computer control: the task's states and the attack choice (the shared cases at
// the model's addresses).
#include <gtest/gtest.h>

#include "guest/st013/module.h"
#include "stage/kind2_control_cases.h"

namespace {

const stage_held_at KIND{&st013_module, 0};

TEST(St013Kind2Control, StartAndEnd) {
    stage_kind2_control_cases::start_and_end(KIND);
}
TEST(St013Kind2Control, Fighting) {
    stage_kind2_control_cases::fighting(KIND);
}
TEST(St013Kind2Control, Leaving) {
    stage_kind2_control_cases::leaving(KIND);
}
TEST(St013Kind2Control, AttackChoice) {
    stage_kind2_control_cases::attack_choice(KIND);
}
TEST(St013Kind2Control, SpecialMoveAndTurn) {
    stage_kind2_control_cases::special_move_and_turn(KIND);
}

}  // namespace
