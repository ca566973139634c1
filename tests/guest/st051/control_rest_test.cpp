// The control routine with a rest, a wake-up marker and a retreat, at the model's addresses with the
// alert marker (pattern 60, 16 frames, colour 144): its states, the wake-up and its marker, the retreat's
// turn and the ends past the screen edges, and its return points.
#include <gtest/gtest.h>

#include "guest/st051/module.h"
#include "stage/rest_control_cases.h"

namespace {

const stage_rest_control_cases::holder ST051{{&st051_module, 0}, 60, 16, 144, false};

TEST(St051ControlRest, States) {
    stage_rest_control_cases::states(ST051);
}
TEST(St051ControlRest, WakeUp) {
    stage_rest_control_cases::wake_up(ST051);
}
TEST(St051ControlRest, Retreat) {
    stage_rest_control_cases::retreat(ST051);
}
TEST(St051ControlRest, ReturnPoints) {
    stage_rest_control_cases::return_points(ST051);
}

}  // namespace
