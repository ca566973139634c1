// The stage's own actors' action setters through the shared type B cases: the model is ST043.BIN's type
// B, 0x5D5C higher (held bodies).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st171/module.h"
#include "stage/type_b_setters_cases.h"

namespace {

const stage_held_at KIND{&st171_module, (uint32_t)-0x5D5C};

TEST(St171TypeBSetters, ActionModeAndFields) {
    stage_type_b_setters_cases::action_mode_and_fields(KIND);
}
TEST(St171TypeBSetters, ChainFromAction225) {
    stage_type_b_setters_cases::chain_from_action225(KIND);
}
TEST(St171TypeBSetters, FailedPaymentChangesNothing) {
    stage_type_b_setters_cases::failed_payment_changes_nothing(KIND);
}
TEST(St171TypeBSetters, LaneChoice) {
    stage_type_b_setters_cases::lane_choice(KIND);
}

}  // namespace
