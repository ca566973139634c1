// Kind A's input checks, dispatcher, motion and reaction steps, control task and attack choice 0x264 below
// ST051.BIN's addresses (the same bodies): the shared cases.
#include "guest/st05vs/module.h"
#include "stage/kind_a_cases.h"

namespace {

// Runs the shared kind A cases against this overlay, then enters the same routines part way
// through to check that each goes on correctly from there. K pairs the module with the shift of
// its addresses, minus 0x264 wrapped to 32 bits, and K.at applies that shift where a routine has
// to be stubbed. The later tests build a rig from K, plant actor fields and registers by hand, run
// from one inner address, and then compare the calls made, R0 and the memory left behind.
const stage_kind_a_shared K{&st05vs_module, 0u - 0x264u};

TEST(St05vsKindA, MovementCheckPicksOneSetter) {
    kind_a_cases::movement_check_picks_one_setter(K);
}
TEST(St05vsKindA, AttackCheckCommandsThenButtons) {
    kind_a_cases::attack_check_commands_then_buttons(K);
}
TEST(St05vsKindA, DashAttackFillsTheBoxRequest) {
    kind_a_cases::dash_attack_fills_the_box_request(K);
}
TEST(St05vsKindA, ExtraAttackCheck) {
    kind_a_cases::extra_attack_check(K);
}
TEST(St05vsKindA, CommandMovesBySlotAndButton) {
    kind_a_cases::command_moves_by_slot_and_button(K);
}
TEST(St05vsKindA, DispatcherRunsTheFlaggedChecksInOrder) {
    kind_a_cases::dispatcher_runs_the_flagged_checks_in_order(K);
}
TEST(St05vsKindA, MotionStepPulseModeAndRerun) {
    kind_a_cases::motion_step_pulse_mode_and_rerun(K);
}
TEST(St05vsKindA, ReactionStepCutsTheKnockBackThenReacts) {
    kind_a_cases::reaction_step_cuts_the_knock_back_then_reacts(K);
}
TEST(St05vsKindA, ControlTaskStates) {
    kind_a_cases::control_task_states(K);
}
TEST(St05vsKindA, AttackChoice) {
    kind_a_cases::attack_choice_rows(K);
}

}  // namespace

namespace {

constexpr uint32_t A = kind_a_cases::A;

// Kind B's reaction step: kind A's rules with kind B's own handler of reaction 184.
TEST(St05vsKindB, ReactionStepTakesItsOwnHandler) {
    // The rows are shared, so the two addresses are all that tells kind B's run from kind A's
    // here.
    kind_a_cases::run_reaction_rows(&st05vs_module, 0x0609F67Au, 0x0609E85Eu);
}

// The entries this overlay names inside kind A's routines, each entered with its routine's frame and
// registers: they go on from there and pop that frame.
TEST(St05vsKindA, InnerEntriesGoOnInTheirRoutines) {
    using namespace kind_a_cases;
    {
        SCOPED_TRACE("attack check at the stop command's test, running");
        rig r(K);
        r.f.put8(A + act::ACTION, 23);
        r.f.put8(A + done_of(4), 1);
        // An inner entry skips the code that loads these registers, so the test must supply them;
        // R12 holds the same 23 as the action byte.
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[11] = 1, r.f.c.r[12] = 23;
        // The result is four bytes for each saved register: a frame of 5 must give 20, which shows
        // the exit popped exactly what was pushed.
        EXPECT_EQ(enter_inside(r, 0x0609DAD0u, 5, true), 20u);
        EXPECT_EQ(hexes(r.called()), gt_hex(STOP));
        EXPECT_EQ(r.f.c.r[0], 1u);
        // Taking the command also uses it up: the slot's done byte goes from 1 to 0, so it cannot
        // fire twice.
        EXPECT_EQ(r.f.get8(A + done_of(4)), 0u);
    }
    {
        SCOPED_TRACE("attack check at the buttons: the run command is not looked at");
        rig r(K);
        // Slot 2 is complete on purpose: if the run command were tested, it would be a candidate
        // ahead of the button.
        r.f.put8(A + done_of(2), 1);
        r.f.put16(A + act::PRESSED, 1);
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[11] = 1, r.f.c.r[12] = 16;
        EXPECT_EQ(enter_inside(r, 0x0609DAF0u, 5, true), 20u);
        EXPECT_EQ(hexes(r.called()), gt_hex(game::F_0606AF70));
        EXPECT_EQ(r.f.c.r[0], 1u);
        // Still 1, because this entry lies past the test that would have used the slot up.
        EXPECT_EQ(r.f.get8(A + done_of(2)), 1u);
    }
    {
        SCOPED_TRACE("command-move check's shared tail");
        rig r(K);
        r.f.put8(A + done_of(12), 1);
        // R0 carries the offset of the slot's done byte, which lets one tail clear whichever slot
        // was matched.
        r.f.c.r[14] = A, r.f.c.r[13] = 0, r.f.c.r[0] = done_of(12);
        EXPECT_EQ(enter_inside(r, 0x0609DD10u, 3, true), 12u);
        EXPECT_EQ(hexes(r.called()), "");
        EXPECT_EQ(r.f.c.r[0], 1u);
        EXPECT_EQ(r.f.get8(A + done_of(12)), 0u);
    }
    // 0x100 is nonzero but its low byte is clear, and it must behave like 0: the remaining checks
    // run. Only the value 1 stops the dispatcher here.
    for (uint32_t r0 : {0u, 0x100u, 1u}) {
        SCOPED_TRACE("dispatcher at the command-move check's return, R0 = " + gt_hex(r0));
        rig r(K);
        for (uint32_t a : {MOVEMENT, COMMAND, GLIDE_CHECK, ATTACK, EXTRA}) r.f.stub_ret(K.at(a), 0);
        // All five low flags are set, so a check absent from the call list was passed over by the
        // entry point or by R0, not by its flag.
        r.f.put8(A + act::CHECKS, 0x1F);
        r.f.c.r[14] = A, r.f.c.r[0] = r0;
        EXPECT_EQ(enter_inside(r, 0x0609DEA8u, 2, true), 8u);
        EXPECT_EQ(hexes(r.called()), r0 == 1 ? "" : hexes({GLIDE_CHECK, ATTACK, EXTRA}));
    }
    {
        SCOPED_TRACE("reaction step at the acceleration test: the action is not looked at");
        rig r(K);
        r.f.put8(A + act::ACTION, 16);
        // 0xFFFF0000 is -1.0 in 16.16 fixed point, a negative acceleration.
        r.f.put32(A + act::AX, 0xFFFF0000u);
        r.f.put16(A + act::PRESSED, 4);
        r.f.c.r[14] = A;
        EXPECT_EQ(enter_inside(r, 0x0609DF96u, 2, true), 8u);
        EXPECT_EQ(hexes(r.called()), hexes({game::F_0606B144, game::F_06069540}));
    }
    {
        SCOPED_TRACE("control task past its register pushes");
        rig r(K);
        r.f.put32(T + ctl::ACTOR, A);
        // A nonzero pattern, so that the clearing checked below can be seen.
        r.f.put16(A + act::HELD, 0x1111);
        r.f.c.r[14] = T;
        EXPECT_EQ(enter_inside(r, 0x0609DFD6u, 4, false), 16u);
        EXPECT_EQ(hexes(r.called()), "");
        EXPECT_EQ(r.f.get16(A + act::HELD), 0u);
    }
    {
        SCOPED_TRACE("control task at the nearest search's return");
        rig r(K);
        r.f.stub(K.at(CHOICE));
        r.f.put32(T + ctl::ACTOR, A);
        // R0 stands for the value the search has just returned; the task must store it as the
        // opponent before it calls the attack choice.
        r.f.c.r[14] = T, r.f.c.r[13] = A, r.f.c.r[0] = N;
        EXPECT_EQ(enter_inside(r, 0x0609E0E8u, 5, true), 20u);
        EXPECT_EQ(hexes(r.called()), gt_hex(CHOICE));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[4]), gt_hex(T));
        EXPECT_EQ(gt_hex(r.f.get32(T + ctl::OPPONENT)), gt_hex(N));
    }
    {
        SCOPED_TRACE("attack choice's press");
        rig r(K);
        // R1 holds the word to be held and R2 the word to be pressed; both must reach the actor,
        // along with a call that takes the opponent in R5.
        r.f.c.r[14] = A, r.f.c.r[13] = N, r.f.c.r[1] = 0x80, r.f.c.r[2] = 4;
        EXPECT_EQ(enter_inside(r, 0x0609E36Eu, 8, true), 32u);
        EXPECT_EQ(hexes(r.called()), gt_hex(game::F_0606EEFE));
        EXPECT_EQ(gt_hex(r.f.calls[0].r[5]), gt_hex(N));
        EXPECT_EQ(r.f.get16(A + act::HELD), 0x80u);
        EXPECT_EQ(r.f.get16(A + act::PRESSED), 4u);
    }
    {
        SCOPED_TRACE("attack choice from an actor on its floor: an airborne opponent high up");
        rig r(K);
        r.f.random_script({});
        // Heights grow downward, so the opponent is 0x00800000 - 0x00100000 = 0x00700000, or
        // 112.0, above its floor.
        r.f.put32(N + act::FLOOR, 0x00800000);
        r.f.put32(N + act::HEIGHT, 0x00100000);
        r.f.put8(A + act::FACING, 1);
        r.f.c.r[14] = A, r.f.c.r[13] = N, r.f.c.r[12] = 0x500000, r.f.c.r[11] = 0x700000, r.f.c.r[9] = 1;
        EXPECT_EQ(enter_inside(r, 0x0609E3AEu, 8, true), 32u);
        EXPECT_EQ(r.f.get8(A + done_of(11)), 1u);
        EXPECT_EQ(r.f.get16(A + act::CHANGED), 4u);
        // The random script is empty and no draw is made, so this branch depends on position
        // alone.
        EXPECT_EQ(r.f.draws(), 0);
    }
}

}  // namespace
