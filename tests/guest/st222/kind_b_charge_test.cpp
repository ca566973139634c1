// Kind B's motion mode 28, the charged special move, held 0x50 below the model's addresses: the shared cases.
#include <gtest/gtest.h>

#include "guest/st222/module.h"
#include "stage/kind2_charge_cases.h"

namespace {

const stage_held_at KIND{&st222_module, (uint32_t)-0x50};

TEST(St222KindBCharge, ChargePhase) {
    stage_kind2_charge_cases::charge_phase(KIND);
}
TEST(St222KindBCharge, SparkAndGlowFields) {
    stage_kind2_charge_cases::spark_and_glow_fields(KIND);
}
TEST(St222KindBCharge, EndAndIdleSteps) {
    stage_kind2_charge_cases::end_and_idle_steps(KIND);
}
TEST(St222KindBCharge, ReleaseFrame) {
    stage_kind2_charge_cases::release_frame(KIND);
}
TEST(St222KindBCharge, CountdownAndCameraTip) {
    stage_kind2_charge_cases::countdown_and_camera_tip(KIND);
}
TEST(St222KindBCharge, CameraTipLeavesAFullListAlone) {
    stage_kind2_charge_cases::camera_tip_leaves_a_full_list_alone(KIND);
}

}  // namespace
