// The dash fighter: ST071.BIN's kind C held 0xA60 higher, the shared cases of the kind
// (stage/slide_fighter_*_cases.h): its set-up, setters and starters, motion modes, frame steps, movement,
// attack and special choosers and computer control.
#include <gtest/gtest.h>

#include "guest/st141/module.h"
#include "stage/slide_fighter_choosers_cases.h"
#include "stage/slide_fighter_control_cases.h"
#include "stage/slide_fighter_frame_cases.h"
#include "stage/slide_fighter_modes_cases.h"
#include "stage/slide_fighter_power_cases.h"
#include "stage/slide_fighter_setters_cases.h"
#include "stage/slide_fighter_starters_cases.h"

namespace {

const stage_held_at ST141{&st141_module, 0xA60u};

STAGE_SLIDE_FIGHTER_SETTERS_TESTS(St141DashFighter, ST141)
STAGE_SLIDE_FIGHTER_STARTERS_TESTS(St141DashFighter, ST141)
STAGE_SLIDE_FIGHTER_MODES_TESTS(St141DashFighter, ST141)
STAGE_SLIDE_FIGHTER_POWER_TESTS(St141DashFighter, ST141)
STAGE_SLIDE_FIGHTER_FRAME_TESTS(St141DashFighter, ST141)
TEST(St141DashFighter, MovementChooser) {
    slide_fighter_choosers::MovementChooser(ST141);
}
TEST(St141DashFighter, GroundAttackChooser) {
    slide_fighter_choosers::GroundAttackChooser(ST141);
}
TEST(St141DashFighter, AirAttackChooser) {
    slide_fighter_choosers::AirAttackChooser(ST141);
}
TEST(St141DashFighter, SpecialCommandChooser) {
    slide_fighter_choosers::SpecialCommandChooser(ST141);
}
STAGE_SLIDE_FIGHTER_CONTROL_TESTS(St141DashControl, ST141)

}  // namespace
