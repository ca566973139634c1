// ST111.BIN's descriptor and the register contract of every entry of its function table, and its
// bindings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st111/module.h"
#include "guest/st111/st111.h"
#include "guest/vs/vs.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"
#include "st111_rig.h"

namespace {

#include "contract_setup_actor.inc"

// The made-up records lie 0x400 bytes apart in guest memory: this one, CT_OPPONENT at 0x060C3400
// and CT_CONTROL at 0x060C3800. The setups clear 240, 440 and 36 bytes of them, so clearing one
// never reaches the next.
constexpr uint32_t CT_RECORD = 0x060C3000u;

// The command step on slot 1 with command 3 (the actor not in action 3): two calls.
void command_step(guest_fixture &f) {
    // Both records are cleared before values are planted in them; a fill placed later would wipe
    // those values. The cleared actor has action 0, which gives the case of an actor not in action
    // 3.
    f.fill(CT_RECORD, CT_RECORD + 240, 0);
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.put32(k0::STORY_ACTORS + 4, CT_ACTOR);
    f.put8(CT_RECORD + 13, 3);
    f.c.r[4] = 1, f.c.r[5] = CT_RECORD, f.c.r[6] = 1;
}

// The director in its frame: the two locals below the harness's pushes, the scenes' registers.
void dir_world(guest_fixture &f, uint8_t state, uint8_t scene, uint8_t step) {
    // The director's position is spread over three places: state at +10 and step at +11 of the
    // record, and the scene in the global STORY_EVENT. The clear must come first, as it covers the
    // two record bytes.
    f.fill(CT_RECORD, CT_RECORD + 240, 0);
    f.put8(CT_RECORD + 10, state);
    f.put8(CT_RECORD + 11, step);
    f.put8(k0::STORY_EVENT, scene);
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    // The tables hold 32-bit pointers, so offset 28 is slot 7 (7 * 4) in both. The subtask and
    // display effect blocks sit at +0x400 and +0x500 from the actor, beyond the 440 bytes cleared
    // above.
    f.put32(k0::STORY_ACTORS + 28, CT_ACTOR);
    f.put32(k0::STORY_SUBTASKS + 28, CT_ACTOR + 0x400);
    f.put16(CT_ACTOR + 0x402, 3);
    f.put32(game::DISPLAY_EFFECT_PTR, CT_ACTOR + 0x500);
    const int16_t cases[] = {58, 190, 386, 450, 510, 558, 628, 684, 732, 788};  // scene 3's steps
    // Step k's value goes to the 16-bit word at 0x060995AC + 2 * k, so step 3's 450 lands at
    // 0x060995B2. The loop bound repeats the array's length, so a changed step count has to be
    // changed in both places.
    for (uint32_t k = 0; k < 10; ++k) f.put16(0x060995ACu + 2 * k, (uint16_t)cases[k]);
}
// This enters at the routine's first instruction, so R4 with the record is enough: the routine
// makes its own pushes and locals. Entries further in go through dir_in, which builds that frame
// by hand.
void dir_head(guest_fixture &f) {
    dir_world(f, 0, 0, 0);
    f.c.r[4] = CT_RECORD;
}
// Builds the state an entry in the middle of the director finds. The harness has already made the
// 8 pushes given in DIR_MID, so R15 only has to drop by the 8 bytes of the two locals, both set to
// 1.
void dir_in(guest_fixture &f, uint8_t state, uint8_t scene, uint8_t step, bool scenes) {
    dir_world(f, state, scene, step);
    f.c.r[15] -= 8;
    f.put32(f.c.r[15], 1);
    f.put32(f.c.r[15] + 4, 1);
    f.c.r[14] = CT_RECORD, f.c.r[13] = 0, f.c.r[9] = 2, f.c.r[8] = k0::STORY_EVENT;
    // R10 to R12 are reused within the routine: the state 0 to 2 entries expect function addresses
    // in R11 and R12, while the scene entries expect SPAWN, 255 and another function. The flag
    // must match the entry's side, or a call through a register goes to the wrong place.
    f.c.r[10] = scenes ? game::SPAWN : 0;
    f.c.r[11] = scenes ? 255 : game::F_060621BC;
    f.c.r[12] = scenes ? game::F_060620F6 : game::F_0606261A;
}
void dir_state0(guest_fixture &f) {
    dir_in(f, 0, 0, 0, false);
}
// Serves two rows, 0x06099482 and 0x0609948E, so a change here alters the starting state of both
// entries.
void dir_state1(guest_fixture &f) {
    dir_in(f, 1, 0, 0, false);
}
void dir_state2(guest_fixture &f) {
    dir_in(f, 2, 0, 0, false);
}
// State 3 is the one the scene setups share; the scene number then selects the part that runs.
// Steps 0, 1, 3, 5 and 8 of scene 3 have setups of their own.
void dir_scene3(guest_fixture &f) {
    dir_in(f, 3, 3, 0, true);
}
// The entry lies past the instructions that load its working registers, so the setup supplies
// them. R2 and R3 are given the same value, 5; the other step setups fill whichever registers
// their own entries need.
void dir_s3_step1(guest_fixture &f) {
    dir_in(f, 3, 3, 1, true);
    f.c.r[2] = f.c.r[3] = 5;
}
void dir_s3_step3(guest_fixture &f) {
    dir_in(f, 3, 3, 3, true);
    f.c.r[0] = 2;
}
// R4 points at +12 of the record instead of its start, with 14 in R0, as the entry at 0x060997F2
// takes them. dir_in leaves R4 alone, so the value has to be set here.
void dir_s3_step5(guest_fixture &f) {
    dir_in(f, 3, 3, 5, true);
    f.c.r[0] = 14, f.c.r[4] = CT_RECORD + 12;
}
void dir_s3_step8(guest_fixture &f) {
    dir_in(f, 3, 3, 8, true);
    f.c.r[2] = 0;
}
void dir_scene2(guest_fixture &f) {
    dir_in(f, 3, 2, 1, true);
}
void dir_scene1(guest_fixture &f) {
    dir_in(f, 3, 1, 0, true);
}

#define DIR_CALLEES                                                                                          \
    game::F_060621BC, game::F_0606261A, game::F_060626F0, game::F_06062568, game::F_0606352A,                \
        game::F_060620F6, game::F_06061B94, game::F_060624B0, game::F_060625CC, game::F_06064B84,            \
        game::F_06064C34, k0::F_060086D4, k0::F_060089BA, k0::F_060087F4, k0::F_06008714
// The pushes counted by .pre belong to the same frame as the .saves list, so every entry within
// the director uses one pair of values. The callee list is also shared with the row for the
// routine's head: a new call in any part of the director is added once, in DIR_CALLEES.
#define DIR_MID(a, s)                                                                                        \
    {                                                                                                        \
        .addr = a, .shape = C_MID, .saves = st111::SAVES_06099430, .pre = 8, .setup = s, .allow = {          \
            DIR_CALLEES                                                                                      \
        }                                                                                                    \
    }

// The actor routine's tails: the actor on screen, R6 the actor, R3 its facing.
void tails(guest_fixture &f) {
    // R14, R6 and R4 all hold the actor because the tails differ in which register they read it
    // from. R3 = 0 agrees with the cleared actor, and T starts clear so that an entry which
    // branches on T at once has a fixed path.
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0, f.c.r[6] = CT_ACTOR, f.c.r[3] = 0, f.c.r[4] = CT_ACTOR;
    f.c.t = 0;
}
// The allowed callees are variadic, so each tail lists just its own. TAIL_MID(0x0609939C) passes
// none and gets an empty list, which means that entry is to reach the end of the routine without
// an outside call.
#define TAIL_MID(a, ...)                                                                                     \
    {                                                                                                        \
        .addr = a, .shape = C_MID, .saves = st111::SAVES_06098134, .pre = 9, .setup = tails, .allow = {      \
            __VA_ARGS__                                                                                      \
        }                                                                                                    \
    }

// The first kind's starters and steps on a plain actor.
void kind_a(guest_fixture &f) {
    // This is the base of nearly all the setups below. It clears the whole actor, so a derived
    // setup must call it first and plant its own fields and registers afterwards. R4 is the
    // argument register, which is all a full entry needs.
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.put32(CT_ACTOR + 156, 1);
    f.c.r[4] = CT_ACTOR;
}
// The SH-2 addresses a field by offset with R0 added to a base register, so entries inside a
// routine often expect a field offset in R0 and the actor in R14. Here R0 holds the action's
// offset, with 218 and 27 ready in R3 and R2.
void kind_a_tail(guest_fixture &f) {
    kind_a(f);
    f.c.r[14] = CT_ACTOR, f.c.r[0] = act::ACTION, f.c.r[3] = 218, f.c.r[2] = 27;
}
// The 16-bit 4 at +420 is the one difference from kind_a. With it the routine at 0x0609A9F4 takes
// its tail jump to the starter at 0x0609A6FA, as its row expects.
void kind_a_pressed(guest_fixture &f) {
    kind_a(f);
    f.put16(CT_ACTOR + 420, 4);
}
// Besides the starters, KIND_A serves the KIND_B rows and two rows with callee lists of their own.
// All of them save the same registers, SAVES_0609A65A; a routine with another frame needs a full
// row instead.
#define KIND_A(a, ...)                                                                                       \
    {                                                                                                        \
        .addr = a, .saves = st111::SAVES_0609A65A, .setup = kind_a, .allow = { __VA_ARGS__ }                 \
    }
#define STARTER(a) KIND_A(a, game::F_0606C62E, game::F_0606C5F0, game::F_0606C612)

// The dash at its animation's end (standing), the dive at its end before frame 1, the landing tail on.
void dash(guest_fixture &f) {
    // Frame 4 with the byte at +88 set puts the dash at its end, where it leaves by a tail jump to
    // F_0606AA00. The clear in kind_a precedes these three bytes and would otherwise undo them.
    kind_a(f);
    f.put8(CT_ACTOR + act::ACTION, 218);
    f.put8(CT_ACTOR + act::FRAME, 4);
    f.put8(CT_ACTOR + 88, 1);
}
// The frame stays 0 from the clear in kind_a, so this is the end byte without frame 1 having been
// reached.
void dive(guest_fixture &f) {
    kind_a(f);
    f.put8(CT_ACTOR + 88, 1);
}
// Keeps the actor as dash leaves it but enters after three pushes, so the registers set by the
// skipped instructions are given here. From this point the routine ends in F_060782CC, not in
// F_0606AA00 as from its head.
void dash_mid(guest_fixture &f) {
    dash(f);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0, f.c.r[4] = game::SPAWN_REQUEST, f.c.r[3] = 0, f.c.r[2] = 8,
    f.c.r[0] = 132;
}
void dive_mid(guest_fixture &f) {
    kind_a(f);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0, f.c.r[4] = game::SPAWN_REQUEST, f.c.r[0] = act::FRAME_TIMER;
}

// The swoop in frame 1 (only the end test), its body after the first pushes; the sparks.
void swoop(guest_fixture &f) {
    kind_a(f);
    f.put8(CT_ACTOR + act::FRAME, 1);
}
// The entry is 8 bytes past the routine's head, after two of its pushes. R14 and the end offset in
// R0 are therefore supplied, while the actor is the same as for the full entry.
void swoop_body(guest_fixture &f) {
    swoop(f);
    f.c.r[14] = CT_ACTOR, f.c.r[0] = act::ANIM_END;
}
// Starts from kind_a and not from swoop, so the frame is 0. R11 carries the address of F_060787A4,
// which the code calls through the register; it is the same function the SPARKS rows allow.
void swoop_sparks(guest_fixture &f) {
    kind_a(f);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = game::SPAWN_REQUEST, f.c.r[12] = 0, f.c.r[0] = 54;
    f.c.r[11] = game::F_060787A4;
}
#define SPARKS(a)                                                                                            \
    {                                                                                                        \
        .addr = a, .shape = C_MID, .saves = st111::SAVES_0609AD58, .pre = 6, .setup = swoop_sparks,          \
        .allow = {                                                                                           \
            game::F_060787A4                                                                                 \
        }                                                                                                    \
    }

// The air checks with nothing to start; inside, the registers their entries take.
void air_in(guest_fixture &f) {
    // A cleared actor has nothing held or pressed, so no check can start an attack. The zeros in
    // R0, R5 and R6 and the set T are what the entries would have from the skipped tests on such
    // an actor.
    kind_a(f);
    f.c.r[0] = 0, f.c.r[5] = 0, f.c.r[6] = 0, f.c.t = 1;
}
void air_slot12(guest_fixture &f) {
    air_in(f);
    f.c.r[14] = CT_ACTOR;
}
void air_held(guest_fixture &f) {
    air_in(f);
    f.c.r[0] = 418;
}
// Builds on air_slot12 for the actor in R14 and replaces just R0. The order matters, since air_in
// sets R0 to 0 on the way.
void air_slot8(guest_fixture &f) {
    air_slot12(f);
    f.c.r[0] = 322;
}
// The argument n is the number of pushes already made at the entry, and frame is the list of
// registers those pushes belong to. There is no .allow, so this macro suits entries that make no
// call outside the module on the path the setup selects.
#define CHECK_MID(a, s, n, frame)                                                                            \
    { .addr = a, .shape = C_MID, .saves = frame, .pre = n, .setup = s }

// The ground attacks with nothing to start; inside, the registers their entries take.
void ground_in(guest_fixture &f) {
    // The actor is in R14 here; R4, which held it after kind_a, becomes 4. T is cleared again
    // because air_in set it.
    air_slot12(f);
    f.c.r[13] = 0, f.c.r[12] = 0x10, f.c.r[4] = 4, f.c.r[11] = 1, f.c.r[6] = 0x10, f.c.t = 0;
}

// The command moves' exit: three words of locals below the frame.
void command_exit(guest_fixture &f) {
    // The exit drops three locals before it restores the saved registers, so the stack must hold
    // 12 bytes below the 4 pushes. Without them the exit would take its restored values from the
    // wrong slots. No actor is set up, as this tail needs none.
    for (int k = 0; k < 3; ++k) f.push_arg(0);
}

// The command moves inside: the frame, three locals, R12 = 1, R13 = 0 and no flag completed.
void moves_in(guest_fixture &f) {
    kind_a(f);
    // The locals come from the same helper that serves the exit entry, so both keep one frame
    // size. It must run exactly once, since every call lowers the stack by another three words.
    command_exit(f);
    f.c.r[14] = CT_ACTOR, f.c.r[12] = 1, f.c.r[13] = 0, f.c.r[0] = 0, f.c.r[2] = 162, f.c.r[3] = 0;
    f.c.r[5] = 0, f.c.r[7] = 0, f.c.t = 1;
}
// R0 and R3 are field offsets here, not values read from the actor, so the fields they name are
// still zero.
void moves_changed(guest_fixture &f) {
    moves_in(f);
    f.c.r[0] = act::CHANGED, f.c.r[3] = act::COMMANDS;
}
// R6 is the only change from moves_in. It is 1 for the entries at 0x0609B854 and 0x0609B858, and 4
// in moves_b4 for those at 0x0609B8B6 and 0x0609B8E8.
void moves_b1(guest_fixture &f) {
    moves_in(f);
    f.c.r[6] = 1;
}
void moves_b4(guest_fixture &f) {
    moves_in(f);
    f.c.r[6] = 4;
}
#define MOVES_MID(a, s) CHECK_MID(a, s, 4, st111::SAVES_0609B7AE)

// The ground movement inside: nothing held, action 0, facing 0, upright.
void movement_in(guest_fixture &f) {
    // R14 is 0 and not the actor in this routine; the actor stays in R4 from kind_a. Copying the
    // R14 = CT_ACTOR line from the other setups would give the code a wrong value.
    kind_a(f);
    f.c.r[5] = 0, f.c.r[6] = 0, f.c.r[7] = 0, f.c.r[14] = 0, f.c.r[0] = 0, f.c.t = 0;
}
void movement_skip(guest_fixture &f) {
    movement_in(f);
    f.c.t = 1;
}
// The selection, motion dispatcher and action step inside: the actor in R14.
void in_r14(guest_fixture &f) {
    kind_a(f);
    f.c.r[14] = CT_ACTOR, f.c.r[0] = 0;
}
// R4 no longer holds the actor here, so the entries must find it in R14. Two rows use this with
// different ends: 0x0609BADC leaves to F_06069540, and 0x0609BB1C to the starter at 0x0609A6C6.
void step_in(guest_fixture &f) {
    in_r14(f);
    f.c.r[4] = 0, f.c.t = 1;
}

// The attack choice: a control record (no opponent near: far in depth); inside, the near choices'
// registers with both actors at one place and the two locals below the frame.
constexpr uint32_t CT_CONTROL = 0x060C3800u, CT_OPPONENT = 0x060C3400u;
// The control record links the pair: the actor's pointer at +8 and the opponent's at +16. R4 is
// set last, because kind_a leaves the actor in it and the choice takes the control record.
void choice(guest_fixture &f) {
    kind_a(f);
    f.fill(CT_OPPONENT, CT_OPPONENT + 440, 0);
    f.fill(CT_CONTROL, CT_CONTROL + 36, 0);
    f.put32(CT_CONTROL + 8, CT_ACTOR);
    f.put32(CT_CONTROL + 16, CT_OPPONENT);
    f.c.r[4] = CT_CONTROL;
}
void choice_in(guest_fixture &f) {
    choice(f);
    // The stack grows downwards, so the value pushed last is lowest: 0xA0 ends at R15 and 0x80 at
    // R15 + 4. Swapping the two pushes would swap the locals.
    f.push_arg(0x80), f.push_arg(0xA0);
    f.c.r[14] = CT_ACTOR, f.c.r[11] = CT_OPPONENT, f.c.r[12] = 0x900000, f.c.r[9] = 0, f.c.r[8] = 0x800000;
    f.c.r[13] = 1, f.c.r[10] = game::F_0606EEFE, f.c.r[3] = game::F_0606EF58, f.c.r[0] = 0;
}
// A row's .setup gets the fixture alone, so a helper with a second parameter can't be used there
// directly. The small functions below each fix the offset that one entry expects in R0.
void choice_r0(guest_fixture &f, uint32_t r0) {
    choice_in(f);
    f.c.r[0] = r0;
}
void choice_gauge(guest_fixture &f) {
    choice_r0(f, act::GAUGE);
}
void choice_near(guest_fixture &f) {
    choice_r0(f, act::FLOOR);
}
void choice_x(guest_fixture &f) {
    choice_r0(f, act::X);
}
void choice_flag(guest_fixture &f) {
    choice_r0(f, 330);
}
#define CHOICE_CALLEES game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE
#define CHOICE_MID(a, s)                                                                                     \
    {                                                                                                        \
        .addr = a, .shape = C_MID, .saves = st111::SAVES_0609BC78, .pre = 8, .setup = s, .allow = {          \
            CHOICE_CALLEES                                                                                   \
        }                                                                                                    \
    }

// The control tasks: a finished first form; the second in a state that does nothing.
void control(guest_fixture &f, uint16_t state) {
    choice(f);
    // The first 16-bit word of the actor is set to 4, and the state goes to +2 of the control
    // record. R4 still holds the control record from choice, as the tasks take it.
    f.put16(CT_ACTOR, 4);
    f.put16(CT_CONTROL + 2, state);
}
void control_done(guest_fixture &f) {
    control(f, 3);
}
void control_idle(guest_fixture &f) {
    control(f, 7);
}
// R14 is the control record and R13 the actor, the reverse of the second kind's task in b_task_in.
// R0 = 16 matches the offset at which choice stored the opponent's pointer.
void control_in(guest_fixture &f) {
    control_idle(f);
    f.c.r[14] = CT_CONTROL, f.c.r[13] = CT_ACTOR, f.c.r[12] = 0, f.c.r[4] = 48, f.c.t = 0;
    f.c.r[0] = 16, f.c.r[2] = game::F_0606CBF8;
}
// The pursuit from 0609BBE6 with R0 = 0: the countdown running, no target, no opponent found.
void control_pursuit(guest_fixture &f) {
    control_in(f);
    f.put16(CT_CONTROL + 24, 1);
    f.c.r[0] = 0;
}
// This entry has two pushes in place of the task's four, and its row takes the saves list from the
// vs module. R2 holds the function that the tail jump goes to.
void control_tail(guest_fixture &f) {
    control_idle(f);
    f.c.r[4] = CT_CONTROL, f.c.r[2] = game::F_0606CBF8;
}
// B_TASK_CALLEES includes this list, so a function added here is also allowed in the second kind's
// task rows.
#define CONTROL_CALLEES                                                                                      \
    k0::F_060093FA, k0::F_06012336, game::F_0606ECF2, game::F_0606EA28, game::F_0606C70E, game::F_0606CBF8,  \
        game::F_0606C5F0

// The second kind's starters on a plain actor (the facing's tail call returns as the starter would);
// inside, their tails' registers.
#define KIND_B_CALLEES game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E
// KIND_B_CALLEES is expanded into four arguments, which works because KIND_A takes its callees as
// variadic arguments. With a fixed parameter the commas would split the list.
#define KIND_B(a)      KIND_A(a, KIND_B_CALLEES)
void kind_b_floor(guest_fixture &f) {
    kind_a(f);
    f.c.r[14] = CT_ACTOR, f.c.r[2] = 2;
}
// R2 and R3 hold the new values in the opposite order from kind_a_tail: the 27 is in R3 here and
// in R2 there.
void kind_b_low(guest_fixture &f) {
    kind_a(f);
    f.c.r[14] = CT_ACTOR, f.c.r[0] = act::ACTION, f.c.r[2] = 168, f.c.r[3] = 27;
}

void kind_b_charge(guest_fixture &f) {
    kind_a(f);
    f.c.r[14] = CT_ACTOR;
}
// The second kind's control task in a state with nothing to do; inside, its registers (T set: the
// dormant actor stays).
void b_task(guest_fixture &f) {
    control(f, 20);
}
void b_task_in(guest_fixture &f) {
    control(f, 20);
    // R3 = 0xFF800000 is -0x800000 as a signed 32-bit number, the negative of the limit that
    // choice_in puts in R8. T is clear in this setup; b_task_depth sets it for the entry at
    // 0x0609CE74.
    f.c.r[13] = CT_CONTROL, f.c.r[14] = CT_ACTOR, f.c.r[0] = act::X, f.c.r[3] = 0xFF800000u, f.c.r[8] = 48;
    f.c.r[9] = game::F_0606EA28, f.c.r[10] = k0::STORY_ACTORS, f.c.r[11] = 1, f.c.r[12] = 0, f.c.t = 0;
}
// Action 64 is written after b_task_in, whose chain clears the actor. R10 changes from the actor
// table to the opponent itself, since the code has loaded the pointer by this entry.
void b_task_depth(guest_fixture &f) {
    b_task_in(f);
    f.put8(CT_ACTOR + act::ACTION, 64);
    f.c.r[10] = CT_OPPONENT, f.c.t = 1;
}
#define B_TASK_CALLEES                                                                                       \
    CONTROL_CALLEES, game::F_0606C8B4, k0::F_0601BBBC, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC,     \
        game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606C612
// The macro names choice_b_in before that function is defined. That compiles because the name is
// looked up where the macro is used, in the rows further down.
#define CHOICE_B_MID(a)                                                                                      \
    {                                                                                                        \
        .addr = a, .shape = C_MID, .saves = st111::SAVES_0609D13C, .pre = 8, .setup = choice_b_in,           \
        .allow = {                                                                                           \
            CHOICE_CALLEES                                                                                   \
        }                                                                                                    \
    }
// The two locals, the actor in R14 and the values in R12 and R3 are kept from choice_in. The
// second kind uses the other registers differently: the opponent moves from R11 to R13, and R11
// takes the function that was in R10.
void choice_b_in(guest_fixture &f) {
    choice_in(f);
    f.c.r[13] = CT_OPPONENT, f.c.r[10] = 0, f.c.r[9] = 4, f.c.r[8] = 1, f.c.r[11] = game::F_0606EEFE;
    f.c.r[1] = k0::F_06012336, f.c.t = 0;
}

// The fan: a plain frame (no fan, no end); inside, one projectile to go with no object free.
void fan_in(guest_fixture &f) {
    kind_a(f);
    // The frame has 12 bytes of locals, filled by offset since their widths differ: a 32-bit 1 at
    // +8 is the projectile left to go, and a 16-bit 0 is at +4. R4 = 0 stands for no free object,
    // so the entry at 0x0609B0E4 runs without one to fill.
    f.c.r[15] -= 12;
    f.put32(f.c.r[15] + 8, 1);
    f.put16(f.c.r[15] + 4, 0);
    f.c.r[12] = CT_ACTOR, f.c.r[4] = 0, f.c.r[5] = 6, f.c.t = 0, f.c.r[0] = 0, f.c.r[2] = k0::F_060094F4;
    f.c.r[9] = 256, f.c.r[10] = 256, f.c.r[11] = 0, f.c.r[13] = game::SPAWN_REQUEST;
}
void fan_head(guest_fixture &f) {
    fan_in(f);
    f.c.r[4] = 320;
}
#define FAN_MID(a, s)                                                                                        \
    {                                                                                                        \
        .addr = a, .shape = C_MID, .saves = st111::SAVES_0609B09C, .pre = 9, .setup = s, .allow = {          \
            k0::F_06009764,                                                                                  \
            k0::F_06009772,                                                                                  \
            k0::F_060094F4,                                                                                  \
            k0::F_06009478                                                                                   \
        }                                                                                                    \
    }

// Fields in a row must keep one order (addr, shape, saves, pre, tail_to, setup, allow), because
// C++ requires designated initializers to follow the declaration. A field left out takes its
// default. A tail target outside the module is also listed in .allow; the two within it,
// F_0609A6C6 and F_0609A6FA, are not.
const std::vector<sh2_contract> st111_rows = {
#include "contract_rows_actor.inc"
    {.addr = 0x0609B09C, .saves = st111::SAVES_0609B09C, .setup = kind_a},
    {.addr = 0x0609AA40, .setup = kind_a},
    FAN_MID(0x0609B0E4, fan_in),
    FAN_MID(0x0609B138, fan_head),
    {.addr = 0x0609AB2A,
     .shape = C_TAIL,
     .saves = st111::SAVES_0609AB2A,
     .tail_to = game::F_0606AA00,
     .setup = dash,
     .allow = {game::F_0606AA00}},
    {.addr = 0x0609AC00,
     .shape = C_TAIL,
     .saves = st111::SAVES_0609AB2A,
     .pre = 3,
     .tail_to = game::F_060782CC,
     .setup = dash_mid,
     .allow = {game::F_060782CC}},
    {.addr = 0x0609AC7C,
     .shape = C_TAIL,
     .saves = st111::SAVES_0609AB2A,
     .tail_to = game::F_0606AA00,
     .setup = dive,
     .allow = {game::F_0606AA00}},
    {.addr = 0x0609AD0C,
     .shape = C_MID,
     .saves = st111::SAVES_0609AB2A,
     .pre = 3,
     .setup = dive_mid,
     .allow = {game::F_0607862C, game::F_0606AA00}},
    {.addr = 0x0609B58C, .saves = st111::SAVES_0609B58C, .setup = kind_a},
    CHECK_MID(0x0609B5C0, ground_in, 5, st111::SAVES_0609B58C),
    CHECK_MID(0x0609B604, ground_in, 5, st111::SAVES_0609B58C),
    CHECK_MID(0x0609B63A, ground_in, 5, st111::SAVES_0609B58C),
    CHECK_MID(0x0609B6A8, ground_in, 5, st111::SAVES_0609B58C),
    CHECK_MID(0x0609B8CA, command_exit, 4, st111::SAVES_0609B7AE),
    {.addr = 0x0609B3DE, .saves = st111::SAVES_0609B3DE, .setup = kind_a},
    CHECK_MID(0x0609B4C0, movement_in, 1, st111::SAVES_0609B3DE),
    CHECK_MID(0x0609B4F2, movement_skip, 1, st111::SAVES_0609B3DE),
    CHECK_MID(0x0609B526, movement_in, 1, st111::SAVES_0609B3DE),
    CHECK_MID(0x0609B552, movement_in, 1, st111::SAVES_0609B3DE),
    {.addr = 0x0609B7AE, .saves = st111::SAVES_0609B7AE, .setup = kind_a},
    {.addr = 0x0609B7B2, .shape = C_CHAIN, .saves = st111::SAVES_0609B7AE, .pre = 2, .setup = kind_a},
    MOVES_MID(0x0609B7E2, moves_in),
    MOVES_MID(0x0609B80E, moves_changed),
    MOVES_MID(0x0609B854, moves_b1),
    MOVES_MID(0x0609B858, moves_b1),
    MOVES_MID(0x0609B866, moves_in),
    MOVES_MID(0x0609B8B6, moves_b4),
    MOVES_MID(0x0609B8E8, moves_b4),
    MOVES_MID(0x0609B8FE, moves_in),
    MOVES_MID(0x0609B91A, moves_in),
    MOVES_MID(0x0609B92A, moves_in),
    {.addr = 0x0609B9C6, .saves = st111::SAVES_0609B9C6, .setup = kind_a},
    CHECK_MID(0x0609B9DC, in_r14, 2, st111::SAVES_0609B9C6),
    CHECK_MID(0x0609BA12, in_r14, 2, st111::SAVES_0609B9C6),
    {.addr = 0x0609BA2C, .saves = st111::SAVES_0609BA2C, .setup = kind_a, .allow = {game::F_0606943C}},
    CHECK_MID(0x0609BA80, in_r14, 2, st111::SAVES_0609BA2C),
    {.addr = 0x0609BAC6,
     .shape = C_TAIL,
     .saves = st111::SAVES_0609BAC6,
     .tail_to = game::F_06069540,
     .setup = kind_a,
     .allow = {game::F_06069540}},
    {.addr = 0x0609BADC,
     .shape = C_TAIL,
     .saves = st111::SAVES_0609BAC6,
     .pre = 2,
     .tail_to = game::F_06069540,
     .setup = step_in,
     .allow = {game::F_06069540}},
    {.addr = 0x0609BB1C,
     .shape = C_TAIL,
     .saves = st111::SAVES_0609BAC6,
     .pre = 2,
     .tail_to = st111::F_0609A6C6,
     .setup = step_in},
    {.addr = 0x0609BC78, .saves = st111::SAVES_0609BC78, .setup = choice, .allow = {CHOICE_CALLEES}},
    CHOICE_MID(0x0609BC8E, choice_in),
    CHOICE_MID(0x0609BCC0, choice_in),
    CHOICE_MID(0x0609BCF2, choice_in),
    CHOICE_MID(0x0609BD24, choice_gauge),
    CHOICE_MID(0x0609BDB4, choice_near),
    CHOICE_MID(0x0609BDEA, choice_x),
    CHOICE_MID(0x0609BFF4, choice_gauge),
    CHOICE_MID(0x0609C058, choice_flag),
    {.addr = 0x0609A4B8, .saves = st111::SAVES_0609A4B8, .setup = control_done, .allow = {CONTROL_CALLEES}},
    {.addr = 0x0609BB64, .saves = st111::SAVES_0609A4B8, .setup = control_idle, .allow = {CONTROL_CALLEES}},
    {.addr = 0x0609BB8A,
     .shape = C_MID,
     .saves = st111::SAVES_0609A4B8,
     .pre = 4,
     .setup = control_in,
     .allow = {CONTROL_CALLEES}},
    {.addr = 0x0609BBBA, .shape = C_MID, .saves = st111::SAVES_0609A4B8, .pre = 4, .setup = control_in},
    {.addr = 0x0609BBE6,
     .shape = C_MID,
     .saves = st111::SAVES_0609A4B8,
     .pre = 4,
     .setup = control_pursuit,
     .allow = {CONTROL_CALLEES}},
    {.addr = 0x0609BC2C,
     .shape = C_TAIL,
     .saves = vs::SAVES_0609C27E,
     .pre = 2,
     .tail_to = game::F_0606CBF8,
     .setup = control_tail,
     .allow = {game::F_0606CBF8}},
    KIND_B(0x0609C2BA),
    KIND_B(0x0609C2F0),
    KIND_B(0x0609C32A),
    KIND_B(0x0609C35C),
    KIND_B(0x0609C388),
    KIND_B(0x0609C3B4),
    {.addr = 0x0609C3CC, .shape = C_MID, .saves = st111::SAVES_0609A65A, .pre = 2, .setup = kind_b_floor},
    KIND_B(0x0609C414),
    {.addr = 0x0609C430,
     .shape = C_TAIL,
     .saves = st111::SAVES_0609A65A,
     .pre = 2,
     .tail_to = game::F_0606C66E,
     .setup = kind_b_low,
     .allow = {game::F_0606C66E}},
    KIND_B(0x0609C44C),
    KIND_B(0x0609C484),
    KIND_B(0x0609C4C2),
    {.addr = 0x0609C4F8, .saves = {}, .setup = kind_a, .allow = {game::F_0606AA00}},
    {.addr = 0x0609C56C, .saves = {}, .setup = kind_a, .allow = {game::F_0606AA36}},
    {.addr = 0x0609C5A2, .saves = {}, .setup = kind_a, .allow = {game::F_0606AA36}},
    {.addr = 0x0609C604, .saves = {}, .setup = kind_a, .allow = {game::F_0606AA00}},
    {.addr = 0x0609C624, .saves = {}, .setup = kind_a, .allow = {game::F_0606AA00}},
    {.addr = 0x0609C642,
     .saves = st111::SAVES_0609A65A,
     .setup = kind_a,
     .allow = {game::F_0606CE6E, game::F_0606925C}},
    {.addr = 0x0609C664, .saves = st111::SAVES_0609B3DE, .setup = kind_a},
    {.addr = 0x0609C7F0, .saves = st111::SAVES_0609C7F0, .setup = kind_a},
    {.addr = 0x0609C97C, .saves = st111::SAVES_0609C97C, .setup = kind_a},
    {.addr = 0x0609C9EE, .saves = st111::SAVES_0609C9EE, .setup = kind_a},
    {.addr = 0x0609C9FE, .shape = C_MID, .saves = st111::SAVES_0609C9EE, .pre = 3, .setup = kind_b_charge},
    {.addr = 0x0609CA34},
    {.addr = 0x0609CA54,
     .saves = st111::SAVES_0609CA54,
     .setup = kind_a,
     .allow = {k0::F_06012336, k0::F_0601B86C}},
    {.addr = 0x0609CC1E, .saves = st111::SAVES_0609CC1E, .setup = b_task, .allow = {B_TASK_CALLEES}},
    {.addr = 0x0609CCB0, .shape = C_MID, .saves = st111::SAVES_0609CC1E, .pre = 8, .setup = b_task_in},
    {.addr = 0x0609CDD6,
     .shape = C_MID,
     .saves = st111::SAVES_0609CC1E,
     .pre = 8,
     .setup = b_task_in,
     .allow = {B_TASK_CALLEES}},
    {.addr = 0x0609CE74,
     .shape = C_MID,
     .saves = st111::SAVES_0609CC1E,
     .pre = 8,
     .setup = b_task_depth,
     .allow = {B_TASK_CALLEES}},
    {.addr = 0x0609D13C, .saves = st111::SAVES_0609D13C, .setup = choice, .allow = {CHOICE_CALLEES}},
    CHOICE_B_MID(0x0609D1E8),
    CHOICE_B_MID(0x0609D24C),
    CHOICE_B_MID(0x0609D2FA),
    {.addr = 0x0609CB20, .saves = st111::SAVES_0609A65A, .setup = kind_a, .allow = {game::F_0606943C}},
    {.addr = 0x0609CB7E,
     .shape = C_TAIL,
     .saves = st111::SAVES_0609A65A,
     .tail_to = game::F_06069540,
     .setup = kind_a,
     .allow = {game::F_06069540, game::F_0606B144}},
    {.addr = 0x0609B6FE, .saves = st111::SAVES_0609B6FE, .setup = kind_a},
    CHECK_MID(0x0609B704, air_held, 1, st111::SAVES_0609B6FE),
    CHECK_MID(0x0609B744, air_in, 1, st111::SAVES_0609B6FE),
    CHECK_MID(0x0609B782, air_in, 1, st111::SAVES_0609B6FE),
    {.addr = 0x0609B93A, .saves = st111::SAVES_0609B93A, .setup = kind_a},
    CHECK_MID(0x0609B94C, air_slot8, 3, st111::SAVES_0609B93A),
    CHECK_MID(0x0609B9A4, air_slot12, 3, st111::SAVES_0609B93A),
    {.addr = 0x0609AD58, .saves = st111::SAVES_0609AD58, .setup = swoop},
    {.addr = 0x0609AD60, .shape = C_CHAIN, .saves = st111::SAVES_0609AD58, .pre = 2, .setup = swoop_body},
    SPARKS(0x0609AFD8),
    SPARKS(0x0609B03E),
    TAIL_MID(0x06099336, game::F_0606D2BC, k0::F_0600F0A8),
    {.addr = 0x06099380,
     .shape = C_TAIL,
     .saves = st111::SAVES_06098134,
     .pre = 9,
     .tail_to = k0::F_0600F0A8,
     .setup = tails,
     .allow = {k0::F_0600F0A8}},
    TAIL_MID(0x0609939C),
    TAIL_MID(0x060993CC, k0::F_0600F0A8, k0::F_060093FA),
    {.addr = 0x060993F0,
     .shape = C_TAIL,
     .saves = st111::SAVES_06098134,
     .pre = 9,
     .tail_to = k0::F_060093FA,
     .setup = tails,
     .allow = {k0::F_060093FA}},
    TAIL_MID(0x06099406),
    {.addr = 0x06099430, .saves = st111::SAVES_06099430, .setup = dir_head, .allow = {DIR_CALLEES}},
    DIR_MID(0x0609944C, dir_state0),
    DIR_MID(0x06099482, dir_state1),
    DIR_MID(0x0609948E, dir_state1),
    DIR_MID(0x060994C4, dir_state2),
    DIR_MID(0x060994FE, dir_scene3),
    DIR_MID(0x0609956C, dir_scene3),
    DIR_MID(0x06099670, dir_s3_step1),
    DIR_MID(0x06099770, dir_s3_step3),
    DIR_MID(0x060997F2, dir_s3_step5),
    DIR_MID(0x06099866, dir_s3_step8),
    DIR_MID(0x06099A48, dir_scene2),
    DIR_MID(0x06099AF0, dir_scene2),
    DIR_MID(0x06099BCA, dir_scene1),
    {.addr = 0x0609A64C, .setup = kind_a},
    STARTER(0x0609A65A),
    STARTER(0x0609A68C),
    STARTER(0x0609A6C6),
    STARTER(0x0609A6FA),
    STARTER(0x0609A72E),
    STARTER(0x0609A756),
    STARTER(0x0609A7A8),
    STARTER(0x0609A7E2),
    STARTER(0x0609A81C),
    STARTER(0x0609A84A),
    {.addr = 0x0609A860, .shape = C_MID, .saves = st111::SAVES_0609A65A, .pre = 2, .setup = kind_a_tail},
    STARTER(0x0609A87C),
    STARTER(0x0609A8AE),
    STARTER(0x0609A91C),
    STARTER(0x0609A952),
    KIND_A(0x0609A974, game::F_0606D428, game::F_0606C5F0, game::F_0606C612),
    KIND_A(0x0609A9AA, game::F_0606AA00, game::F_0606D428, game::F_0606C5F0, game::F_0606C612),
    {.addr = 0x0609B398,
     .saves = st111::SAVES_0609B398,
     .setup = kind_a,
     .allow = {game::F_0606CE6E, game::F_0606925C}},
    {.addr = 0x0609A9F4, .shape = C_TAIL, .tail_to = st111::F_0609A6FA, .setup = kind_a_pressed},
    {.addr = 0x06099D08,
     .saves = st111::SAVES_06099D08,
     .setup = command_step,
     .allow = {game::F_0606C5F0, game::F_060627F0}},
};

// The size is checked twice, as the literal 28528 and through IMAGE_END, so the descriptor and the
// header's constants can't drift apart unnoticed. The table is compared as a pointer: it must be
// the very array st111_funcs.
TEST(St111Module, Descriptor) {
    EXPECT_STREQ(st111_module.name, "ST111.BIN");
    EXPECT_EQ(gt_hex(st111_module.addr), gt_hex(st111::IMAGE));
    EXPECT_EQ(st111_module.size, 28528u);
    EXPECT_EQ(gt_hex(st111::IMAGE_END), gt_hex(st111_module.addr + st111_module.size));
    EXPECT_EQ(st111_module.hash, 0u) << "taken from the disc-facts table or the checked disc by the wiring";
    EXPECT_EQ(st111_module.table, st111_funcs);
    int listed = 0;
    // The overlay list ends with a null pointer. Counting the matches, instead of stopping at the
    // first, makes a module listed twice fail with 2, just as one left out fails with 0.
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st111_module;
    EXPECT_EQ(listed, 1);
}

// The function count is passed beside the rows so that the check can hold one against the other. A
// function added to the table therefore needs a row above.
TEST(St111Contract, EveryTableEntry) {
    contract_check(&st111_module, st111_rows.data(), st111_rows.size(), st111_func_count);
}

// The bindings of all modules are collected, not just this one's, so they are judged together as
// one set. Comparing with an empty list makes a failure print the faults themselves and not just
// their number.
TEST(St111Contract, Bindings) {
    std::vector<const sh2_binding *> all;
    for (const sh2_binding *const *b = bv_module_bindings; *b; ++b) all.push_back(*b);
    EXPECT_EQ(binding_faults(all), std::vector<std::string>{});
}

}  // namespace
