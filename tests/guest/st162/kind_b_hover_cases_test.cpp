// Kind B's the free flight through the shared type B cases: its model is ST043.BIN's type B,
// 0x4B24 higher (held bodies, or this stage's own rows at the same places, which the cases hold to the
// same behaviour).
#include <gtest/gtest.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st162/module.h"
#include "stage/type_b_hover_cases.h"

namespace {

const stage_held_at KIND{&st162_module, (uint32_t)-0x4B24};

TEST(St162KindBHover, EventByteSinksToTheFloor) {
    stage_type_b_hover_cases::event_byte_sinks_to_the_floor(KIND);
}
TEST(St162KindBHover, OneFrame) {
    stage_type_b_hover_cases::one_frame(KIND);
}

}  // namespace
