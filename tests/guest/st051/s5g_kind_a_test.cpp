// Kind A's input checks, dispatcher, motion and reaction steps, control task and attack choice at the
// model's own addresses: the shared cases.
#include "guest/st051/module.h"
#include "stage/s5g_kind_a_cases.h"

namespace {

// Every test below hands this one constant to a function in the s5g_kind_a_cases namespace, so the
// checks are shared and changing one reaches each program that includes its header. Only the
// address of st051_module is taken here, and K is const, so it carries nothing from one test to
// the next.
const stage_s5g_kind_a K{&st051_module, 0};

// A failed check is reported at its line in the shared header; the suite name says which module
// ran.
TEST(St051KindA, MovementCheckPicksOneSetter) {
    s5g_kind_a_cases::movement_check_picks_one_setter(K);
}
TEST(St051KindA, AttackCheckCommandsThenButtons) {
    s5g_kind_a_cases::attack_check_commands_then_buttons(K);
}
TEST(St051KindA, DashAttackFillsTheBoxRequest) {
    s5g_kind_a_cases::dash_attack_fills_the_box_request(K);
}
TEST(St051KindA, ExtraAttackCheck) {
    s5g_kind_a_cases::extra_attack_check(K);
}
TEST(St051KindA, CommandMovesBySlotAndButton) {
    s5g_kind_a_cases::command_moves_by_slot_and_button(K);
}
TEST(St051KindA, DispatcherRunsTheFlaggedChecksInOrder) {
    s5g_kind_a_cases::dispatcher_runs_the_flagged_checks_in_order(K);
}
TEST(St051KindA, MotionStepPulseModeAndRerun) {
    s5g_kind_a_cases::motion_step_pulse_mode_and_rerun(K);
}
TEST(St051KindA, ReactionStepCutsTheKnockBackThenReacts) {
    s5g_kind_a_cases::reaction_step_cuts_the_knock_back_then_reacts(K);
}
TEST(St051KindA, ControlTaskStates) {
    s5g_kind_a_cases::control_task_states(K);
}
TEST(St051KindA, AttackChoice) {
    s5g_kind_a_cases::attack_choice_rows(K);
}

}  // namespace
