// The sequence-move kind's charge effect: its spawn from the request and its handler (set-up from
// GAME.BIN's effect sprites, the mirrored animation, the screen test, the last frame and the free).
#include <gtest/gtest.h>

#include <string>

#include "guest/st043/st043.h"
#include "st043_rig.h"

#include "stage/type_b_effect_cases.h"

namespace {

const stage_held_at KIND{&st043_module, 0};

TEST(St043SequenceKindEffect, Spawn) {
    stage_type_b_effect_cases::spawn(KIND);
}
TEST(St043SequenceKindEffect, SetUp) {
    stage_type_b_effect_cases::set_up(KIND);
}
TEST(St043SequenceKindEffect, Running) {
    stage_type_b_effect_cases::running(KIND);
}
TEST(St043SequenceKindEffect, Lifecycle) {
    stage_type_b_effect_cases::lifecycle(KIND);
}

}  // namespace
