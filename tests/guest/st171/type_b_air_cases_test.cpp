// The stage's own actors' throws from the ground and the air through the shared type B cases: the model is
// ST043.BIN's type B, 0x5D5C higher (held bodies).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st171/module.h"
#include "stage/type_b_air_cases.h"

namespace {

const stage_held_at KIND{&st171_module, (uint32_t)-0x5D5C};

TEST(St171TypeBAir, AirborneThrow) {
    stage_type_b_air_cases::airborne_throw(KIND);
}
TEST(St171TypeBAir, AngleSector) {
    stage_type_b_air_cases::angle_sector(KIND);
}
TEST(St171TypeBAir, StandingThrow) {
    stage_type_b_air_cases::standing_throw(KIND);
}

}  // namespace
