// Control task B, ST051.BIN's control routine with a rest 0x4300 higher with the thrown object (pattern
// 16, 60 frames, colour 100): its states, the wait and the thrown object, the flight's turn and the
// removals past the screen edges, its return points, and the entry past state 19's input step.
#include <gtest/gtest.h>

#include "guest/st153/module.h"
#include "stage/rest_control_cases.h"

namespace {

const stage_rest_control_cases::holder ST153{{&st153_module, 0x4300}, 16, 60, 100, true};

TEST(St153ControlB, States) {
    stage_rest_control_cases::states(ST153);
}
TEST(St153ControlB, WaitAndThrow) {
    stage_rest_control_cases::wake_up(ST153);
}
TEST(St153ControlB, Flight) {
    stage_rest_control_cases::retreat(ST153);
}
TEST(St153ControlB, ReturnPoints) {
    stage_rest_control_cases::return_points(ST153);
}
TEST(St153ControlB, PastTheInputStep) {
    stage_rest_control_cases::tail(ST153);
}

}  // namespace
