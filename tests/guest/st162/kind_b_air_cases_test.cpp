// Kind B's the scattered shots from the ground and the air through the shared type B cases: its model is
// ST043.BIN's type B, 0x4B24 higher (held bodies, or this stage's own rows at the same places, which the
// cases hold to the same behaviour).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/module.h"
#include "stage/type_b_air_cases.h"

namespace {

const stage_held_at KIND{&st162_module, (uint32_t)-0x4B24};

TEST(St162KindBAir, AirborneThrow) {
    stage_type_b_air_cases::airborne_throw(KIND);
}
TEST(St162KindBAir, AngleSector) {
    stage_type_b_air_cases::angle_sector(KIND);
}
TEST(St162KindBAir, StandingThrow) {
    stage_type_b_air_cases::standing_throw(KIND);
}

}  // namespace
