// The register contract of every entry of ST193.BIN's function table, aliases included, its bindings
// and its descriptor.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "guest/st193/module.h"
#include "guest/st193/st193.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t CT_ACTOR = 0x060C1000u;

// Inside the actor routine: its registers (R14 the actor, R13 0, R12 -1, R11 1, R10 the sub-steps, R9
// 32, R8 the input-hold byte) over an actor of kind 84 (the common motion step) on screen; R2 and R3 the
// interpreted routine for the entries that call through them; R0 = 273 for the merge.
void act_inside(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.put16(CT_ACTOR + act::STATE, 1);
    f.put8(CT_ACTOR + act::KIND, 84);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = 1, f.c.r[10] = 0;
    f.c.r[9] = 32, f.c.r[8] = k0::STORY_EVENT;
    f.c.r[2] = st193::EMPTY, f.c.r[3] = st193::EMPTY;
    f.c.r[0] = act::CHECKS;
}
// Sub-step case 944's second call, which goes on at the routine's own entry past it.
void act_handed_on(guest_fixture &f) {
    act_inside(f);
    contract_live(0x06099194);
}
// The frame counter with R0 = 236, R2 = 1023, R3 = the new count.
void act_counter(guest_fixture &f) {
    act_inside(f);
    f.c.r[0] = act::TICKS, f.c.r[2] = 1023, f.c.r[3] = 5;
}
// The draw tail: R0 = 108, R4 = the actor.
void act_draw(guest_fixture &f) {
    act_inside(f);
    f.c.r[0] = 108, f.c.r[4] = CT_ACTOR;
}
// The removal: slot 3's entries.
constexpr sh2_saves POP_R10_R14{14, 13, 12, 11, 10};  // a shared tail's pops
void act_leaving(guest_fixture &f) {
    act_inside(f);
    f.put16(CT_ACTOR + act::STATE, 3);
    f.put8(CT_ACTOR + act::SLOT, 3);
}
void act_releasing(guest_fixture &f) {
    act_leaving(f);
    f.c.r[0] = 0;
}
// A check's exit: the word below its frame.
void below_word(guest_fixture &f) {
    f.c.r[15] -= 4;
}
// The actor routine from its head, R4 = a running actor of kind 84 off the point counter's steps.
void act_running(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.put16(CT_ACTOR + act::STATE, 1);
    f.put8(CT_ACTOR + act::KIND, 84);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(CT_ACTOR + act::PAD, 0xFF);
    f.put16(CT_ACTOR + act::TICKS, 1);
    f.put8(k0::STORY_PAUSE, 0);
    f.c.r[4] = CT_ACTOR;
}
// The set-up entries over a new actor of kind 84 (its set-up offset the common tail), slot 0 marking no
// player; R0 = the kind for the dispatch, 258 for the defaults.
void act_set_up_inside(guest_fixture &f) {
    act_inside(f);
    f.put16(CT_ACTOR + act::STATE, 0);
    f.put32(CT_ACTOR + act::PARAMS, CT_ACTOR + 0x200);
    f.put8(k0::STORY_PARTY + 0, 0x80);
    f.put16(st193::SETUP_CASES + 2 * 84, 878);
    f.c.r[11] = 0x100;
    f.c.r[0] = 84;
}
void act_defaults(guest_fixture &f) {
    act_set_up_inside(f);
    f.c.r[0] = act::SLOT, f.c.r[2] = 0;
}
// The running frame from the second scale's delay slot (R4 = the suspend byte, R11 = 0x100).
void act_running_inside(guest_fixture &f) {
    act_inside(f);
    f.put8(CT_ACTOR + act::PAD, 0xFF);
    f.put16(CT_ACTOR + act::TICKS, 1);
    f.c.r[4] = k0::STORY_PAUSE;
    f.c.r[11] = 0x100;
}
// A record for the entries that take the actor in R4.
void act_record(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.c.r[4] = CT_ACTOR;
}
void act_exit(guest_fixture &f) {
    act_record(f);
    f.c.r[4] = CT_ACTOR + act::DRAW;
}

// The hook's record: running, the script finished, the scene still held (the ten slot steps, then the
// director's return); inside the routine its registers and its three words.
constexpr uint32_t CT_REC = 0x060C3000u;
void hook_record(guest_fixture &f) {
    f.fill(CT_REC, CT_REC + 200, 0);
    f.put8(CT_REC + 10, 4);
    f.put8(CT_REC + 11, 20);
    f.put8(k0::STORY_EVENT, 1);
    f.c.r[4] = CT_REC;
}
void control_waiting(guest_fixture &f);
// The caster fighter's task inside its push chain (R14 = the record, R4 = 48) and from its run-length
// test (R13 = the actor, R12 = 0, R1 = the actor's run length).
void control_chain(guest_fixture &f) {
    control_waiting(f);
    f.c.r[14] = CT_REC, f.c.r[4] = 48;
}
void control_inside(guest_fixture &f) {
    control_chain(f);
    f.c.r[13] = CT_ACTOR, f.c.r[12] = 0, f.c.r[1] = 4;
}
void hook_inside(guest_fixture &f) {
    hook_record(f);
    f.c.r[14] = CT_REC, f.c.r[9] = 1, f.c.r[12] = 0;
    f.c.r[15] -= 12;
    for (uint32_t k = 0; k < 3; ++k) f.put32(f.c.r[15] + 4 * k, 0);
}
void hook_first(guest_fixture &f) {
    hook_inside(f);
    f.c.r[2] = game::F_060621BC;
}
void hook_slots(guest_fixture &f) {
    hook_inside(f);
    f.c.r[5] = CT_REC, f.c.r[6] = f.c.r[13] = 255;
}
void director(guest_fixture &f) {
    hook_inside(f);
    f.c.r[4] = 17, f.c.r[8] = game::F_06064B84, f.c.r[10] = game::SPAWN;
    f.c.r[11] = game::F_06064C34, f.c.r[13] = k0::ZFX2_SHADOW;
}
void director_counter(guest_fixture &f) {
    director(f);
    f.c.r[3] = 63;
}
void director_shadow(guest_fixture &f) {
    director(f);
    f.c.r[0] = 0xEC;
}
void director_enemy(guest_fixture &f) {
    director(f);
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.c.r[4] = CT_ACTOR, f.c.r[3] = 0x1000, f.c.r[1] = game::F_06061B94;
}
void director_queue_busy(guest_fixture &f) {
    director(f);
    f.c.r[0] = 1;
}
// The slot step over slot 3 of the hook's record, its actor present; inside, its registers and its 20
// bytes (the index at the top).
void slot_record(guest_fixture &f) {
    hook_record(f);
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.put32(k0::STORY_ACTORS + 12, CT_ACTOR);
    f.put8(CT_REC + 12 + 3, 1);
    f.c.r[4] = 3, f.c.r[5] = CT_REC, f.c.r[6] = 2;
}
void slot_inside(guest_fixture &f) {
    slot_record(f);
    f.c.r[15] -= 20;
    f.put32(f.c.r[15], 2);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = CT_REC, f.c.r[12] = 1, f.c.r[11] = 3, f.c.r[10] = 12, f.c.r[9] = 0;
    f.c.r[8] = 0x05000000u, f.c.r[4] = CT_REC + 12 + 3, f.c.r[5] = 0x04000000u, f.c.r[6] = 1;
}

// The transformation at frame 5 (past the lightning and the flash: nothing to do), its actor's linked
// part and no sub-task in slot 0; the tails inside a setter's frame (R14 the actor, R0 the offset).
void tf_late(guest_fixture &f) {
    act_record(f);
    f.put8(CT_ACTOR + act::FRAME, 5);
    f.put32(k0::STORY_SUBTASKS, 0);
}
// Inside the transformation with its frame (R14 the actor, R12 = 0): T clear at frame 5 (nothing to
// do); the end path's free (R3 = the free, R4 = a sub-task), retyping (R3 = type 70's word), +244 store
// (R0 = 244, R1 = -1, R2 = the release) and past the part's release (R13 = the part).
void tf_inside(guest_fixture &f) {
    tf_late(f);
    f.c.r[14] = CT_ACTOR, f.c.r[12] = 0, f.c.t = 0;
}
void tf_inside_free(guest_fixture &f) {
    tf_inside(f);
    f.c.r[3] = k0::F_060093FA, f.c.r[4] = 0x06034000u;
}
void tf_inside_retype(guest_fixture &f) {
    tf_inside(f);
    f.c.r[3] = game::TYPE70_CHARS;
}
void tf_inside_points(guest_fixture &f) {
    tf_inside(f);
    f.c.r[0] = act::POINTS_MAX, f.c.r[1] = 0xFFFFFFFFu, f.c.r[2] = k0::F_06005D28;
}
void tf_inside_part(guest_fixture &f) {
    tf_inside(f);
    f.c.r[13] = f.get32(CT_ACTOR + act::PART2);
}
// In the lightning (R13 = the request, R9 .. R11 the line, random and absolute-value routines) and the
// glow's set-up (R13 = R4 = a glow record), at frame 5.
constexpr uint32_t CT_GLOW = 0x060C6000u;
void tf_lightning(guest_fixture &f) {
    tf_inside(f);
    f.c.r[13] = game::EFFECT_REQUEST, f.c.r[9] = game::F_0606F9C2, f.c.r[10] = k0::F_06012336;
    f.c.r[11] = k0::F_0601BBBC, f.c.r[0] = act::SCALE_Y, f.c.r[2] = 0x500, f.c.r[4] = game::EFFECT_REQUEST;
}
void tf_glow(guest_fixture &f) {
    tf_inside(f);
    f.fill(CT_GLOW, CT_GLOW + 440, 0);
    f.c.r[13] = CT_GLOW, f.c.r[4] = CT_GLOW, f.c.r[0] = obj::COLOUR, f.c.r[2] = 0x100;
}
void tf_setter_inside(guest_fixture &f) {
    act_record(f);
    f.c.r[14] = CT_ACTOR;
}
void tf_tail(guest_fixture &f) {
    tf_setter_inside(f);
    f.c.r[0] = act::CARRY, f.c.r[4] = 0;
}
void tf_scale_tail(guest_fixture &f) {
    act_record(f);
    f.c.r[0] = act::PARAMS, f.c.r[2] = 0x100;
}

// A fighter inside a hook's frame (R14 the actor), with R0 = its motion mode for the dispatch entry and
// T set (bit 4 clear) for the check step's second half; R6 = 13 and R13 = the recogniser for the
// command update's second half.
void hook_actor_inside(guest_fixture &f) {
    act_record(f);
    f.c.r[14] = CT_ACTOR;
    f.c.r[0] = 0;
    f.c.t = 1;
}
void commands_inside(guest_fixture &f) {
    hook_actor_inside(f);
    f.c.r[6] = 13, f.c.r[13] = game::F_0606925C;
}
// The rush (mode 31) on its landed frame: it keeps still.
void rush(guest_fixture &f) {
    act_record(f);
    f.put8(CT_ACTOR + act::FRAME, 8);
}
constexpr sh2_saves GROUND{14};
constexpr sh2_saves R14_ONLY{14};
constexpr sh2_saves DECISION_POPS{14, 13, 12, 11, 10, 9, 8};  // the engage decision's tail
constexpr sh2_saves DEFEAT_FRAME{14, 13, 12, SH2_PR,
                                 SH2_MACL};  // the stationary kind's defeat, a local below
// The flying fighter's ground handler past its first tests: nothing held, action 0, facing 0.
void flyer_ground_inside(guest_fixture &f) {
    act_record(f);
    f.c.r[5] = 0, f.c.r[6] = 0, f.c.r[14] = 0;
}
// The command move check from its slot-8 test: nothing changed, nothing completed.
void commands_check_inside(guest_fixture &f) {
    act_record(f);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0, f.c.r[12] = 1, f.c.r[4] = f.c.r[5] = f.c.r[6] = 0;
}
// The leaping fighter's ground check at its box request's end and its air check at action 176's call,
// each with its word below the saves.
void leaper_box_end(guest_fixture &f) {
    act_record(f);
    f.c.r[15] -= 4;
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0, f.c.r[11] = 32, f.c.r[5] = 8, f.c.r[0] = 0xFFFFFFD0u;
    f.c.r[4] = game::BOX_REQUEST, f.c.r[3] = game::F_0606E0E0;
}
void leaper_air_end(guest_fixture &f) {
    act_record(f);
    f.c.r[15] -= 4;
    f.c.r[3] = game::F_0606B0BC;
}
// The leap from its rising-forward step: a speed of 1.0 run down, on frame 2 above the floor.
void leap_forward(guest_fixture &f) {
    act_record(f);
    f.put8(CT_ACTOR + act::FRAME, 2);
    f.put32(CT_ACTOR + act::FLOOR, 0x100000);
    f.c.r[0] = act::AX, f.c.r[5] = 0, f.c.r[6] = 0x10000;
}
// The charged shot at its shot's depth bias (R13 = the shot, R0 = 174, R2 = the actor's bias), its word
// below the saves.
constexpr uint32_t CT_SHOT = 0x060C2000u;
void shot_bias(guest_fixture &f) {
    act_record(f);
    f.fill(CT_SHOT, CT_SHOT + 320, 0);
    f.c.r[15] -= 4;
    f.c.r[14] = CT_ACTOR, f.c.r[13] = CT_SHOT, f.c.r[9] = 256, f.c.r[8] = 0;
    f.c.r[0] = act::DEPTH_BIAS, f.c.r[2] = 0x21;
}
// The caster's transformation at its lightning rolls, the seven saves on the stack.
void caster_rolls(guest_fixture &f) {
    act_record(f);
    f.c.r[9] = game::F_0606F9C2, f.c.r[10] = k0::F_06012336, f.c.r[11] = k0::F_0601BBBC;
    f.c.r[12] = 0, f.c.r[13] = game::EFFECT_REQUEST, f.c.r[14] = CT_ACTOR;
}
// The object cast inside its frame (L in the word below the saves): past O2's record count (R0 = 3), and
// at O3's X (R0 = 124, R2 = the X, R13 = O3).
void cast_inside(guest_fixture &f) {
    act_record(f);
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0);
    f.c.r[14] = CT_ACTOR, f.c.r[8] = 176, f.c.r[9] = k0::F_060094F4, f.c.r[10] = 320;
    f.c.r[11] = k0::F_06009478, f.c.r[12] = 0x210, f.c.r[0] = 3;
    f.stub_ret(k0::F_06009478, 0);  // no free records
}
void cast_third(guest_fixture &f) {
    cast_inside(f);
    f.fill(CT_SHOT, CT_SHOT + 320, 0);
    f.c.r[13] = CT_SHOT, f.c.r[0] = act::X, f.c.r[2] = 0x10000;
}
// The ring burst inside its frame (16 bytes of locals: angle 0, the projectile count `count`), R8 = 72,
// R9 = 0x210, R10 = 0x1840, R12 = 0, R13 = 256, R11 = a projectile; no free records for the later steps.
void ring_inside(guest_fixture &f, uint32_t count) {
    act_record(f);
    f.fill(CT_SHOT, CT_SHOT + 320, 0);
    f.c.r[15] -= 16;
    for (uint32_t i = 0; i < 16; i += 4) f.put32(f.c.r[15] + i, 0);
    f.put16(f.c.r[15] + 4, count);
    f.c.r[14] = CT_ACTOR, f.c.r[8] = 72, f.c.r[9] = 0x210, f.c.r[10] = 0x1840, f.c.r[12] = 0, f.c.r[13] = 256;
    f.c.r[11] = CT_SHOT, f.c.r[3] = k0::F_0601B6A0;
    f.stub_ret(k0::F_06009478, 0);
}
void ring_start(guest_fixture &f) {
    act_record(f);
    contract_live(0x0609CE74);
}
void ring_head(guest_fixture &f) {
    ring_inside(f, 0);
    f.c.r[3] = 0;
}
void ring_place(guest_fixture &f) {
    ring_inside(f, 12);
    f.c.r[0] = act::MOTION_WORD;
}
void ring_scale(guest_fixture &f) {
    ring_inside(f, 12);
    f.c.r[0] = 0x90, f.c.r[1] = act::SCALE, f.c.r[5] = CT_SHOT;
}
void ring_alloc(guest_fixture &f) {
    ring_inside(f, 14);
    f.c.r[0] = 3;
}
void ring_depth(guest_fixture &f) {
    ring_inside(f, 14);
    f.c.macl = 0x100, f.c.r[4] = 288;
}
void ring_x(guest_fixture &f) {
    ring_inside(f, 15);
    f.c.r[0] = 0x100, f.c.r[1] = 0x10000, f.c.r[4] = 288, f.c.r[5] = 0x100, f.c.macl = 0x1C0000;
}
// The flight inside its frame (a word below the saves), R14 = the actor off its floor: from the depth's
// second key (R4 the step, R5 its negative, R12 = 1, R13 = 0), at the ceiling's store (R4 = the ceiling)
// and at the slow flight's action (R2 = 2.0).
void flight_inside(guest_fixture &f) {
    act_record(f);
    f.put32(CT_ACTOR + act::FLOOR, 0x100000);
    f.c.r[15] -= 4;
    f.c.r[14] = CT_ACTOR, f.c.r[4] = 0x4000, f.c.r[5] = 0xFFFFC000u, f.c.r[6] = 0x20, f.c.r[12] = 1;
    f.c.r[13] = 0;
}
void flight_ceiling(guest_fixture &f) {
    flight_inside(f);
    f.c.r[4] = 0xFE800000u;
}
void flight_slow(guest_fixture &f) {
    flight_inside(f);
    f.c.r[2] = 0x20000;
}
// The flyer's shots inside their frames: the single shot past its block set-up (8 bytes of locals, R14
// = the shot, R13 = the actor, R2 = the facing sign, R3 = the actor's +166), the spray's last pop (R14
// still on the stack, R4 = the actor) and the ground shot at its allocation (R0 = the record count, no
// free records).
void single_fields(guest_fixture &f) {
    act_record(f);
    f.fill(CT_SHOT, CT_SHOT + 320, 0);
    f.c.r[15] -= 8;
    f.c.r[14] = CT_SHOT, f.c.r[13] = CT_ACTOR, f.c.r[2] = 0xFFFFFFFFu, f.c.r[3] = 0x100;
}
void ground_shot_alloc(guest_fixture &f) {
    act_record(f);
    f.c.r[13] = CT_ACTOR, f.c.r[0] = 3;
    f.stub_ret(k0::F_06009478, 0);
}
// The caster's ground check at its sideways end, its word below the saves: D = 0x80, nothing pressed.
void caster_ground_inside(guest_fixture &f) {
    act_record(f);
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0x00800000u);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0, f.c.r[12] = 0x80, f.c.r[11] = 1;
    f.c.r[4] = f.c.r[5] = 0, f.c.r[6] = 0x80;
}
// The caster's full command check at its slot-15 test, three words below the saves: nothing completed.
void caster_commands_inside(guest_fixture &f) {
    act_record(f);
    f.c.r[15] -= 12;
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0, f.c.r[12] = 1;
    f.c.r[0] = f.c.r[4] = f.c.r[5] = f.c.r[6] = f.c.r[7] = 0;
    f.c.t = 0;
}
// The run's tail inside its frame: R0 = 136, R3 = 8.0, R4 = 0.
void run_tail(guest_fixture &f) {
    act_record(f);
    f.c.r[14] = CT_ACTOR, f.c.r[0] = act::VX, f.c.r[3] = 0x80000u, f.c.r[4] = 0;
}
// The close-range decisions over a control record whose actor and opponent are both zeroed (both on
// their floors, at the same place); inside, their registers and the direction word, T set (G1's roll
// skipped, G3's slot 14, block L's return), R0 = 418 for the tails.
constexpr uint32_t CT_OPP = 0x060C4000u;
void close_miss(guest_fixture &f) {
    act_record(f);
    f.fill(CT_OPP, CT_OPP + 440, 0);
    f.fill(CT_REC, CT_REC + 36, 0);
    f.put32(CT_REC + ctl::ACTOR, CT_ACTOR);
    f.put32(CT_REC + ctl::OPPONENT, CT_OPP);
    f.c.r[4] = CT_REC;
}
// Inside the striker's decisions, A = O = the actor: the attack decision's tail for both in the air
// (its two longwords, distances 0, T clear) and the engage decision's tail (PR popped).
void striker_air_close(guest_fixture &f) {
    act_record(f);
    f.c.r[15] -= 8;
    f.c.r[13] = CT_ACTOR, f.c.r[12] = CT_ACTOR, f.c.r[8] = 0, f.c.r[9] = 0, f.c.t = 0;
}
void striker_engage_tail(guest_fixture &f) {
    act_record(f);
    f.c.r[13] = CT_ACTOR, f.c.r[5] = CT_ACTOR;
}
// The caster's close-range decisions at their tails, the word below the saves: the turn (R10 the
// routine, R12 = O) and the flag store (R0 = slot 8's flag, R13 = 1).
void caster_close_tail(guest_fixture &f) {
    close_miss(f);
    f.c.r[15] -= 4;
    f.c.r[14] = CT_ACTOR, f.c.r[12] = CT_OPP, f.c.r[10] = game::F_0606EEFE, f.c.r[13] = 1, f.c.r[0] = 322;
}
// The striking fighter's task over a running actor in state 16 with its countdown running; inside, its
// registers (R14 the record, R13 the actor, R12 0, R11 16), T clear for the state 0 part.
void striker_task(guest_fixture &f) {
    close_miss(f);
    f.put16(CT_REC + ctl::STATE, 16);
    f.put16(CT_REC + ctl::RETARGET, 5);
    f.put16(CT_ACTOR + act::STATE, 1);
    f.put16(CT_ACTOR + act::RUN, 4);
    f.put8(k0::STORY_EVENT, 0);
}
void striker_inside(guest_fixture &f) {
    striker_task(f);
    f.c.r[14] = CT_REC, f.c.r[13] = CT_ACTOR, f.c.r[12] = 0, f.c.r[11] = 16, f.c.t = 0;
}
void close_inside(guest_fixture &f) {
    close_miss(f);
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0x40);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = CT_OPP, f.c.r[12] = 0x02000000u, f.c.r[8] = 0x02000000u;
    f.c.r[9] = 4, f.c.r[10] = game::F_0606EEFE, f.c.r[11] = 1;
    f.c.t = 1;
    f.c.r[0] = 418;
    f.c.r[4] = 0, f.c.r[5] = 0;
}
void close_dy(guest_fixture &f) {
    close_inside(f);
    f.c.r[3] = k0::F_0601BBBC;
}
void close_tail(guest_fixture &f) {
    close_inside(f);
}
void close_roll(guest_fixture &f) {
    close_inside(f);
    f.c.r[1] = k0::F_06012336;
}
// A control record whose actor has not started: the pads cleared, nothing else.
void control_waiting(guest_fixture &f) {
    act_record(f);
    f.fill(CT_REC, CT_REC + 36, 0);
    f.put32(CT_REC + ctl::ACTOR, CT_ACTOR);
    f.put16(CT_ACTOR + act::RUN, 4);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = CT_REC;
}
// A tail's jump through R3.
void jump_r3(guest_fixture &f) {
    f.c.r[3] = game::F_0606AA00;
}
// The stationary kind at its full points (no effects) in GAME.BIN's motion mode.
void destructible_full(guest_fixture &f) {
    act_record(f);
    f.put16(CT_ACTOR + act::POINTS, 10);
    f.put16(CT_ACTOR + act::POINTS_MAX, 10);
}
// Inside the stationary kind's defeat (R14 = the actor at frame 5, R12 = 0, R13 = R4 = a shot record,
// the debris request in R4 where named) and its motion step (R13 = the spark request, R11 and R12 the
// absolute value and random routines; GAME.BIN's motion mode).
void destructible_ended(guest_fixture &f) {
    act_record(f);
    f.put8(CT_ACTOR + act::ANIM_END, 1);
}
void destructible_defeat_inside(guest_fixture &f) {
    act_record(f);
    f.put8(CT_ACTOR + act::FRAME, 5);
    f.fill(CT_GLOW, CT_GLOW + 320, 0);
    f.c.r[15] -= 4;
    f.c.r[14] = CT_ACTOR, f.c.r[12] = 0, f.c.r[13] = CT_GLOW, f.c.r[4] = CT_GLOW, f.c.r[0] = act::HEIGHT;
}
void destructible_debris_inside(guest_fixture &f) {
    destructible_defeat_inside(f);
    f.c.r[4] = game::SPAWN_REQUEST, f.c.r[13] = game::F_060787A4, f.c.r[0] = 54, f.c.r[5] = 50;
}
// The defeat's debris height at its remainder: R1 = the second draw.
void destructible_debris_draw(guest_fixture &f) {
    destructible_defeat_inside(f);
    f.c.r[1] = 100;
}
void destructible_spark_inside(guest_fixture &f) {
    destructible_full(f);
    f.c.r[15] -= 4;
    f.c.r[14] = CT_ACTOR, f.c.r[13] = game::SPAWN_REQUEST, f.c.r[11] = k0::F_0601BBBC,
    f.c.r[12] = k0::F_06012336;
    f.c.r[1] = 4, f.c.r[3] = 0, f.c.r[4] = 50, f.c.r[0] = act::X;
}  // the ground movement check's frame

#define LOOP_CALLS                                                                                           \
    game::F_0606D66E, game::F_0606CF74, game::F_0606943C, game::F_0606D6DE, game::F_0606D782,                \
        game::F_0606D2BC, k0::F_0600F0A8
constexpr sh2_saves FRAME = st193::SAVES_0609819C;
constexpr sh2_saves DRAW_FRAME{14, 13, 12, 11, 10, 9, 8, SH2_PR};

const std::vector<sh2_contract> st193_rows = {
    {.addr = 0x06098000,
     .saves = st193::SAVES_06098000,
     .allow = {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06060DFE, game::F_06063B00,
               game::F_060620D0, k0::F_06008714, game::F_06061778}},
    {.addr = 0x0609819C,
     .saves = FRAME,
     .setup = act_running,
     .allow = {k0::F_0601B6A0, k0::F_0601B7A4, game::F_0606D044, LOOP_CALLS}},
    {.addr = 0x0609820C,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_defaults,
     .allow = {game::F_0606F474}},
    {.addr = 0x06098276,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_set_up_inside,
     .allow = {game::F_0606F474}},
    {.addr = 0x06098524,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_set_up_inside,
     .allow = {game::F_0606F474}},
    {.addr = 0x06098582,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_set_up_inside,
     .allow = {game::F_0606F474}},
    {.addr = 0x0609864E,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_running_inside,
     .allow = {k0::F_0601B7A4, game::F_0606D044, LOOP_CALLS}},
    {.addr = 0x0609895A,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {st193::EMPTY, LOOP_CALLS}},
    {.addr = 0x06098DB8,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {LOOP_CALLS}},
    {.addr = 0x06098E92,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {st193::EMPTY, game::F_0608077A, LOOP_CALLS}},
    {.addr = 0x06098F14,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {st193::EMPTY, LOOP_CALLS}},
    {.addr = 0x06098F5E,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {st193::EMPTY, LOOP_CALLS}},
    {.addr = 0x06099018,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {st193::EMPTY, LOOP_CALLS}},
    {.addr = 0x06099074,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {LOOP_CALLS}},
    {.addr = 0x060990AA,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {st193::EMPTY, LOOP_CALLS}},
    {.addr = 0x060990EC,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {st193::EMPTY, LOOP_CALLS}},
    {.addr = 0x06099126,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {st193::EMPTY, LOOP_CALLS}},
    {.addr = 0x06099190,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_handed_on,
     .allow = {st193::EMPTY, LOOP_CALLS}},
    {.addr = 0x06099194,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {LOOP_CALLS}},
    {.addr = 0x060991CA,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {st193::EMPTY, LOOP_CALLS}},
    {.addr = 0x06099336,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {LOOP_CALLS}},
    {.addr = 0x06099380,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_counter,
     .allow = {LOOP_CALLS}},
    {.addr = 0x060993B8,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_draw,
     .allow = {game::F_0606D2BC, k0::F_0600F0A8}},
    {.addr = 0x060993F0,
     .shape = C_TAIL,
     .saves = DRAW_FRAME,
     .pre = 8,
     .tail_to = k0::F_0600F0A8,
     .setup = act_exit,
     .allow = {k0::F_0600F0A8}},
    {.addr = 0x06099404, .shape = C_MID, .saves = FRAME, .pre = 9, .setup = act_inside},
    {.addr = 0x06099434,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_leaving,
     .allow = {k0::F_0600F0A8, k0::F_060093FA}},
    {.addr = 0x0609944C,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_releasing,
     .allow = {k0::F_0600F0A8, k0::F_060093FA}},
    {.addr = 0x0609946E, .shape = C_MID, .saves = FRAME, .pre = 9},
    {.addr = 0x06099498, .saves = st193::SAVES_06099498, .setup = hook_record},
    {.addr = 0x060994C4,
     .shape = C_MID,
     .saves = st193::SAVES_06099498,
     .pre = 8,
     .setup = hook_first,
     .allow = {game::F_060621BC, game::F_0606261A, game::F_060626F0}},
    {.addr = 0x060994FE,
     .shape = C_MID,
     .saves = st193::SAVES_06099498,
     .pre = 8,
     .setup = hook_inside,
     .allow = {game::F_0606352A}},
    {.addr = 0x0609956C, .shape = C_MID, .saves = st193::SAVES_06099498, .pre = 8, .setup = hook_slots},
    {.addr = 0x06099594, .shape = C_MID, .saves = st193::SAVES_06099498, .pre = 8, .setup = director},
    {.addr = 0x06099670, .shape = C_MID, .saves = st193::SAVES_06099498, .pre = 8, .setup = director},
    {.addr = 0x06099770, .shape = C_MID, .saves = st193::SAVES_06099498, .pre = 8, .setup = director_counter},
    {.addr = 0x060997F2, .shape = C_MID, .saves = st193::SAVES_06099498, .pre = 8, .setup = director},
    {.addr = 0x06099866,
     .shape = C_MID,
     .saves = st193::SAVES_06099498,
     .pre = 8,
     .setup = director_shadow,
     .allow = {game::F_06064B84}},
    {.addr = 0x0609996C,
     .shape = C_MID,
     .saves = st193::SAVES_06099498,
     .pre = 8,
     .setup = director_enemy,
     .allow = {game::F_06061B94}},
    {.addr = 0x06099A48,
     .shape = C_MID,
     .saves = st193::SAVES_06099498,
     .pre = 8,
     .setup = director_queue_busy},
    {.addr = 0x06099A88, .saves = st193::SAVES_06099A88, .setup = slot_record},
    {.addr = 0x06099AF0, .shape = C_MID, .saves = st193::SAVES_06099A88, .pre = 8, .setup = slot_inside},
    {.addr = 0x06099B48,
     .shape = C_MID,
     .saves = st193::SAVES_06099A88,
     .pre = 8,
     .setup = slot_inside,
     .allow = {game::F_06062810, game::F_0606C5F0}},
    {.addr = 0x06099BCA,
     .shape = C_MID,
     .saves = st193::SAVES_06099A88,
     .pre = 8,
     .setup = slot_inside,
     .allow = {game::F_0606C5F0, game::F_060627F0}},
    {.addr = 0x06099EC8, .shape = C_MID, .saves = st193::SAVES_06099A88, .pre = 8, .setup = slot_inside},
    {.addr = 0x0609A158, .setup = act_record},
    {.addr = 0x0609A166,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A198,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A1D2,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609A21A,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A24E,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609A2E0,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609A32A,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A35E,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A392,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A3C0,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A424,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606D428, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A460, .setup = act_record},
    {.addr = 0x0609A488, .setup = leap_forward},
    {.addr = 0x0609A578, .setup = act_record},
    {.addr = 0x0609A5DC, .saves = st193::SAVES_0609A5DC, .setup = act_record},
    {.addr = 0x0609A860, .shape = C_MID, .saves = R14_ONLY, .pre = 1},
    {.addr = 0x0609A864, .saves = st193::SAVES_0609A864, .setup = act_record},
    {.addr = 0x0609AC00,
     .shape = C_MID,
     .saves = st193::SAVES_0609A864,
     .pre = 9,
     .setup = shot_bias,
     .allow = {k0::F_0601B6A0, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x0609ACDC,
     .saves = st193::SAVES_0609ACDC,
     .setup = act_record,
     .allow = {game::F_0606CE6E, game::F_0606925C}},
    {.addr = 0x0609AD0C,
     .shape = C_MID,
     .saves = st193::SAVES_0609ACDC,
     .pre = 3,
     .setup = commands_inside,
     .allow = {game::F_0606925C}},
    {.addr = 0x0609AD2A, .saves = GROUND, .setup = act_record},
    {.addr = 0x0609AD60,
     .shape = C_TAIL,
     .saves = GROUND,
     .pre = 1,
     .tail_to = game::F_0606ADC4,
     .setup = act_record,
     .allow = {game::F_0606ADC4}},
    {.addr = 0x0609AEDA, .saves = st193::SAVES_0609DA0E, .setup = act_record},
    {.addr = 0x0609AFD8,
     .shape = C_MID,
     .saves = st193::SAVES_0609DA0E,
     .pre = 5,
     .setup = leaper_box_end,
     .allow = {game::F_0606E0E0}},
    {.addr = 0x0609B03E, .shape = C_MID, .saves = st193::SAVES_0609DA0E, .pre = 5, .setup = below_word},
    {.addr = 0x0609B050, .saves = st193::SAVES_0609DBB6, .setup = act_record},
    {.addr = 0x0609B0E4,
     .shape = C_MID,
     .saves = st193::SAVES_0609DBB6,
     .pre = 1,
     .setup = leaper_air_end,
     .allow = {game::F_0606B0BC}},
    {.addr = 0x0609B0FA, .saves = st193::SAVES_0609B0FA, .setup = act_record},
    {.addr = 0x0609B138,
     .shape = C_MID,
     .saves = st193::SAVES_0609B0FA,
     .pre = 5,
     .setup = commands_check_inside},
    {.addr = 0x0609B24E},
    {.addr = 0x0609B25C, .saves = st193::SAVES_0609B320, .setup = act_record},
    {.addr = 0x0609B2B6, .saves = st193::SAVES_0609B320, .setup = act_record, .allow = {game::F_0606943C}},
    {.addr = 0x0609B320,
     .shape = C_TAIL,
     .tail_to = game::F_06069540,
     .setup = act_record,
     .allow = {game::F_06069540}},
    {.addr = 0x0609B374, .saves = st193::SAVES_0609B374, .setup = control_waiting},
    {.addr = 0x0609B480,
     .saves = st193::SAVES_0609B480,
     .setup = close_miss,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609B48E,
     .shape = C_CHAIN,
     .saves = st193::SAVES_0609B480,
     .pre = 7,
     .setup = close_miss,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609B4C0,
     .shape = C_MID,
     .saves = st193::SAVES_0609B480,
     .pre = 8,
     .setup = close_dy,
     .allow = {k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609B4F2,
     .shape = C_MID,
     .saves = st193::SAVES_0609B480,
     .pre = 8,
     .setup = close_inside,
     .allow = {k0::F_06012336, k0::F_0601BBBC, game::F_0606EEFE}},
    {.addr = 0x0609B526,
     .shape = C_MID,
     .saves = st193::SAVES_0609B480,
     .pre = 8,
     .setup = close_inside,
     .allow = {k0::F_06012336, k0::F_0601BBBC, game::F_0606EEFE}},
    {.addr = 0x0609B5C0, .shape = C_MID, .saves = st193::SAVES_0609B480, .pre = 8, .setup = close_inside},
    {.addr = 0x0609B604,
     .shape = C_MID,
     .saves = st193::SAVES_0609B480,
     .pre = 8,
     .setup = close_inside,
     .allow = {k0::F_06012336, k0::F_0601BBBC, game::F_0606EEFE}},
    {.addr = 0x0609B63A,
     .shape = C_MID,
     .saves = st193::SAVES_0609B480,
     .pre = 8,
     .setup = close_tail,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609B6A8,
     .shape = C_MID,
     .saves = st193::SAVES_0609B480,
     .pre = 8,
     .setup = close_roll,
     .allow = {k0::F_06012336, k0::F_0601BBBC}},
    {.addr = 0x0609B704, .shape = C_MID, .saves = st193::SAVES_0609B480, .pre = 8, .setup = close_tail},
    {.addr = 0x0609B782, .shape = C_MID, .saves = st193::SAVES_0609B480, .pre = 8, .setup = close_tail},
    {.addr = 0x0609B7B2,
     .shape = C_MID,
     .saves = st193::SAVES_0609B480,
     .pre = 8,
     .setup = close_tail,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609B7E2, .shape = C_MID, .saves = st193::SAVES_0609B480, .pre = 8, .setup = close_inside},
    {.addr = 0x0609B858, .setup = act_record},
    {.addr = 0x0609B866, .setup = act_record},
    {.addr = 0x0609B874,
     .saves = st193::SAVES_0609B874,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609B884, .shape = C_MID, .saves = st193::SAVES_0609B874, .pre = 2, .setup = tf_setter_inside},
    {.addr = 0x0609B898, .shape = C_MID, .saves = st193::SAVES_0609B874, .pre = 2, .setup = tf_tail},
    {.addr = 0x0609B8A0, .saves = st032::SAVES_060A4654, .setup = tf_late},
    {.addr = 0x0609B8B6, .shape = C_MID, .saves = st032::SAVES_060A4654, .pre = 7, .setup = tf_inside},
    {.addr = 0x0609B8CA,
     .shape = C_MID,
     .saves = st032::SAVES_060A4654,
     .pre = 7,
     .setup = tf_inside_free,
     .allow = {game::F_06063796, k0::F_060093FA, game::F_06061C5E, k0::F_06005D28, game::F_0606C5F0,
               game::F_0606C612}},
    {.addr = 0x0609B8E8,
     .shape = C_MID,
     .saves = st032::SAVES_060A4654,
     .pre = 7,
     .setup = tf_inside_free,
     .allow = {k0::F_060093FA, game::F_06061C5E, k0::F_06005D28, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609B8FE,
     .shape = C_MID,
     .saves = st032::SAVES_060A4654,
     .pre = 7,
     .setup = tf_inside_retype,
     .allow = {k0::F_06005D28, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609B91A,
     .shape = C_MID,
     .saves = st032::SAVES_060A4654,
     .pre = 7,
     .setup = tf_inside_points,
     .allow = {k0::F_06005D28, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609B92A,
     .shape = C_MID,
     .saves = st032::SAVES_060A4654,
     .pre = 7,
     .setup = tf_inside_part,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609B94C, .shape = C_MID, .saves = st032::SAVES_060A4654, .pre = 7, .setup = tf_inside},
    {.addr = 0x0609B9A4, .shape = C_MID, .saves = st032::SAVES_060A4654, .pre = 7, .setup = tf_inside},
    {.addr = 0x0609B9DC,
     .shape = C_MID,
     .saves = st032::SAVES_060A4654,
     .pre = 7,
     .setup = tf_lightning,
     .allow = {k0::F_06012336, k0::F_0601B86C, k0::F_0601BBBC, game::F_0606F9C2}},
    {.addr = 0x0609BA12,
     .shape = C_MID,
     .saves = st032::SAVES_060A4654,
     .pre = 7,
     .setup = tf_lightning,
     .allow = {k0::F_06012336, k0::F_0601B86C, k0::F_0601BBBC, game::F_0606F9C2}},
    {.addr = 0x0609BA80,
     .shape = C_MID,
     .saves = st032::SAVES_060A4654,
     .pre = 7,
     .setup = tf_lightning,
     .allow = {k0::F_06012336, k0::F_0601B86C, k0::F_0601BBBC, game::F_0606F9C2}},
    {.addr = 0x0609BADC,
     .shape = C_MID,
     .saves = st032::SAVES_060A4654,
     .pre = 7,
     .setup = tf_glow,
     .allow = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}},
    {.addr = 0x0609BB5A, .shape = C_MID, .saves = st032::SAVES_060A4654, .pre = 7, .setup = tf_glow},
    {.addr = 0x0609BB82, .setup = act_record},
    {.addr = 0x0609BB8A, .setup = tf_scale_tail},
    {.addr = 0x0609BB90,
     .shape = C_TAIL,
     .tail_to = game::F_0606943C,
     .setup = act_record,
     .allow = {game::F_0606943C}},
    {.addr = 0x0609BBA8},
    {.addr = 0x0609BBAC, .setup = act_record},
    {.addr = 0x0609BBBA,
     .saves = st193::SAVES_0609B874,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609BBE6, .saves = DEFEAT_FRAME, .setup = destructible_ended},
    {.addr = 0x0609BC2C,
     .shape = C_MID,
     .saves = DEFEAT_FRAME,
     .pre = 5,
     .setup = destructible_defeat_inside,
     .allow = {k0::F_0601B7A4, k0::F_060082B4, k0::F_06012336, k0::F_0601BBBC, k0::F_0601B86C,
               game::F_060787A4, k0::F_060094F4, k0::F_06009478}},
    {.addr = 0x0609BC5C,
     .shape = C_MID,
     .saves = DEFEAT_FRAME,
     .pre = 5,
     .setup = destructible_debris_draw,
     .allow = {k0::F_0601B86C, k0::F_0601BBBC, game::F_060787A4}},
    {.addr = 0x0609BC8E,
     .shape = C_MID,
     .saves = DEFEAT_FRAME,
     .pre = 5,
     .setup = destructible_debris_inside,
     .allow = {game::F_060787A4}},
    {.addr = 0x0609BCC0,
     .shape = C_MID,
     .saves = DEFEAT_FRAME,
     .pre = 5,
     .setup = destructible_debris_inside,
     .allow = {game::F_060787A4}},
    {.addr = 0x0609BCF2,
     .shape = C_MID,
     .saves = DEFEAT_FRAME,
     .pre = 5,
     .setup = destructible_defeat_inside,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x0609BD24,
     .shape = C_MID,
     .saves = DEFEAT_FRAME,
     .pre = 5,
     .setup = destructible_defeat_inside,
     .allow = {game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434,
               k0::F_060082B4}},
    {.addr = 0x0609BD7C,
     .shape = C_MID,
     .saves = DEFEAT_FRAME,
     .pre = 5,
     .setup = destructible_defeat_inside,
     .allow = {game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x0609BDEA,
     .shape = C_MID,
     .saves = DEFEAT_FRAME,
     .pre = 5,
     .setup = destructible_defeat_inside,
     .allow = {game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x0609BE62, .setup = act_record},
    {.addr = 0x0609BE98,
     .shape = C_TAIL,
     .saves = st032::SAVES_060A4C4C,
     .tail_to = game::F_0606943C,
     .setup = destructible_full,
     .allow = {game::F_0606943C}},
    {.addr = 0x0609BFF4,
     .shape = C_MID,
     .saves = st032::SAVES_060A4C4C,
     .pre = 8,
     .setup = destructible_spark_inside,
     .allow = {k0::F_06012336, k0::F_0601BBBC, game::F_060780CA, game::F_0606943C}},
    {.addr = 0x0609C058,
     .shape = C_MID,
     .saves = st032::SAVES_060A4C4C,
     .pre = 8,
     .setup = destructible_spark_inside,
     .allow = {game::F_060780CA, game::F_0606943C}},
    {.addr = 0x0609C0BC, .setup = act_record},
    {.addr = 0x0609C11C, .setup = act_record},
    {.addr = 0x0609C7F2, .setup = act_record, .allow = {game::F_0606AA00, game::F_0607862C}},
    {.addr = 0x0609C8F8, .setup = act_record, .allow = {game::F_0606AD8C, game::F_0606ACC0}},
    {.addr = 0x0609C4F8,
     .saves = st193::SAVES_0609C4F8,
     .setup = act_record,
     .allow = {k0::F_06012336, k0::F_0601BBBC, k0::F_0601B86C, game::F_0606F9C2}},
    {.addr = 0x0609C624,
     .shape = C_MID,
     .saves = st193::SAVES_0609C4F8,
     .pre = 7,
     .setup = caster_rolls,
     .allow = {k0::F_06012336, k0::F_0601BBBC, k0::F_0601B86C, game::F_0606F9C2}},
    {.addr = 0x0609C9D4,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {k0::F_0601B7A4, game::F_060782CC}},
    {.addr = 0x0609CAD4, .setup = rush},
    {.addr = 0x0609CB56, .saves = st193::SAVES_0609CB56, .setup = act_record},
    {.addr = 0x0609CCB0, .shape = C_MID, .saves = st193::SAVES_0609CB56, .pre = 9, .setup = cast_inside},
    {.addr = 0x0609CDD6,
     .shape = C_TAIL,
     .saves = st193::SAVES_0609CB56,
     .pre = 9,
     .tail_to = game::F_0606F434,
     .setup = cast_third,
     .allow = {game::F_0606F434}},
    {.addr = 0x0609CE54, .saves = st193::SAVES_0609CB56, .setup = ring_start},
    {.addr = 0x0609CE74, .shape = C_MID, .saves = st193::SAVES_0609CB56, .pre = 9, .setup = ring_head},
    {.addr = 0x0609D24C,
     .shape = C_MID,
     .saves = st193::SAVES_0609CB56,
     .pre = 9,
     .setup = ring_place,
     .allow = {k0::F_0601B6A0, k0::F_06009764, k0::F_06009772, k0::F_060094F4, game::F_0606F434}},
    {.addr = 0x0609D2FA,
     .shape = C_MID,
     .saves = st193::SAVES_0609CB56,
     .pre = 9,
     .setup = ring_scale,
     .allow = {k0::F_0601B6A0, k0::F_06009764, k0::F_06009772, k0::F_060094F4, game::F_0606F434}},
    {.addr = 0x0609D4C8,
     .shape = C_MID,
     .saves = st193::SAVES_0609CB56,
     .pre = 9,
     .setup = ring_alloc,
     .allow = {k0::F_0601B6A0, k0::F_06009764, k0::F_06009772, k0::F_060094F4, game::F_0606F434}},
    {.addr = 0x0609D5C0,
     .shape = C_MID,
     .saves = st193::SAVES_0609CB56,
     .pre = 9,
     .setup = ring_depth,
     .allow = {k0::F_0601B6A0, k0::F_06009764, k0::F_06009772, k0::F_060094F4, game::F_0606F434}},
    {.addr = 0x0609D6D2,
     .shape = C_MID,
     .saves = st193::SAVES_0609CB56,
     .pre = 9,
     .setup = ring_x,
     .allow = {k0::F_0601B6A0, k0::F_06009764, k0::F_06009772, k0::F_060094F4, game::F_0606F434}},
    {.addr = 0x0609D852, .saves = GROUND},
    {.addr = 0x0609DA0E, .saves = st193::SAVES_0609DA0E, .setup = act_record},
    {.addr = 0x0609DAF0,
     .shape = C_MID,
     .saves = st193::SAVES_0609DA0E,
     .pre = 5,
     .setup = caster_ground_inside},
    {.addr = 0x0609DBB6, .saves = st193::SAVES_0609DBB6, .setup = act_record},
    {.addr = 0x0609DC3C, .saves = st193::SAVES_0609DC3C, .setup = act_record},
    {.addr = 0x0609DD10,
     .shape = C_MID,
     .saves = st193::SAVES_0609DC3C,
     .pre = 4,
     .setup = caster_commands_inside},
    {.addr = 0x0609DE4E, .saves = st193::SAVES_0609DC3C, .setup = act_record},
    {.addr = 0x0609C12A,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C156,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C188,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C1C2,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C1F6,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609C278,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C2C2,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C30C,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C344,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C37C,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C3D8,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C40E,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C430, .shape = C_MID, .saves = st193::SAVES_0609B320, .pre = 2, .setup = tf_setter_inside},
    {.addr = 0x0609C450,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606D428, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C48A,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606D428, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C9FE,
     .shape = C_TAIL,
     .saves = R14_ONLY,
     .pre = 1,
     .tail_to = game::F_0606AA00,
     .setup = jump_r3,
     .allow = {game::F_0606AA00}},
    {.addr = 0x0609D7EC,
     .saves = st193::SAVES_0609ACDC,
     .setup = act_record,
     .allow = {game::F_0606CE6E, game::F_0606925C}},
    {.addr = 0x0609DF64, .saves = st193::SAVES_0609B320, .setup = act_record},
    {.addr = 0x0609DF96,
     .shape = C_MID,
     .saves = st193::SAVES_0609B320,
     .pre = 2,
     .setup = hook_actor_inside},
    {.addr = 0x0609DFCA, .saves = st193::SAVES_0609B320, .setup = act_record, .allow = {game::F_0606943C}},
    {.addr = 0x0609DFD6,
     .shape = C_MID,
     .saves = st193::SAVES_0609B320,
     .pre = 2,
     .setup = hook_actor_inside,
     .allow = {game::F_0606943C}},
    {.addr = 0x0609E070,
     .shape = C_TAIL,
     .tail_to = game::F_06069540,
     .setup = act_record,
     .allow = {game::F_06069540}},
    {.addr = 0x0609E0C4, .saves = st193::SAVES_0609B374, .setup = control_waiting},
    {.addr = 0x0609E0C8, .shape = C_CHAIN, .saves = st193::SAVES_0609B374, .pre = 1, .setup = control_chain},
    {.addr = 0x0609E0CC, .shape = C_CHAIN, .saves = st193::SAVES_0609B374, .pre = 2, .setup = control_chain},
    {.addr = 0x0609E0CE, .shape = C_CHAIN, .saves = st193::SAVES_0609B374, .pre = 3, .setup = control_chain},
    {.addr = 0x0609E0E8, .shape = C_MID, .saves = st193::SAVES_0609B374, .pre = 4, .setup = control_inside},
    {.addr = 0x0609E1FC,
     .saves = st193::SAVES_0609B480,
     .setup = close_miss,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609E1FE,
     .shape = C_CHAIN,
     .saves = st193::SAVES_0609B480,
     .pre = 1,
     .setup = close_miss,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609E200,
     .shape = C_CHAIN,
     .saves = st193::SAVES_0609B480,
     .pre = 2,
     .setup = close_miss,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609E202,
     .shape = C_CHAIN,
     .saves = st193::SAVES_0609B480,
     .pre = 3,
     .setup = close_miss,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609E204,
     .shape = C_CHAIN,
     .saves = st193::SAVES_0609B480,
     .pre = 4,
     .setup = close_miss,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609E206,
     .shape = C_CHAIN,
     .saves = st193::SAVES_0609B480,
     .pre = 5,
     .setup = close_miss,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609E208,
     .shape = C_CHAIN,
     .saves = st193::SAVES_0609B480,
     .pre = 6,
     .setup = close_miss,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609E20A,
     .shape = C_CHAIN,
     .saves = st193::SAVES_0609B480,
     .pre = 7,
     .setup = close_miss,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609E36E,
     .shape = C_MID,
     .saves = st193::SAVES_0609B480,
     .pre = 8,
     .setup = caster_close_tail,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609E3AE,
     .shape = C_MID,
     .saves = st193::SAVES_0609B480,
     .pre = 8,
     .setup = caster_close_tail},
    {.addr = 0x0609E7E4, .setup = act_record},
    {.addr = 0x0609E7F2,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609E818, .shape = C_MID, .saves = st193::SAVES_0609B320, .pre = 2, .setup = run_tail},
    {.addr = 0x0609E824,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609E856,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609E888,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609E8B4,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609E8EE,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609E97C,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609E9AC,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609E9E2,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609EA18,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609EA60,
     .saves = st193::SAVES_0609B320,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609EAD8, .setup = act_record},
    {.addr = 0x0609EB00,
     .shape = C_TAIL,
     .tail_to = game::F_0606ACC0,
     .setup = act_record,
     .allow = {game::F_0606ACC0}},
    {.addr = 0x0609EB22, .saves = st193::SAVES_0609A5DC, .setup = act_record},
    {.addr = 0x0609EBF0,
     .shape = C_MID,
     .saves = st193::SAVES_0609A5DC,
     .pre = 5,
     .setup = single_fields,
     .allow = {game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x0609ED44, .saves = st193::SAVES_0609ED44, .setup = act_record},
    {.addr = 0x0609EF50, .shape = C_TAIL, .saves = R14_ONLY, .pre = 1, .setup = act_record},
    {.addr = 0x0609EF60, .saves = st193::SAVES_0609ED44, .setup = act_record},
    {.addr = 0x0609EFBA,
     .shape = C_MID,
     .saves = st193::SAVES_0609ED44,
     .pre = 4,
     .setup = ground_shot_alloc},
    {.addr = 0x0609F0C0,
     .shape = C_TAIL,
     .tail_to = game::F_0606ACC0,
     .setup = act_record,
     .allow = {game::F_0606ACC0}},
    {.addr = 0x0609F16C,
     .shape = C_TAIL,
     .saves = st193::SAVES_0609F16C,
     .tail_to = game::F_0606ACC0,
     .setup = act_record,
     .allow = {game::F_0606ACC0}},
    {.addr = 0x0609F224,
     .shape = C_MID,
     .saves = st193::SAVES_0609F16C,
     .pre = 4,
     .setup = flight_inside,
     .allow = {k0::F_0601BBBC}},
    {.addr = 0x0609F328,
     .shape = C_MID,
     .saves = st193::SAVES_0609F16C,
     .pre = 4,
     .setup = flight_ceiling,
     .allow = {k0::F_0601BBBC}},
    {.addr = 0x0609F392, .shape = C_MID, .saves = st193::SAVES_0609F16C, .pre = 4, .setup = flight_slow},
    {.addr = 0x0609F488,
     .saves = st193::SAVES_0609ACDC,
     .setup = act_record,
     .allow = {game::F_0606CE6E, game::F_0606925C}},
    {.addr = 0x0609F4BE, .saves = GROUND, .setup = act_record},
    {.addr = 0x0609F5FC, .shape = C_MID, .saves = GROUND, .pre = 1, .setup = flyer_ground_inside},
    {.addr = 0x0609F65A, .shape = C_MID, .saves = GROUND, .pre = 1, .setup = flyer_ground_inside},
    {.addr = 0x0609F6A4, .saves = st193::SAVES_0609F6A4, .setup = act_record},
    {.addr = 0x0609F78C, .saves = st193::SAVES_0609DBB6, .setup = act_record},
    {.addr = 0x0609F834, .saves = st193::SAVES_0609F6A4, .setup = act_record},
    {.addr = 0x0609F8E8, .saves = st193::SAVES_0609F8E8, .setup = act_record},
    {.addr = 0x0609F944, .saves = st193::SAVES_0609B320, .setup = act_record},
    {.addr = 0x0609F9AA, .saves = st193::SAVES_0609B320, .setup = act_record, .allow = {game::F_0606943C}},
    {.addr = 0x0609FA32,
     .shape = C_TAIL,
     .tail_to = game::F_06069540,
     .setup = act_record,
     .allow = {game::F_06069540}},
    {.addr = 0x0609FA42,
     .saves = st193::SAVES_0609FA42,
     .setup = striker_task,
     .allow = {game::F_0606EA28, game::F_0606CBF8}},
    {.addr = 0x0609FAB8,
     .shape = C_MID,
     .saves = st193::SAVES_0609FA42,
     .pre = 5,
     .setup = striker_inside,
     .allow = {game::F_0606C5F0}},
    {.addr = 0x0609FAF8,
     .shape = C_MID,
     .saves = st193::SAVES_0609FA42,
     .pre = 5,
     .setup = striker_inside,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609FB2A, .shape = C_MID, .saves = st193::SAVES_0609FA42, .pre = 5, .setup = striker_inside},
    {.addr = 0x0609FC10,
     .saves = st193::SAVES_0609FC10,
     .setup = close_miss,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609FED0,
     .shape = C_MID,
     .saves = st193::SAVES_0609FC10,
     .pre = 8,
     .setup = striker_air_close,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609FF02, .shape = C_MID, .saves = POP_R10_R14, .pre = 5},
    {.addr = 0x0609FF0E,
     .saves = st193::SAVES_0609FC10,
     .setup = close_miss,
     .allow = {k0::F_0601B6A0, game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x060A0104,
     .shape = C_TAIL,
     .saves = DECISION_POPS,
     .pre = 7,
     .tail_to = game::F_0606EEFE,
     .setup = striker_engage_tail,
     .allow = {game::F_0606EEFE}},
};

TEST(St193Contract, EveryTableEntry) {
    contract_check(&st193_module, st193_rows.data(), st193_rows.size(), st193_func_count);
}

TEST(St193Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st193_bindings}).empty());
}

// The descriptor: the file's name, load address and size.
TEST(St193Contract, Descriptor) {
    EXPECT_STREQ(st193_module.name, "ST193.BIN");
    EXPECT_EQ(gt_hex(st193_module.addr), "06098000");
    EXPECT_EQ(st193_module.size, 39056u);
    EXPECT_EQ(st193_module.table, st193_funcs);
}

}  // namespace
