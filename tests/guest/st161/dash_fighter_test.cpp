// The dash fighter: ST021.BIN's kind C held 0x5930 lower (its setters, recognisers, ground and air
// decisions, dash commands, check, motion and reaction steps): the shared cases at that shift.
#include <gtest/gtest.h>

#include "guest/st161/module.h"
#include "stage/kind_c_setters_cases.h"
#include "stage/kind_cd_attacks_cases.h"
#include "stage/kind_cd_checks_cases.h"
#include "stage/kind_cd_frame_cases.h"

namespace {

constexpr int32_t SHIFT = -0x5930;
const stage_kind_c_setters SETTERS{&st161_module, (uint32_t)SHIFT, false};
const stage_kind_cd_checks CHECKS{&st161_module, (uint32_t)SHIFT, false, true};

TEST(St161DashFighterSetters, ReturnPoints) {
    stage_kind_c_setters_cases::return_points(SETTERS);
}
TEST(St161DashFighterSetters, EndRegisters) {
    stage_kind_c_setters_cases::end_registers(SETTERS);
}
TEST(St161DashFighterSetters, PastThePush) {
    stage_kind_c_setters_cases::pushed_169(SETTERS);
}
TEST(St161DashFighterChecks, Recognisers) {
    stage_kind_cd_checks_cases::recognisers(CHECKS);
}
TEST(St161DashFighterChecks, AirChecks) {
    stage_kind_cd_checks_cases::air_checks(CHECKS);
}
TEST(St161DashFighterChecks, Specials) {
    stage_kind_cd_checks_cases::specials(CHECKS);
}
TEST(St161DashFighter, GroundDecision) {
    stage_kind_cd_attacks_cases::ground_attacks(&st161_module, SHIFT, false, 1, true);
}
TEST(St161DashFighter, CheckMotionAndReactionSteps) {
    stage_kind_cd_frame_cases::dispatch(&st161_module, SHIFT, 1);
    stage_kind_cd_frame_cases::motion(&st161_module, SHIFT, 1);
    stage_kind_cd_frame_cases::reaction(&st161_module, SHIFT, 1);
    stage_kind_cd_frame_cases::reaction_call(&st161_module, SHIFT);
}

}  // namespace
