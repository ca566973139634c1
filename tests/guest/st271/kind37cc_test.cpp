// Kind 37CC: ST021.BIN's fighter kind D held 0x62C4 lower, the shared cases of the kind
// (stage/fighter_d_*_cases.h): its setters, recognisers, checks, motion step, modes and computer control.
#include <gtest/gtest.h>

#include "guest/st271/module.h"
#include "stage/fighter_d_bursts_cases.h"
#include "stage/fighter_d_control_cases.h"
#include "stage/fighter_d_frame_cases.h"
#include "stage/fighter_d_modes_cases.h"
#include "stage/fighter_d_placed_cases.h"
#include "stage/fighter_d_volley_cases.h"

namespace {

const stage_held_at ST271{&st271_module, 0u - 0x62C4u};

STAGE_FIGHTER_D_FRAME_TESTS(St271Kind37cc, ST271)
STAGE_FIGHTER_D_BURSTS_TESTS(St271Kind37ccBursts, ST271)
STAGE_FIGHTER_D_MODES_TESTS(St271Kind37ccModes, ST271)
STAGE_FIGHTER_D_PLACED_TESTS(St271Kind37ccPlaced, ST271)
STAGE_FIGHTER_D_VOLLEY_TESTS(St271Kind37ccVolley, ST271)

TEST(St271Kind37ccControl, Task) {
    fighter_d_control::ControlTask(ST271);
}
TEST(St271Kind37ccControl, Decision) {
    fighter_d_control::ControlDecision(ST271);
}
TEST(St271Kind37ccControl, Slot8Case) {
    fighter_d_control::ControlSlot8Case(ST271);
}

}  // namespace
