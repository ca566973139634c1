// Character B: ST071.BIN's kind C fighter held 0x2694 lower, the shared cases of the kind
// (stage/slide_fighter_*_cases.h): its setters, motion modes, frame steps, choosers and computer control.
#include <gtest/gtest.h>

#include "guest/st152/module.h"
#include "stage/slide_fighter_choosers_cases.h"
#include "stage/slide_fighter_control_cases.h"
#include "stage/slide_fighter_frame_cases.h"
#include "stage/slide_fighter_modes_cases.h"
#include "stage/slide_fighter_power_cases.h"
#include "stage/slide_fighter_setters_cases.h"
#include "stage/slide_fighter_starters_cases.h"

namespace {

const stage_held_at ST152{&st152_module, 0u - 0x2694u};

STAGE_SLIDE_FIGHTER_SETTERS_TESTS(St152CharB, ST152)
STAGE_SLIDE_FIGHTER_STARTERS_TESTS(St152CharB, ST152)
STAGE_SLIDE_FIGHTER_MODES_TESTS(St152CharB, ST152)
STAGE_SLIDE_FIGHTER_POWER_TESTS(St152CharB, ST152)
STAGE_SLIDE_FIGHTER_FRAME_TESTS(St152CharB, ST152)
STAGE_SLIDE_FIGHTER_CHOOSERS_TESTS(St152CharB, ST152)
STAGE_SLIDE_FIGHTER_CONTROL_TESTS(St152CharBControl, ST152)

}  // namespace
