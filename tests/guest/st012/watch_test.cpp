// ST012.BIN's watch-and-engage control task and close-range input choice: the cases their rules share
// with the other area's.
#include "guest/st012/module.h"
#include "stage/watch_cases.h"

namespace {

// Runs the shared watch and close-range cases against the ST012 module. Every test passes the same
// K, which carries the module and two guest addresses, to one function of stage/watch_cases.h, so
// the expectations live there and only the addresses are bound here. Nothing is checked directly,
// and the tests share no state beyond the constant K.
const stage_watch K{&st012_module, 0x0609BF86, 0x0609C4A4};

TEST(St012Watch, GoneActorScenesAndFreeing) {
    stage_watch_cases::stage_watch_GoneActorScenesAndFreeing(K);
}
TEST(St012Watch, StartingStates) {
    stage_watch_cases::stage_watch_StartingStates(K);
}
TEST(St012Watch, EngagedSteps) {
    stage_watch_cases::stage_watch_EngagedSteps(K);
}
TEST(St012Watch, FleeTest) {
    stage_watch_cases::stage_watch_FleeTest(K);
}
TEST(St012Watch, WaitingRemovalAndNotice) {
    stage_watch_cases::stage_watch_WaitingRemovalAndNotice(K);
}
TEST(St012Watch, NoticeTask) {
    stage_watch_cases::stage_watch_NoticeTask(K);
}
TEST(St012Watch, Fleeing) {
    stage_watch_cases::stage_watch_Fleeing(K);
}
TEST(St012CloseRange, NothingWritten) {
    stage_watch_cases::stage_close_NothingWritten(K);
}
TEST(St012CloseRange, BothOnTheFloor) {
    stage_watch_cases::stage_close_BothOnTheFloor(K);
}
TEST(St012CloseRange, HeightCases) {
    stage_watch_cases::stage_close_HeightCases(K);
}

}  // namespace
