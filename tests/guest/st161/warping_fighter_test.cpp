// The warping fighter: ST051.BIN's kind A held 0x2510 lower (its setters, warps, rising jump, recogniser
// update, command decision, frame and reaction steps, the three-behaviour control and its attack
// decision): the shared cases at that shift.
#include <gtest/gtest.h>

#include "guest/common/stage.h"
#include "guest/st161/module.h"
#include "stage/kind_a_cases.h"
#include "stage/kind_a_moves_cases.h"

namespace {

using namespace stage_kind_a_cases;

const stage_kind_a KA{&st161_module,
                      0u - 0x2510u,
                      {stg::F_0609D55E, stg::F_0609D5C0, stg::F_0609D72C, stg::F_0609D824, stg::F_0609D8A0,
                       stg::F_0609DAF0, stg::F_0609DB04}};
const stage_kind_a_shared K{&st161_module, 0u - 0x2510u};

TEST(St161WarpingFighterMoves, SettersStoreTheirMove) {
    setters_store_their_move(KA);
}
TEST(St161WarpingFighterMoves, FloorReactionAndFloat) {
    floor_reaction_and_float(KA);
}
TEST(St161WarpingFighterMoves, WarpsLeaveAnEffectAndMoveXOnly) {
    teleports_leave_a_puff_and_move_x_only(KA);
}
TEST(St161WarpingFighterMoves, Mode27RisesSlowsAndTopsOut) {
    mode27_rises_slows_and_tops_out(KA);
}
TEST(St161WarpingFighterMoves, RecognisersRunTheStandardThenTheKindsSlots) {
    recognisers_run_the_standard_then_the_kinds_slots(KA);
}

TEST(St161WarpingFighter, MovementCheckPicksOneSetter) {
    kind_a_cases::movement_check_picks_one_setter(K);
}
TEST(St161WarpingFighter, AttackCheckCommandsThenButtons) {
    kind_a_cases::attack_check_commands_then_buttons(K);
}
TEST(St161WarpingFighter, LungeFillsTheBoxRequest) {
    kind_a_cases::dash_attack_fills_the_box_request(K);
}
TEST(St161WarpingFighter, AirCheck) {
    kind_a_cases::extra_attack_check(K);
}
TEST(St161WarpingFighter, CommandMovesBySlotAndButton) {
    kind_a_cases::command_moves_by_slot_and_button(K);
}
TEST(St161WarpingFighter, DecisionRunsTheFlaggedChecksInOrder) {
    kind_a_cases::dispatcher_runs_the_flagged_checks_in_order(K);
}
TEST(St161WarpingFighter, FrameStepPulseModeAndRerun) {
    kind_a_cases::motion_step_pulse_mode_and_rerun(K);
}
TEST(St161WarpingFighter, ReactionStepCutsTheKnockBackThenReacts) {
    kind_a_cases::reaction_step_cuts_the_knock_back_then_reacts(K);
}
TEST(St161WarpingFighter, ControlTaskStates) {
    kind_a_cases::control_task_states(K);
}
TEST(St161WarpingFighter, AttackDecision) {
    kind_a_cases::attack_choice_rows(K);
}

// 0609B138, the action-177 setter's end: the height speed from R3 and the carried speed from R4 at the
// offsets from R0, then the frame popped.
TEST(St161WarpingFighterMoves, SetterEndStoresTwoLongsAndPops) {
    guest_fixture f{&st161_module};
    constexpr uint32_t A = stage_kind_a_cases::A;
    f.fill(A, A + 440, 0xEE);
    f.push_arg(0xA5A5000E);  // R14
    f.push_arg(0xA5A50010);  // PR
    const uint32_t sp = f.c.r[15];
    f.c.r[14] = A, f.c.r[0] = act::VHEIGHT, f.c.r[3] = 0x60000, f.c.r[4] = 0;
    f.run_raw(0x0609B138);
    EXPECT_EQ(gt_hex(f.get32(A + act::VHEIGHT)), "00060000");
    EXPECT_EQ(gt_hex(f.get32(A + act::CARRY)), "00000000");
    EXPECT_EQ(gt_hex(f.get32(A + act::VX)), "EEEEEEEE") << "nothing else";
    EXPECT_EQ(gt_hex(f.c.r[14]), "A5A5000E");
    EXPECT_EQ(gt_hex(f.c.next), "A5A50010");
    EXPECT_EQ(gt_hex(f.c.r[15]), gt_hex(sp + 8));
}

}  // namespace
