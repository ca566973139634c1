// ST011.BIN's watch-and-engage control task and close-range input choice: the cases their rules share
// with the other area's.
#include "guest/st011/module.h"
#include "stage/watch_cases.h"

namespace {

// Runs the shared watch-and-engage and close-range cases against this module. K hands them the
// module and two addresses in it, and each test passes K to one shared function that holds the
// checks. K is constant and no other state is kept here, so the tests need no order, and a changed
// rule belongs in the shared cases.
const stage_watch K{&st011_module, 0x0609B666, 0x0609BB84};

TEST(St011Watch, GoneActorScenesAndFreeing) {
    stage_watch_cases::stage_watch_GoneActorScenesAndFreeing(K);
}
TEST(St011Watch, StartingStates) {
    stage_watch_cases::stage_watch_StartingStates(K);
}
TEST(St011Watch, EngagedSteps) {
    stage_watch_cases::stage_watch_EngagedSteps(K);
}
TEST(St011Watch, FleeTest) {
    stage_watch_cases::stage_watch_FleeTest(K);
}
TEST(St011Watch, WaitingRemovalAndNotice) {
    stage_watch_cases::stage_watch_WaitingRemovalAndNotice(K);
}
TEST(St011Watch, NoticeTask) {
    stage_watch_cases::stage_watch_NoticeTask(K);
}
TEST(St011Watch, Fleeing) {
    stage_watch_cases::stage_watch_Fleeing(K);
}
TEST(St011CloseRange, NothingWritten) {
    stage_watch_cases::stage_close_NothingWritten(K);
}
TEST(St011CloseRange, BothOnTheFloor) {
    stage_watch_cases::stage_close_BothOnTheFloor(K);
}
TEST(St011CloseRange, HeightCases) {
    stage_watch_cases::stage_close_HeightCases(K);
}

}  // namespace
