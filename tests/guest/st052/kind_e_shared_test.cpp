// Kind D's action entries and button checks, held from the body written once for kind E: the shared
// cases at this stage's shift.
#include "guest/st052/module.h"
#include "stage/kind_e_cases.h"

namespace {

const stage_kind_e K{&st052_module, 0x68EC};

TEST(St052KindDShared, SettersStoreTheirActionModeAndFields) {
    stage_kind_e_cases::setters_store_their_action_mode_and_fields(K);
}
TEST(St052KindDShared, Action217OnlyWhenThePointsArePaid) {
    stage_kind_e_cases::action_217_only_when_the_points_are_paid(K);
}
TEST(St052KindDShared, CommandChecksRunTheStandardThenTheKindsSlots) {
    stage_kind_e_cases::command_checks_run_the_standard_then_the_kinds_slots(K);
}

}  // namespace
