// The stage's own actors' held object, leap and placed objects through the shared type B cases: the model is
// ST043.BIN's type B, 0x5D5C higher (held bodies).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st171/module.h"
#include "stage/type_b_launch_cases.h"

namespace {

const stage_held_at KIND{&st171_module, (uint32_t)-0x5D5C};

TEST(St171TypeBLaunch, CompanionEnds) {
    stage_type_b_launch_cases::companion_ends(KIND);
}
TEST(St171TypeBLaunch, CompanionLink) {
    stage_type_b_launch_cases::companion_link(KIND);
}
TEST(St171TypeBLaunch, LaunchersFrame) {
    stage_type_b_launch_cases::launchers_frame(KIND);
}

TEST(St171TypeBLaunch, LaunchedChildren) {
    stage_type_b_launch_cases::launched_children(KIND);
}

}  // namespace
