// Kind 3F4C's control task: ST012.BIN's, held 0x934 higher; the cases its state machine shares with the
// other stages' control tasks.
#include "guest/st271/module.h"
#include "stage/control_cases.h"

namespace {

const stage_control K{&st271_module, 0x0609B7FEu, 0x0609B928u};

TEST(St271Kind3f4cControl, StartStep) {
    stage_control_cases::stage_control_StartStep(K);
}
TEST(St271Kind3f4cControl, LeavingAndOtherStates) {
    stage_control_cases::stage_control_LeavingAndOtherStates(K);
}
TEST(St271Kind3f4cControl, WorkingFrames) {
    stage_control_cases::stage_control_WorkingFrames(K);
}

}  // namespace
