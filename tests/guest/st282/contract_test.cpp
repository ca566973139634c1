// The register contract of every entry of ST282.BIN's function table, and its bindings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/eng.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/vs/vs.h"
#include "harness/guest_contract.h"
#include "st282_rig.h"

namespace {

// Checks the entries of the module's function table against declared register contracts, then the
// bindings of the modules together. A row names an address, the registers its frame saves, how
// many stack words are already pushed, the calls it may make, and a setup function that prepares
// guest memory and registers. The setups are layered: a base such as actor or event_record builds
// the memory, an "inside" one adds the registers held in the middle of a routine, and a last one
// changes what a single entry needs. Base first, overrides after, is therefore a rule, since the
// base writes many of the same fields and registers.
constexpr uint32_t ACTOR = 0x060C1000u, PARAMS = 0x060C2000u;

// An actor of kind 84 (no set-up or per-frame case, the common motion step) in state `state`: one
// sub-step, its boxes and its drawing.
void actor(guest_fixture &f, uint16_t state) {
    st282_runtime(f);
    // Clears the 440 bytes of the actor first, so that a field not set below or by a later setup
    // reads as zero.
    f.fill(ACTOR, ACTOR + 440, 0);
    f.put16(ACTOR + act::STATE, state);
    f.put8(ACTOR + act::KIND, 84);
    f.put8(ACTOR + act::PAD, 0xFF);
    f.put32(ACTOR + act::PARAMS, PARAMS);
    f.put8(k0::STORY_PARTY + 0, 0x80);
    // The set-up table has two-byte entries indexed by kind, so kind 84's sits 168 bytes in.
    f.put16(st282::SETUP_CASES + 2 * 84, 878);
}
// For the entry at the routine's start, which takes the actor in R4; entries further in find it in
// R14.
void actor_running(guest_fixture &f) {
    actor(f, 1);
    f.c.r[4] = ACTOR;
}
// Inside the routine: its registers (R14 the actor, R13 0, R12 -1, R11 1, R10 steps, R9 32, R8 the
// event-mode byte), the interpreted routine in R3.
void actor_inside(guest_fixture &f) {
    actor(f, 1);
    f.c.r[14] = ACTOR;
    f.c.r[13] = 0;
    f.c.r[12] = 0xFFFFFFFFu;
    f.c.r[11] = 1;
    f.c.r[10] = 0;
    f.c.r[9] = 32;
    f.c.r[8] = k0::STORY_EVENT;
    f.c.r[3] = st282::EMPTY;
    // R7 holds the actor a second time, beyond the registers kept for the whole routine.
    f.c.r[7] = ACTOR;
}
// At the update: R4 the held byte's address, R11 0x100.
void actor_update(guest_fixture &f) {
    actor_inside(f);
    f.c.r[4] = k0::STORY_PAUSE;
    // Replaces the 1 that actor_inside put in R11, so it has to come after that call.
    f.c.r[11] = 0x100;
}
// For entries in the set-up part. State goes back to 0 after the base has written 1, R0 holds a
// field's offset, and R4 points to the resource directory.
void actor_setting_up(guest_fixture &f) {
    actor_inside(f);
    f.put16(ACTOR + act::STATE, 0);
    f.c.r[0] = act::STATUS_OBJ;
    f.c.r[4] = game::RES_DIR;
    f.c.r[11] = 0x100;
}
// The same set-up state, but for the entry where R0 already holds the kind itself instead of a
// field offset; the assignment must come last.
void actor_kind_in_r0(guest_fixture &f) {
    actor_setting_up(f);
    f.c.r[0] = 84;
}
// This entry indexes the actor through R0, so R0 carries the offset of FRAME_X, and R2 starts at
// zero.
void actor_mirror(guest_fixture &f) {
    actor_inside(f);
    f.c.r[0] = act::FRAME_X;
    f.c.r[2] = 0;
}
// R4 to R6 carry the actor and two addresses within it, as they stand once the code before this
// entry has run.
void actor_display(guest_fixture &f) {
    actor_inside(f);
    f.c.r[0] = act::COLOUR;
    f.c.r[4] = ACTOR;
    f.c.r[5] = ACTOR + act::POS;
    f.c.r[6] = ACTOR + act::ANIM;
}
// State 3 is the removal state. Its row allows just the drawer and F_060093FA, so the actor must
// not fall into the ordinary update.
void actor_removing(guest_fixture &f) {
    actor_inside(f);
    f.put16(ACTOR + act::STATE, 3);
}
// Kind 84 in R0 as in actor_kind_in_r0, but with the actor in state 1 and R11 still 1, for the
// per-frame dispatch.
void actor_dispatch(guest_fixture &f) {
    actor_inside(f);
    f.c.r[0] = 84;
}
// The drawer's jump with R10 to R14 on the stack (R8, R9 the caller's again).
void to_drawer(guest_fixture &f) {
    // Starts from the plain actor and not from actor_inside, because R8 and R9 have been restored
    // by this point and the jump needs just its target in R3 and its argument in R4.
    actor(f, 1);
    f.c.r[3] = k0::F_0600F0A8;
    f.c.r[4] = ACTOR + act::DRAW;
}

// The per-frame stage routine: an event record in play (phase 1, scene mode 0), no display-effect task
// running, no actors.
constexpr uint32_t RECORD = 0x060C3000u, RAMPS = 0x060C3800u;
// Prepares the routine's outer entry, which takes the record in R4; the setups for entries inside
// it build on this one.
void event_record(guest_fixture &f) {
    st282_runtime(f);
    f.fill(RECORD, RECORD + 128, 0);
    f.fill(RAMPS, RAMPS + 16, 0);
    f.fill(k0::STORY_ACTORS, k0::STORY_ACTORS + 128, 0);
    // The effect pointer leads to sixteen zero bytes, which is how "no effect running" is
    // presented; the pointer itself stays valid to read through.
    f.put32(game::DISPLAY_EFFECT_PTR, RAMPS);
    // The phase is the byte at offset 10.
    f.put8(RECORD + 10, 1);
    f.put8(RECORD + 11, 11);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = RECORD;
}
// Inside it: its registers, the scene mode `mode`.
void event_inside(guest_fixture &f, uint8_t mode) {
    event_record(f);
    // Must follow event_record, which sets the scene mode to 0.
    f.put8(k0::STORY_EVENT, mode);
    // Here the record is in R14, while the script step below keeps it in R13, so the two groups of
    // setups can't be swapped.
    f.c.r[14] = RECORD;
    f.c.r[13] = 0;
    f.c.r[12] = game::CAMERA;
    f.c.r[11] = 1;
    f.c.r[10] = k0::STORY_ACTORS;
    f.c.r[9] = game::SPAWN;
    f.c.r[8] = 2;
}
// Scene mode 0, the same value event_record leaves, with the inner registers added.
void event_playing(guest_fixture &f) {
    event_inside(f, 0);
}
// Scene mode 2, shared by three entries of the closing part.
void event_closing(guest_fixture &f) {
    event_inside(f, 2);
}
// Also mode 2, for the entry that needs the address of the offset enable word already loaded in
// R2.
void closing_8(guest_fixture &f) {
    event_inside(f, 2);
    f.c.r[2] = k0::ZFX2_OFFSET_ENABLE;
}
// Scene mode 1, shared by four entries that differ in address alone. R3 is 400.0 in 16.16, and T
// is cleared because a branch may be decided by a comparison made before the entry.
void opening_at(guest_fixture &f) {
    event_inside(f, 1);
    f.c.r[0] = 7;
    f.c.r[3] = 0x01900000u;
    f.c.t = 0;
}
// The script step: slot 0 empty; inside, slot 0's command byte read at the exit.
void script_empty(guest_fixture &f) {
    event_record(f);
    // The slot number goes in R4 and the record in R5, so R4 must be overwritten after
    // event_record has put the record there.
    f.c.r[4] = 0;
    f.c.r[5] = RECORD;
    f.c.r[6] = 0;
}
// Entered with T set and the slot's zero in R9 and R12. It runs within the same ten-word frame
// layout as the stage routine's inner entries, though its registers differ.
void script_inside(guest_fixture &f) {
    event_record(f);
    f.c.r[13] = RECORD;
    f.c.r[12] = 0;
    f.c.r[9] = 0;
    f.c.t = 1;
}
// Seven registers, PR and two local words make ten, the .pre of EVENT_MID. Changing this list
// means changing that number too.
constexpr sh2_saves EVENT_FRAME{14, 13, 12, 11, 10, 9, 8, SH2_PR, 0, 1};  // two local words lowest
// Builds a row for an entry inside the ten-word frame. The callees are the variable part, and rows
// that list no routine pass 0.
#define EVENT_MID(a, set, ...)                                                                               \
    {                                                                                                        \
        .addr = a, .shape = C_MID, .saves = EVENT_FRAME, .pre = 10, .setup = set, .allow = { __VA_ARGS__ }   \
    }

// A kind's routine on the actor (R4), and the shared tails' jump targets.
void kind_actor(guest_fixture &f) {
    actor(f, 1);
    f.c.r[4] = ACTOR;
}
// For entries behind a kind routine's prologue: the actor has moved to R14, and R4 is not set
// here.
void kind_inside(guest_fixture &f) {
    actor(f, 1);
    f.c.r[14] = ACTOR;
}
// The shared tail does nothing but pop and jump through R3, so no actor is needed; the target must
// equal the row's tail_to.
void via_r3(guest_fixture &f) {
    f.c.r[3] = game::F_0606AA36;
}
// The same for a tail that jumps through R2.
void via_r2(guest_fixture &f) {
    f.c.r[2] = game::F_0606AA36;
}
// Goes with a .pre of 1: these entries find one word on the stack.
constexpr sh2_saves R14_ONLY{14};
// MACL is in the list because the SH-2 leaves its multiply results there and this routine gives
// the caller's value back.
constexpr sh2_saves THROW_SAVES{14, 13, 12, SH2_PR, SH2_MACL};
constexpr sh2_saves SAVES_DASH{14, 13, 12, 11, SH2_PR};  // then a word of scratch
constexpr sh2_saves SAVES_AIR{SH2_PR};                   // then a word of scratch
// Seven registers, PR and a word are nine, the .pre of the row at 0609B884. That row has no setup,
// so the extra word is declared here, whereas close_inside pushes it itself and its rows say 8.
constexpr sh2_saves R8_TO_R14_AND_A_WORD{14, 13, 12, 11, 10, 9, 8, SH2_PR, 0};
// Past going low: standing (R14 = action 16, R5 = the held word 0, R6 = facing 0, R7 = 0).
void ground_rise(guest_fixture &f) {
    kind_actor(f);
    // R14 is the action here and no longer the actor, which kind_actor has left in R4.
    f.c.r[14] = 16;
    f.c.r[5] = 0;
    f.c.r[6] = 0;
    f.c.r[7] = 0;
}
// The computer-control task over an actor that has not started, and its dispatch past state 0 (R14 the
// record, R13 the actor, R12 0, R0 a state with no work, T clear).
constexpr uint32_t CT_CTL = 0x060C4000u, CT_OPP = 0x060C5000u;
void control_waiting(guest_fixture &f) {
    // State 0 is what "not started" means to this task; state 1 would let it go on to its
    // decisions.
    actor(f, 0);
    f.fill(CT_CTL, CT_CTL + 36, 0);
    // The task reaches the actor through its own record, so this link must be set after the record
    // is cleared.
    f.put32(CT_CTL + ctl::ACTOR, ACTOR);
    f.put16(ACTOR + act::RUN, 4);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = CT_CTL;
}
void control_dispatch(guest_fixture &f) {
    control_waiting(f);
    // Overrides R4's role: past the dispatch the record is read from R14 and the actor from R13.
    f.c.r[14] = CT_CTL, f.c.r[13] = ACTOR, f.c.r[12] = 0, f.c.r[0] = 20, f.c.t = 0;
}
// The decisions over a record whose actor and opponent stand 512.0 apart, and inside them: their
// registers (R14 A, R13 O, dx and dy 512.0, R9 4, R10 the turn, R11 1) and the direction word, with the
// values each entry takes (a failed roll, a far depth, a nonzero draw, T set).
void close_miss(guest_fixture &f) {
    actor(f, 1);
    f.fill(CT_OPP, CT_OPP + 440, 0);
    // The control record is cleared before its two links are written; the other way round they
    // would be lost.
    f.fill(CT_CTL, CT_CTL + 36, 0);
    f.put32(CT_CTL + ctl::ACTOR, ACTOR);
    f.put32(CT_CTL + ctl::OPPONENT, CT_OPP);
    f.c.r[4] = CT_CTL;
}
void close_inside(guest_fixture &f) {
    close_miss(f);
    // Pushes the direction word by hand. The SH-2 stack grows down and R15 points at the last word
    // pushed, so the pointer moves first and the store follows.
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0x40);
    // 0x02000000 is 512.0 in 16.16, for both distances.
    f.c.r[14] = ACTOR, f.c.r[13] = CT_OPP, f.c.r[12] = 0x02000000u, f.c.r[8] = 0x02000000u;
    f.c.r[9] = 4, f.c.r[10] = game::F_0606EEFE, f.c.r[11] = 1;
    f.c.t = 1;
    f.c.r[0] = 0x100, f.c.r[1] = 0, f.c.r[3] = 0x02000000u, f.c.r[4] = 63;
}
// For entries that take something particular in R0. It is stored last because close_inside leaves
// 0x100 there.
void close_r0(guest_fixture &f, uint32_t r0) {
    close_inside(f);
    f.c.r[0] = r0;
}
void close_depth(guest_fixture &f) {
    close_r0(f, act::DEPTH);
}
// R3 already holds the absolute-value routine and R4 its argument, so the first thing the entry
// can do is make that call.
void close_abs(guest_fixture &f) {
    close_inside(f);
    f.c.r[0] = 5, f.c.r[3] = k0::F_0601BBBC, f.c.r[4] = 15;
}
// This setup and the two after it differ just in which input field's offset waits in R0: pressed,
// changed or held.
void close_420(guest_fixture &f) {
    close_r0(f, act::PRESSED);
}
void close_422(guest_fixture &f) {
    close_r0(f, act::CHANGED);
}
void close_418(guest_fixture &f) {
    close_r0(f, act::HELD);
}
// Shared by the rows for the ground routine's start and for its entry past going low, so a callee
// added here is allowed in both.
#define GROUND_SETTERS                                                                                       \
    game::F_0606C25C, game::F_0606AE20, game::F_0606AE7C, game::F_0606ADC4, game::F_0606AB4E,                \
        game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C,            \
        game::F_0606AA00
// The recogniser routine is kept in R13 for repeated calls. Its row leaves out F_0606CE6E, which
// the full routine may call, as that call lies before this entry.
void recognisers_inside(guest_fixture &f) {
    kind_inside(f);
    f.c.r[13] = game::F_0606925C;
}
// R0 holds the offset of REACTION, ready for the read that decides what the tail does.
void pending_inside(guest_fixture &f) {
    kind_inside(f);
    f.c.r[0] = act::REACTION;
}
// Inside the special commands: nothing changed, no flag set (R3 = the actor + 288).
constexpr sh2_saves SPECIALS_FRAME{14, 13, 12, 11, SH2_PR, 0};
// Gives three entries of the specials their idle state. A fourth, at 0609B526, has no setup and
// relies on the frame alone.
void specials_inside(guest_fixture &f) {
    kind_inside(f);
    f.c.r[13] = 0;
    f.c.r[12] = 1;
    f.c.r[4] = f.c.r[5] = f.c.r[6] = f.c.r[7] = f.c.r[11] = 0;
    f.c.r[3] = ACTOR + 288;
}
// The charged shot charging (frame 1, tick 0); inside it: its held registers (R8 0, R9 256, R11 the
// charge point's X, R10 its height, R13 the description record) and the entry's own.
#define CHARGE_CALLS                                                                                         \
    game::F_060780CA, k0::F_06012336, k0::F_0601BBBC, k0::F_06009764, k0::F_06009772, game::F_0606F9C2,      \
        game::F_0606D428
// Seven registers, PR, MACL and one scratch word: ten, as the .pre of the charge rows says.
constexpr sh2_saves CHARGE_FRAME{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL, 0};
// Setting the frame is enough, because the tick is already zero from the cleared actor.
void charging(guest_fixture &f) {
    kind_actor(f);
    f.put8(ACTOR + act::FRAME, 1);
}
// Repeats the frame byte set by charging, since it starts from kind_inside and not from that
// setup.
void charge_inside(guest_fixture &f) {
    kind_inside(f);
    f.put8(ACTOR + act::FRAME, 1);
    f.c.r[8] = 0;
    f.c.r[9] = 256;
    // In 16.16 the charge point lies at height 84.0 and X 316.0, distinct values so that the two
    // registers can't be mixed up unnoticed.
    f.c.r[10] = 0x00540000u;
    f.c.r[11] = 0x013C0000u;
    f.c.r[13] = game::SPAWN_REQUEST;
}
// Enters between loading the terms and using them, so R0 has the offset of SCALE, and R1 and R2
// the terms loaded so far.
void charge_height(guest_fixture &f) {
    charge_inside(f);
    f.c.r[0] = act::SCALE;
    f.c.r[1] = 0x2C00;
    f.c.r[2] = 0;
}
// The entry writes R0 to the scratch word. Giving it the canary already there keeps the stack
// check from reporting a change that the routine is entitled to make.
void charge_second(guest_fixture &f) {
    charge_inside(f);
    f.c.r[0] = GT_CANARY;  // the sine: the scratch word's value before the entry, stored there again
    f.c.r[12] = 0x234;
}
// R3 is copied from R11, so this must run after charge_inside has placed the charge point's X. R12
// now points at the effect request, while R13 keeps the spawn request.
void charge_span(guest_fixture &f) {
    charge_inside(f);
    f.c.r[0] = 42;
    f.c.r[2] = 0;
    f.c.r[3] = f.c.r[11];
    f.c.r[12] = game::EFFECT_REQUEST;
}
// The transformation: the setter's slot entry stores R2 at R4 + R0; inside the mode, R14 the actor,
// R12 0 and each entry's own registers.
#define RESETS game::F_0606C5F0, game::F_0606C612
// One list for the whole mode, used by the full entry, the chained entry and the nine rows made by
// TRANSFORM_ROW, so an addition loosens all eleven.
#define TRANSFORM_CALLS                                                                                      \
    RESETS, game::F_06063760, game::F_06063796, game::F_06061C5E, game::F_0606F9C2, game::F_0606CCFC,        \
        game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, k0::F_06012336, k0::F_0601B86C,                \
        k0::F_0601BBBC, k0::F_060093FA, k0::F_06009478, k0::F_060094F4, k0::F_06005D28, k0::F_060082B4
// The rows differ by address and setup alone; seven words are on the stack in each of them.
#define TRANSFORM_ROW(a, set)                                                                                \
    {                                                                                                        \
        .addr = a, .shape = C_MID, .saves = st282::SAVES_0609BB88, .pre = 7, .setup = set, .allow = {        \
            TRANSFORM_CALLS                                                                                  \
        }                                                                                                    \
    }
void setter_slot(guest_fixture &f) {
    kind_actor(f);
    // The store lands at offset 300, within the 440 bytes that actor clears, and 0x1234 stands out
    // against those zeros.
    f.c.r[0] = 300;
    f.c.r[2] = 0x1234;
}
void transform_inside(guest_fixture &f) {
    kind_inside(f);
    f.c.r[12] = 0;
}
// The animation is marked as ended so that the fade part is reached. R3 holds the routine to call,
// which must stay in TRANSFORM_CALLS, and R5 to R7 its number and two colour-offset addresses.
void transform_fade(guest_fixture &f) {
    transform_inside(f);
    f.put8(ACTOR + act::ANIM_END, 1);
    f.c.r[3] = game::F_06063796;
    f.c.r[5] = 120;
    f.c.r[6] = k0::COLOUR_OFFSET_A;
    f.c.r[7] = k0::COLOUR_OFFSET_TARGET;
}
// R3 is a table address here, unlike the neighbouring setups, where it is a routine to call.
void transform_kinds(guest_fixture &f) {
    transform_inside(f);
    f.c.r[3] = game::TYPE70_CHARS;
}
// R3 holds the first of the two RESETS routines, about to be called.
void transform_stand(guest_fixture &f) {
    transform_inside(f);
    f.c.r[3] = game::F_0606C5F0;
}
void transform_frames(guest_fixture &f) {
    transform_inside(f);
    f.c.r[0] = act::FRAME;
}
// Serves two entries, at 0609BCC0 and 0609BD24. Both expect the effect request in R13 and the
// offset of SCALE_Y in R0.
void transform_fill(guest_fixture &f) {
    transform_inside(f);
    f.c.r[0] = act::SCALE_Y;
    f.c.r[2] = f.c.r[3] = 0;
    f.c.r[13] = game::EFFECT_REQUEST;
}
// Enters just before a remainder is taken: R3 holds the division routine and R1 the number to
// divide.
void transform_draw(guest_fixture &f) {
    transform_inside(f);
    f.c.r[1] = 5;
    f.c.r[3] = k0::F_0601B86C;
    f.c.r[13] = game::EFFECT_REQUEST;
}
// The entry starts with T set, the result of a comparison made before it, so T is the one thing
// added.
void transform_flash(guest_fixture &f) {
    transform_inside(f);
    f.c.t = 1;
}
// R0 is where the allocator leaves its result, so a nonzero address here takes the path where the
// object exists.
void transform_object(guest_fixture &f) {
    transform_inside(f);
    f.c.r[0] = 0x060C4000u;
}
// The anchored kind in its break-up past the frames that spawn: its points below the maximum, so that
// the damage effects run (every draw 0 hits).
#define ANCHORED_CALLS                                                                                       \
    k0::F_06012336, k0::F_0601B86C, k0::F_0601BBBC, k0::F_060082B4, game::F_0606F9C2, game::F_060780CA
// Six registers, PR, MACL and a local word, nine in all, the same layout that the second-smoke
// test in anchored_test.cpp pushes by hand.
constexpr sh2_saves ANCHORED_FRAME{14, 13, 12, 11, 10, 9, SH2_PR, SH2_MACL, 0};
// Frame 5 lies past frames 0 and 1, where debris and the falling object are made, so the damage
// effects are the work left to check.
void anchored_damaged(guest_fixture &f) {
    kind_actor(f);
    f.put16(ACTOR + act::POINTS, 40);
    f.put16(ACTOR + act::POINTS_MAX, 100);
    f.put8(ACTOR + act::MOTION, 17);
    f.put8(ACTOR + act::FRAME, 5);
}
void anchored_smoke_kind(guest_fixture &f) {
    anchored_damaged(f);
    f.c.r[14] = ACTOR;
    f.c.r[0] = 7;
    f.c.r[13] = game::EFFECT_REQUEST;
    // The divisor for 40 points of 100: 40 * 256 / 100 = 102. It must be changed together with the
    // points in anchored_damaged.
    f.c.r[9] = 102;
}
// The break-up's falling object inside its own frame (R14 the actor, R12 = 0): at the allocation (the
// record count in R0) and at the object's height (the object in R13).
constexpr sh2_saves ANCHORED_MODE17{14, 13, 12, SH2_PR};
// Skips the call that counts records, so the count arrives in R0 and that routine is absent from
// the row's allowed calls.
void anchored_alloc(guest_fixture &f) {
    anchored_damaged(f);
    f.c.r[14] = ACTOR, f.c.r[12] = 0;
    f.c.r[0] = 3, f.c.r[4] = 176, f.c.r[5] = 528;
}
void anchored_falling_height(guest_fixture &f) {
    anchored_alloc(f);
    // The memory at PARAMS stands for the object; 320 bytes are cleared, the size the break-up
    // asks for.
    f.fill(PARAMS, PARAMS + 320, 0);
    f.c.r[13] = PARAMS;
    // The height is R1 less (24 + 3) << 11, which is 0xD800, so 128.0 becomes 0x007F2800.
    f.c.r[0] = 128, f.c.r[1] = 0x00800000u, f.c.r[2] = 3, f.c.r[3] = 24;
}
// Offset 224 is where the anchored actor keeps its anchor's height; R2 carries a height of 112.0.
void anchored_height(guest_fixture &f) {
    kind_actor(f);
    f.c.r[0] = 224;
    f.c.r[2] = 0x00700000u;
}
// Clears R7 for the entry at 0609B03E, whose row then expects the jump to F_0606ADC4.
void guard_rule(guest_fixture &f) {
    kind_actor(f);
    f.c.r[7] = 0;
}

// The setters: the facing routine as the tail of some returns to the caller like the others.
#define SETTER(a)                                                                                            \
    {                                                                                                        \
        .addr = a, .saves = STAGE_SETTER_SAVES, .setup = kind_actor, .allow = {                              \
            game::F_0606C62E,                                                                                \
            game::F_0606C5F0,                                                                                \
            game::F_0606C612,                                                                                \
            game::F_0606C66E,                                                                                \
            game::F_0606D428                                                                                 \
        }                                                                                                    \
    }

// The actor routine's frame; rows using it with C_MID or C_TAIL find nine words already pushed.
constexpr sh2_saves SAVES = st282::SAVES_06098194;
// The calls a sub-step may make from its boxes to its drawing. Entries near the end list fewer of
// them by hand, so a call to an earlier stage from there is caught.
#define LOOP                                                                                                 \
    game::F_0606D66E, game::F_0606CF74, game::F_0606943C, game::F_0606D6DE, game::F_0606D782,                \
        game::F_0606D2BC, k0::F_0600F0A8
// For entries that need no more than actor_inside; one that wants another register or state has
// its row written out in full.
#define INSIDE(a, ...)                                                                                       \
    {                                                                                                        \
        .addr = a, .shape = C_MID, .saves = SAVES, .pre = 9, .setup = actor_inside, .allow = { __VA_ARGS__ } \
    }

// A row without .shape is an ordinary entry called from outside. C_MID rows need .pre, the words
// the skipped prologue would have pushed, and C_TAIL rows name in .tail_to the routine they leave
// through. The allowed calls tighten as an entry lies deeper, so widen them just for a callee that
// can be reached from that address. Rows need not be in address order: 0609AFC4 comes before
// 0609A8C4.
const std::vector<sh2_contract> st282_rows = {
    {.addr = 0x06098000,
     .saves = st282::SAVES_06098000,
     .setup = st282_runtime,
     .allow = {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06062D58, game::F_06060DFE,
               game::F_06063B00, game::F_060620D0, k0::F_06008714, k0::F_0601B944, game::F_06061778}},
    {.addr = 0x06098194,
     .saves = SAVES,
     .setup = actor_running,
     .allow = {k0::F_0601B6A0, k0::F_0601B7A4, game::F_0606D044, LOOP}},
    {.addr = 0x0609820C,
     .shape = C_MID,
     .saves = SAVES,
     .pre = 9,
     .setup = actor_setting_up,
     .allow = {game::F_0606F474}},
    {.addr = 0x06098276,
     .shape = C_MID,
     .saves = SAVES,
     .pre = 9,
     .setup = actor_kind_in_r0,
     .allow = {game::F_0606F474}},
    {.addr = 0x06098524,
     .shape = C_MID,
     .saves = SAVES,
     .pre = 9,
     .setup = actor_setting_up,
     .allow = {game::F_0606F474}},
    {.addr = 0x0609864E,
     .shape = C_MID,
     .saves = SAVES,
     .pre = 9,
     .setup = actor_update,
     .allow = {k0::F_0601B7A4, game::F_0606D044, LOOP}},
    INSIDE(0x060988FC, game::F_06080808, game::F_060801E8, LOOP),
    INSIDE(0x0609895A, st282::EMPTY, LOOP),
    {.addr = 0x06098DB8, .shape = C_MID, .saves = SAVES, .pre = 9, .setup = actor_dispatch, .allow = {LOOP}},
    INSIDE(0x06098E92, LOOP),
    INSIDE(0x06098F14, LOOP),
    INSIDE(0x06098F5E, st282::EMPTY, LOOP),
    INSIDE(0x06099018, st282::EMPTY, LOOP),
    INSIDE(0x06099074, st282::EMPTY, LOOP),
    INSIDE(0x060990AA, LOOP),
    INSIDE(0x060990EC, LOOP),
    INSIDE(0x06099126, st282::EMPTY, LOOP),
    INSIDE(0x06099190, st282::EMPTY, LOOP),
    INSIDE(0x06099194, st282::EMPTY, LOOP),
    INSIDE(0x060991CA, LOOP),
    {.addr = 0x06099336, .shape = C_MID, .saves = SAVES, .pre = 9, .setup = actor_mirror, .allow = {LOOP}},
    INSIDE(0x06099380, game::F_0606D782, game::F_0606D2BC, k0::F_0600F0A8),
    {.addr = 0x060993B8,
     .shape = C_MID,
     .saves = SAVES,
     .pre = 9,
     .setup = actor_display,
     .allow = {game::F_0606D2BC, k0::F_0600F0A8}},
    {.addr = 0x060993F0,
     .shape = C_TAIL,
     .saves = vs::SAVES_060927E8,
     .pre = 5,
     .tail_to = k0::F_0600F0A8,
     .setup = to_drawer,
     .allow = {k0::F_0600F0A8}},
    INSIDE(0x060993FC),
    {.addr = 0x0609942C,
     .shape = C_MID,
     .saves = SAVES,
     .pre = 9,
     .setup = actor_removing,
     .allow = {k0::F_0600F0A8, k0::F_060093FA}},
    {.addr = 0x0609944C,
     .shape = C_TAIL,
     .saves = SAVES,
     .pre = 9,
     .tail_to = k0::F_060093FA,
     .setup = actor_inside,
     .allow = {k0::F_060093FA}},
    {.addr = 0x06099466, .shape = C_MID, .saves = vs::SAVES_0606A50A, .pre = 9},
    {.addr = 0x06099490, .saves = st282::SAVES_06099490, .setup = event_record, .allow = {game::F_06062568}},
    EVENT_MID(0x060994C4, event_playing, game::F_060621BC, game::F_0606261A, game::F_060626F0),
    EVENT_MID(0x0609956C, event_closing, 0),
    EVENT_MID(0x06099594, event_closing, 0),
    EVENT_MID(0x06099670, event_closing, game::F_06062BC4),
    EVENT_MID(0x060997F2, closing_8, game::F_06063760, game::F_06063796, game::F_060635E0, game::F_06062452),
    EVENT_MID(0x0609996C, opening_at, 0),
    EVENT_MID(0x06099A48, opening_at, 0),
    EVENT_MID(0x06099AF0, opening_at, 0),
    EVENT_MID(0x06099B48, opening_at, 0),
    {.addr = 0x06099B9C, .saves = st282::SAVES_06099B9C, .setup = script_empty},
    EVENT_MID(0x06099EC8, script_inside, 0),
    {.addr = 0x0609A440, .setup = kind_actor},
    SETTER(0x0609A44E),
    SETTER(0x0609A480),
    {.addr = 0x0609A488,
     .shape = C_MID,
     .saves = STAGE_SETTER_SAVES,
     .pre = 2,
     .setup = kind_inside,
     .allow = {game::F_0606C612}},
    SETTER(0x0609A4BA),
    SETTER(0x0609A502),
    SETTER(0x0609A536),
    SETTER(0x0609A5C8),
    SETTER(0x0609A612),
    SETTER(0x0609A646),
    SETTER(0x0609A67A),
    SETTER(0x0609A6A8),
    SETTER(0x0609A70C),
    {.addr = 0x0609A748, .setup = kind_actor, .allow = {game::F_0607862C, game::F_0606AA00}},
    {.addr = 0x0609A860, .setup = kind_actor, .allow = {game::F_0606AA36}},
    {.addr = 0x0609AFC4,
     .saves = st282::SAVES_0609AFC4,
     .setup = kind_actor,
     .allow = {game::F_0606CE6E, game::F_0606925C}},
    {.addr = 0x0609AFD8,
     .shape = C_MID,
     .saves = st282::SAVES_0609AFC4,
     .pre = 3,
     .setup = recognisers_inside,
     .allow = {game::F_0606925C}},
    {.addr = 0x0609A8C4, .saves = THROW_SAVES, .setup = kind_actor, .allow = {game::F_0606AA00}},
    {.addr = 0x0609AB4C, .saves = st282::SAVES_0609AB4C, .setup = charging, .allow = {CHARGE_CALLS}},
    {.addr = 0x0609AC00,
     .shape = C_MID,
     .saves = CHARGE_FRAME,
     .pre = 10,
     .setup = charge_height,
     .allow = {CHARGE_CALLS}},
    {.addr = 0x0609AC66,
     .shape = C_MID,
     .saves = CHARGE_FRAME,
     .pre = 10,
     .setup = charge_second,
     .allow = {CHARGE_CALLS}},
    {.addr = 0x0609AD0C,
     .shape = C_MID,
     .saves = CHARGE_FRAME,
     .pre = 10,
     .setup = charge_span,
     .allow = {CHARGE_CALLS}},
    {.addr = 0x0609B012, .setup = kind_actor, .allow = {GROUND_SETTERS}},
    {.addr = 0x0609B03E,
     .shape = C_TAIL,
     .saves = R14_ONLY,
     .pre = 1,
     .tail_to = game::F_0606ADC4,
     .setup = guard_rule,
     .allow = {game::F_0606ADC4}},
    {.addr = 0x0609B0E4,
     .shape = C_TAIL,
     .saves = R14_ONLY,
     .pre = 1,
     .tail_to = game::F_0606AA36,
     .setup = via_r3,
     .allow = {game::F_0606AA36}},
    {.addr = 0x0609B536},
    {.addr = 0x0609B138,
     .shape = C_MID,
     .saves = R14_ONLY,
     .pre = 1,
     .setup = ground_rise,
     .allow = {GROUND_SETTERS}},
    {.addr = 0x0609B1C2, .saves = SAVES_DASH, .setup = kind_actor},
    {.addr = 0x0609B338, .saves = SAVES_AIR, .setup = kind_actor},
    {.addr = 0x0609B3E2, .saves = st282::SAVES_0609B3E2, .setup = kind_actor},
    {.addr = 0x0609B480,
     .shape = C_MID,
     .saves = SPECIALS_FRAME,
     .pre = 6,
     .setup = specials_inside,
     .allow = {0}},
    {.addr = 0x0609B4C0, .shape = C_MID, .saves = SPECIALS_FRAME, .pre = 6, .setup = specials_inside},
    {.addr = 0x0609B4F2, .shape = C_MID, .saves = SPECIALS_FRAME, .pre = 6, .setup = specials_inside},
    {.addr = 0x0609B526, .shape = C_MID, .saves = SPECIALS_FRAME, .pre = 6},
    {.addr = 0x0609B544, .saves = st282::SAVES_0609B544, .setup = kind_actor},
    {.addr = 0x0609B552, .shape = C_MID, .saves = st282::SAVES_0609B544, .pre = 2, .setup = kind_inside},
    {.addr = 0x0609B59E, .saves = st282::SAVES_0609B544, .setup = kind_actor, .allow = {game::F_0606943C}},
    {.addr = 0x0609B5C0, .shape = C_MID, .saves = st282::SAVES_0609B544, .pre = 2, .setup = kind_inside},
    {.addr = 0x0609B608,
     .shape = C_TAIL,
     .saves = st282::SAVES_0609B544,
     .tail_to = game::F_06069540,
     .setup = kind_actor,
     .allow = {game::F_0606B144, game::F_06069540}},
    {.addr = 0x0609B63A,
     .shape = C_TAIL,
     .saves = st282::SAVES_0609B544,
     .pre = 2,
     .tail_to = game::F_06069540,
     .setup = pending_inside,
     .allow = {game::F_06069540}},
    {.addr = 0x0609B744,
     .shape = C_TAIL,
     .saves = vs::SAVES_0609C27E,
     .pre = 2,
     .tail_to = game::F_0606AA36,
     .setup = via_r2,
     .allow = {game::F_0606AA36}},
    {.addr = 0x0609B65C, .saves = st282::SAVES_0609B65C, .setup = control_waiting},
    {.addr = 0x0609B6A8, .shape = C_MID, .saves = st282::SAVES_0609B65C, .pre = 4, .setup = control_dispatch},
    {.addr = 0x0609B768,
     .saves = st282::SAVES_0609B768,
     .setup = close_miss,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609B782, .shape = C_MID, .saves = st282::SAVES_0609B768, .pre = 8, .setup = close_inside},
    {.addr = 0x0609B7B2,
     .shape = C_MID,
     .saves = st282::SAVES_0609B768,
     .pre = 8,
     .setup = close_depth,
     .allow = {k0::F_06012336, k0::F_0601BBBC, game::F_0606EEFE}},
    {.addr = 0x0609B7E2,
     .shape = C_MID,
     .saves = st282::SAVES_0609B768,
     .pre = 8,
     .setup = close_inside,
     .allow = {k0::F_06012336, k0::F_0601BBBC, game::F_0606EEFE}},
    {.addr = 0x0609B80E,
     .shape = C_MID,
     .saves = st282::SAVES_0609B768,
     .pre = 8,
     .setup = close_inside,
     .allow = {k0::F_06012336, k0::F_0601BBBC, game::F_0606EEFE}},
    {.addr = 0x0609B884, .shape = C_MID, .saves = R8_TO_R14_AND_A_WORD, .pre = 9},
    {.addr = 0x0609B898,
     .shape = C_MID,
     .saves = st282::SAVES_0609B768,
     .pre = 8,
     .setup = close_inside,
     .allow = {k0::F_06012336, k0::F_0601BBBC, game::F_0606EEFE}},
    {.addr = 0x0609B8B6, .shape = C_MID, .saves = st282::SAVES_0609B768, .pre = 8, .setup = close_inside},
    {.addr = 0x0609B8CA,
     .shape = C_MID,
     .saves = st282::SAVES_0609B768,
     .pre = 8,
     .setup = close_inside,
     .allow = {k0::F_06012336, k0::F_0601BBBC, game::F_0606EEFE}},
    {.addr = 0x0609B8E8,
     .shape = C_MID,
     .saves = st282::SAVES_0609B768,
     .pre = 8,
     .setup = close_420,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609B8FE,
     .shape = C_MID,
     .saves = st282::SAVES_0609B768,
     .pre = 8,
     .setup = close_inside,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609B91A,
     .shape = C_MID,
     .saves = st282::SAVES_0609B768,
     .pre = 8,
     .setup = close_inside,
     .allow = {k0::F_06012336, k0::F_0601BBBC, game::F_0606EEFE}},
    {.addr = 0x0609B998,
     .shape = C_MID,
     .saves = st282::SAVES_0609B768,
     .pre = 8,
     .setup = close_abs,
     .allow = {k0::F_06012336, k0::F_0601BBBC, game::F_0606EEFE}},
    {.addr = 0x0609B9A4, .shape = C_MID, .saves = st282::SAVES_0609B768, .pre = 8, .setup = close_inside},
    {.addr = 0x0609B9DC,
     .shape = C_MID,
     .saves = st282::SAVES_0609B768,
     .pre = 8,
     .setup = close_inside,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609BA80, .shape = C_MID, .saves = st282::SAVES_0609B768, .pre = 8, .setup = close_422},
    {.addr = 0x0609BADC,
     .shape = C_MID,
     .saves = st282::SAVES_0609B768,
     .pre = 8,
     .setup = close_inside,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609BB1C,
     .shape = C_MID,
     .saves = st282::SAVES_0609B768,
     .pre = 8,
     .setup = close_418,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609BB40, .setup = kind_actor},
    {.addr = 0x0609BB4E, .setup = kind_actor},
    {.addr = 0x0609BB5A, .saves = st282::SAVES_0609BB5C, .setup = setter_slot, .allow = {RESETS}},
    {.addr = 0x0609BB5C, .saves = st282::SAVES_0609BB5C, .setup = kind_actor, .allow = {RESETS}},
    {.addr = 0x0609BB88, .saves = st282::SAVES_0609BB88, .setup = kind_actor, .allow = {TRANSFORM_CALLS}},
    {.addr = 0x0609BB8A,
     .shape = C_CHAIN,
     .saves = st282::SAVES_0609BB88,
     .pre = 1,
     .setup = kind_actor,
     .allow = {TRANSFORM_CALLS}},
    TRANSFORM_ROW(0x0609BBBA, transform_fade),
    TRANSFORM_ROW(0x0609BBE6, transform_kinds),
    TRANSFORM_ROW(0x0609BC2C, transform_stand),
    TRANSFORM_ROW(0x0609BC8E, transform_frames),
    TRANSFORM_ROW(0x0609BCC0, transform_fill),
    TRANSFORM_ROW(0x0609BCF2, transform_draw),
    TRANSFORM_ROW(0x0609BD24, transform_fill),
    TRANSFORM_ROW(0x0609BD7C, transform_flash),
    TRANSFORM_ROW(0x0609BDB4, transform_object),
    {.addr = 0x0609BE6A, .setup = kind_actor},
    {.addr = 0x0609BE78,
     .shape = C_TAIL,
     .tail_to = game::F_0606943C,
     .setup = kind_actor,
     .allow = {game::F_0606943C}},
    {.addr = 0x0609BE90},
    {.addr = 0x0609BEA2, .saves = st282::SAVES_0609BEA2, .setup = kind_actor, .allow = {RESETS}},
    {.addr = 0x0609BE94, .setup = kind_actor},
    {.addr = 0x0609BFF4,
     .shape = C_MID,
     .saves = ANCHORED_MODE17,
     .pre = 4,
     .setup = anchored_alloc,
     .allow = {k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
               game::F_0606CDB8, k0::F_0601B6A0, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x0609C058,
     .shape = C_MID,
     .saves = ANCHORED_MODE17,
     .pre = 4,
     .setup = anchored_falling_height,
     .allow = {k0::F_0601B6A0, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x0609C14A, .setup = kind_actor},
    {.addr = 0x0609C180,
     .saves = st282::SAVES_0609C180,
     .setup = anchored_damaged,
     .allow = {ANCHORED_CALLS}},
    {.addr = 0x0609C24C,
     .shape = C_MID,
     .saves = ANCHORED_FRAME,
     .pre = 9,
     .setup = anchored_smoke_kind,
     .allow = {ANCHORED_CALLS}},
    {.addr = 0x0609C3A4, .setup = kind_actor},
    {.addr = 0x0609C3CC, .setup = anchored_height},
};

// The module's own function count goes in beside the number of rows, so the two are kept apart and
// neither is assumed from the other.
TEST(St282Contract, EveryTableEntry) {
    contract_check(&st282_module, st282_rows.data(), st282_rows.size(), st282_func_count);
}

// Every module's bindings together: the held bodies' entries land where each map puts them, and each map
// binds every entry another module binds or lists it absent.
TEST(St282Contract, Bindings) {
    std::vector<const sh2_binding *> all;
    // The list of modules ends with a null pointer, which is what stops this loop.
    for (const sh2_binding *const *b = bv_module_bindings; *b; ++b) all.push_back(*b);
    const std::vector<std::string> faults = binding_faults(all);
    // Prints the first fault alone, so after one is mended another may appear on the next run.
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults[0]);
}

}  // namespace
