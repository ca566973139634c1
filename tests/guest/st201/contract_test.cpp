// The register contract of every entry of ST201.BIN's function table, aliases included, its bindings
// and its descriptor.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st092/st092.h"
#include "guest/st201/module.h"
#include "guest/st201/st201.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t CT_ACTOR = 0x060C1000u;

// Inside the actor routine: its registers (R14 the actor, R13 0, R12 -1, R11 1, R10 the sub-steps, R9
// 32, R8 the input-hold byte) over an actor of kind 84 (the common motion step) on screen; R2 and R3 the
// interpreted routine for the entries that call through them.
void act_inside(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.put16(CT_ACTOR + act::STATE, 2);
    f.put8(CT_ACTOR + act::KIND, 84);
    f.put8(CT_ACTOR + act::PAD, 0xFF);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = 1, f.c.r[10] = 0;
    f.c.r[9] = 32, f.c.r[8] = k0::STORY_EVENT;
    f.c.r[2] = st201::EMPTY_STEP, f.c.r[3] = st201::EMPTY_STEP;
}
// The exhaustion effect's entry: R3 = the sound routine.
void act_exhausted(guest_fixture &f) {
    act_inside(f);
    f.c.r[3] = k0::F_060082B4;
}
// The accumulator's store: R0 = 184, R3 its value; the edge test: R0 = the screen X.
void act_store(guest_fixture &f) {
    act_inside(f);
    f.c.r[0] = act::SUBSTEP, f.c.r[3] = 0;
}
void act_edges(guest_fixture &f) {
    act_inside(f);
    f.c.r[0] = 100;
    f.put16(CT_ACTOR + act::SCREEN_Y, 100);
}
// The actor routine from its head, R4 = a running actor of kind 84 off the point counter's steps.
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
// The per-frame routine's record: set up, the actors held, the script finished; inside, its registers
// (R14 the record, R11 the camera, R10 1, R3 the third fixed slot's word; after the actor steps R4 the
// ramp's count 0, R13 the register copies, R12 the queuer, R6 4, R8 0) at a phase.
constexpr uint32_t CT_REC = 0x060C3000u;
void scene_record(guest_fixture &f) {
    f.fill(CT_REC, CT_REC + 200, 0);
    f.put8(CT_REC + 10, 1);
    f.put8(CT_REC + 11, 14);
    f.put8(k0::STORY_EVENT, 1);
    f.c.r[4] = CT_REC;
}
void scene_inside(guest_fixture &f) {
    scene_record(f);
    f.c.r[14] = CT_REC, f.c.r[11] = game::CAMERA, f.c.r[10] = 1, f.c.r[3] = game::FIXED_SLOTS + 4;
    f.c.r[0] = 418;
}
void scene_phases(guest_fixture &f) {
    scene_inside(f);
    f.c.r[4] = 0, f.c.r[13] = k0::ZFX2_SHADOW, f.c.r[12] = game::F_06064B84, f.c.r[6] = 4, f.c.r[8] = 0;
    f.c.r[9] = game::F_06064C34, f.c.r[5] = 0, f.c.t = 1;
}
void scene_tail0(guest_fixture &f) {
    scene_phases(f);
    f.c.r[0] = 0x100, f.c.r[1] = 0x1234, f.c.r[2] = 0xFF00;
}
void scene_tail1(guest_fixture &f) {
    scene_phases(f);
    f.c.r[4] = CT_REC, f.c.r[0] = 7, f.c.r[3] = 320;
}
void scene_tail13(guest_fixture &f) {
    scene_phases(f);
    f.c.r[4] = CT_REC, f.c.r[0] = 10, f.c.r[5] = k0::COLOURS, f.c.r[6] = 0x800, f.c.r[7] = 0x5210;
}

// The command runner over slot 3's actor (no command); inside, its registers (R14 the actor, R13 the
// record, R12 3, R10 12, R11 1, R9 0, R8 the action-field reset) and its 20 bytes, the channel at the
// top; R3 the record for command 11's tail, R11 a new object for command 12's.
constexpr uint32_t CT_NEW = 0x060C5000u;
void runner_record(guest_fixture &f) {
    scene_record(f);
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.put32(k0::STORY_ACTORS + 12, CT_ACTOR);
    f.c.r[4] = 3, f.c.r[5] = CT_REC, f.c.r[6] = 0;
}
void runner_inside(guest_fixture &f) {
    runner_record(f);
    f.c.r[15] -= 20;
    for (uint32_t k = 0; k < 5; ++k) f.put32(f.c.r[15] + 4 * k, 0);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = CT_REC, f.c.r[12] = 3, f.c.r[10] = 12, f.c.r[11] = 1, f.c.r[9] = 0;
    f.c.r[8] = game::F_0606C5F0, f.c.r[3] = CT_REC;
}
void runner_spawned(guest_fixture &f) {
    runner_inside(f);
    f.fill(CT_NEW, CT_NEW + 200, 0);
    f.c.r[11] = CT_NEW, f.c.r[0] = 132, f.c.r[3] = 0x1450;
}

// A record for the entries that take the actor in R4.
void act_record(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.c.r[4] = CT_ACTOR;
}
// The computer-control task over an actor that has not started (the pads cleared, nothing else), and
// its state dispatch (R14 the record, R13 the actor, R12 0, R0 the state).
constexpr uint32_t CT_OPP = 0x060C4000u;
void control_waiting(guest_fixture &f) {
    act_record(f);
    f.fill(CT_REC, CT_REC + 36, 0);
    f.put32(CT_REC + ctl::ACTOR, CT_ACTOR);
    f.put16(CT_ACTOR + act::RUN, 4);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = CT_REC;
}
void control_dispatch(guest_fixture &f) {
    control_waiting(f);
    f.c.r[14] = CT_REC, f.c.r[13] = CT_ACTOR, f.c.r[12] = 0, f.c.r[0] = 0;
}
// The decisions over an opponent the success roll leaves alone, and inside them: their registers (R14
// A, R13 O, dx and dy 512.0, R9 4, R10 the turn, R11 1) and the direction word, R0 = the entry's
// field, R1, R3 and R4 the bounds and the command slots the air rules take.
void close_miss(guest_fixture &f) {
    act_record(f);
    f.fill(CT_OPP, CT_OPP + 440, 0);
    f.fill(CT_REC, CT_REC + 36, 0);
    f.put32(CT_REC + ctl::ACTOR, CT_ACTOR);
    f.put32(CT_REC + ctl::OPPONENT, CT_OPP);
    f.c.r[4] = CT_REC;
}
void close_inside(guest_fixture &f) {
    close_miss(f);
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0x40);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = CT_OPP, f.c.r[12] = 0x02000000u, f.c.r[8] = 0x02000000u;
    f.c.r[9] = 4, f.c.r[10] = game::F_0606EEFE, f.c.r[11] = 1;
    f.c.r[1] = 0x400000, f.c.r[3] = 0x600000, f.c.r[4] = CT_ACTOR + act::COMMANDS;
}
void close_slot10(guest_fixture &f) {
    close_inside(f);
    f.c.r[0] = act::COMMANDS + 4 * 10 + 2;
}
void close_press(guest_fixture &f) {
    close_inside(f);
    f.c.r[0] = act::PRESSED;
}

// Inside the own kind's motion routine: R14 the actor, R0 = 263.
void act_mode(guest_fixture &f) {
    act_record(f);
    f.c.r[14] = CT_ACTOR, f.c.r[0] = act::MOTION;
}
// Inside the command moves: R14 the actor, R13 0, R0 = 418 (the body), or the box tail's registers
// over the reserved word (R11 1).
void moves_body(guest_fixture &f) {
    act_record(f);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0, f.c.r[0] = act::HELD;
}
void moves_box(guest_fixture &f) {
    moves_body(f);
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0);
    f.c.r[11] = 1, f.c.r[4] = game::BOX_REQUEST, f.c.r[5] = 8, f.c.r[0] = 32, f.c.r[3] = game::F_0606E0E0;
}
// The movement request's end under its caller's frame (R14 pushed): no direction held in action 0.
void walk_end(guest_fixture &f) {
    act_record(f);
    f.c.r[14] = 0, f.c.r[5] = 0, f.c.r[6] = 0, f.c.t = 1;
}
// The removal of slot 3; the last draw with R0 = the pattern, R3 = the kernel's drawer, R4 = the actor.
void act_leaving(guest_fixture &f) {
    act_inside(f);
    f.put16(CT_ACTOR + act::STATE, 3);
    f.put8(CT_ACTOR + act::SLOT, 3);
}
void act_draw(guest_fixture &f) {
    act_leaving(f);
    f.c.r[0] = 0, f.c.r[3] = k0::F_0600F0A8, f.c.r[4] = CT_ACTOR;
}

#define LOOP_CALLS                                                                                           \
    game::F_0606D66E, game::F_0606CF74, game::F_0606943C, game::F_0606D6DE, game::F_0606D782,                \
        game::F_0606D2BC, k0::F_0600F0A8
constexpr sh2_saves FRAME = st201::SAVES_06098104;
constexpr sh2_saves SCENE = st201::SAVES_06099400;
constexpr sh2_saves WALK_FRAME{14};  // the movement request's frame its end pops

// Inside the twin shots at their frame-6 timer test: R14 = the actor, R12 = 0, T clear (a later tick).
void shooting(guest_fixture &f) {
    act_record(f);
    f.c.r[14] = CT_ACTOR, f.c.r[12] = 0, f.c.t = 0;
}

// Inside the charge at its store: R14 = the actor, R9 = 256, R8 = 0, R0 = 156, R3 = the new charge; the
// frame and one longword below.
void charging(guest_fixture &f) {
    act_record(f);
    f.c.r[14] = CT_ACTOR, f.c.r[9] = 0x100, f.c.r[8] = 0, f.c.r[0] = act::MOTION_WORD, f.c.r[3] = 68;
    f.c.r[15] -= 4;
}

const std::vector<sh2_contract> st201_rows = {
    {.addr = 0x06098000,
     .saves = st201::SAVES_06098000,
     .allow = {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06060DFE, game::F_06063B00,
               game::F_060620D0, k0::F_06008714, game::F_06061778}},
    {.addr = 0x06098104,
     .saves = FRAME,
     .setup = act_running,
     .allow = {k0::F_0601B6A0, k0::F_0601B7A4, game::F_0606D044, LOOP_CALLS}},
    {.addr = 0x06098582,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {game::F_0606F0E8}},
    {.addr = 0x060985E4,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {game::F_0606D044, LOOP_CALLS}},
    {.addr = 0x0609864E,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_exhausted,
     .allow = {k0::F_060082B4, game::F_06077FFC, game::F_0606D044, LOOP_CALLS}},
    {.addr = 0x060988FC,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {LOOP_CALLS}},
    {.addr = 0x0609895A,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {LOOP_CALLS}},
    {.addr = 0x06098E24,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {LOOP_CALLS}},
    {.addr = 0x06098E5E,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {st201::EMPTY_STEP, LOOP_CALLS}},
    {.addr = 0x06098E92,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {LOOP_CALLS}},
    {.addr = 0x06098FA8,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {st201::EMPTY_STEP, LOOP_CALLS}},
    {.addr = 0x06098FE0,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {st201::EMPTY_STEP, LOOP_CALLS}},
    {.addr = 0x06099018,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {st201::EMPTY_STEP, LOOP_CALLS}},
    {.addr = 0x06099074,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {st201::EMPTY_STEP, LOOP_CALLS}},
    {.addr = 0x060990AA,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {LOOP_CALLS}},
    {.addr = 0x060990EC,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {LOOP_CALLS}},
    {.addr = 0x06099126,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {st201::EMPTY_STEP, LOOP_CALLS}},
    {.addr = 0x0609926A,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_inside,
     .allow = {LOOP_CALLS}},
    {.addr = 0x060992EC, .shape = C_MID, .saves = FRAME, .pre = 9, .setup = act_store, .allow = {LOOP_CALLS}},
    {.addr = 0x06099336,
     .shape = C_TAIL,
     .saves = FRAME,
     .pre = 9,
     .tail_to = k0::F_0600F0A8,
     .setup = act_edges,
     .allow = {k0::F_0600F0A8}},
    {.addr = 0x0609936C, .shape = C_MID, .saves = FRAME, .pre = 9, .setup = act_inside},
    {.addr = 0x0609939C,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_leaving,
     .allow = {k0::F_0600F0A8, k0::F_060093FA}},
    {.addr = 0x060993B8,
     .shape = C_MID,
     .saves = FRAME,
     .pre = 9,
     .setup = act_draw,
     .allow = {k0::F_0600F0A8, k0::F_060093FA}},
    {.addr = 0x060993D6, .shape = C_MID, .saves = FRAME, .pre = 9, .setup = act_inside},
    {
        .addr = 0x06099400,
        .saves = SCENE,
        .setup = scene_record,
    },
    {
        .addr = 0x0609944C,
        .shape = C_MID,
        .saves = SCENE,
        .pre = 8,
        .setup = scene_inside,
    },
    {
        .addr = 0x06099482,
        .shape = C_MID,
        .saves = SCENE,
        .pre = 8,
        .setup = scene_inside,
    },
    {
        .addr = 0x0609948E,
        .shape = C_MID,
        .saves = SCENE,
        .pre = 8,
        .setup = scene_inside,
    },
    {.addr = 0x060994C4, .shape = C_MID, .saves = SCENE, .pre = 8, .setup = scene_phases},
    {.addr = 0x0609956C, .shape = C_MID, .saves = SCENE, .pre = 8, .setup = scene_tail0},
    {.addr = 0x06099594, .shape = C_MID, .saves = SCENE, .pre = 8, .setup = scene_tail1},
    {.addr = 0x060997F2, .shape = C_MID, .saves = SCENE, .pre = 8, .setup = scene_tail13},
    {.addr = 0x06099840, .saves = SCENE, .setup = runner_record},
    {.addr = 0x0609996C,
     .shape = C_MID,
     .saves = SCENE,
     .pre = 8,
     .setup = runner_inside,
     .allow = {game::F_0606285C}},
    {.addr = 0x06099A48, .shape = C_MID, .saves = SCENE, .pre = 8, .setup = runner_inside},
    {.addr = 0x06099B48, .shape = C_MID, .saves = SCENE, .pre = 8, .setup = runner_inside},
    {.addr = 0x06099BCA, .shape = C_MID, .saves = SCENE, .pre = 8, .setup = runner_spawned},
    {.addr = 0x06099ED8, .setup = act_record},
    {.addr = 0x06099EE6,
     .saves = st201::SAVES_06099EE6,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x06099F18,
     .saves = st201::SAVES_06099EE6,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x06099F52,
     .saves = st201::SAVES_06099EE6,
     .setup = act_record,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x06099F9A,
     .saves = st201::SAVES_06099EE6,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x06099FCE,
     .saves = st201::SAVES_06099EE6,
     .setup = act_record,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609A060,
     .saves = st201::SAVES_06099EE6,
     .setup = act_record,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609A0AA,
     .saves = st201::SAVES_06099EE6,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A0DE,
     .saves = st201::SAVES_06099EE6,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A112,
     .saves = st201::SAVES_06099EE6,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A140,
     .saves = st201::SAVES_06099EE6,
     .setup = act_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A1A4,
     .saves = st201::SAVES_06099EE6,
     .setup = act_record,
     .allow = {game::F_0606D428, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A1E0, .setup = act_record},
    {.addr = 0x0609A2F8, .setup = act_record},
    {.addr = 0x0609A35C, .saves = st092::SAVES_0609ABBC, .setup = act_record},
    {.addr = 0x0609A488, .shape = C_MID, .saves = st092::SAVES_0609ABBC, .pre = 5, .setup = shooting},
    {.addr = 0x0609A5E4, .saves = st092::SAVES_0609AE44, .setup = act_record},
    {.addr = 0x0609A860, .shape = C_MID, .saves = st092::SAVES_0609AE44, .pre = 9, .setup = charging},
    {.addr = 0x0609AAAA, .saves = st201::SAVES_0609AAAA, .setup = act_record},
    {.addr = 0x0609AC00, .shape = C_MID, .saves = WALK_FRAME, .pre = 1, .setup = walk_end},
    {.addr = 0x0609AC5A, .saves = st201::SAVES_0609AE7A, .setup = act_record},
    {.addr = 0x0609AC66, .shape = C_CHAIN, .saves = st201::SAVES_0609AE7A, .pre = 3, .setup = moves_body},
    {.addr = 0x0609AD60,
     .shape = C_MID,
     .saves = st201::SAVES_0609AE7A,
     .pre = 5,
     .setup = moves_box,
     .allow = {game::F_0606E0E0}},
    {.addr = 0x0609ADD0, .saves = st201::SAVES_0609ADD0, .setup = act_record},
    {.addr = 0x0609AE7A, .saves = st201::SAVES_0609AE7A, .setup = act_record},
    {.addr = 0x0609AFCE},
    {.addr = 0x0609AA5C,
     .saves = st201::SAVES_0609AA5C,
     .setup = act_record,
     .allow = {game::F_0606CE6E, game::F_0606925C}},
    {.addr = 0x0609AFDC, .saves = st201::SAVES_0609AFDC, .setup = act_record},
    {.addr = 0x0609B036, .saves = st201::SAVES_0609AFDC, .setup = act_record, .allow = {game::F_0606943C}},
    {.addr = 0x0609B03E,
     .shape = C_MID,
     .saves = st201::SAVES_0609AFDC,
     .pre = 2,
     .setup = act_mode,
     .allow = {game::F_0606943C}},
    {.addr = 0x0609B0A0,
     .shape = C_TAIL,
     .saves = st201::SAVES_0609AFDC,
     .tail_to = game::F_06069540,
     .setup = act_record,
     .allow = {game::F_06069540}},
    {.addr = 0x0609B0E4,
     .shape = C_TAIL,
     .saves = st201::SAVES_0609AFDC,
     .pre = 2,
     .tail_to = st201::F_06099F9A,
     .setup = act_mode},
    {.addr = 0x0609B0F4, .saves = st201::SAVES_0609B0F4, .setup = control_waiting},
    {.addr = 0x0609B138, .shape = C_MID, .saves = st201::SAVES_0609B0F4, .pre = 4, .setup = control_dispatch},
    {.addr = 0x0609B200,
     .saves = st201::SAVES_0609B200,
     .setup = close_miss,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609B480, .shape = C_MID, .saves = st201::SAVES_0609B200, .pre = 8, .setup = close_slot10},
    {.addr = 0x0609B48E,
     .shape = C_MID,
     .saves = st201::SAVES_0609B200,
     .pre = 8,
     .setup = close_inside,
     .allow = {k0::F_06012336, k0::F_0601BBBC, game::F_0606EEFE}},
    {.addr = 0x0609B4F2,
     .shape = C_MID,
     .saves = st201::SAVES_0609B200,
     .pre = 8,
     .setup = close_inside,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609B526,
     .shape = C_MID,
     .saves = st201::SAVES_0609B200,
     .pre = 8,
     .setup = close_inside,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609B552,
     .shape = C_MID,
     .saves = st201::SAVES_0609B200,
     .pre = 8,
     .setup = close_press,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609B5C0, .shape = C_MID, .saves = st201::SAVES_0609B200, .pre = 8},
};

TEST(St201Contract, EveryEntry) {
    contract_check(&st201_module, st201_rows.data(), st201_rows.size(), st201_func_count);
}

TEST(St201Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st201_bindings}).empty());
}

// The descriptor: the file's name, load address and size.
TEST(St201Contract, Descriptor) {
    EXPECT_STREQ(st201_module.name, "ST201.BIN");
    EXPECT_EQ(gt_hex(st201_module.addr), "06098000");
    EXPECT_EQ(st201_module.size, 18948u);
    EXPECT_EQ(st201_module.table, st201_funcs);
}

}  // namespace
