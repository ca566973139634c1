// The flyer's action setters and command recognisers, from the bodies written once for ST031.BIN's
// kind E: the shared cases at this stage's shift.
#include "guest/st281/module.h"
#include "stage/kind_e_cases.h"

namespace {

const stage_kind_e K{&st281_module, 0x4E64};

TEST(St281FlyerShared, SettersStoreTheirActionModeAndFields) {
    stage_kind_e_cases::setters_store_their_action_mode_and_fields(K);
}
TEST(St281FlyerShared, Action217OnlyWhenThePointsArePaid) {
    stage_kind_e_cases::action_217_only_when_the_points_are_paid(K);
}
TEST(St281FlyerShared, CommandChecksRunTheStandardThenTheKindsSlots) {
    stage_kind_e_cases::command_checks_run_the_standard_then_the_kinds_slots(K);
}

}  // namespace
