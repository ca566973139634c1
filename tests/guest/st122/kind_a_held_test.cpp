// Kind A, another stage's kind A held 0x14D4 higher: the cases every holder runs (its setters, command
// recognisers, special move and airborne checks), and the leaper's setter, leap and throw cases.
#include <gtest/gtest.h>

#include "guest/st122/module.h"
#include "stage/kind_a_air_cases.h"
#include "stage/kind_a_commands_cases.h"
#include "stage/kind_a_setters_cases.h"
#include "stage/leaper_frame_cases.h"
#include "stage/leaper_cases.h"

namespace {

// Must match the distance by which this stage holds the block, because the shared cases add it to
// addresses written for another stage. A wrong value would make them enter routines at the wrong
// places.
constexpr uint32_t SHIFT = 0x14D4u;
const stage_kind_a_setters K{&st122_module, SHIFT, false, false};
// The leaper takes full addresses, so SHIFT plays no part here. The first four in the list are the
// entries that kind_a_test.cpp stubs as the dash, the back jump, the back step and the own
// starter; the last two are its motion routines for modes 26 and 28.
const stage_leaper L{&st122_module,
                     {0x0609DE32, 0x0609DE64, 0x0609DE9E, 0x0609DEE6, 0x0609DF1A, 0x0609DFAC, 0x0609DFF6,
                      0x0609E02A, 0x0609E05E, 0x0609E08C},
                     0x0609E0F0,
                     0x0609E12C,
                     0x0609E2A8};

TEST(St122KindAHeld, SetterReturnPointsAndTailRegisters) {
    stage_kind_a_setters_cases::return_points(K);
    stage_kind_a_setters_cases::tail_registers(K);
}
TEST(St122KindAHeld, SettersAndTheLeap) {
    stage_leaper_cases::stage_leaper_Setters(L);
    stage_leaper_cases::stage_leaper_ChargedSetter(L);
    stage_leaper_cases::stage_leaper_ArcTicks(L);
    stage_leaper_cases::stage_leaper_Throws(L);
}
TEST(St122KindAHeld, ChecksAndRecognisers) {
    stage_kind_a_air_cases::air_check(&st122_module, SHIFT, false);
    stage_kind_a_commands_cases::special_check(&st122_module, SHIFT);
    stage_kind_a_commands_cases::recognisers(&st122_module, SHIFT);
}

TEST(St122KindAHeld, FrameRoutines) {
    // Module and shift travel together here, as they do in K, so both must name the same held
    // block.
    const stage_held_at H{&st122_module, SHIFT};
    stage_leaper_frame_cases::check_dispatch(H);
    stage_leaper_frame_cases::ground_check(H, true, false);
    stage_leaper_frame_cases::control_task(H);
    stage_leaper_frame_cases::motion_step(H);
    stage_leaper_frame_cases::reaction_step(H);
}

}  // namespace
