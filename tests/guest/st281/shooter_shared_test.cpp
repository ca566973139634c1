// The shooter: ST071.BIN's kind C held 0x438 higher, the shared cases of the kind
// (stage/slide_fighter_*_cases.h): its set-up, setters, motion modes, frame steps, attack and special
// choosers and computer control.
#include <gtest/gtest.h>

#include "guest/st281/module.h"
#include "stage/slide_fighter_choosers_cases.h"
#include "stage/slide_fighter_control_cases.h"
#include "stage/slide_fighter_frame_cases.h"
#include "stage/slide_fighter_modes_cases.h"
#include "stage/slide_fighter_power_cases.h"
#include "stage/slide_fighter_setters_cases.h"
#include "stage/slide_fighter_starters_cases.h"

namespace {

const stage_held_at ST281{&st281_module, 0x438u};

STAGE_SLIDE_FIGHTER_SETTERS_TESTS(St281Shooter, ST281)
STAGE_SLIDE_FIGHTER_STARTERS_TESTS(St281Shooter, ST281)
STAGE_SLIDE_FIGHTER_MODES_TESTS(St281Shooter, ST281)
STAGE_SLIDE_FIGHTER_POWER_TESTS(St281Shooter, ST281)
STAGE_SLIDE_FIGHTER_FRAME_TESTS(St281Shooter, ST281)
// The attack and special-move choosers (the movement chooser at 0609DA54 is not held here).
TEST(St281Shooter, GroundAttackChooser) {
    slide_fighter_choosers::GroundAttackChooser(ST281);
}
TEST(St281Shooter, AirAttackChooser) {
    slide_fighter_choosers::AirAttackChooser(ST281);
}
TEST(St281Shooter, SpecialCommandChooser) {
    slide_fighter_choosers::SpecialCommandChooser(ST281);
}
STAGE_SLIDE_FIGHTER_CONTROL_TESTS(St281ShooterControl, ST281)

}  // namespace

namespace {

// The summoner's control task: ST071.BIN's kind C's 0x1100 lower (the shooter's 0x1538 lower), calling the
// summoner's own decision.
const stage_held_at SUMMONER{&st281_module, 0u - 0x1100u};

TEST(St281SummonerControl, States) {
    slide_fighter_control::States(SUMMONER);
}

}  // namespace
