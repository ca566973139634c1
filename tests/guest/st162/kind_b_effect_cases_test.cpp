// Kind B's the charge effect object through the shared type B cases: its model is ST043.BIN's type B,
// 0x4B24 higher (held bodies, or this stage's own rows at the same places, which the cases hold to the
// same behaviour).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/module.h"
#include "stage/type_b_effect_cases.h"

namespace {

const stage_held_at KIND{&st162_module, (uint32_t)-0x4B24};

TEST(St162KindBEffect, Lifecycle) {
    stage_type_b_effect_cases::lifecycle(KIND);
}
TEST(St162KindBEffect, Running) {
    stage_type_b_effect_cases::running(KIND);
}
TEST(St162KindBEffect, SetUp) {
    stage_type_b_effect_cases::set_up(KIND);
}
TEST(St162KindBEffect, Spawn) {
    stage_type_b_effect_cases::spawn(KIND);
}

}  // namespace
