// Kind 3F4C's control task and its move choice: ST012.BIN's, held 0x934 higher; the cases its state
// machine shares with the other stages' control tasks, and the choice's case table.
#include "guest/st271/module.h"
#include "stage/control_cases.h"
#include "stage/st012_choice_cases.h"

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
TEST(St271Kind3f4cControl, MoveChoice) {
    st012_choice_cases::st012_choice_Table({&st271_module, 0x934});
}

}  // namespace
