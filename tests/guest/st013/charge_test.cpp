// The second stage kind's motion mode 28, held at the model's addresses: the shared cases.
#include <gtest/gtest.h>

#include "guest/st013/module.h"
#include "stage/kind2_charge_cases.h"

namespace {

// Runs the shared charge cases against this module. Each test only hands KIND to one case, so the
// set-ups and expected values live in the shared header, and a change there reaches these tests
// too.
const stage_held_at KIND{&st013_module, 0};

TEST(St013Charge, ChargePhase) {
    stage_kind2_charge_cases::charge_phase(KIND);
}
TEST(St013Charge, SparkAndGlowFields) {
    stage_kind2_charge_cases::spark_and_glow_fields(KIND);
}
TEST(St013Charge, EndAndIdleSteps) {
    stage_kind2_charge_cases::end_and_idle_steps(KIND);
}
TEST(St013Charge, ReleaseFrame) {
    stage_kind2_charge_cases::release_frame(KIND);
}
// Apart from KIND, this is the one case here that takes an argument.
TEST(St013Charge, ReleaseOfANegativeChargeRoundsIt) {
    stage_kind2_charge_cases::release_of_a_negative_charge(KIND, true);
}
TEST(St013Charge, CountdownAndCameraTip) {
    stage_kind2_charge_cases::countdown_and_camera_tip(KIND);
}
TEST(St013Charge, CameraTipLeavesAFullListAlone) {
    stage_kind2_charge_cases::camera_tip_leaves_a_full_list_alone(KIND);
}

}  // namespace
