// Kind E's action setters and command checks, held from the body written once for kind E: the shared
// cases at the model's addresses.
#include "guest/st031/module.h"
#include "stage/kind_e_cases.h"

namespace {

const stage_kind_e K{&st031_module, 0};

TEST(St031KindEShared, SettersStoreTheirActionModeAndFields) {
    stage_kind_e_cases::setters_store_their_action_mode_and_fields(K);
}
TEST(St031KindEShared, Action217OnlyWhenThePointsArePaid) {
    stage_kind_e_cases::action_217_only_when_the_points_are_paid(K);
}
TEST(St031KindEShared, CommandChecksRunTheStandardThenTheKindsSlots) {
    stage_kind_e_cases::command_checks_run_the_standard_then_the_kinds_slots(K);
}

}  // namespace
