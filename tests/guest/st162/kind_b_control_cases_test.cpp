// Kind B's the computer-control task and its decisions through the shared type B cases: its model is
// ST043.BIN's type B, 0x4B24 higher (held bodies, or this stage's own rows at the same places, which the
// cases hold to the same behaviour).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/module.h"
#include "stage/type_b_control_cases.h"

namespace {

const stage_held_at KIND{&st162_module, (uint32_t)-0x4B24};

TEST(St162KindBControl, Chooser) {
    stage_type_b_control_cases::chooser(KIND);
}
TEST(St162KindBControl, CloseCombat) {
    stage_type_b_control_cases::close_combat(KIND);
}
TEST(St162KindBControl, Handler) {
    stage_type_b_control_cases::handler(KIND);
}

}  // namespace
