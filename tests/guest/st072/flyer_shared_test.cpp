// The flyer kind's action setters, command recognisers and motion mode 17, from the bodies written once
// for ST031.BIN's kind E: the shared cases at this stage's shift.
#include "guest/st072/module.h"
#include "stage/kind_e_cases.h"
#include "stage/kind_e_mode17_cases.h"

namespace {

const stage_kind_e K{&st072_module, 0x5DD8};

TEST(St072FlyerShared, SettersStoreTheirActionModeAndFields) {
    stage_kind_e_cases::setters_store_their_action_mode_and_fields(K);
}
TEST(St072FlyerShared, Action217OnlyWhenThePointsArePaid) {
    stage_kind_e_cases::action_217_only_when_the_points_are_paid(K);
}
TEST(St072FlyerShared, CommandRecognisersRunTheStandardThenTheKindsSlots) {
    stage_kind_e_cases::command_checks_run_the_standard_then_the_kinds_slots(K);
}
TEST(St072FlyerShared, Mode17EndMarksTheRemovalInAnyStep) {
    stage_kind_e_mode17_cases::end_marks_the_removal_in_any_step(K);
}
TEST(St072FlyerShared, Mode17BurstsAndDebris) {
    stage_kind_e_mode17_cases::bursts_and_debris(K);
}
TEST(St072FlyerShared, Mode17LargeObjectOnStepOnesFirstFrame) {
    stage_kind_e_mode17_cases::large_object_on_step_ones_first_frame(K);
}

}  // namespace
