// The gauge fighter's motion routines and movement check that are ST043.BIN's type B, held 0x1654 lower:
// the shared cases of the model, run at this stage's shift, and the routines that stay this stage's own
// (the recovery, the gauge charge, the double ground strike, the setters, the frame steps) run through the
// same cases, so the two copies answer alike.
#include <gtest/gtest.h>

#include "guest/st093/module.h"
#include "stage/type_b_air_cases.h"
#include "stage/type_b_frame_cases.h"
#include "stage/type_b_launch_cases.h"
#include "stage/type_b_modes_cases.h"

namespace {

const stage_held_at KIND{&st093_module, 0u - 0x1654u};

TEST(St093GaugeHeld, ObjectModes) {
    stage_type_b_modes_cases::end_before_objects(KIND);
    stage_type_b_modes_cases::only_on_the_spawn_tick(KIND);
    stage_type_b_modes_cases::effect_children(KIND);
    stage_type_b_modes_cases::owned_ground_children(KIND);
    stage_type_b_modes_cases::debris_and_flash(KIND);
}
TEST(St093GaugeHeld, LaneRecoveryAndCharge) {
    stage_type_b_modes_cases::lane_change(KIND);
    stage_type_b_modes_cases::recovery(KIND);
    stage_type_b_modes_cases::gauge_gathering(KIND);
}
TEST(St093GaugeHeld, LaunchModes) {
    stage_type_b_launch_cases::companion_link(KIND);
    stage_type_b_launch_cases::companion_ends(KIND);
    stage_type_b_launch_cases::launchers_frame(KIND);
    stage_type_b_launch_cases::launched_children(KIND);
}
TEST(St093GaugeHeld, AirShots) {
    stage_type_b_air_cases::angle_sector(KIND);
    stage_type_b_air_cases::standing_throw(KIND);
    stage_type_b_air_cases::airborne_throw(KIND);
}
TEST(St093GaugeHeld, MovementCheck) {
    stage_type_b_frame_cases::movement(KIND, false);
}

}  // namespace
