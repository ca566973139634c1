// Kind A's input checks, dispatcher, motion and reaction steps, control task and attack choice 0x264 below
// ST051.BIN's addresses (the same bodies): the shared cases.
#include "guest/st05vs/module.h"
#include "stage/s5g_kind_a_cases.h"

namespace {

const stage_s5g_kind_a K{&st05vs_module, 0u - 0x264u};

TEST(St05vsKindA, MovementCheckPicksOneSetter) {
    s5g_kind_a_cases::movement_check_picks_one_setter(K);
}
TEST(St05vsKindA, AttackCheckCommandsThenButtons) {
    s5g_kind_a_cases::attack_check_commands_then_buttons(K);
}
TEST(St05vsKindA, DashAttackFillsTheBoxRequest) {
    s5g_kind_a_cases::dash_attack_fills_the_box_request(K);
}
TEST(St05vsKindA, ExtraAttackCheck) {
    s5g_kind_a_cases::extra_attack_check(K);
}
TEST(St05vsKindA, CommandMovesBySlotAndButton) {
    s5g_kind_a_cases::command_moves_by_slot_and_button(K);
}
TEST(St05vsKindA, DispatcherRunsTheFlaggedChecksInOrder) {
    s5g_kind_a_cases::dispatcher_runs_the_flagged_checks_in_order(K);
}
TEST(St05vsKindA, MotionStepPulseModeAndRerun) {
    s5g_kind_a_cases::motion_step_pulse_mode_and_rerun(K);
}
TEST(St05vsKindA, ReactionStepCutsTheKnockBackThenReacts) {
    s5g_kind_a_cases::reaction_step_cuts_the_knock_back_then_reacts(K);
}
TEST(St05vsKindA, ControlTaskStates) {
    s5g_kind_a_cases::control_task_states(K);
}
TEST(St05vsKindA, AttackChoice) {
    s5g_kind_a_cases::attack_choice_rows(K);
}

}  // namespace

namespace {

constexpr uint32_t A = s5g_kind_a_cases::A;

// Kind B's reaction step: kind A's rules with kind B's own handler of reaction 184.
TEST(St05vsKindB, ReactionStepTakesItsOwnHandler) {
    s5g_kind_a_cases::run_reaction_rows(&st05vs_module, 0x0609F67Au, 0x0609E85Eu);
}

// The entries this overlay names inside kind A's attack check, command-move check and attack choice,
// each entered with its routine's frame and registers.
TEST(St05vsKindA, InnerEntriesGoOnInTheirRoutines) {
    using s5g_kind_a_cases::rig;
    {
        SCOPED_TRACE("attack check at the stop command's test, running");
        rig r(K);
        r.f.put8(A + act::ACTION, 23);
        r.f.put8(A + s5g_kind_a_cases::done_of(4), 1);
        for (int i = 0; i < 4; ++i) r.f.push_arg(0);  // R14 to R11
        r.f.push_arg(r.f.c.pr);
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[11] = 1, r.f.c.r[12] = 23;
        r.f.run_raw(0x0609DAD0);
        EXPECT_EQ(s5g_kind_a_cases::hexes(r.called()), gt_hex(s5g_kind_a_cases::STOP));
        EXPECT_EQ(r.f.c.r[0], 1u);
        EXPECT_EQ(r.f.get8(A + s5g_kind_a_cases::done_of(4)), 0u);
    }
}

}  // namespace
