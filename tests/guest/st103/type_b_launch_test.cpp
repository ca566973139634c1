// The type B character's motion routines of modes 34 to 37 and 39: ST043.BIN's type B at this stage's
// shift (0x42C higher), held bodies whose cases run here.
#include <gtest/gtest.h>

#include "guest/st103/module.h"
#include "stage/type_b_launch_cases.h"

namespace {

const stage_held_at KIND{&st103_module, 0x42Cu};

TEST(St103TypeBLaunch, HeldEffectAndJumpAttack) {
    stage_type_b_launch_cases::companion_link(KIND);
    stage_type_b_launch_cases::companion_ends(KIND);
}
TEST(St103TypeBLaunch, EndOfTheMove) {
    stage_type_b_launch_cases::launchers_frame(KIND);
}
TEST(St103TypeBLaunch, BurstEmitterAndFlightAttack) {
    stage_type_b_launch_cases::launched_children(KIND);
}

}  // namespace
