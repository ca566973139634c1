// The second kind, another stage's kind held 0x38C lower: the cases every holder runs (its setters,
// command recognisers, special-command, air and ground checks, check dispatch, motion and reaction
// steps, double shot and control task), with the entries this stage adds past the frames of the check
// dispatch, the air check and the control task.
#include <gtest/gtest.h>

#include "guest/st212/module.h"
#include "stage/kind_a_air_cases.h"
#include "stage/kind_a_commands_cases.h"
#include "stage/kind_a_setters_cases.h"
#include "stage/leaper_cases.h"
#include "stage/leaper_frame_cases.h"

namespace {

constexpr uint32_t SHIFT = 0u - 0x38Cu;
const stage_kind_a_setters K{&st212_module, SHIFT, false, false};
const stage_held_at H{&st212_module, SHIFT};
const stage_leaper L{&st212_module,
                     {0x0609C5D2, 0x0609C604, 0x0609C63E, 0x0609C686, 0x0609C6BA, 0x0609C74C, 0x0609C796,
                      0x0609C7CA, 0x0609C7FE, 0x0609C82C},
                     0x0609C890,
                     0x0609C8CC,
                     0x0609CA48};

TEST(St212SecondKindHeld, SetterReturnPointsAndTailRegisters) {
    stage_kind_a_setters_cases::return_points(K);
    stage_kind_a_setters_cases::tail_registers(K);
}
TEST(St212SecondKindHeld, SettersJumpArcAndDoubleShot) {
    stage_leaper_cases::stage_leaper_Setters(L);
    stage_leaper_cases::stage_leaper_ChargedSetter(L);
    stage_leaper_cases::stage_leaper_ArcTicks(L);
    stage_leaper_cases::stage_leaper_Throws(L);
}
TEST(St212SecondKindHeld, ChecksAndRecognisers) {
    stage_kind_a_air_cases::air_check(&st212_module, (int32_t)SHIFT, false, true);
    stage_kind_a_commands_cases::special_check(&st212_module, (int32_t)SHIFT);
    stage_kind_a_commands_cases::recognisers(&st212_module, (int32_t)SHIFT);
    stage_leaper_frame_cases::ground_check(H);
}
TEST(St212SecondKindHeld, FrameRoutines) {
    stage_leaper_frame_cases::check_dispatch(H, true);
    stage_leaper_frame_cases::motion_step(H);
    stage_leaper_frame_cases::reaction_step(H);
}
TEST(St212SecondKindHeld, ControlTask) {
    stage_leaper_frame_cases::control_task(H, true);
}

}  // namespace
