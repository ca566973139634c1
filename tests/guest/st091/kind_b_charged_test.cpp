// Kind B's charged moves (a held body): the shared cases in place.
#include <gtest/gtest.h>

#include "guest/st091/module.h"
#include "stage/kind_b_charged_cases.h"

namespace {

// Runs seven shared case functions against the st091 module, each with 0 as the second argument;
// the set-up and the expected values live in those functions, so a change there affects this
// module's tests too.
TEST(St091KindBCharged, ChargeTicks) {
    kind_b_charged_cases::charge_ticks(&st091_module, 0);
}

TEST(St091KindBCharged, ParticleAndGlowAtTheHands) {
    kind_b_charged_cases::particle_and_glow(&st091_module, 0);
}

TEST(St091KindBCharged, BeamFiring) {
    kind_b_charged_cases::beam_firing(&st091_module, 0);
}

TEST(St091KindBCharged, BeamCameraPoint) {
    kind_b_charged_cases::beam_camera_point(&st091_module, 0);
}

TEST(St091KindBCharged, ShotThrow) {
    kind_b_charged_cases::shot_throw(&st091_module, 0);
}

TEST(St091KindBCharged, InnerPoints) {
    // This case alone takes a third argument.
    kind_b_charged_cases::inner_points(&st091_module, 0, kind_b_charged_cases::MODEL_POINTS);
}

TEST(St091KindBCharged, EndOfTheMove) {
    kind_b_charged_cases::end_of_the_move(&st091_module, 0);
}

}  // namespace
