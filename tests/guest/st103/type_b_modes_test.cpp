// The type B character's motion routines of modes 26 to 33: ST043.BIN's type B at this stage's shift
// (0x42C higher), held bodies (mode 26 a plain body) whose cases run here.
#include <gtest/gtest.h>

#include "guest/st103/module.h"
#include "stage/type_b_modes_cases.h"

namespace {

const stage_held_at KIND{&st103_module, 0x42Cu};

TEST(St103TypeBModes, PlaneChange) {
    stage_type_b_modes_cases::lane_change(KIND);
}
TEST(St103TypeBModes, BeatenOnTheFloor) {
    stage_type_b_modes_cases::recovery(KIND);
}
TEST(St103TypeBModes, GaugeCharge) {
    stage_type_b_modes_cases::gauge_gathering(KIND);
}
TEST(St103TypeBModes, EndAndSpawnTicks) {
    stage_type_b_modes_cases::end_before_objects(KIND);
    stage_type_b_modes_cases::only_on_the_spawn_tick(KIND);
}
TEST(St103TypeBModes, Bursts) {
    stage_type_b_modes_cases::effect_children(KIND);
}
TEST(St103TypeBModes, GroundEffects) {
    stage_type_b_modes_cases::owned_ground_children(KIND);
}
TEST(St103TypeBModes, ThrownShot) {
    stage_type_b_modes_cases::debris_and_flash(KIND);
}

}  // namespace
