// Kind A's input checks, dispatcher, motion and reaction steps, control task and attack choice at the
// model's own addresses: the shared cases.
#include "guest/st051/module.h"
#include "stage/kind_a_cases.h"

namespace {

// The module and the shift of 0 given here decide which code all the shared cases below run, so
// the same cases can be run elsewhere with another pair.
const stage_kind_a_shared K{&st051_module, 0};

// Each of these tests only hands K on. The expectations are in the shared case, so a change there
// reaches every other user of it.
TEST(St051KindA, MovementCheckPicksOneSetter) {
    kind_a_cases::movement_check_picks_one_setter(K);
}
TEST(St051KindA, AttackCheckCommandsThenButtons) {
    kind_a_cases::attack_check_commands_then_buttons(K);
}
TEST(St051KindA, DashAttackFillsTheBoxRequest) {
    kind_a_cases::dash_attack_fills_the_box_request(K);
}
TEST(St051KindA, ExtraAttackCheck) {
    kind_a_cases::extra_attack_check(K);
}
// The command-move check is also entered part-way, at three points, by the inner-entry test at the
// end.
TEST(St051KindA, CommandMovesBySlotAndButton) {
    kind_a_cases::command_moves_by_slot_and_button(K);
}
TEST(St051KindA, DispatcherRunsTheFlaggedChecksInOrder) {
    kind_a_cases::dispatcher_runs_the_flagged_checks_in_order(K);
}
TEST(St051KindA, MotionStepPulseModeAndRerun) {
    kind_a_cases::motion_step_pulse_mode_and_rerun(K);
}
TEST(St051KindA, ReactionStepCutsTheKnockBackThenReacts) {
    kind_a_cases::reaction_step_cuts_the_knock_back_then_reacts(K);
}
TEST(St051KindA, ControlTaskStates) {
    kind_a_cases::control_task_states(K);
}
TEST(St051KindA, AttackChoice) {
    kind_a_cases::attack_choice_rows(K);
}

}  // namespace

namespace {

// Taken from the shared cases so that the writes below go to the same addresses those cases use.
constexpr uint32_t A = kind_a_cases::A, T = kind_a_cases::T;

// The entries this overlay names inside kind A's routines, each entered with its routine's frame and
// registers: they go on from there and pop that frame.
TEST(St051KindA, InnerEntriesGoOnInTheirRoutines) {
    using namespace kind_a_cases;
    {
        SCOPED_TRACE("command-move check past the pushes of R14 and R13");
        rig r(K);
        r.f.put8(A + 294, 1);
        r.f.c.r[14] = A, r.f.c.r[0] = 294;
        // The third argument is the number of longwords the routine has on the stack at that
        // point, and the result is 4 bytes for each: 2 give 8, 3 give 12, 5 give 20. A wrong count
        // would leave the stack unbalanced.
        EXPECT_EQ(enter_inside(r, 0x0609DEA8u, 2, false), 8u);
        EXPECT_EQ(hexes(r.called()), gt_hex(game::F_0606C55E));
        EXPECT_EQ(r.f.c.r[0], 1u);
        // The byte was set to 1 above, so 0 shows that the move used it up.
        EXPECT_EQ(r.f.get8(A + 294), 0u);
    }
    {
        SCOPED_TRACE("command-move check at the slot 12 glide");
        rig r(K);
        r.f.put8(A + done_of(12), 1);
        // Facing starts at 1 so that the 0 expected afterwards must have been written by this
        // path.
        r.f.put8(A + act::FACING, 1);
        r.f.c.r[14] = A, r.f.c.r[13] = 0;
        EXPECT_EQ(enter_inside(r, 0x0609DF96u, 3, true), 12u);
        EXPECT_EQ(hexes(r.called()), gt_hex(GLIDE));
        EXPECT_EQ(r.f.get8(A + act::FACING), 0u);
        EXPECT_EQ(r.f.get8(A + done_of(12)), 0u);
    }
    {
        SCOPED_TRACE("command-move check at the 0x04 tests past slot 10: the flags from the registers");
        rig r(K);
        r.f.put8(A + done_of(13), 1);
        // The entry lies past the loads of the flags, so the choice rests on R2, R3 and R5: only
        // R3 is set, and the fast glide is picked.
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[2] = 0, r.f.c.r[3] = 1, r.f.c.r[5] = 0;
        EXPECT_EQ(enter_inside(r, 0x0609DFD6u, 3, true), 12u);
        EXPECT_EQ(hexes(r.called()), gt_hex(GLIDE_FAST));
        EXPECT_EQ(r.f.get8(A + act::FACING), 0u);
        EXPECT_EQ(r.f.get8(A + done_of(12)), 0u);
        // Slot 13's flag stays set on this path, whereas the slot 12 glide above clears its own.
        EXPECT_EQ(r.f.get8(A + done_of(13)), 1u);
    }
    {
        SCOPED_TRACE("dispatcher past the push of R14");
        rig r(K);
        r.f.stub_ret(K.at(ATTACK), 0);
        // Only bit 1 is set, so the attack check is the one call expected, and its answer of 0
        // leads to no other.
        r.f.put8(A + act::CHECKS, 0x02);
        // At this entry the actor is still in R4; the other entries take it in R14 or R13.
        r.f.c.r[4] = A;
        EXPECT_EQ(enter_inside(r, 0x0609E0E8u, 1, false), 4u);
        EXPECT_EQ(hexes(r.called()), gt_hex(ATTACK));
    }
    {
        SCOPED_TRACE("control task past state 18's attack choice: far left");
        rig r(K);
        r.f.put16(T + ctl::STATE, 18);
        r.f.put16(A + act::STATE, 1);
        // As signed 16.16 this is -512.0.
        r.f.put32(A + act::X, 0xFE000000u);
        // Here R14 holds the task and R13 the actor, while the command-move check keeps the actor
        // in R14.
        r.f.c.r[14] = T, r.f.c.r[13] = A;
        EXPECT_EQ(enter_inside(r, 0x0609E3AEu, 5, true), 20u);
        // The task goes from state 18 to 48 and the actor's own state from 1 to 2 in the same
        // pass.
        EXPECT_EQ(r.f.get16(T + ctl::STATE), 48u);
        EXPECT_EQ(r.f.get16(A + act::STATE), 2u);
    }
}

}  // namespace
