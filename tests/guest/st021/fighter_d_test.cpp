// Fighter kind D's frame at the model's own addresses: the shared cases of the kind
// (stage/fighter_d_frame_cases.h), then its computer control (stage/fighter_d_control_cases.h).
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "kind_rig.h"

#include "guest/st021/module.h"
#include "stage/fighter_d_control_cases.h"
#include "stage/fighter_d_frame_cases.h"

namespace {

const stage_held_at ST021{&st021_module, 0};

STAGE_FIGHTER_D_FRAME_TESTS(St021FighterD, ST021)

// The computer control: its task and its decision.
TEST(St021FighterD, ControlDecision) {
    fighter_d_control::ControlDecision(ST021);
}
TEST(St021FighterD, ControlTask) {
    fighter_d_control::ControlTask(ST021);
}

}  // namespace
