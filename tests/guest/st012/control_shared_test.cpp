// ST012.BIN's fighting control task: the cases its state machine shares with the other stages' control
// tasks.
#include "guest/st012/module.h"
#include "stage/control_cases.h"

namespace {

const stage_control K{&st012_module, 0x0609AECAu, 0x0609AFF4u};

TEST(St012ControlShared, StartStep) {
    stage_control_cases::stage_control_StartStep(K);
}
TEST(St012ControlShared, LeavingAndOtherStates) {
    stage_control_cases::stage_control_LeavingAndOtherStates(K);
}
TEST(St012ControlShared, WorkingFrames) {
    stage_control_cases::stage_control_WorkingFrames(K);
}

}  // namespace
