// The type B character's action setters: ST043.BIN's type B at this stage's shift (0x42C higher), held
// bodies whose cases run here.
#include <gtest/gtest.h>

#include "guest/st103/module.h"
#include "stage/type_b_setters_cases.h"

namespace {

const stage_held_at KIND{&st103_module, 0x42Cu};

TEST(St103TypeBSetters, ActionModeAndFields) {
    stage_type_b_setters_cases::action_mode_and_fields(KIND);
}
TEST(St103TypeBSetters, FailedPaymentChangesNothing) {
    stage_type_b_setters_cases::failed_payment_changes_nothing(KIND);
}
TEST(St103TypeBSetters, ChainFromAction225) {
    stage_type_b_setters_cases::chain_from_action225(KIND);
}
TEST(St103TypeBSetters, PlaneChangeTarget) {
    stage_type_b_setters_cases::lane_choice(KIND);
}

}  // namespace
