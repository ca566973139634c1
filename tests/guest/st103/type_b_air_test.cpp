// The type B character's air shot and second flight attack (modes 38 and 40): ST043.BIN's type B at this
// stage's shift (0x42C higher), held bodies whose cases run here.
#include <gtest/gtest.h>

#include "guest/st103/module.h"
#include "stage/type_b_air_cases.h"

namespace {

const stage_held_at KIND{&st103_module, 0x42Cu};

TEST(St103TypeBAirShot, AirShotAndFlightAttack) {
    stage_type_b_air_cases::angle_sector(KIND);
    stage_type_b_air_cases::standing_throw(KIND);
    stage_type_b_air_cases::airborne_throw(KIND);
}

}  // namespace
