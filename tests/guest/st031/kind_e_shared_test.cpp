// Kind E's action setters, command checks and motion mode 17, from the bodies written once for kind E:
// the shared cases at the model's addresses.
#include "guest/st031/module.h"
#include "stage/kind_e_cases.h"
#include "stage/kind_e_mode17_cases.h"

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
TEST(St031KindEShared, Mode17EndMarksTheRemovalInAnyStep) {
    stage_kind_e_mode17_cases::end_marks_the_removal_in_any_step(K);
}
TEST(St031KindEShared, Mode17BurstsAndDebris) {
    stage_kind_e_mode17_cases::bursts_and_debris(K);
}
TEST(St031KindEShared, Mode17LargeObjectOnStepOnesFirstFrame) {
    stage_kind_e_mode17_cases::large_object_on_step_ones_first_frame(K);
}

}  // namespace
