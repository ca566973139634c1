// The gauge fighter's routines that stay this stage's own rows (its setters, check dispatcher and checks,
// motion and action steps, effect object, computer control) are ST043.BIN's type B 0x1654 lower: the
// model's shared cases run over them, so the two copies answer alike. Two of the model's cases are left
// out: its motion step's common-step return point (both copies chose their own, the guest's is not
// known) and its special-move check's result with a starter that spoils R12 (this stage's copy answers
// with R12, which a real starter keeps at 1).
#include <gtest/gtest.h>

#include "guest/st093/module.h"
#include "stage/type_b_control_cases.h"
#include "stage/type_b_effect_cases.h"
#include "stage/type_b_frame_cases.h"
#include "stage/type_b_setters_cases.h"

namespace {

const stage_held_at KIND{&st093_module, 0u - 0x1654u};

TEST(St093GaugeOwn, Setters) {
    stage_type_b_setters_cases::action_mode_and_fields(KIND);
    stage_type_b_setters_cases::failed_payment_changes_nothing(KIND);
    stage_type_b_setters_cases::chain_from_action225(KIND);
    stage_type_b_setters_cases::lane_choice(KIND);
}
TEST(St093GaugeOwn, FrameSteps) {
    stage_type_b_frame_cases::flag_checks_order(KIND);
    stage_type_b_frame_cases::motion_step_unknown_case(KIND);
    stage_type_b_frame_cases::action_step(KIND);
}
TEST(St093GaugeOwn, Checks) {
    stage_type_b_frame_cases::commands(KIND);
    stage_type_b_frame_cases::button_check(KIND);
}
TEST(St093GaugeOwn, EffectObject) {
    stage_type_b_effect_cases::spawn(KIND);
    stage_type_b_effect_cases::set_up(KIND);
    stage_type_b_effect_cases::running(KIND);
    stage_type_b_effect_cases::lifecycle(KIND);
}
TEST(St093GaugeOwn, Control) {
    stage_type_b_control_cases::handler(KIND);
    stage_type_b_control_cases::close_combat(KIND);
    stage_type_b_control_cases::chooser(KIND);
}

}  // namespace
