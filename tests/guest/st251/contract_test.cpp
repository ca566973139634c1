// The register contract of every entry of ST251.BIN's function table, and its bindings.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/common/stage_st251_kind_a.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/module.h"
#include "guest/st251/st251.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

// Describes entries of the module's function table as contract rows and hands them to the shared
// checker together with the table's length. A row gives an address, the form of the entry, its
// saved registers, the words already pushed and a setup function for the memory and registers that
// the code expects there. Setups build on one another: the basic one clears an actor, and others
// add a control record, a child or an open frame, so their later assignments must follow the call
// to the earlier setup. A last test checks the module's bindings.
constexpr uint32_t CT_ACTOR = 0x060C1000u;
// A frame of one word, the caller's R14. Rules that end in a tail jump can do without a PR word,
// since a jump leaves PR as it was.
constexpr sh2_saves CT_R14{14};

// Puts a record of 440 zero bytes in R4, where the routines take their actor. Zero also means
// facing 0, no buttons and no flags, so a setup writes just the fields that differ. One that needs
// another record in R4 has to set it after this call, or the actor's address remains there.
void actor(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.c.r[4] = CT_ACTOR;
}
// The button-0x0002 end with R7 = 0: action 40.
void guard_choice(guest_fixture &f) {
    actor(f);
    // The entry lies past the code that sets R7, so the value must be given here. Its row expects
    // the tail jump to 0606ADC4 for it.
    f.c.r[7] = 0;
}
// The flag-0x01 check's end: the walk from standing in posture 0 (R2), facing +X, toward +X.
void walk_tail(guest_fixture &f) {
    actor(f);
    // The registers say the same as a record with bit 0x80 held (R5), facing 0 (R6) and action 16
    // (R14). R14 is free to carry the action because the caller's R14 is already the one pushed
    // word. T is set as well, since the entry may branch on a comparison made just before it.
    f.c.r[2] = 0, f.c.r[5] = 0x80, f.c.r[6] = 0, f.c.r[7] = 0, f.c.r[14] = 16, f.c.t = 1;
}
// Shared by entries at the head of a routine and, through guard_inner, by one inside. The record
// gives bit 0x40 held and 0x04 newly pressed; R0 as the offset of PRESSED and R7 = 1 supply what
// code before the inner entry would have loaded.
void pressed_4(guest_fixture &f) {
    actor(f);
    f.put16(CT_ACTOR + act::HELD, 0x40);
    f.put16(CT_ACTOR + act::PRESSED, 0x04);
    f.c.r[0] = act::PRESSED, f.c.r[7] = 1;
}
void guard_inner(guest_fixture &f) {
    pressed_4(f);
    // Makes room for the routine's local word below the pushed R14. It is not a saved register, so
    // the row's pre stays 1 and the setup has to lower R15 itself; without it the exit would free
    // a word that was never reserved and pop from the wrong place.
    f.c.r[15] -= 4;
}
// COMMANDS + 66 is the done flag of slot 16, by the layout of four bytes a slot with the flag
// third: 4 * 16 + 2 = 66. The changed word holds just bit 0x1000 to go with it.
void paid(guest_fixture &f) {
    actor(f);
    f.put16(CT_ACTOR + act::CHANGED, 0x1000);
    f.put8(CT_ACTOR + act::COMMANDS + 66, 1);
}
// Sets the five low bits, so no check is skipped for want of its flag. The reaction and button
// fields stay zero, which leaves the checks with nothing to start.
void all_checks(guest_fixture &f) {
    actor(f);
    f.put8(CT_ACTOR + act::CHECKS, 0x1F);
}
void all_checks_inside(guest_fixture &f) {
    all_checks(f);
    // Past the head the actor has moved from R4 to R14, and the row's two saved words are already
    // on the stack. T = 0 stands for the result of the test just before the entry.
    f.c.r[14] = CT_ACTOR, f.c.t = 0;
}
// Mode 26 with RERUN at 1 takes the step through both of its stages, a motion routine and then the
// control checks again. With RERUN left at zero the second stage would not be reached.
void rerun(guest_fixture &f) {
    actor(f);
    f.put8(CT_ACTOR + act::MOTION, 26);
    f.put8(CT_ACTOR + act::RERUN, 1);
}
// The reaction step's tail to the own setter (the first callee is the jump's target).
void own_reaction(guest_fixture &f) {
    actor(f);
    // The actor is taken from R14 here, whose old value is the one word on the stack. The row's
    // target, 0609C14A, is a routine of this module and has a row of its own further down.
    f.c.r[14] = CT_ACTOR;
}

// The control record lies clear of both fighters: the actor's 440 bytes end at 0x060C11B8, below
// the opponent at 0x060C1400. Setups for effect objects and children reuse the first address, so
// it holds whatever kind of record the entry works on.
constexpr uint32_t CT_REC = 0x060C3800u, CT_OPP = 0x060C1400u;
// The control record of an actor in state 1, the task in state 5 (only the pad words cleared).
void control(guest_fixture &f) {
    // Clears and fills the actor first, because that call also loads R4, which must end up with
    // the control record.
    actor(f);
    f.fill(CT_REC, CT_REC + 128, 0);
    // RUN and STATE in the actor are set apart from those in the control record, as the task looks
    // at both. A zeroed actor would not count as one in state 1.
    f.put16(CT_ACTOR + act::RUN, 4);
    f.put16(CT_ACTOR + act::STATE, 1);
    // The two links let the task reach the fighters from its record. The opponent's own memory is
    // not cleared here, in contrast to cpu_task, so this setup suits paths that do not depend on
    // its contents.
    f.put32(CT_REC + ctl::ACTOR, CT_ACTOR);
    f.put32(CT_REC + ctl::OPPONENT, CT_OPP);
    f.put16(CT_REC + ctl::STATE, 5);
    // This byte lies outside the records cleared above, so it needs its own store to have a known
    // value.
    f.put8(k0::STORY_EVENT, 0);
    // Replaces the actor's address that the first call left in R4; the task takes its record
    // there.
    f.c.r[4] = CT_REC;
}
void control_inside(guest_fixture &f) {
    control(f);
    // The entry is inside the pushes, with four words saved. R13 already holds the record and R11
    // the value 48, since the instructions that load them lie before this point and are skipped.
    f.c.r[13] = CT_REC, f.c.r[11] = 48;
}
// An effect object in a state that does nothing.
void effect_idle(guest_fixture &f) {
    // Clears 212 bytes for the object, less than a child's 320 or an actor's 440. No actor is set
    // up, so R4 is loaded here directly.
    f.fill(CT_REC, CT_REC + 212, 0);
    f.put16(CT_REC + obj::STATE, 4);
    f.c.r[4] = CT_REC;
}
// The end of kind B's screen test: R14 = an object at screen Y 100.
void effect_tail(guest_fixture &f) {
    effect_idle(f);
    f.put16(CT_REC + obj::SCREEN_Y, 100);
    // The entry is past the head, which had moved the object to R14; five saved words are on the
    // stack for the tail jump to unwind. R4 keeps the same object from effect_idle.
    f.c.r[14] = CT_REC;
}
// Mode 17's child set-up: R14 = the actor, R13 = the child, the routine's local below its frame.
void child_set_up(guest_fixture &f) {
    actor(f);
    // The child is cleared over its full 320 bytes, so that fields the set-up code adds to or
    // tests start at zero and not with what an earlier use of this address left.
    f.fill(CT_REC, CT_REC + 320, 0);
    // Reserves the local word under the seven saved registers that the row counts in pre. The exit
    // adds the word back before it pops, so leaving this out would shift the registers by one.
    f.c.r[15] -= 4;
    // R0 and R2 are values loaded before the entry: 136 and 1. The code at both addresses that use
    // this setup continues with them and does not reload them first, so they belong to the entry's
    // contract like the two record pointers.
    f.c.r[14] = CT_ACTOR, f.c.r[13] = CT_REC, f.c.r[10] = 0, f.c.r[0] = 136, f.c.r[2] = 1;
}
void beam_slide(guest_fixture &f) {
    actor(f);
    // R3 is -24.0 in 16.16 fixed point: 0xFFE80000 is -0x180000, and 0x18 is 24. R0 is the offset
    // of the field concerned and R14 the actor, so the last steps of the beam can run without the
    // code before them.
    f.c.r[14] = CT_ACTOR, f.c.r[0] = act::VDEPTH, f.c.r[3] = 0xFFE80000u;
}
// In the air, nothing pressed.
void flying(guest_fixture &f) {
    actor(f);
    // The floor is set to 128.0 in 16.16 while the position stays zero, so the actor is not at its
    // floor. With the floor left at zero the two would be equal and the routine could take the
    // actor for standing.
    f.put32(CT_ACTOR + act::FLOOR, 0x00800000);
}
void flying_inside(guest_fixture &f) {
    flying(f);
    // Past the head R4 no longer holds the actor but the value 1, and R14 has the actor instead.
    // R5 is -256.0 in 16.16, and T = 1 is the outcome of a test already made.
    f.c.r[14] = CT_ACTOR, f.c.t = 1, f.c.r[5] = 0xFF000000u, f.c.r[4] = 1, f.c.r[6] = 0, f.c.r[13] = 0;
}
void pair_second(guest_fixture &f) {
    actor(f);
    // The routine keeps a callee's address in R2 over this point, so it must be a real routine
    // that the row allows; a zero there would send the call to address 0. R4, R11 and R12 are
    // constants loaded before the entry.
    f.c.r[14] = CT_ACTOR, f.c.r[2] = k0::F_060094F4, f.c.r[4] = 320, f.c.r[11] = 0x1850, f.c.r[12] = 0;
}
// Inside the charge routine: frame 2 (the spawn and the lines only), its local below the frame.
void charge_inside(guest_fixture &f) {
    actor(f);
    // The frame number picks the path: at 2 the entries do just the spawn and the lines, so the
    // work of other frames, with its further calls, stays out of this run.
    f.put8(CT_ACTOR + act::FRAME, 2);
    f.c.r[15] -= 4;
    // R14 is the actor and R0 its X offset; the other values are constants that the routine loads
    // once and keeps over several steps. R15 was lowered by one word above, for a local that lies
    // outside the six saved registers.
    f.c.r[14] = CT_ACTOR, f.c.r[11] = 256, f.c.r[12] = 8, f.c.r[1] = 254, f.c.r[0] = 124, f.c.r[2] = 0;
    // The two request records are distinct and sit in different registers, R4 for the spawn and
    // R13 for the effect. Swapping them would make the code fill the wrong one.
    f.c.r[4] = game::SPAWN_REQUEST, f.c.r[13] = game::EFFECT_REQUEST;
}
void charge_child(guest_fixture &f) {
    // Builds on the general frame and then overrides it. This call has to stay first, as it sets
    // the frame to 2 and points R13 at the effect request, both of which are changed below.
    charge_inside(f);
    f.fill(CT_REC, CT_REC + 320, 0);
    // Frame 3 with its timer at 1 is the moment at which a child is set up. Frame 2, as left by
    // the call above, belongs to another path.
    f.put8(CT_ACTOR + act::FRAME, 3);
    f.put16(CT_ACTOR + act::FRAME_TIMER, 1);
    // R13 now means the new child and not the effect request, R1 points 156 bytes into the actor
    // and R3 holds the address of a routine that is called through the register.
    f.c.r[0] = 174, f.c.r[1] = CT_ACTOR + 156, f.c.r[3] = k0::F_0601B6A0, f.c.r[13] = CT_REC;
}
void air_chain(guest_fixture &f) {
    control(f);
    // SH-2 instructions are two bytes long. The row at 0609FD6C, two bytes past the head, still
    // has pre = 0, so the head's first instruction pushes nothing, and the chain entries depend on
    // R0 being loaded already. From there each step of two bytes adds one saved word, up to 7 at
    // 0609FD7A.
    f.c.r[0] = act::X;
}
void air_attack(guest_fixture &f) {
    control(f);
    // All eight registers are saved by now, so R8 to R14 are free to hold working values: the
    // actor, the opponent, two zeros, 48.0 in 16.16 and the mask 0x40. None of these can be found
    // again from R4, which still points at the control record.
    f.c.r[14] = CT_ACTOR, f.c.r[13] = CT_OPP, f.c.r[12] = 0, f.c.r[10] = 0, f.c.r[9] = 0x300000,
    f.c.r[8] = 0x40;
}
// Kind B's control task in state 5 (only the pad words cleared): R3 the state limit, R13 the record.
void control_b(guest_fixture &f) {
    control(f);
    // For entries from 0609F9B8 on. They come after the copy of R4 to R13, so the record must be
    // in both places; R3 is needed because its load lies at the very start of the routine.
    f.c.r[3] = 48, f.c.r[13] = CT_REC;
}
// The chain's first entries set R13 = R4 themselves.
void control_b_head(guest_fixture &f) {
    control(f);
    // Needed by 0609F9B0 to 0609F9B4, which have 0, 1 and 2 words pushed. 0609F9B8 has 3, though
    // it lies two instructions after 0609F9B4: one of these is a push, the other leaves the stack
    // alone and fits the copy to R13. Setting R13 here would hide a missing copy.
    f.c.r[3] = 48;
}
void control_b_inside(guest_fixture &f) {
    control_b(f);
    // The airborne state is written after control_b, which clears the actor again and would wipe
    // the floor value.
    f.put32(CT_ACTOR + act::FLOOR, 0x00800000);
    f.c.r[14] = CT_ACTOR, f.c.r[8] = 16, f.c.r[9] = 1, f.c.r[12] = 0, f.c.t = 1;
    // Two routine addresses are kept in registers that survive calls, so the body can call them
    // repeatedly without reloading. Both must be valid even on a path that uses just one of them.
    f.c.r[10] = game::F_0606C612, f.c.r[11] = game::F_0606C5F0;
}
// Nine words, as the row's pre says. The list runs in push order, so the last R14 is popped first
// and the first R14 last; the value with which the entry ends is the one from the task's frame.
constexpr sh2_saves SAVES_0609D8A0{14, 13, 12, 11, 10, 9, 8, SH2_PR, 14};  // the task's frame and an R14 word

// R14 is pushed before PR, so PR is on top. Setters that call need the second word, because a call
// overwrites PR; rows with pre = 2 enter when both are already pushed.
constexpr sh2_saves CT_SETTER{14, SH2_PR};
// The action-24 setter falls into its last stores (a row of the table) with its frame pushed.
void setter_24(guest_fixture &f) {
    // Names the table entry into which this setter runs on without a call. That entry shares the
    // setter's frame, so for it the two pushed words are a precondition, and it is checked by
    // itself as well with setter_inside.
    contract_live(0x0609DEA8);
    actor(f);
}
void setter_inside(guest_fixture &f) {
    actor(f);
    // The last stores write through R14 with R0 as an offset, so R0 has to name the first field
    // written. R4 is still the actor but is not what these stores go by.
    f.c.r[14] = CT_ACTOR, f.c.r[0] = act::MOTION;
}

// Kind B's check 1: a walk from standing, facing +X, toward +X.
void walk_b(guest_fixture &f) {
    // Clearing sets facing 0, for which held bit 0x80 means a walk ahead; with 0x40 the same
    // action would call for a turn. The action must be set too, since a zeroed one is not the
    // standing state, 16.
    actor(f);
    f.put8(CT_ACTOR + act::ACTION, 16);
    f.put16(CT_ACTOR + act::HELD, 0x80);
}
void walk_b_inside(guest_fixture &f) {
    walk_b(f);
    // Repeats the record's facts in registers: 0x80 held, facing 0, action 16. The record is
    // filled by the call above, so a path that goes back to memory finds the same situation.
    f.c.r[5] = 0x80, f.c.r[6] = 0, f.c.r[14] = 16;
}

// The computer-control task: record CT_CONTROL running for the actor (R5 = 48 from the task's head on,
// R14 = the record past its first push); its rules from their head (the actor and an opponent) and past
// the distances (R4 = dz, R10 = dy, R12 = dx, R13 = the opponent, R14 = the actor, two words below).
constexpr uint32_t CT_CONTROL = 0x060C4000u, CT_OPPONENT = 0x060C1800u;
// Differs from the setup called control in that the opponent is cleared too, for rules that
// compare the two fighters. Task and actor each have a RUN and a STATE field, with values of their
// own.
void cpu_task(guest_fixture &f) {
    actor(f);
    f.fill(CT_CONTROL, CT_CONTROL + 128, 0);
    // The opponent starts as all zeros, at the same position as the actor. Distances read from the
    // records are therefore zero, and none depends on leftover memory.
    f.fill(CT_OPPONENT, CT_OPPONENT + 440, 0);
    f.put16(CT_CONTROL + ctl::RUN, 1);
    // State 16 is below the limit of 48 that R5 carries, so the task is taken as running in an
    // ordinary state.
    f.put16(CT_CONTROL + ctl::STATE, 16);
    f.put32(CT_CONTROL + ctl::ACTOR, CT_ACTOR);
    f.put32(CT_CONTROL + ctl::OPPONENT, CT_OPPONENT);
    f.put16(CT_ACTOR + act::RUN, 4);
    f.put16(CT_ACTOR + act::STATE, 1);
    // R4 moves from the actor to the task's record. R5 is given because one entry, 06099D7C, lies
    // one instruction past the head and finds it loaded.
    f.c.r[4] = CT_CONTROL, f.c.r[5] = 48;
}
void cpu_task_chain(guest_fixture &f) {
    cpu_task(f);
    // 06099D7C has no word pushed and 06099D80, two instructions on, has one. The other
    // instruction copies the record to R14, so the entries from there on need it in place.
    f.c.r[14] = CT_CONTROL;
}
void cpu_rules(guest_fixture &f) {
    cpu_task(f);
    // Two local words below the eight saved registers. They are part of the frame the entry
    // expects but not of pre, which counts saved words.
    f.c.r[15] -= 8;
    // The distances are handed over directly: dx is 16.0 in 16.16 and the other two are zero. They
    // need not match the records, whose positions are both zero, because the entry comes after the
    // subtraction.
    f.c.r[4] = 0, f.c.r[10] = 0, f.c.r[12] = 0x100000, f.c.r[13] = CT_OPPONENT, f.c.r[14] = CT_ACTOR;
}

// The held-button attack: mode 28 held on step 1 (nothing happens); inside its frames (the local word
// below; R13 = the object request, R14 = the actor, the first point in R11 and R10, the rows' routine in
// R9 and record in R12; for the release modes R8 = the spawner, R9 = 255, R10 = 384, R11 = -192, R12 =
// the random routine, R2 = the fall, the counter 3: one pass).
void held_step_1(guest_fixture &f) {
    // Bit 0x04 is the button of this attack and must stay held; with no button the routine would
    // take the release path. Some rows of kind A use the same setup for their own staged motions.
    actor(f);
    f.put16(CT_ACTOR + act::HELD, 4);
    f.put8(CT_ACTOR + act::FRAME, 1);
}
void held_inside(guest_fixture &f) {
    actor(f);
    f.c.r[15] -= 4;
    // The local is written through the lowered R15. Before the line above, the same store would
    // hit the saved registers.
    f.put32(f.c.r[15], 1);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = game::SPAWN_REQUEST, f.c.r[11] = 0, f.c.r[10] = 0;
    // R9 and R12 belong together, a routine and the record it is given, kept in saved registers
    // over the loop. R0 and R3 hold the values with which the code at both entries goes on.
    f.c.r[9] = game::F_0606F9C2, f.c.r[12] = game::EFFECT_REQUEST, f.c.r[0] = 52, f.c.r[3] = 9;
}
void release_inside(guest_fixture &f) {
    // Takes over the frame and its local, then changes the registers that mean something else in
    // the release modes: R9 to R12 are overwritten below, while R13 and R14 stay.
    held_inside(f);
    f.put8(CT_ACTOR + act::FRAME, 1);
    // R11 is -192 as a 32-bit value: 0xFFFFFF40 plus 0xC0 is 0x100000000. It must be sign-extended
    // in full, since the code uses it in 32-bit arithmetic.
    f.c.r[8] = game::F_06077FFC, f.c.r[9] = 255, f.c.r[10] = 384, f.c.r[11] = 0xFFFFFF40u;
    f.c.r[12] = k0::F_06012336, f.c.r[2] = 0x1000, f.c.r[4] = game::SPAWN_REQUEST, f.c.r[3] = 22;
    // Replaces the 1 stored by held_inside. Starting low would run more passes, each with its own
    // random values and spawn.
    f.put32(f.c.r[15], 3);  // one pass left
}
void release_pushed_r14(guest_fixture &f) {
    actor(f);
    // One word is on the stack and the actor is already in R14, but the other registers are not
    // yet saved. Working values for them would be pushed as the caller's, so none are set.
    f.c.r[14] = CT_ACTOR, f.c.r[0] = act::ANIM_END;
}

// Kind A's input: a depth-plane change held (the check ends at once by its setter); the attack
// decision's frame for its last steps (two words below; R11 = the turn routine, R13 = an opponent, R14 =
// the actor).
void depth_change(guest_fixture &f) {
    actor(f);
    // The depth test comes first, so this one bit ends the check by a jump to 0606C25C before any
    // other rule is tried. No other bit is held that could start something else.
    f.put16(CT_ACTOR + act::HELD, 0x0800);
}
void decision_inside(guest_fixture &f) {
    actor(f);
    // Two local words on top of the eight saved registers, as in cpu_rules.
    f.c.r[15] -= 8;
    // The opponent is placed 0x200 bytes above the actor, past the record's 440 bytes (0x1B8), so
    // the two do not overlap. R11 holds the turn routine's address for a call through the
    // register.
    f.c.r[11] = game::F_0606EEFE, f.c.r[13] = CT_ACTOR + 0x200, f.c.r[14] = CT_ACTOR;
}

// The special-move modes inside their frames: R13 = the actor, R14 = a child record, R0 = 0,
// R2 = R3 = 0, R4 = the child, R5 = the child, T = 0 (the spawn test fails).
constexpr uint32_t CT_CHILD = 0x060C3000u;
// The roles are the reverse of child_set_up: here R13 is the actor and R14 the child. A setup
// taken from the wrong family would make the code write actor fields into a child record.
void special_inside(guest_fixture &f) {
    actor(f);
    // A child of 320 zero bytes, so fields that the modes leave alone have a known value.
    f.fill(CT_CHILD, CT_CHILD + 320, 0);
    f.c.r[13] = CT_ACTOR, f.c.r[14] = CT_CHILD, f.c.r[0] = 0, f.c.r[1] = 0, f.c.r[2] = 0;
    // R4 and R5 both hold the child, which covers entries that take it from either one. T = 0
    // makes the spawn test fail, so the entry that starts with that branch spawns nothing.
    f.c.r[3] = 0, f.c.r[4] = CT_CHILD, f.c.r[5] = CT_CHILD, f.c.t = 0;
}
void special_block(guest_fixture &f) {
    special_inside(f);
    // These entries lie between the loads of two routine addresses and their use. Left at zero, as
    // special_inside has them, R2 and R3 would lead the calls to address 0; R0 becomes the offset
    // 124, which is act::X.
    f.c.r[2] = game::F_0606CD5C, f.c.r[3] = game::F_0606F434, f.c.r[0] = 124;
}
void special_caller_r14(guest_fixture &f) {
    // No inner registers are given, since 0609B480 is one instruction before the head at 0609B482.
    // It pops the caller's R14, the one word on the stack, and then runs into the head, which
    // takes the actor from R4 in the usual way.
    actor(f);
}

// Kind A's mode 26 inside its frame: R14 = the actor, R13 = R4 = the object request, R11 = 0x140, R12 =
// 0, R0 = 187, R2 = 0.
void pattern_inside(guest_fixture &f) {
    actor(f);
    // The request is in both registers: R13 keeps it for the whole routine, and R4 has it as the
    // argument of the next call.
    f.c.r[14] = CT_ACTOR, f.c.r[13] = game::SPAWN_REQUEST, f.c.r[4] = game::SPAWN_REQUEST;
    // R0 is the offset of FACING for an indexed byte access relative to R14. The zeroed record
    // gives facing 0 there.
    f.c.r[11] = 0x140, f.c.r[12] = 0, f.c.r[0] = act::FACING, f.c.r[2] = 0;
}

// Kind A's mode 28 inside its frame (q below): R14 = the actor, R13 = the object request, R4 = the
// camera (count 0), R5 = 16.0, R6 = 0, R9 = the absolute value routine, R10 = the random routine, R0 =
// 124, R2 = -1, R3 = 0x100.
void beam_inside(guest_fixture &f) {
    actor(f);
    // The ninth saved word is followed by one local, which starts at zero. Lowering R15 has to
    // come before the store.
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0);
    // The camera is a global record that clearing the actor does not touch, so its count needs a
    // store of its own. The entries find the camera in R4.
    f.put8(game::CAMERA + cam::COUNT, 0);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = game::SPAWN_REQUEST, f.c.r[4] = game::CAMERA, f.c.r[5] = 0x100000;
    // R9 and R10 hold routine addresses, so they cannot be left at zero as R6 can. One setup
    // serves four entries of the mode, so it gives the registers that any one of them needs.
    f.c.r[6] = 0, f.c.r[9] = k0::F_0601BBBC, f.c.r[10] = k0::F_06012336, f.c.r[0] = act::X;
    // R2 = -1 and R3 = 0x100 are temporaries of the code just before the entry, while R8, R11 and
    // R12 are constants kept over the routine.
    f.c.r[2] = 0xFFFFFFFFu, f.c.r[3] = 0x100, f.c.r[8] = 0, f.c.r[11] = 0x1840, f.c.r[12] = 0;
}

// The character's control task past its saves (R14 = the record, R13 = the actor, R12 = 0, R0 = 17: a
// state that does nothing, R2 = 0x4FF, T = 0).
void char_task_inside(guest_fixture &f) {
    cpu_task(f);
    // R0 carries the state as 17, although cpu_task stored 16 in the record: the entries work with
    // the value already loaded. R13 and R14 hold actor and record, the four saved words are
    // pushed, and T = 0 is the result of the last comparison.
    f.c.r[14] = CT_CONTROL, f.c.r[13] = CT_ACTOR, f.c.r[12] = 0, f.c.r[0] = 17, f.c.r[2] = 0x4FF, f.c.t = 0;
}

// Kind A's mode 17 inside its frame (a word below): R14 = the actor, R13 = R4 = the object request (or a
// child record), R10 = 0, R11 = the absolute value routine, R12 = the random routine, R0 = 174, R3 = 12.
void spray_inside(guest_fixture &f) {
    special_inside(f);
    // Special_inside opens no local, so the word is reserved here, under the seven saved
    // registers, and then cleared.
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0);
    f.c.r[13] = CT_CHILD, f.c.r[4] = game::SPAWN_REQUEST, f.c.r[10] = 0, f.c.r[11] = k0::F_0601BBBC;
    // R12 is the address of a routine called through the register. 174 and 12 are values loaded
    // before the entry.
    f.c.r[12] = k0::F_06012336, f.c.r[0] = 174, f.c.r[3] = 12;
}

// The character's bursts: the actor with a parameter block (W = 48.0, H = 96.0); mode 16's first burst
// with its frame pushed (three words below; R8 = -1.0, R10 = the random routine, R11 = the absolute value
// routine, R12 = 0, R13 = the actor, R14 = the request).
void burst_actor(guest_fixture &f) {
    actor(f);
    // The parameter block begins 0x300 bytes past the actor's start, beyond its 440 bytes and
    // below the opponent's address, so neither clear touches the other.
    f.fill(CT_ACTOR + 0x300, CT_ACTOR + 0x340, 0);
    // The link must follow the clearing of the actor, which would zero it. With PARAMS at zero the
    // size reads would go to addresses 24 and 28 of guest memory.
    f.put32(CT_ACTOR + act::PARAMS, CT_ACTOR + 0x300);
    // The sizes are in 16.16: 0x300000 is 48.0 and the 0x600000 after it is 96.0. They are
    // non-zero so that offsets scaled by them do not all collapse to the actor's own position.
    f.put32(CT_ACTOR + 0x300 + 24, 0x300000);
    f.put32(CT_ACTOR + 0x300 + 28, 0x600000);
}
void burst_inside(guest_fixture &f) {
    burst_actor(f);
    // Three local words below the eight saved ones; all three are cleared, as the burst reads them
    // before this run has stored anything.
    f.c.r[15] -= 12;
    f.fill(f.c.r[15], f.c.r[15] + 12, 0);
    // R8 is -1.0 in 16.16. The routine keeps it, the constant in R9 and two routine addresses in
    // saved registers for use in each turn of its loop.
    f.c.r[8] = 0xFFFF0000u, f.c.r[9] = 0x1880, f.c.r[10] = k0::F_06012336, f.c.r[11] = k0::F_0601BBBC;
    // R13 is the actor and R14 the request, the opposite of held_inside and pattern_inside.
    f.c.r[12] = 0, f.c.r[13] = CT_ACTOR, f.c.r[14] = game::SPAWN_REQUEST;
    f.put8(CT_ACTOR + act::FRAME, 3);
}

#include "contract_setup_actor.inc"

// In a row, saves lists the frame's registers in push order and pre says how many of them are
// already on the stack: pre = 2 with R14 and PR means an entry behind both pushes. C_CHAIN rows
// enter among the pushes, C_MID rows behind them, and C_TAIL rows end in a jump to tail_to with
// the caller's return address kept. Rows without a shape enter at a head. A new inner entry needs
// pre and setup changed together, since locals are reserved by the setup and not counted in pre.
const std::vector<sh2_contract> st251_rows = {
// clang-format off
#include "contract_rows_actor.inc"
    // clang-format on
    // Kind A's checks and frame routines.
    {.addr = 0x0609D24C,
     .shape = C_TAIL,
     .saves = CT_R14,
     .pre = 1,
     .tail_to = game::F_0606ADC4,
     .setup = guard_choice,
     .allow = {game::F_0606ADC4}},
    {.addr = 0x0609D2FA,
     .shape = C_TAIL,
     .saves = CT_R14,
     .pre = 1,
     .tail_to = game::F_0606AB1C,
     .setup = walk_tail,
     .allow = {game::F_0606AB1C}},
    {.addr = 0x0609D38A, .saves = st251::SAVES_0609D38A, .setup = pressed_4, .allow = {game::F_0606E0E0}},
    {.addr = 0x0609D4A6, .saves = st251::SAVES_0609D4A6, .setup = pressed_4, .allow = {}},
    {.addr = 0x0609D4C8,
     .shape = C_MID,
     .saves = st251::SAVES_0609D4A6,
     .pre = 1,
     .setup = guard_inner,
     .allow = {}},
    {.addr = 0x0609D552, .saves = st251::SAVES_0609D552, .setup = paid, .allow = {}},
    {.addr = 0x0609D5AC, .saves = st251::SAVES_0609D5AC, .setup = all_checks, .allow = {}},
    {.addr = 0x0609D5C0,
     .shape = C_MID,
     .saves = st251::SAVES_0609D5AC,
     .pre = 2,
     .setup = all_checks_inside,
     .allow = {}},
    {.addr = 0x0609D624, .saves = st251::SAVES_0609D5AC, .setup = rerun, .allow = {}},
    {.addr = 0x0609D686,
     .shape = C_TAIL,
     .saves = st251::SAVES_0609D5AC,
     .tail_to = game::F_06069540,
     .setup = actor,
     .allow = {game::F_0606B144, game::F_06069540}},
    {.addr = 0x0609D6D2,
     .shape = C_TAIL,
     .saves = CT_R14,
     .pre = 1,
     .tail_to = st251::F_0609C14A,
     .setup = own_reaction,
     .allow = {}},
    // Kind A's computer control and effect object.
    {.addr = 0x0609D70C, .saves = st251::SAVES_0609D70C, .setup = control},
    {.addr = 0x0609D718, .shape = C_CHAIN, .saves = st251::SAVES_0609D70C, .pre = 4, .setup = control_inside},
    {.addr = 0x0609D8A0, .shape = C_MID, .saves = SAVES_0609D8A0, .pre = 9},
    {.addr = 0x0609D8DC,
     .saves = st251::SAVES_0609D8DC,
     .setup = control,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609DB78, .saves = st251::SAVES_0609DB78, .setup = effect_idle},
    {.addr = 0x0609DD58,
     .saves = st251::SAVES_0609DD58,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C}},
    // Kind B's action setters.
    {.addr = 0x0609DE56, .saves = CT_SETTER, .setup = actor, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609DE88,
     .saves = CT_SETTER,
     .setup = setter_24,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609DEA8, .shape = C_MID, .saves = CT_SETTER, .pre = 2, .setup = setter_inside},
    {.addr = 0x0609DEBA, .saves = CT_SETTER, .setup = actor, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609DEE6, .saves = CT_SETTER, .setup = actor, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609DF12, .saves = CT_SETTER, .setup = actor, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609DF34, .saves = CT_SETTER, .setup = actor, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609DFB4, .saves = CT_SETTER, .setup = actor, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609DFD6, .shape = C_MID, .saves = CT_SETTER, .pre = 2, .setup = setter_inside},
    {.addr = 0x0609E004, .saves = CT_SETTER, .setup = actor, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609E054, .saves = CT_SETTER, .setup = actor, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609E0A4, .saves = CT_SETTER, .setup = actor, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609E100,
     .saves = CT_SETTER,
     .setup = actor,
     .allow = {game::F_0606D428, game::F_0606C5F0, game::F_0606C612}},
    // Kind B's per-frame routines.
    // Its last call, a tail jump, returns to the caller like a return.
    {.addr = 0x0609F5AC, .saves = CT_SETTER, .setup = actor, .allow = {game::F_0606CE6E, game::F_0606925C}},
    {.addr = 0x0609F5CE,
     .shape = C_TAIL,
     .saves = CT_R14,
     .tail_to = game::F_0606AB1C,
     .setup = walk_b,
     .allow = {game::F_0606AB1C}},
    {.addr = 0x0609F65A,
     .shape = C_TAIL,
     .saves = CT_R14,
     .pre = 1,
     .tail_to = game::F_0606AB1C,
     .setup = walk_b_inside,
     .allow = {game::F_0606AB1C}},
    {.addr = 0x0609F6DC, .saves = st251::SAVES_0609F6DC, .setup = pressed_4, .allow = {game::F_0606AF3E}},
    {.addr = 0x0609F83C, .saves = CT_SETTER, .setup = actor},
    {.addr = 0x0609F8B0, .saves = CT_SETTER, .setup = actor, .allow = {game::F_0606943C}},
    {.addr = 0x0609F93A,
     .shape = C_TAIL,
     .saves = CT_SETTER,
     .tail_to = game::F_06069540,
     .setup = actor,
     .allow = {game::F_06069540}},
    // Kind B's effect object.
    {.addr = 0x0609FF80, .saves = st251::SAVES_0609DB78, .setup = effect_idle},
    {.addr = 0x060A0104,
     .shape = C_TAIL,
     .saves = st251::SAVES_0609DB78,
     .pre = 5,
     .tail_to = k0::F_0600F0A8,
     .setup = effect_tail,
     .allow = {k0::F_0600F0A8}},
    {.addr = 0x060A0180,
     .saves = st251::SAVES_0609DD58,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C}},
    // Kind B's motion modes 17 and 28.
    {.addr = 0x0609E13C,
     .saves = st251::SAVES_0609E13C,
     .setup = actor,
     .allow = {k0::F_06012336, k0::F_0601BBBC, k0::F_0601B86C, game::F_0606F9C2, k0::F_060082B4,
               game::F_060780CA}},
    {.addr = 0x0609E36E,
     .shape = C_MID,
     .saves = st251::SAVES_0609E13C,
     .pre = 7,
     .setup = child_set_up,
     .allow = {game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x0609E3AE,
     .shape = C_MID,
     .saves = st251::SAVES_0609E13C,
     .pre = 7,
     .setup = child_set_up,
     .allow = {game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x0609E440, .saves = st251::SAVES_0609E440, .setup = actor},
    // Kind B's beam.
    {.addr = 0x0609E8F0,
     .saves = st251::SAVES_0609E8F0,
     .setup = actor,
     .allow = {k0::F_0601B7A4, game::F_06063B00}},
    {.addr = 0x0609EBF0, .shape = C_MID, .saves = st251::SAVES_0609E8F0, .pre = 5, .setup = beam_slide},
    // Kind B's free flight.
    {.addr = 0x0609E64C, .saves = st251::SAVES_0609E64C, .setup = flying},
    {.addr = 0x0609E818, .shape = C_MID, .saves = st251::SAVES_0609E64C, .pre = 4, .setup = flying_inside},
    // Kind B's motion modes 34 and 35.
    {.addr = 0x0609EC02, .saves = st251::SAVES_0609EC02, .setup = actor},
    {.addr = 0x0609ED70, .saves = st251::SAVES_0609ED70, .setup = actor},
    {.addr = 0x0609EFBA,
     .shape = C_MID,
     .saves = st251::SAVES_0609ED70,
     .pre = 6,
     .setup = pair_second,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
    // Kind B's charge and release.
    {.addr = 0x0609F070, .saves = st251::SAVES_0609F070, .setup = actor, .allow = {k0::F_0601B6A0}},
    {.addr = 0x0609F224,
     .shape = C_MID,
     .saves = st251::SAVES_0609F070,
     .pre = 6,
     .setup = charge_inside,
     .allow = {game::F_060780CA, game::F_0606F9C2}},
    {.addr = 0x0609F282,
     .shape = C_MID,
     .saves = st251::SAVES_0609F070,
     .pre = 6,
     .setup = charge_inside,
     .allow = {game::F_0606F9C2}},
    {.addr = 0x0609F328,
     .shape = C_MID,
     .saves = st251::SAVES_0609F070,
     .pre = 6,
     .setup = charge_inside,
     .allow = {k0::F_0601B6A0, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04,
               game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
    {.addr = 0x0609F392,
     .shape = C_MID,
     .saves = st251::SAVES_0609F070,
     .pre = 6,
     .setup = charge_child,
     .allow = {k0::F_0601B6A0, game::F_0606F434}},
    // Kind B's computer attack choice.
    {.addr = 0x0609FBEE,
     .saves = st251::SAVES_0609FBEE,
     .setup = control,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609FD6A,
     .saves = st251::SAVES_0609FD6A,
     .setup = control,
     .allow = {k0::F_0601BBBC, game::F_0606EF58, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609FD6C,
     .shape = C_CHAIN,
     .saves = st251::SAVES_0609FD6A,
     .pre = 0,
     .setup = air_chain,
     .allow = {k0::F_0601BBBC, game::F_0606EF58, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609FD6E,
     .shape = C_CHAIN,
     .saves = st251::SAVES_0609FD6A,
     .pre = 1,
     .setup = air_chain,
     .allow = {k0::F_0601BBBC, game::F_0606EF58, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609FD70,
     .shape = C_CHAIN,
     .saves = st251::SAVES_0609FD6A,
     .pre = 2,
     .setup = air_chain,
     .allow = {k0::F_0601BBBC, game::F_0606EF58, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609FD72,
     .shape = C_CHAIN,
     .saves = st251::SAVES_0609FD6A,
     .pre = 3,
     .setup = air_chain,
     .allow = {k0::F_0601BBBC, game::F_0606EF58, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609FD74,
     .shape = C_CHAIN,
     .saves = st251::SAVES_0609FD6A,
     .pre = 4,
     .setup = air_chain,
     .allow = {k0::F_0601BBBC, game::F_0606EF58, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609FD76,
     .shape = C_CHAIN,
     .saves = st251::SAVES_0609FD6A,
     .pre = 5,
     .setup = air_chain,
     .allow = {k0::F_0601BBBC, game::F_0606EF58, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609FD78,
     .shape = C_CHAIN,
     .saves = st251::SAVES_0609FD6A,
     .pre = 6,
     .setup = air_chain,
     .allow = {k0::F_0601BBBC, game::F_0606EF58, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609FD7A,
     .shape = C_CHAIN,
     .saves = st251::SAVES_0609FD6A,
     .pre = 7,
     .setup = air_chain,
     .allow = {k0::F_0601BBBC, game::F_0606EF58, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609FE90,
     .shape = C_MID,
     .saves = st251::SAVES_0609FD6A,
     .pre = 8,
     .setup = air_attack,
     .allow = {k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609FF02, .shape = C_MID, .saves = st251::SAVES_0609FD6A, .pre = 8, .setup = air_attack},
    // Kind B's computer-control task.
    {.addr = 0x0609F9AE, .saves = st251::SAVES_0609F9AE, .setup = control},
    {.addr = 0x0609F9B0, .shape = C_CHAIN, .saves = st251::SAVES_0609F9AE, .pre = 0, .setup = control_b_head},
    {.addr = 0x0609F9B2, .shape = C_CHAIN, .saves = st251::SAVES_0609F9AE, .pre = 1, .setup = control_b_head},
    {.addr = 0x0609F9B4, .shape = C_CHAIN, .saves = st251::SAVES_0609F9AE, .pre = 2, .setup = control_b_head},
    {.addr = 0x0609F9B8, .shape = C_CHAIN, .saves = st251::SAVES_0609F9AE, .pre = 3, .setup = control_b},
    {.addr = 0x0609F9BA, .shape = C_CHAIN, .saves = st251::SAVES_0609F9AE, .pre = 4, .setup = control_b},
    {.addr = 0x0609F9BC, .shape = C_CHAIN, .saves = st251::SAVES_0609F9AE, .pre = 5, .setup = control_b},
    {.addr = 0x0609F9BE, .shape = C_CHAIN, .saves = st251::SAVES_0609F9AE, .pre = 6, .setup = control_b},
    {.addr = 0x0609F9C0, .shape = C_CHAIN, .saves = st251::SAVES_0609F9AE, .pre = 7, .setup = control_b},
    {.addr = 0x0609FAB8,
     .shape = C_MID,
     .saves = st251::SAVES_0609F9AE,
     .pre = 8,
     .setup = control_b_inside,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609FAF8,
     .shape = C_MID,
     .saves = st251::SAVES_0609F9AE,
     .pre = 8,
     .setup = control_b_inside,
     .allow = {game::F_0606EA28, game::F_0606CBF8}},
    {.addr = 0x0609FB2A,
     .shape = C_MID,
     .saves = st251::SAVES_0609F9AE,
     .pre = 8,
     .setup = control_b_inside,
     .allow = {game::F_0606EA28}},
    // clang-format off
    // The computer-control task and its rules.
    {.addr = 0x06099D7A, .saves = st251::SAVES_06099D7C, .setup = cpu_task, .allow = {game::F_0606C5F0, game::F_0606C612, game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, k0::F_060093FA}},
    {.addr = 0x06099D7C, .saves = st251::SAVES_06099D7C, .setup = cpu_task, .allow = {game::F_0606C5F0, game::F_0606C612, game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, k0::F_060093FA}},
    {.addr = 0x06099D80, .shape = C_CHAIN, .saves = st251::SAVES_06099D7C, .pre = 1, .setup = cpu_task_chain, .allow = {game::F_0606C5F0, game::F_0606C612, game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, k0::F_060093FA}},
    {.addr = 0x06099D82, .shape = C_CHAIN, .saves = st251::SAVES_06099D7C, .pre = 2, .setup = cpu_task_chain, .allow = {game::F_0606C5F0, game::F_0606C612, game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28, k0::F_060093FA}},
    {.addr = 0x06099E7C, .saves = st251::SAVES_06099E7C, .setup = cpu_task, .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x06099EC8, .shape = C_MID, .saves = st251::SAVES_06099E7C, .pre = 8, .setup = cpu_rules, .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    // The held-button attack.
    {.addr = 0x0609AA72, .saves = st251::SAVES_0609AA72, .setup = held_step_1, .allow = {game::F_060780CA, k0::F_0601B6A0, k0::F_06012336, k0::F_0601BBBC, k0::F_06009764, k0::F_06009772, game::F_0606F9C2}},
    {.addr = 0x0609AC00, .shape = C_MID, .saves = st251::SAVES_0609AA72, .pre = 8, .setup = held_inside, .allow = {game::F_060780CA, k0::F_0601B6A0, k0::F_06012336, k0::F_0601BBBC, k0::F_06009764, k0::F_06009772, game::F_0606F9C2}},
    {.addr = 0x0609AC66, .shape = C_MID, .saves = st251::SAVES_0609AA72, .pre = 8, .setup = held_inside, .allow = {game::F_060780CA, k0::F_0601B6A0, k0::F_06012336, k0::F_0601BBBC, k0::F_06009764, k0::F_06009772, game::F_0606F9C2}},
    {.addr = 0x0609AD06, .saves = st251::SAVES_0609AD06, .setup = actor, .allow = {game::F_0606AA00, game::F_06077FFC, k0::F_06012336, k0::F_0601B86C, k0::F_060082B4, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
    {.addr = 0x0609AD0C, .shape = C_CHAIN, .saves = st251::SAVES_0609AD06, .pre = 1, .setup = release_pushed_r14, .allow = {game::F_0606AA00, game::F_06077FFC, k0::F_06012336, k0::F_0601B86C, k0::F_060082B4, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
    {.addr = 0x0609AD60, .shape = C_MID, .saves = st251::SAVES_0609AD06, .pre = 9, .setup = release_inside, .allow = {game::F_0606AA00, game::F_06077FFC, k0::F_06012336, k0::F_0601B86C, k0::F_060082B4, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
    {.addr = 0x0609AFD8, .shape = C_MID, .saves = CT_R14, .pre = 1, .setup = actor},
    {.addr = 0x0609AFDC, .saves = st251::SAVES_0609AD06, .setup = actor, .allow = {game::F_0606AA00, game::F_06077FFC, k0::F_06012336, k0::F_0601B86C, k0::F_060082B4, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
    {.addr = 0x0609B0E4, .shape = C_MID, .saves = st251::SAVES_0609AD06, .pre = 9, .setup = release_inside, .allow = {game::F_0606AA00, game::F_06077FFC, k0::F_06012336, k0::F_0601B86C, k0::F_060082B4, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
    {.addr = 0x0609B138, .shape = C_MID, .saves = st251::SAVES_0609AD06, .pre = 9, .setup = release_inside, .allow = {game::F_0606AA00, game::F_06077FFC, k0::F_06012336, k0::F_0601B86C, k0::F_060082B4, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
    // Kind A's input step, its flag-0x01 check, its starters; the decision's last steps.
    {.addr = 0x0609BFF4, .shape = C_MID, .saves = st251::SAVES_0609BE32, .pre = 8, .setup = decision_inside, .allow = {game::F_0606EEFE}},
    {.addr = 0x0609C058, .shape = C_MID, .saves = st251::SAVES_0609BE32, .pre = 8, .setup = decision_inside, .allow = {game::F_0606EEFE}},
    {.addr = 0x0609C14A, .saves = st251::SAVES_0609C14A, .setup = actor, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C17E, .saves = st251::SAVES_0609C14A, .setup = actor, .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609C1B0, .saves = st251::SAVES_0609C14A, .setup = actor, .allow = {game::F_0606C5F0}},
    {.addr = 0x0609C1D2, .saves = st251::SAVES_0609C14A, .setup = actor, .allow = {game::F_0606D428, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609D1CC, .saves = st251::SAVES_0609C14A, .setup = actor, .allow = {game::F_0606CE6E, game::F_0606925C}},
    {.addr = 0x0609D1E8, .shape = C_TAIL, .saves = CT_R14, .pre = 1, .tail_to = game::F_0606925C, .setup = actor, .allow = {game::F_0606925C}},
    {.addr = 0x0609D1EE, .shape = C_TAIL, .saves = CT_R14, .tail_to = game::F_0606C25C, .setup = depth_change, .allow = {game::F_0606C25C}},
    // The special-move modes.
    {.addr = 0x0609B2FC, .saves = st251::SAVES_0609B2FC, .setup = actor, .allow = {game::F_0606AA36, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_0601B6A0}},
    {.addr = 0x0609B480, .shape = C_MID, .saves = CT_R14, .pre = 1, .setup = special_caller_r14, .allow = {game::F_0606AA00, k0::F_0601B7A4, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_06012336, k0::F_0601B86C, game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x0609B482, .saves = st251::SAVES_0609B482, .setup = actor, .allow = {game::F_0606AA00, k0::F_0601B7A4, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_06012336, k0::F_0601B86C, game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x0609B4F2, .shape = C_MID, .saves = st251::SAVES_0609B482, .pre = 5, .setup = special_inside, .allow = {game::F_0606AA00, k0::F_0601B7A4, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_06012336, k0::F_0601B86C, game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x0609B526, .shape = C_MID, .saves = st251::SAVES_0609B482, .pre = 5, .setup = special_inside, .allow = {game::F_0606AA00, k0::F_0601B7A4, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_06012336, k0::F_0601B86C, game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x0609B552, .shape = C_MID, .saves = st251::SAVES_0609B482, .pre = 5, .setup = special_block, .allow = {game::F_0606AA00, k0::F_0601B7A4, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_06012336, k0::F_0601B86C, game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x0609B5C0, .shape = C_MID, .saves = st251::SAVES_0609B482, .pre = 5, .setup = special_block, .allow = {game::F_0606AA00, k0::F_0601B7A4, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_06012336, k0::F_0601B86C, game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x0609B604, .shape = C_MID, .saves = st251::SAVES_0609B482, .pre = 5, .setup = special_block, .allow = {game::F_0606AA00, k0::F_0601B7A4, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_06012336, k0::F_0601B86C, game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x0609B63A, .shape = C_TAIL, .saves = st251::SAVES_0609B482, .pre = 5, .tail_to = game::F_06077FFC, .setup = special_inside, .allow = {game::F_06077FFC}},
    {.addr = 0x0609B6CC, .saves = st251::SAVES_0609B6CC, .setup = actor, .allow = {game::F_0606AA00, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_060082B4}},
    {.addr = 0x0609B704, .shape = C_MID, .saves = st251::SAVES_0609B6CC, .pre = 3, .setup = special_inside, .allow = {game::F_0606AA00, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_060082B4}},
    {.addr = 0x0609B744, .shape = C_MID, .saves = st251::SAVES_0609B6CC, .pre = 3, .setup = special_inside, .allow = {game::F_0606AA00, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_060082B4}},
    {.addr = 0x0609B782, .shape = C_TAIL, .saves = st251::SAVES_0609B6CC, .pre = 3, .tail_to = k0::F_060082B4, .setup = special_block, .allow = {game::F_0606AA00, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_060082B4}},
    {.addr = 0x0609B7B2, .shape = C_TAIL, .saves = st251::SAVES_0609B6CC, .pre = 3, .tail_to = k0::F_060082B4, .setup = special_inside, .allow = {game::F_0606AA00, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_060082B4}},
    {.addr = 0x0609B7E2, .shape = C_TAIL, .saves = st251::SAVES_0609B6CC, .pre = 3, .tail_to = k0::F_060082B4, .setup = special_block, .allow = {game::F_0606AA00, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_060082B4}},
    {.addr = 0x0609B80E, .shape = C_TAIL, .saves = st251::SAVES_0609B6CC, .pre = 3, .tail_to = k0::F_060082B4, .setup = special_block, .allow = {game::F_0606AA00, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_060082B4}},
    // Kind A's staged spawning motions.
    {.addr = 0x0609C530, .saves = st251::SAVES_0609C530, .setup = actor, .allow = {game::F_0606AA00, game::F_0606ACC0}},
    {.addr = 0x0609C624, .shape = C_MID, .saves = st251::SAVES_0609C530, .pre = 6, .setup = pattern_inside, .allow = {game::F_0606AA00, game::F_0606ACC0}},
    {.addr = 0x0609C9FE, .shape = C_MID, .saves = st251::SAVES_0609C530, .pre = 6, .setup = pattern_inside, .allow = {game::F_0606AA00, game::F_0606ACC0}},
    {.addr = 0x0609CABE, .saves = st251::SAVES_0609CABE, .setup = held_step_1, .allow = {game::F_0606AA00, game::F_0606ACC0}},
    // Kind A's mode 28.
    {.addr = 0x0609CBC8, .saves = st251::SAVES_0609CBC8, .setup = actor, .allow = {game::F_0606AA00, k0::F_0601B6A0, k0::F_0601B7A4, k0::F_0601B86C, k0::F_0601BBBC, k0::F_06012336, k0::F_060082B4, game::F_0606D428, game::F_06077FFC, game::F_060780CA, game::F_0606F9C2, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
    {.addr = 0x0609CCB0, .shape = C_MID, .saves = st251::SAVES_0609CBC8, .pre = 9, .setup = beam_inside, .allow = {game::F_0606AA00, k0::F_0601B6A0, k0::F_0601B7A4, k0::F_0601B86C, k0::F_0601BBBC, k0::F_06012336, k0::F_060082B4, game::F_0606D428, game::F_06077FFC, game::F_060780CA, game::F_0606F9C2, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
    {.addr = 0x0609CDD6, .shape = C_MID, .saves = st251::SAVES_0609CBC8, .pre = 9, .setup = beam_inside, .allow = {game::F_0606AA00, k0::F_0601B6A0, k0::F_0601B7A4, k0::F_0601B86C, k0::F_0601BBBC, k0::F_06012336, k0::F_060082B4, game::F_0606D428, game::F_06077FFC, game::F_060780CA, game::F_0606F9C2, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
    {.addr = 0x0609CE74, .shape = C_MID, .saves = st251::SAVES_0609CBC8, .pre = 9, .setup = beam_inside, .allow = {game::F_0606AA00, k0::F_0601B6A0, k0::F_0601B7A4, k0::F_0601B86C, k0::F_0601BBBC, k0::F_06012336, k0::F_060082B4, game::F_0606D428, game::F_06077FFC, game::F_060780CA, game::F_0606F9C2, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
    {.addr = 0x0609D088, .shape = C_MID, .saves = st251::SAVES_0609CBC8, .pre = 9, .setup = beam_inside, .allow = {game::F_0606AA00, k0::F_0601B6A0, k0::F_0601B7A4, k0::F_0601B86C, k0::F_0601BBBC, k0::F_06012336, k0::F_060082B4, game::F_0606D428, game::F_06077FFC, game::F_060780CA, game::F_0606F9C2, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
    // The character's computer control.
    {.addr = 0x0609BD32, .saves = st251::SAVES_0609BD32, .setup = cpu_task, .allow = {game::F_0606C5F0, game::F_0606ECF2, k0::F_06012336, game::F_0606C8B4, game::F_0606EA28, k0::F_060093FA}},
    {.addr = 0x0609BD7C, .shape = C_MID, .saves = st251::SAVES_0609BD32, .pre = 4, .setup = char_task_inside, .allow = {game::F_0606C5F0, game::F_0606ECF2, k0::F_06012336, game::F_0606C8B4, game::F_0606EA28, k0::F_060093FA}},
    {.addr = 0x0609BDB4, .shape = C_MID, .saves = st251::SAVES_0609BD32, .pre = 4, .setup = char_task_inside, .allow = {game::F_0606C5F0, game::F_0606ECF2, k0::F_06012336, game::F_0606C8B4, game::F_0606EA28, k0::F_060093FA}},
    {.addr = 0x0609BDEA, .shape = C_MID, .saves = st251::SAVES_0609BD32, .pre = 4, .setup = char_task_inside, .allow = {game::F_0606C5F0, game::F_0606ECF2, k0::F_06012336, game::F_0606C8B4, game::F_0606EA28, k0::F_060093FA}},
    {.addr = 0x0609BE32, .saves = st251::SAVES_0609BE32, .setup = cpu_task, .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    // Kind A's mode 17.
    {.addr = 0x0609C214, .saves = st251::SAVES_0609C214, .setup = held_step_1, .allow = {k0::F_06012336, k0::F_0601BBBC, k0::F_0601B86C, game::F_0606F9C2, k0::F_060082B4, game::F_060780CA, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
    {.addr = 0x0609C3CC, .shape = C_MID, .saves = st251::SAVES_0609C214, .pre = 7, .setup = spray_inside, .allow = {k0::F_06012336, k0::F_0601BBBC, k0::F_0601B86C, game::F_0606F9C2, k0::F_060082B4, game::F_060780CA, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
    {.addr = 0x0609C430, .shape = C_MID, .saves = st251::SAVES_0609C214, .pre = 7, .setup = spray_inside, .allow = {k0::F_06012336, k0::F_0601BBBC, k0::F_0601B86C, game::F_0606F9C2, k0::F_060082B4, game::F_060780CA, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
    // The character's bursts.
    {.addr = 0x0609A48C, .saves = st251::SAVES_0609A48C, .setup = burst_actor, .allow = {game::F_0606AA00, game::F_0606C528, k0::F_06012336, k0::F_0601B86C, k0::F_0601BBE0, k0::F_0601BBBC, game::F_06077FFC, k0::F_060082B4}},
    {.addr = 0x0609A622, .saves = st251::SAVES_0609A48C, .setup = burst_actor, .allow = {game::F_0606AA00, game::F_0606C528, k0::F_06012336, k0::F_0601B86C, k0::F_0601BBE0, k0::F_0601BBBC, game::F_06077FFC, k0::F_060082B4}},
    {.addr = 0x0609A7E4, .saves = st251::SAVES_0609A48C, .setup = burst_actor, .allow = {game::F_0606AA00, game::F_0606C528, k0::F_06012336, k0::F_0601B86C, k0::F_0601BBE0, k0::F_0601BBBC, game::F_06077FFC, k0::F_060082B4}},
    {.addr = 0x0609A860, .shape = C_MID, .saves = st251::SAVES_0609A48C, .pre = 8, .setup = burst_inside, .allow = {game::F_0606AA00, game::F_0606C528, k0::F_06012336, k0::F_0601B86C, k0::F_0601BBE0, k0::F_0601BBBC, game::F_06077FFC, k0::F_060082B4}},
    // clang-format on
};

TEST(St251Contract, EveryTableEntry) {
    // The length of the function table is passed beside the number of rows, so a table entry
    // without a row can be noticed and not just a row that fails. Rows from the two included files
    // count too.
    contract_check(&st251_module, st251_rows.data(), st251_rows.size(), st251_func_count);
}

TEST(St251Contract, Bindings) {
    // The result is a collection of faults, and an empty one means that the module's bindings
    // passed. No guest code has to run for this.
    EXPECT_TRUE(binding_faults({st251_bindings}).empty());
}

}  // namespace
