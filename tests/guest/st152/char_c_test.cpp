// Character C: ST021.BIN's fighter kind D held 0x68D8 lower, the shared cases of the kind
// (stage/fighter_d_*_cases.h): its setters, recognisers, selections, checks, motion routine and modes.
#include <gtest/gtest.h>

#include "guest/st152/module.h"
#include "stage/fighter_d_bursts_cases.h"
#include "stage/fighter_d_frame_cases.h"
#include "stage/fighter_d_modes_cases.h"
#include "stage/fighter_d_placed_cases.h"
#include "stage/fighter_d_volley_cases.h"

namespace {

const stage_held_at ST152{&st152_module, 0u - 0x68D8u};

STAGE_FIGHTER_D_FRAME_TESTS(St152CharC, ST152)
STAGE_FIGHTER_D_BURSTS_TESTS(St152CharCBursts, ST152)
STAGE_FIGHTER_D_MODES_TESTS(St152CharCModes, ST152)
STAGE_FIGHTER_D_PLACED_TESTS(St152CharCPlaced, ST152)
STAGE_FIGHTER_D_VOLLEY_TESTS(St152CharCVolley, ST152)

}  // namespace
