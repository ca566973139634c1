// Kind E's motion modes 37 (free flight) and 32 (the beam): the cases of their held bodies at the model's
// address.
#include <gtest/gtest.h>

#include "actor_rig.h"
#include "guest/st031/st031.h"
#include "stage/kind_e_beam_cases.h"
#include "stage/kind_e_flight_cases.h"

namespace {

const stage_held_at K{&st031_module, 0};
TEST(St031KindEFlight, SpeedsAccelerateBrakeAndSnap) {
    stage_kind_e_flight_cases::speeds_accelerate_brake_and_snap(K);
}

TEST(St031KindEFlight, LimitsLandingAndThePadsActions) {
    stage_kind_e_flight_cases::limits_landing_and_the_pads_actions(K);
}

TEST(St031KindEBeam, EndsStandingOrFlying) {
    stage_kind_e_beam_cases::ends_standing_or_flying(K);
}
TEST(St031KindEBeam, ColourCycleOfStepZero) {
    stage_kind_e_beam_cases::colour_cycle_of_step_zero(K);
}
TEST(St031KindEBeam, StepOneDrawsTheBeamAndSweepsTheDepth) {
    stage_kind_e_beam_cases::step_one_draws_the_beam_and_sweeps_the_depth(K);
}

}  // namespace
