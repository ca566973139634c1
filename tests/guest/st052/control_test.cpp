// The computer control's main routine: its start states, the engagement step, the watch and its
// alert, the retreat and the end of the task (the cases every holder of the routine runs).
#include "guest/st052/module.h"
#include "stage/st052_control_cases.h"

namespace {

const stage_held_at H{&st052_module, 0};

TEST(St052Control, StartStatesAndTheEnd) {
    st052_control_cases::StartStatesAndTheEnd(H);
}
TEST(St052Control, EngagementStep) {
    st052_control_cases::EngagementStep(H);
}
TEST(St052Control, WatchAlertAndRetreat) {
    st052_control_cases::WatchAlertAndRetreat(H);
}
TEST(St052Control, GoneActorPadsKept) {
    st052_control_cases::GoneActorPadsKept(H);
}

}  // namespace
