// The fighter kind's command step and special-move check: ST071.BIN's kind A's, held 0x2FE8 higher (the
// shared cases at this stage's shift).
#include <gtest/gtest.h>

#include "guest/st082/module.h"
#include "stage/kind_a_frame_cases.h"

namespace {

const stage_kind_a_frame KIND{&st082_module, 0x2FE8u};

TEST(St082FighterCommands, CommandStep) {
    stage_kind_a_frame_cases::command_step(KIND);
}

TEST(St082FighterCommands, SpecialMoveCheck) {
    stage_kind_a_frame_cases::special_move_check(KIND);
}

}  // namespace
