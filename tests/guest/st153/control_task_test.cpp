// Control task C: ST112.BIN's control task 0x4160 lower, held in guest/common; the cases every such task
// runs, with this stage's own move choice stubbed.
#include <gtest/gtest.h>

#include "guest/st153/module.h"
#include "harness/guest_fixture.h"
#include "stage/control_cases.h"

namespace {

const stage_control K{&st153_module, 0x0609B8B8u, 0x0609B9C4u};

TEST(St153ControlTask, StartStep) {
    stage_control_cases::stage_control_StartStep(K);
}
TEST(St153ControlTask, LeavingAndOtherStates) {
    stage_control_cases::stage_control_LeavingAndOtherStates(K);
}
TEST(St153ControlTask, WorkingFrames) {
    stage_control_cases::stage_control_WorkingFrames(K);
}

}  // namespace
