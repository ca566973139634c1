// The register contract of every entry of ST153.BIN's function table, its bindings and its descriptor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "guest/st032/st032.h"
#include "guest/st051/st051.h"
#include "guest/st153/module.h"
#include "guest/st153/st153.h"
#include "guest/vs/vs.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t CT_ACTOR = 0x060C1000u;
constexpr uint32_t CT_RECORD = 0x060C3000u;

// R4 = a cleared actor.
void actor(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.c.r[4] = CT_ACTOR;
}
// Inside a routine of the actor: R14 = the actor as well.
void actor_inside(guest_fixture &f) {
    actor(f);
    f.c.r[14] = CT_ACTOR;
}
// The flyer's single shot at its cosine's call: R3 the cosine, R14 the angle, R13 the shooter, the sine
// in the second halfword of the 8-byte area below the frame.
void single_shot_cosine(guest_fixture &f) {
    actor_inside(f);
    f.c.r[15] -= 8;
    f.put32(f.c.r[15], 0);
    f.put32(f.c.r[15] + 4, 0x00640000u);
    f.c.r[3] = k0::F_06009772, f.c.r[13] = CT_ACTOR, f.c.r[14] = 330;
    f.c.r[0] = 0;  // what the kernel's calls, missed here, leave: no free record
}
// The flyer's throw past its block clears: R0 = 186, R2 = 1, R3 = 10, R13 the shooter, R14 the record.
void throw_fields(guest_fixture &f) {
    actor(f);
    f.fill(CT_RECORD, CT_RECORD + 320, 0);
    f.c.r[0] = 186, f.c.r[2] = 1, f.c.r[3] = 10, f.c.r[13] = CT_ACTOR, f.c.r[14] = CT_RECORD;
}
// The flyer's ground decision at its tail: R5 the held word, R6 the facing, R14 the action (0: none of
// the tail's).
void ground_tail(guest_fixture &f) {
    actor(f);
    f.c.r[5] = 0, f.c.r[6] = 0, f.c.r[14] = 0;
}
// The dash and hop decision at its back-hop test: R0 = the slot-4 flag, R11 = 1, R13 = 0, the held
// direction in the local word below the frame.
void back_hop_test(guest_fixture &f) {
    actor_inside(f);
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0);
    f.c.r[0] = 0, f.c.r[11] = 1, f.c.r[13] = 0;
}
// A running control task C with its actor and a nearest opponent in the record.
void control_task(guest_fixture &f) {
    actor(f);
    f.fill(CT_RECORD, CT_RECORD + 64, 0);
    f.fill(CT_RECORD + 0x100, CT_RECORD + 0x100 + 440, 0);
    f.put32(CT_RECORD + ctl::ACTOR, CT_ACTOR);
    f.put32(CT_RECORD + ctl::OPPONENT, CT_RECORD + 0x100);
    f.put16(CT_RECORD + ctl::STATE, 16);
    f.put16(CT_RECORD + ctl::RETARGET, 5);
    f.put16(CT_ACTOR + act::RUN, 1);
    f.put16(CT_ACTOR + act::STATE, 1);
    f.c.r[4] = CT_RECORD;
}
// Control task C inside its frame (R14 = the record, R13 = the actor, R12 = 0), the actor still in
// set-up: at the end test (R0 = state 0, R4 = 48), the event test, the dispatch (R0 = 0); at the start
// of control (R3 = the action reset) and past its action store (R3 = 2, R4 = 16).
void task_inside(guest_fixture &f) {
    control_task(f);
    f.put16(CT_RECORD + ctl::STATE, 0);
    f.put16(CT_ACTOR + act::STATE, 0);
    f.c.r[14] = CT_RECORD, f.c.r[13] = CT_ACTOR, f.c.r[12] = 0;
}
void task_end_test(guest_fixture &f) {
    task_inside(f);
    f.c.r[0] = 0, f.c.r[4] = 48;
}
void task_event_test(guest_fixture &f) {
    task_inside(f);
    f.c.r[3] = k0::STORY_EVENT;
}
void task_dispatch(guest_fixture &f) {
    task_inside(f);
    f.c.r[0] = 0;
}
void task_start(guest_fixture &f) {
    task_inside(f);
    f.c.r[3] = game::F_0606C5F0;
}
// An exit under a 4-byte local.
void local_below(guest_fixture &f) {
    f.c.r[15] -= 4;
}
// Inside the command step: R14 = the actor, its local below the frame.
void command_inside(guest_fixture &f) {
    actor_inside(f);
    f.c.r[15] -= 4;
}
// A task's end with its record in the word above the frame's R14 .. PR.
void task_record_on_top(guest_fixture &f) {
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], GT_SCRATCH);
}
void task_started(guest_fixture &f) {
    task_inside(f);
    f.c.r[3] = 2, f.c.r[4] = 16;
}
// The beam fighter's modes 28 and 29 inside their frames: R14 = the actor, R12 = 0 and R13 a
// projectile record (mode 28); R9 = 256, R8 = 0, the local word, R13 a beam record, the recoil store's
// R0 = 136 and R2 (mode 29).
constexpr uint32_t CT_SHOT = 0x060C4000u;
void throw_inside(guest_fixture &f) {
    actor_inside(f);
    f.fill(CT_SHOT, CT_SHOT + 320, 0);
    f.c.r[12] = 0, f.c.r[13] = CT_SHOT, f.c.r[0] = 0;
}
void beam_inside(guest_fixture &f) {
    actor_inside(f);
    f.fill(CT_SHOT, CT_SHOT + 320, 0);
    f.c.r[15] -= 4;
    f.c.r[9] = 256, f.c.r[8] = 0, f.c.r[13] = CT_SHOT;
    f.c.r[0] = act::VX, f.c.r[2] = 0xFFFE0000u;
    f.put8(CT_ACTOR + act::FRAME, 2);
    f.put16(CT_ACTOR + act::FRAME_TIMER, 1);
}
// Control task B in state 0 with its actor in set-up; past state 19's input step inside its frame
// (R13 = the record, R14 = the actor, R10 = GAME.BIN's nearest-opponent search).
void task_b(guest_fixture &f) {
    control_task(f);
    f.put16(CT_RECORD + ctl::STATE, 0);
    f.put16(CT_ACTOR + act::STATE, 0);
}
void task_b_nearest(guest_fixture &f) {
    control_task(f);
    f.c.r[13] = CT_RECORD, f.c.r[14] = CT_ACTOR, f.c.r[10] = game::F_0606EA28;
    f.c.r[0] = CT_RECORD + 0x100;  // what the search leaves: an opponent
}
// Task B's attack choice at its input from R0's offset: R3 the held word, R8 the button, R11 the turn,
// R13 the opponent, R14 the actor, the two local words below the frame.
void attack_input(guest_fixture &f) {
    control_task(f);
    f.c.r[15] -= 8;
    f.c.r[0] = act::HELD, f.c.r[3] = 0x80, f.c.r[8] = 1, f.c.r[11] = game::F_0606EEFE;
    f.c.r[13] = CT_RECORD + 0x100, f.c.r[14] = CT_ACTOR;
}
// The same decision at its higher actor's branch: T set, |dY| = 96.0 in R10 (nothing pressed), R9 = 4.
void attack_higher(guest_fixture &f) {
    attack_input(f);
    f.c.t = 1, f.c.r[9] = 4, f.c.r[10] = 0x00600000, f.c.r[12] = 0x00100000;
}
// Task A's attack choice inside its frame (the two words below it): at its depth distance (R3 the
// opponent's depth, R0 = 132, R11 the absolute value, R12 = dX, R9 = dY) and past the direction toward
// the opponent (0x80 in the first word).
void attack_a_inside(guest_fixture &f) {
    control_task(f);
    f.c.r[15] -= 8;
    f.put32(f.c.r[15], 0x80);
    f.put32(f.c.r[15] + 4, 0);
    f.c.r[13] = CT_RECORD + 0x100, f.c.r[14] = CT_ACTOR;
    f.c.r[12] = 0x00200000, f.c.r[9] = 0;
}
void attack_a_depth(guest_fixture &f) {
    attack_a_inside(f);
    f.c.r[3] = 0, f.c.r[0] = act::DEPTH, f.c.r[11] = k0::F_0601BBBC;
}
// The kind-change sequence on frame 4's first tick; at its body with the animation ended (no second
// part); at frame 4's ramp call.
void change_frame_4(guest_fixture &f) {
    actor(f);
    f.put8(CT_ACTOR + act::FRAME, 4);
}
void change_ended(guest_fixture &f) {
    actor(f);
    f.put8(CT_ACTOR + act::ANIM_END, 1);
    f.c.r[0] = act::ANIM_END;
}
void change_ramp(guest_fixture &f) {
    change_frame_4(f);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 255, f.c.r[5] = 120;
}
// The destruction past the shot's count (R0 the count, R12 = 0, the local below the frame); the bolt's
// points inside the motion step (R0 = 128, R3 the offset, R10 the divisor, R13 the bolt request).
void destruction_count(guest_fixture &f) {
    actor_inside(f);
    f.c.r[15] -= 4;
    f.c.r[12] = 0;
    f.c.r[0] = 3;
}
void bolt_points(guest_fixture &f) {
    actor_inside(f);
    f.c.r[15] -= 4;
    f.c.r[0] = act::HEIGHT, f.c.r[3] = 0x6000, f.c.r[10] = 1, f.c.r[13] = game::EFFECT_REQUEST;
}
// The motion step at full points: no roll.
void destructible_full(guest_fixture &f) {
    actor(f);
    f.put16(CT_ACTOR + act::POINTS, 10);
    f.put16(CT_ACTOR + act::POINTS_MAX, 10);
}
// The close-range choice: R4 = the control record of the actor and its nearest opponent; at its skill
// roll inside its frame (the local word below it), R14 = the actor, R13 = the opponent.
void close_range(guest_fixture &f) {
    control_task(f);
}
void close_range_roll(guest_fixture &f) {
    control_task(f);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = CT_RECORD + 0x100;
    f.c.r[15] -= 4;
}
// The close-range step's end: R14 = the actor, its local word below the frame.
void close_range_end(guest_fixture &f) {
    actor_inside(f);
    f.c.r[15] -= 4;
}
// The close-range step's exit: R14 = A, R13 = B, R10 = the turn routine, the local word below the frame.
void close_range_exit(guest_fixture &f) {
    close_range_roll(f);
    f.c.r[10] = game::F_0606EEFE;
}
// The flyer's shot stream at its projectile's X: the 8-byte area below the frame, R13 the shooter, R14 a
// projectile record, R0 = 124, R2 = 0x3800.
void stream_at_x(guest_fixture &f) {
    actor(f);
    f.c.r[15] -= 8;
    f.put32(f.c.r[15], 0);
    f.put32(f.c.r[15] + 4, 0);
    f.c.r[0] = 124, f.c.r[1] = 0, f.c.r[2] = 0x3800, f.c.r[3] = 0, f.c.r[4] = 1;
    f.c.r[13] = CT_ACTOR, f.c.r[14] = CT_ACTOR + 0x200;
}
// The flyer's flight inside its frame (the work longword below it), above its floor: R12 = 1, R13 = 0;
// at the depth steering R2 the held word (0), R3 = 0x8000 and the steps in R4 to R6; at the dives' test
// R0 = slot 2's byte and R4 the changed word (both 0), R3 and R7 the slots' addresses.
void flight_inside(guest_fixture &f) {
    actor_inside(f);
    f.put32(CT_ACTOR + act::FLOOR, 0x01000000u);
    f.c.r[15] -= 4;
    f.c.r[12] = 1, f.c.r[13] = 0;
}
void flight_depth(guest_fixture &f) {
    flight_inside(f);
    f.c.r[2] = 0, f.c.r[3] = 0x8000, f.c.r[4] = 0x4000, f.c.r[5] = 0xFFFFC000u, f.c.r[6] = 0x20;
}
void flight_dives(guest_fixture &f) {
    flight_inside(f);
    f.c.r[0] = 0, f.c.r[3] = CT_ACTOR + 288, f.c.r[4] = 0, f.c.r[7] = CT_ACTOR + 296;
}
// The removal's end: R4 = the actor's display object.
void display_object(guest_fixture &f) {
    f.c.r[4] = CT_ACTOR + act::DRAW;
}
// The halfword store: R4 + R0 = the actor's scale, R2 = 1.0.
void scale_store(guest_fixture &f) {
    actor(f);
    f.c.r[0] = act::SCALE;
    f.c.r[2] = 0x0100;
}
// Action 217's last stores: R14 = the actor, R0 = the X acceleration's offset.
void last_stores(guest_fixture &f) {
    actor_inside(f);
    f.c.r[0] = act::AX;
}
// The ground attacks' button tests: the held word's copy below the frame, no button.
void button_tests(guest_fixture &f) {
    actor(f);
    f.c.r[15] -= 4;
    f.c.r[0] = 0, f.c.r[5] = 0, f.c.r[6] = 4, f.c.r[7] = 0;
}
// The jump through R2.
void jump_target(guest_fixture &f) {
    f.c.r[2] = game::F_0606ADC4;
}

// Inside the actor routine: its registers (R14 the actor, R13 0, R12 -1, R11 1, R10 the sub-steps, R9
// 32, R8 the event byte) over a running actor of kind 84 (the common motion step) on screen; R2 and R3
// the interpreted routine for the entries that call through them; R0 = 273 for the merge.
void act_inside(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.put16(CT_ACTOR + act::STATE, 1);
    f.put8(CT_ACTOR + act::KIND, 84);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = 1, f.c.r[10] = 0;
    f.c.r[9] = 32, f.c.r[8] = k0::STORY_EVENT;
    f.c.r[2] = st153::EMPTY, f.c.r[3] = st153::EMPTY;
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
// The display step: R0 = 108, R4 = the actor.
void act_draw(guest_fixture &f) {
    act_inside(f);
    f.c.r[0] = 108, f.c.r[4] = CT_ACTOR;
}
// The removal: slot 3's entries; its second half with R0 = 0.
void act_leaving(guest_fixture &f) {
    act_inside(f);
    f.put16(CT_ACTOR + act::STATE, 3);
    f.put8(CT_ACTOR + act::SLOT, 3);
    f.c.r[0] = 0;
}
// The actor routine from its head, R4 = a running actor of kind 84 off the point pair's steps.
void act_running(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.put16(CT_ACTOR + act::STATE, 1);
    f.put8(CT_ACTOR + act::KIND, 84);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.put8(CT_ACTOR + act::PAD, 0xFF);
    f.put16(CT_ACTOR + act::TICKS, 1);
    f.c.r[4] = CT_ACTOR;
}
// The set-up entries over a new actor of kind 84 (its set-up offset the attributes tail), slot 0 marking
// no player; R0 = the kind for the dispatch, 258 for the defaults.
void act_set_up_inside(guest_fixture &f) {
    act_inside(f);
    f.put16(CT_ACTOR + act::STATE, 0);
    f.put32(CT_ACTOR + act::PARAMS, CT_ACTOR + 0x200);
    f.put8(k0::STORY_PARTY + 0, 0x80);
    f.put16(st153::SETUP_CASES + 2 * 84, 878);
    f.c.r[11] = 0x100;
    f.c.r[0] = 84;
}
void act_defaults(guest_fixture &f) {
    act_set_up_inside(f);
    f.c.r[0] = act::SLOT, f.c.r[2] = 0;
}
// The running frame from the second scale's store (R4 = the freeze byte, R11 = 0x100).
void act_running_inside(guest_fixture &f) {
    act_inside(f);
    f.put8(CT_ACTOR + act::PAD, 0xFF);
    f.put16(CT_ACTOR + act::TICKS, 1);
    f.c.r[4] = k0::STORY_PAUSE;
    f.c.r[11] = 0x100;
}

// The slot step: R4 = slot 3, R5 = a record whose command for it is 0, R6 = character 255; an actor in
// the slot.
void slot_step(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.fill(CT_RECORD, CT_RECORD + 200, 0);
    f.put32(k0::STORY_ACTORS + 12, CT_ACTOR);
    f.c.r[4] = 3, f.c.r[5] = CT_RECORD, f.c.r[6] = 255;
}
// Command 19 struck, inside the step: its registers (R8 = 0, R10 = 1, R11 = the slot, R13 = the record,
// R14 = the actor).
void slot_struck(guest_fixture &f) {
    slot_step(f);
    f.c.r[15] -= 24;
    f.c.r[8] = 0, f.c.r[10] = 1, f.c.r[11] = 3, f.c.r[13] = CT_RECORD, f.c.r[14] = CT_ACTOR;
}

// The stage hook: R4 = a record past its checks (phase 2) outside an event.
void hook_record(guest_fixture &f) {
    f.fill(CT_RECORD, CT_RECORD + 200, 0);
    f.put8(CT_RECORD + 10, 2);
    f.put8(CT_RECORD + 11, 28);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = CT_RECORD;
}
// Inside the hook: its three longwords and registers (R14 the record, R13 the queue's head reader, R12
// 1, R11 the queuer, R10 the zfx2 copies, R8 0), in the closing sequence at its last state, a ramp over
// (R4 = 0) and the state's registers for its entries.
void hook_inside(guest_fixture &f) {
    hook_record(f);
    f.put8(CT_RECORD + 11, 6);
    f.put8(k0::STORY_EVENT, 2);
    f.c.r[15] -= 12;
    f.c.r[14] = CT_RECORD, f.c.r[13] = game::F_06064C34, f.c.r[12] = 1, f.c.r[11] = game::F_06064B84;
    f.c.r[10] = k0::ZFX2_SHADOW, f.c.r[8] = 0;
    f.c.r[0] = 6, f.c.r[4] = 0, f.c.r[6] = 4, f.c.r[1] = k0::COLOUR_OFFSET_BASE, f.c.r[3] = game::F_06063760;
    f.c.r[9] = game::F_06063796, f.c.r[5] = 0;
}
// Inside the scene: its step 28 (done) unless the entry is a step's own, with the scene's registers.
void scene_inside(guest_fixture &f) {
    hook_inside(f);
    f.put8(CT_RECORD + 11, 28);
    f.put8(k0::STORY_EVENT, 1);
    f.c.r[4] = 0, f.c.r[5] = k0::STORY_ACTORS, f.c.r[6] = 0x28, f.c.r[9] = game::SPAWN;
    f.c.r[0] = 0x10000, f.c.r[2] = 5, f.c.r[3] = 0x00600000, f.c.r[1] = 64, f.c.t = false;
}
// Step 9's tail: R0 = 18, R1 = 64, R3 = 96.0, R4 = the command bytes.
void scene_s9(guest_fixture &f) {
    scene_inside(f);
    f.c.r[0] = 18, f.c.r[4] = CT_RECORD + 12;
}
// Step 16's tail: R0 = 86, R3 = 0x1000, R4 = the second opponent, R5 = 15.
void scene_s16(guest_fixture &f) {
    scene_inside(f);
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.c.r[0] = 86, f.c.r[3] = 0x1000, f.c.r[4] = CT_ACTOR, f.c.r[5] = 15;
}

#define LOOP_CALLS                                                                                           \
    game::F_0606D66E, game::F_0606CF74, game::F_0606943C, game::F_0606D6DE, game::F_0606D782,                \
        game::F_0606D2BC, k0::F_0600F0A8
constexpr sh2_saves FRAME = st153::SAVES_0609819C;

const sh2_contract st153_rows[] = {
    {.addr = 0x06098000,
     .saves = st153::SAVES_06098000,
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
     .allow = {st153::EMPTY, LOOP_CALLS}},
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
     .allow = {st153::EMPTY, game::F_0608077A, LOOP_CALLS}},
    {.addr = 0x06098F14,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {st153::EMPTY, LOOP_CALLS}},
    {.addr = 0x06098F5E,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {st153::EMPTY, LOOP_CALLS}},
    {.addr = 0x06099018,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {st153::EMPTY, LOOP_CALLS}},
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
     .allow = {st153::EMPTY, LOOP_CALLS}},
    {.addr = 0x060990EC,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {st153::EMPTY, LOOP_CALLS}},
    {.addr = 0x06099126,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {st153::EMPTY, LOOP_CALLS}},
    {.addr = 0x06099190,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_handed_on,
     .allow = {st153::EMPTY, LOOP_CALLS}},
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
     .allow = {st153::EMPTY, LOOP_CALLS}},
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
     .saves = st153::SAVES_060993F0,
     .pre = 8,
     .tail_to = k0::F_0600F0A8,
     .setup = display_object,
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
     .setup = act_leaving,
     .allow = {k0::F_0600F0A8, k0::F_060093FA}},
    {.addr = 0x0609946E, .shape = C_MID, .saves = st153::SAVES_0609946E, .pre = 9},
    {.addr = 0x06099498, .saves = st153::SAVES_06099498, .setup = hook_record},
    {.addr = 0x060994C4,
     .shape = C_MID,
     .saves = st153::SAVES_06099498,
     .pre = 8,
     .setup = scene_inside,
     .allow = {game::F_06062452, game::F_060621BC, game::F_0606261A, game::F_060626F0}},
    {.addr = 0x060994FE,
     .shape = C_MID,
     .saves = st153::SAVES_06099498,
     .pre = 8,
     .setup = hook_inside,
     .allow = {game::F_060624B0}},
    {
        .addr = 0x0609956C,
        .shape = C_MID,
        .saves = st153::SAVES_06099498,
        .pre = 8,
        .setup = hook_inside,
    },
    {
        .addr = 0x06099594,
        .shape = C_MID,
        .saves = st153::SAVES_06099498,
        .pre = 8,
        .setup = hook_inside,
    },
    {.addr = 0x06099670,
     .shape = C_MID,
     .saves = st153::SAVES_06099498,
     .pre = 8,
     .setup = hook_inside,
     .allow = {game::F_06063760, game::F_06063796}},
    {
        .addr = 0x06099770,
        .shape = C_MID,
        .saves = st153::SAVES_06099498,
        .pre = 8,
        .setup = scene_inside,
    },
    {
        .addr = 0x06099866,
        .shape = C_MID,
        .saves = st153::SAVES_06099498,
        .pre = 8,
        .setup = scene_inside,
    },
    {.addr = 0x0609996C,
     .shape = C_MID,
     .saves = st153::SAVES_06099498,
     .pre = 8,
     .setup = scene_inside,
     .allow = {game::F_06064B84}},
    {
        .addr = 0x06099A48,
        .shape = C_MID,
        .saves = st153::SAVES_06099498,
        .pre = 8,
        .setup = scene_s9,
    },
    {
        .addr = 0x06099AF0,
        .shape = C_MID,
        .saves = st153::SAVES_06099498,
        .pre = 8,
        .setup = scene_inside,
    },
    {
        .addr = 0x06099B48,
        .shape = C_MID,
        .saves = st153::SAVES_06099498,
        .pre = 8,
        .setup = scene_inside,
    },
    {.addr = 0x06099BCA,
     .shape = C_MID,
     .saves = st153::SAVES_06099498,
     .pre = 8,
     .setup = scene_s16,
     .allow = {k0::F_06008714}},
    {.addr = 0x06099EC8,
     .shape = C_MID,
     .saves = st153::SAVES_06099498,
     .pre = 8,
     .setup = scene_inside,
     .allow = {game::F_06064B84}},
    {.addr = 0x06099F38, .saves = st153::SAVES_06099F38, .setup = slot_step},
    {.addr = 0x0609A488,
     .shape = C_MID,
     .saves = st153::SAVES_06099F38,
     .pre = 8,
     .setup = slot_struck,
     .allow = {game::F_0606C5F0}},
    {.addr = 0x0609A69C, .setup = actor},
    {.addr = 0x0609A6AA,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A6DC,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A716,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609A75E,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A792,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609A824,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609A860,
     .shape = C_TAIL,
     .saves = st153::SAVES_0609A6AA,
     .pre = 2,
     .tail_to = game::F_0606C66E,
     .setup = last_stores,
     .allow = {game::F_0606C66E}},
    {.addr = 0x0609A86E,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A8A2,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A8D6,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A904,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A968,
     .saves = st153::SAVES_0609A6AA,
     .setup = actor,
     .allow = {game::F_0606D428, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A9A4, .setup = actor},
    {.addr = 0x0609AABC, .setup = actor},
    {.addr = 0x0609AB20, .saves = st032::SAVES_0609C494, .setup = actor, .allow = {game::F_0606AA00}},
    {.addr = 0x0609AC00,
     .shape = C_MID,
     .saves = st032::SAVES_0609C494,
     .pre = 5,
     .setup = throw_inside,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x0609AC66, .shape = C_MID, .saves = st032::SAVES_0609C494, .pre = 5, .setup = throw_inside},
    {.addr = 0x0609AD0C,
     .shape = C_MID,
     .saves = st032::SAVES_0609C494,
     .pre = 5,
     .setup = throw_inside,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x0609AD60,
     .shape = C_MID,
     .saves = st032::SAVES_0609C494,
     .pre = 5,
     .setup = throw_inside,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x0609ADA8, .saves = st032::SAVES_0609C71C, .setup = actor},
    {.addr = 0x0609B03E, .shape = C_MID, .saves = st032::SAVES_0609C71C, .pre = 9, .setup = beam_inside},
    {.addr = 0x0609B0E4,
     .shape = C_MID,
     .saves = st032::SAVES_0609C71C,
     .pre = 9,
     .setup = beam_inside,
     .allow = {k0::F_0601B6A0, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04,
               game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x0609B138,
     .shape = C_MID,
     .saves = st032::SAVES_0609C71C,
     .pre = 9,
     .setup = beam_inside,
     .allow = {k0::F_0601B6A0, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04,
               game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x0609B220,
     .saves = st032::SAVES_0609CB94,
     .setup = actor,
     .allow = {game::F_0606CE6E, game::F_0606925C}},
    {.addr = 0x0609B26E, .saves = st153::SAVES_0609B26E, .setup = actor},
    {.addr = 0x0609B41E,
     .saves = st032::SAVES_0609CD92,
     .setup = actor,
     .allow = {game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606B058, game::F_0606AFD4,
               game::F_0606E0E0}},
    {.addr = 0x0609B480,
     .shape = C_MID,
     .saves = st032::SAVES_0609CD92,
     .pre = 5,
     .setup = back_hop_test,
     .allow = {game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606B058, game::F_0606AFD4,
               game::F_0606E0E0}},
    {.addr = 0x0609B48E,
     .shape = C_MID,
     .saves = st032::SAVES_0609CD92,
     .pre = 5,
     .setup = back_hop_test,
     .allow = {game::F_0606AF70, game::F_0606AF0C, game::F_0606AFA2, game::F_0606B058, game::F_0606AFD4,
               game::F_0606E0E0}},
    {.addr = 0x0609B4C0,
     .shape = C_MID,
     .saves = st032::SAVES_0609CD92,
     .pre = 5,
     .setup = back_hop_test,
     .allow = {game::F_0606AFA2, game::F_0606B058, game::F_0606AFD4, game::F_0606E0E0}},
    {.addr = 0x0609B526,
     .shape = C_MID,
     .saves = st032::SAVES_0609CD92,
     .pre = 5,
     .setup = back_hop_test,
     .allow = {game::F_0606E0E0}},
    {.addr = 0x0609B552,
     .shape = C_MID,
     .saves = st032::SAVES_0609CD92,
     .pre = 5,
     .setup = back_hop_test,
     .allow = {game::F_0606AFD4, game::F_0606B058}},
    {.addr = 0x0609B594,
     .saves = st032::SAVES_0609CF08,
     .setup = actor,
     .allow = {game::F_0606AED8, game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC}},
    {.addr = 0x0609B5C0,
     .shape = C_MID,
     .saves = st032::SAVES_0609CF08,
     .pre = 1,
     .setup = button_tests,
     .allow = {game::F_0606B100, game::F_0606B0DE, game::F_0606B0BC}},
    {.addr = 0x0609B63A},
    {.addr = 0x0609B63E, .saves = st032::SAVES_0609CFB2, .setup = actor, .allow = {game::F_0606C55E}},
    {.addr = 0x0609B6A8, .shape = C_MID, .saves = st032::SAVES_0609CFB2, .pre = 5, .setup = command_inside},
    {.addr = 0x0609B704, .shape = C_MID, .saves = st032::SAVES_0609CFB2, .pre = 5, .setup = command_inside},
    {.addr = 0x0609B744, .shape = C_MID, .saves = st032::SAVES_0609CFB2, .pre = 5, .setup = command_inside},
    {.addr = 0x0609B782, .shape = C_MID, .saves = st032::SAVES_0609CFB2, .pre = 5, .setup = local_below},
    {.addr = 0x0609B792},
    {.addr = 0x0609B7A0, .saves = st032::SAVES_0609D114, .setup = actor},
    {.addr = 0x0609B7B2, .shape = C_MID, .saves = st032::SAVES_0609D114, .pre = 2, .setup = actor_inside},
    {.addr = 0x0609B7E2, .shape = C_MID, .saves = st032::SAVES_0609D114, .pre = 2, .setup = actor_inside},
    {.addr = 0x0609B7FA, .saves = st032::SAVES_0609D114, .setup = actor, .allow = {game::F_0606943C}},
    {.addr = 0x0609B80E,
     .shape = C_MID,
     .saves = st032::SAVES_0609D114,
     .pre = 2,
     .setup = actor_inside,
     .allow = {game::F_0606943C}},
    {.addr = 0x0609B854, .shape = C_MID, .saves = st153::SAVES_0609B854, .pre = 1},
    {.addr = 0x0609B864,
     .shape = C_NORET,
     .why =
         "a head that pushes R14 and jumps into the reaction step at 0609B866, whose row pops it; the pair "
         "is run whole in St153ReactionStep"},
    {.addr = 0x0609B866,
     .shape = C_TAIL,
     .saves = st153::SAVES_0609B864,
     .pre = 1,
     .tail_to = game::F_06069540,
     .setup = actor,
     .allow = {game::F_06069540}},
    {.addr = 0x0609B884,
     .shape = C_TAIL,
     .saves = st153::SAVES_0609B864,
     .pre = 2,
     .tail_to = game::F_06069540,
     .setup = actor_inside,
     .allow = {game::F_06069540}},
    {.addr = 0x0609B898,
     .shape = C_TAIL,
     .saves = st153::SAVES_0609B864,
     .pre = 2,
     .tail_to = game::F_06069540,
     .setup = actor_inside,
     .allow = {game::F_06069540}},
    {.addr = 0x0609B8B6,
     .shape = C_TAIL,
     .saves = st153::SAVES_0609B854,
     .pre = 1,
     .tail_to = st153::F_0609B8B8},
    {.addr = 0x0609B8B8,
     .saves = st021::SAVES_0609DB6C,
     .setup = control_task,
     .allow = {game::F_0606EA28, game::F_0606CBF8}},
    {.addr = 0x0609B8CA, .shape = C_MID, .saves = st021::SAVES_0609DB6C, .pre = 4, .setup = task_end_test},
    {.addr = 0x0609B8E8, .shape = C_MID, .saves = st021::SAVES_0609DB6C, .pre = 4, .setup = task_event_test},
    {.addr = 0x0609B8FE, .shape = C_MID, .saves = st021::SAVES_0609DB6C, .pre = 4, .setup = task_dispatch},
    {.addr = 0x0609B91A,
     .shape = C_MID,
     .saves = st021::SAVES_0609DB6C,
     .pre = 4,
     .setup = task_start,
     .allow = {game::F_0606C5F0}},
    {.addr = 0x0609B92A, .shape = C_MID, .saves = st021::SAVES_0609DB6C, .pre = 4, .setup = task_started},
    {.addr = 0x0609B998,
     .shape = C_TAIL,
     .saves = st153::SAVES_0609B998,
     .pre = 4,
     .tail_to = game::F_0606CBF8,
     .allow = {game::F_0606CBF8}},
    {.addr = 0x0609B9A4,
     .shape = C_TAIL,
     .saves = st153::SAVES_0609B998,
     .pre = 4,
     .tail_to = k0::F_060093FA,
     .setup = task_record_on_top,
     .allow = {k0::F_060093FA}},
    {.addr = 0x0609B9C4,
     .saves = st153::SAVES_0609B9C4,
     .setup = close_range,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609B9DC,
     .shape = C_MID,
     .saves = st153::SAVES_0609B9C4,
     .pre = 8,
     .setup = close_range_roll,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BA12,
     .shape = C_MID,
     .saves = st153::SAVES_0609B9C4,
     .pre = 8,
     .setup = close_range_exit,
     .allow = {k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BADC,
     .shape = C_MID,
     .saves = st153::SAVES_0609B9C4,
     .pre = 8,
     .setup = close_range_exit,
     .allow = {k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BB1C,
     .shape = C_MID,
     .saves = st153::SAVES_0609B9C4,
     .pre = 8,
     .setup = close_range_exit,
     .allow = {k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BA80, .shape = C_MID, .saves = st153::SAVES_0609BA80, .pre = 8, .setup = close_range_end},
    {.addr = 0x0609BB5A,
     .shape = C_MID,
     .saves = st153::SAVES_0609B9C4,
     .pre = 8,
     .setup = close_range_exit,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609BBBA,
     .shape = C_MID,
     .saves = st153::SAVES_0609B9C4,
     .pre = 8,
     .setup = close_range_exit,
     .allow = {k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BBE6,
     .shape = C_MID,
     .saves = st153::SAVES_0609B9C4,
     .pre = 8,
     .setup = close_range_exit,
     .allow = {k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BC2C,
     .shape = C_MID,
     .saves = st153::SAVES_0609B9C4,
     .pre = 8,
     .setup = close_range_exit,
     .allow = {k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BC5C,
     .shape = C_MID,
     .saves = st153::SAVES_0609B9C4,
     .pre = 8,
     .setup = close_range_exit,
     .allow = {k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BCC0,
     .shape = C_MID,
     .saves = st153::SAVES_0609B9C4,
     .pre = 8,
     .setup = close_range_exit,
     .allow = {k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BCF2,
     .shape = C_MID,
     .saves = st153::SAVES_0609B9C4,
     .pre = 8,
     .setup = close_range_exit,
     .allow = {k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BD24,
     .shape = C_MID,
     .saves = st153::SAVES_0609B9C4,
     .pre = 8,
     .setup = close_range_exit,
     .allow = {k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BD7C,
     .shape = C_MID,
     .saves = st153::SAVES_0609B9C4,
     .pre = 8,
     .setup = close_range_exit,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609BD9C, .setup = actor},
    {.addr = 0x0609BDAA, .shape = C_TAIL, .tail_to = 0x0609BDB4, .setup = actor},
    {.addr = 0x0609BDB4, .setup = scale_store},
    {.addr = 0x0609BDB8,
     .saves = STAGE_SETTER_SAVES,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609BDE4,
     .saves = st153::SAVES_0609BDE4,
     .setup = change_frame_4,
     .allow = {k0::F_06012336, k0::F_0601BBBC, k0::F_0601B86C, game::F_0606F9C2, k0::F_060082B4,
               game::F_06063760, game::F_06063796, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC,
               game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}},
    {.addr = 0x0609BDEA,
     .shape = C_CHAIN,
     .saves = st153::SAVES_0609BDE4,
     .pre = 2,
     .setup = change_ended,
     .allow = {game::F_06063760, game::F_06063796, k0::F_060093FA, game::F_06061C5E, k0::F_06005D28,
               game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609BFF4,
     .shape = C_MID,
     .saves = st153::SAVES_0609BDE4,
     .pre = 7,
     .setup = change_ramp,
     .allow = {game::F_06063796, k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04,
               game::F_0606CD3A, game::F_0606CD5C}},
    {.addr = 0x0609C0C6, .setup = actor},
    {.addr = 0x0609C0D4,
     .shape = C_TAIL,
     .tail_to = game::F_0606943C,
     .setup = actor,
     .allow = {game::F_0606943C}},
    {.addr = 0x0609C0EC},
    {.addr = 0x0609C0F0, .setup = actor},
    {.addr = 0x0609C0FE,
     .saves = STAGE_SETTER_SAVES,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C24C,
     .shape = C_MID,
     .saves = st153::SAVES_0609C24C,
     .pre = 5,
     .setup = destruction_count,
     .allow = {k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
               game::F_0606CDB8, game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x0609C3A6, .setup = actor},
    {.addr = 0x0609C3DC,
     .shape = C_TAIL,
     .saves = st032::SAVES_060A4C4C,
     .tail_to = game::F_0606943C,
     .setup = destructible_full,
     .allow = {game::F_0606943C}},
    {.addr = 0x0609C430,
     .shape = C_MID,
     .saves = st032::SAVES_060A4C4C,
     .pre = 8,
     .setup = bolt_points,
     .allow = {k0::F_06012336, k0::F_0601B86C, k0::F_0601BBBC, k0::F_0601B6A0, game::F_0606F9C2,
               k0::F_060082B4, game::F_060780CA, game::F_0606943C}},
    {.addr = 0x0609C600, .setup = actor},
    {.addr = 0x0609C624, .setup = actor},
    {.addr = 0x0609C660, .setup = actor},
    {.addr = 0x0609C66E,
     .saves = vs::SAVES_06085142,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C6A0,
     .saves = vs::SAVES_06085142,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C6D2,
     .saves = vs::SAVES_06085142,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C704,
     .saves = vs::SAVES_06085142,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C730,
     .saves = vs::SAVES_06085142,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C76A,
     .saves = vs::SAVES_06085142,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C7F8,
     .saves = vs::SAVES_06085142,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C828,
     .saves = vs::SAVES_06085142,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C85E,
     .saves = vs::SAVES_06085142,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C894,
     .saves = vs::SAVES_06085142,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C8DC,
     .saves = vs::SAVES_06085142,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609C954, .setup = actor},
    {.addr = 0x0609C97C,
     .shape = C_TAIL,
     .tail_to = game::F_0606ACC0,
     .setup = actor,
     .allow = {game::F_0606ACC0}},
    {.addr = 0x0609CDDC, .saves = vs::SAVES_0606E520, .setup = actor},
    {.addr = 0x0609CE74,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = throw_fields,
     .allow = {game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x0609CF3C,
     .shape = C_TAIL,
     .tail_to = game::F_0606ACC0,
     .setup = actor,
     .allow = {game::F_0606ACC0}},
    {.addr = 0x0609CFE8,
     .shape = C_TAIL,
     .tail_to = game::F_0606ACC0,
     .setup = actor,
     .allow = {game::F_0606ACC0}},
    {.addr = 0x0609C99E, .saves = vs::SAVES_0606E5E0, .setup = actor},
    {.addr = 0x0609C9FE,
     .shape = C_MID,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .setup = single_shot_cosine,
     .allow = {k0::F_06009772, k0::F_060094F4, k0::F_06009478}},
    {.addr = 0x0609CBC0, .saves = vs::SAVES_0606E520, .setup = actor},
    {.addr = 0x0609CCB0,
     .shape = C_MID,
     .saves = st153::SAVES_0609CBC0,
     .pre = 4,
     .setup = stream_at_x,
     .allow = {k0::F_0601B6A0, game::F_0606F434}},
    {.addr = 0x0609CDD6, .shape = C_MID, .saves = st153::SAVES_0609CDD6, .pre = 2},
    {.addr = 0x0609D088,
     .shape = C_MID,
     .saves = st153::SAVES_0609CFE8,
     .pre = 4,
     .setup = flight_depth,
     .allow = {k0::F_0601BBBC, game::F_0606ACC0, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609D24C,
     .shape = C_MID,
     .saves = st153::SAVES_0609CFE8,
     .pre = 4,
     .setup = flight_dives,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609D2FA, .shape = C_MID, .saves = st153::SAVES_0609CFE8, .pre = 4},
    {.addr = 0x0609D304,
     .saves = vs::SAVES_060938CE,
     .setup = actor,
     .allow = {game::F_0606CE6E, game::F_0606925C}},
    {.addr = 0x0609D33A, .saves = vs::SAVES_0608562A, .setup = actor},
    {.addr = 0x0609D4C8, .shape = C_MID, .saves = vs::SAVES_0608562A, .pre = 1, .setup = ground_tail},
    {.addr = 0x0609D520, .saves = vs::SAVES_0606FE9C, .setup = actor},
    {.addr = 0x0609D5C0, .shape = C_MID, .saves = st153::SAVES_0609D520, .pre = 4},
    {.addr = 0x0609D608, .saves = vs::SAVES_0606E06C, .setup = actor},
    {.addr = 0x0609D6B0, .saves = vs::SAVES_0606FE9C, .setup = actor},
    {.addr = 0x0609D6D2, .shape = C_MID, .saves = vs::SAVES_0606FE9C, .pre = 4, .setup = command_inside},
    {.addr = 0x0609D718, .shape = C_MID, .saves = vs::SAVES_0606FE9C, .pre = 4, .setup = command_inside},
    {.addr = 0x0609D764, .saves = vs::SAVES_06085142, .setup = actor},
    {.addr = 0x0609D7C0, .saves = vs::SAVES_06085142, .setup = actor},
    {.addr = 0x0609D826, .saves = vs::SAVES_06085142, .setup = actor, .allow = {game::F_0606943C}},
    {.addr = 0x0609D8A0, .shape = C_MID, .saves = st153::SAVES_0609D8A0, .pre = 2, .setup = actor_inside},
    {.addr = 0x0609D8AE,
     .shape = C_TAIL,
     .tail_to = game::F_06069540,
     .setup = actor,
     .allow = {game::F_06069540}},
    {.addr = 0x0609D8BE, .saves = st153::SAVES_0609D8BE, .setup = task_b},
    {.addr = 0x0609DA8C,
     .saves = st153::SAVES_0609DA8C,
     .setup = close_range,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609DAD0,
     .shape = C_MID,
     .saves = st153::SAVES_0609DA8C,
     .pre = 8,
     .setup = attack_a_depth,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609DAF0,
     .shape = C_MID,
     .saves = st153::SAVES_0609DA8C,
     .pre = 8,
     .setup = attack_a_inside,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609DD8A,
     .saves = st153::SAVES_0609DD8A,
     .setup = close_range,
     .allow = {k0::F_0601B6A0, game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609DF96, .shape = C_MID, .saves = st153::SAVES_0609DF96, .pre = 7},
    {.addr = 0x0609DFCC, .setup = actor},
    {.addr = 0x0609DFD6, .setup = scale_store},
    {.addr = 0x0609DFDA,
     .saves = STAGE_SETTER_SAVES,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609E010,
     .saves = STAGE_SETTER_SAVES,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609E04A,
     .saves = STAGE_SETTER_SAVES,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609E07C,
     .saves = STAGE_SETTER_SAVES,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609E0B0,
     .saves = STAGE_SETTER_SAVES,
     .setup = actor,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609E120,
     .saves = STAGE_SETTER_SAVES,
     .setup = actor,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609E158,
     .saves = STAGE_SETTER_SAVES,
     .setup = actor,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609E196,
     .saves = STAGE_SETTER_SAVES,
     .setup = actor,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609E1CC, .setup = actor},
    {.addr = 0x0609E20A, .setup = actor},
    {.addr = 0x0609E274, .setup = actor},
    {.addr = 0x0609E2D6, .setup = actor},
    {.addr = 0x0609E314,
     .saves = st051::SAVES_06099CDA,
     .setup = actor,
     .allow = {game::F_0606CE6E, game::F_0606925C}},
    {.addr = 0x0609E336, .saves = st153::SAVES_0609E36E, .setup = actor},
    {.addr = 0x0609E3AE, .shape = C_MID, .saves = st153::SAVES_0609E36E, .pre = 1, .setup = actor},
    {.addr = 0x0609E36E,
     .shape = C_TAIL,
     .saves = st153::SAVES_0609E36E,
     .pre = 1,
     .tail_to = game::F_0606ADC4,
     .setup = jump_target,
     .allow = {game::F_0606ADC4}},
    {.addr = 0x0609E4CC, .saves = st051::SAVES_0609A1CC, .setup = actor},
    {.addr = 0x0609E650, .saves = st051::SAVES_0609A350, .setup = actor},
    {.addr = 0x0609E6C2, .saves = st051::SAVES_0609A3C2, .setup = actor},
    {.addr = 0x0609E708},
    {.addr = 0x0609E70C, .saves = st051::SAVES_06099CDA, .setup = actor},
    {.addr = 0x0609E7BC, .saves = st051::SAVES_06099CDA, .setup = actor, .allow = {game::F_0606943C}},
    {.addr = 0x0609E824,
     .shape = C_TAIL,
     .saves = st051::SAVES_06099CDA,
     .tail_to = game::F_06069540,
     .setup = actor,
     .allow = {game::F_0606B144, game::F_06069540}},
    {.addr = 0x0609E876, .saves = st153::SAVES_0609E876, .setup = task_b},
    {.addr = 0x0609EBF0,
     .shape = C_MID,
     .saves = st153::SAVES_0609E876,
     .pre = 8,
     .setup = task_b_nearest,
     .allow = {game::F_0606EA28, game::F_0606CBF8}},
    {.addr = 0x0609ED1C,
     .saves = st051::SAVES_0609AA1C,
     .setup = close_range,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609EF50,
     .shape = C_MID,
     .saves = st051::SAVES_0609AA1C,
     .pre = 8,
     .setup = attack_higher,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609EFBA,
     .shape = C_MID,
     .saves = st051::SAVES_0609AA1C,
     .pre = 8,
     .setup = attack_input,
     .allow = {game::F_0606EEFE}},
};

TEST(St153Contract, EveryTableEntry) {
    contract_check(&st153_module, st153_rows, std::size(st153_rows), st153_func_count);
}

// Every binding of the program's modules.
TEST(St153Contract, Bindings) {
    std::vector<const sh2_binding *> lists;
    for (const sh2_binding *const *l = bv_module_bindings; *l; ++l) lists.push_back(*l);
    const std::vector<std::string> faults = binding_faults(lists);
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults[0]);
}

// The descriptor: the file's name, load address and size, the hash left to the wiring, the table, and
// one registration for activation by content hash.
TEST(St153Contract, Descriptor) {
    EXPECT_STREQ(st153_module.name, "ST153.BIN");
    EXPECT_EQ(gt_hex(st153_module.addr), "06098000");
    EXPECT_EQ(st153_module.size, 37444u);
    EXPECT_EQ(gt_hex(st153::IMAGE_END), gt_hex(st153_module.addr + st153_module.size));
    EXPECT_EQ(st153_module.hash, 0u);
    EXPECT_EQ(st153_module.table, st153_funcs);
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st153_module;
    EXPECT_EQ(listed, 1);
}

}  // namespace
