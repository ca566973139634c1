// The stage's own actors' computer control through the shared type B cases: the model is ST043.BIN's
// type B, 0x5D5C higher (held bodies), with the stage's own entries inside it.
#include <gtest/gtest.h>

#include "guest/st171/module.h"
#include "stage/type_b_control_cases.h"

namespace {

const stage_held_at KIND{&st171_module, (uint32_t)-0x5D5C};

TEST(St171TypeBControl, Task) {
    stage_type_b_control_cases::handler(KIND);
}
TEST(St171TypeBControl, AttackDecision) {
    stage_type_b_control_cases::chooser(KIND);
}
TEST(St171TypeBControl, SpecialActionInput) {
    stage_type_b_control_cases::close_combat(KIND);
}
TEST(St171TypeBControl, InnerEntries) {
    stage_type_b_control_cases::inner_entries(KIND);
}

}  // namespace
