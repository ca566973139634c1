// Kind B's the held object, the leap and the placed objects through the shared type B cases: its model is
// ST043.BIN's type B, 0x4B24 higher (held bodies, or this stage's own rows at the same places, which the
// cases hold to the same behaviour).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/module.h"
#include "stage/type_b_launch_cases.h"

namespace {

const stage_held_at KIND{&st162_module, (uint32_t)-0x4B24};

TEST(St162KindBLaunch, CompanionEnds) {
    stage_type_b_launch_cases::companion_ends(KIND);
}
TEST(St162KindBLaunch, CompanionLink) {
    stage_type_b_launch_cases::companion_link(KIND);
}
TEST(St162KindBLaunch, LaunchersFrame) {
    stage_type_b_launch_cases::launchers_frame(KIND);
}

TEST(St162KindBLaunch, LaunchedChildren) {
    stage_type_b_launch_cases::launched_children(KIND);
}

}  // namespace
