// Kind B's movement check (the rules other stages hold at their own addresses) and the check entered at
// its facing-1 turn test.
#include <gtest/gtest.h>

#include "guest/st171/module.h"
#include "stage/fighter_movement_cases.h"

namespace {

TEST(St171KindBMovement, DecisionList) {
    fighter_movement::movement_cases(&st171_module, 0x060A0B46);
}

TEST(St171KindBMovement, FromTheFacing1TurnTest) {
    fighter_movement::facing1_cases(&st171_module, 0x060A0C18);
}

}  // namespace
