// Kind B's the action setters through the shared type B cases: its model is ST043.BIN's type B,
// 0x4B24 higher (held bodies, or this stage's own rows at the same places, which the cases hold to the
// same behaviour).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/module.h"
#include "stage/type_b_setters_cases.h"

namespace {

const stage_held_at KIND{&st162_module, (uint32_t)-0x4B24};

TEST(St162KindBSetters, ActionModeAndFields) {
    stage_type_b_setters_cases::action_mode_and_fields(KIND);
}
TEST(St162KindBSetters, ChainFromAction225) {
    stage_type_b_setters_cases::chain_from_action225(KIND);
}
TEST(St162KindBSetters, FailedPaymentChangesNothing) {
    stage_type_b_setters_cases::failed_payment_changes_nothing(KIND);
}
TEST(St162KindBSetters, LaneChoice) {
    stage_type_b_setters_cases::lane_choice(KIND);
}

}  // namespace
