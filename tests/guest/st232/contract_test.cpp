// The register contract of every entry of ST232.BIN's function table, and its bindings; the descriptor.
#include <gtest/gtest.h>

#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st232/module.h"
#include "guest/st232/st232.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t ACTOR = 0x060C9000u;

// A zeroed actor in R4 (nothing pending, nothing pressed).
void actor(guest_fixture &f) {
    f.fill(ACTOR, ACTOR + 440, 0);
    f.c.r[4] = ACTOR;
}
// Inside a routine: R14 = the actor.
void actor_inside(guest_fixture &f) {
    actor(f);
    f.c.r[14] = ACTOR;
}
// At a setter's stores: R14 = the actor, R0 = the action's offset.
void actor_at_action(guest_fixture &f) {
    actor_inside(f);
    f.c.r[0] = act::ACTION;
}
// At a setter's last stores: R14 = the actor, R0 = the X speed's offset.
void actor_at_speed(guest_fixture &f) {
    actor_inside(f);
    f.c.r[0] = act::VX;
}
constexpr sh2_saves SETTER{14, SH2_PR};
constexpr sh2_saves CHANGE{14, 13, 12, 11, 10, 9, SH2_PR};
// Inside the change of type: R14 = the actor with a linked part, R12 = 0.
void actor_linked(guest_fixture &f) {
    actor(f);
    f.fill(ACTOR + 440, ACTOR + 880, 0);
    f.put32(ACTOR + 432, ACTOR + 440);
    f.c.r[14] = ACTOR;
    f.c.r[12] = 0;
}
// At the hop's height step: R4 = the actor, R0 = the height speed's offset, R3 = 0.
void actor_height_step(guest_fixture &f) {
    actor(f);
    f.c.r[0] = act::VHEIGHT;
    f.c.r[3] = 0;
}
constexpr sh2_saves RECOGNISER{14, 13, SH2_PR};
constexpr sh2_saves GROUND{14, 13, 12, 11, SH2_PR};
constexpr sh2_saves AIR{SH2_PR};
constexpr sh2_saves CMD{14, 13, 12, SH2_PR};
constexpr sh2_saves MOVE{14};
constexpr sh2_saves ACTOR_FRAME{14, 13, 12, 11, 10, 9, 8, SH2_PR, SH2_MACL};
constexpr uint32_t RECORD = 0x060CA000u;
// A control record in state 0 for a set-up actor.
void control(guest_fixture &f) {
    actor(f);
    f.fill(RECORD, RECORD + 36, 0);
    f.put32(RECORD + 8, ACTOR);
    f.put16(ACTOR + 2, 1);
    f.put16(ACTOR + 0, 4);
    f.c.r[4] = RECORD;
}
// The push chain past its first push: R14 = the record, R4 = 48, the record idle (state 17).
void control_chain(guest_fixture &f) {
    control(f);
    f.put16(RECORD + 2, 17);
    f.c.r[14] = RECORD;
    f.c.r[4] = 48;
}
constexpr sh2_saves DECIDE{14, 13, 12, 11, 10, 9, 8, SH2_PR};
// The attack decision's push chain past its first pushes: R4 = the control record.
void decide_chain(guest_fixture &f) {
    control(f);
}
// Inside the attack decision: the direction word, R14 = the actor, R12 = the opponent (a zeroed record),
// R11 = dx beyond every band, R8 = 0, R13 = 1, R9 = 0x800000, R10 = the turn, T clear.
void decide_inside(guest_fixture &f) {
    control(f);
    f.fill(ACTOR + 440, ACTOR + 880, 0);
    f.push_arg(0x80);
    f.c.r[14] = ACTOR;
    f.c.r[12] = ACTOR + 440;
    f.c.r[11] = 0x03000000;
    f.c.r[8] = 0;
    f.c.r[13] = 1;
    f.c.r[9] = 0x00800000;
    f.c.r[10] = game::F_0606EEFE;
    f.c.r[0] = f.c.r[3] = f.c.r[4] = 0;
    f.c.t = 0;
}
// At the roll's test with a failed roll.
void decide_roll(guest_fixture &f) {
    decide_inside(f);
    f.c.r[0] = 0;
}
// At the far-depth test with dz beyond 16.0 and dx beyond 256.0.
void decide_far(guest_fixture &f) {
    decide_inside(f);
    f.c.r[0] = 0x00200000;
}
// At draw A's mask: a missed draw.
void decide_draw_a(guest_fixture &f) {
    decide_inside(f);
    f.c.r[0] = 1;
    f.c.r[3] = k0::F_0601BBBC;
    f.c.r[4] = 15;
}
// At the opponent's floor test: a floor that differs from the opponent's height.
void decide_opp_floor(guest_fixture &f) {
    decide_inside(f);
    f.c.r[0] = act::FLOOR;
    f.c.r[3] = 1;
}
// At a store into the held word: R0 = its offset, R3 = 0x50.
void decide_store(guest_fixture &f) {
    decide_inside(f);
    f.c.r[0] = act::HELD;
    f.c.r[3] = 0x50;
}
// An event command for an empty actor slot: slot 30 of a zeroed table entry.
void event_slot_empty(guest_fixture &f) {
    actor(f);
    f.put32(k0::STORY_ACTORS + 4 * 30, 0);
    f.c.r[4] = 30;
    f.c.r[5] = RECORD;
    f.c.r[6] = 1;
}
// Inside an event command: slot 1's command byte 0, R14 = the actor, R13 = the record, T set.
void event_inside(guest_fixture &f) {
    actor(f);
    f.fill(RECORD, RECORD + 200, 0);
    f.push_arg(4);
    f.c.r[14] = ACTOR;
    f.c.r[13] = f.c.r[2] = f.c.r[5] = RECORD;
    f.c.r[12] = 1;
    f.c.r[11] = 1;
    f.c.r[10] = 0;
    f.c.r[9] = 1;
    f.c.r[8] = game::F_0606C5F0;
    f.c.r[4] = 0;
    f.c.t = 1;
}
// Inside a control task: R14 = its record, R4 = a state.
void record_inside(guest_fixture &f) {
    actor(f);
    f.c.r[14] = ACTOR;
    f.c.r[4] = 16;
}
// Inside a command check: its locals (12 or 4 bytes), R14 = the actor, R13 = 0, R12 = 1, no flag, no
// button.
void cmd_inside(guest_fixture &f, int words) {
    actor_inside(f);
    for (int k = 0; k < words; ++k) f.push_arg(0);
    f.c.r[13] = 0;
    f.c.r[12] = 1;
    f.c.r[0] = f.c.r[3] = f.c.r[4] = f.c.r[5] = f.c.r[6] = 0;
}
void cmd_inside_12(guest_fixture &f) {
    cmd_inside(f, 3);
}
void cmd_inside_4(guest_fixture &f) {
    cmd_inside(f, 1);
}
// Inside the ground attacks: the directions word, R14 = the actor, R13 = 0, R11 = 1.
void ground_inside(guest_fixture &f) {
    actor_inside(f);
    f.push_arg(0);
    f.c.r[13] = 0;
    f.c.r[11] = 1;
}
// At the hit box's fill: R4 = the block, R3 = the box routine, R5 = 8, R0 = 16.
void at_box(guest_fixture &f) {
    ground_inside(f);
    f.c.r[4] = game::BOX_REQUEST;
    f.c.r[3] = game::F_0606E0E0;
    f.c.r[5] = 8;
    f.c.r[0] = 16;
}
// Down held without a button: T set, the pressed bits 0.
void at_down(guest_fixture &f) {
    ground_inside(f);
    f.c.r[4] = f.c.r[5] = 0;
    f.c.r[6] = 0x20;
    f.c.t = 1;
}
// At the air tests: the held word pushed and in R0, nothing pressed.
void at_air_tests(guest_fixture &f) {
    actor(f);
    f.push_arg(0);
    f.c.r[0] = 0;
    f.c.r[5] = 0;
    f.c.r[6] = 4;
    f.c.r[7] = 1;
}
// At the motion dispatch: R14 = the actor, R0 = a mode of GAME.BIN's, T clear.
void actor_at_mode(guest_fixture &f) {
    actor_inside(f);
    f.c.r[0] = 2;
    f.c.t = 0;
}

// The actor routine from its head: a running actor of kind 84 off the gauge's steps, nothing held.
void actor_running(guest_fixture &f) {
    actor(f);
    f.put16(ACTOR + act::STATE, 1);
    f.put8(ACTOR + act::KIND, 84);
    f.put8(ACTOR + act::PAD, 0xFF);
    f.put16(ACTOR + act::TICKS, 1);
    f.put8(k0::STORY_EVENT, 0);
    f.put8(k0::STORY_PAUSE, 0);
}
// Inside the actor routine: its registers over a running actor of kind 84; R2 and R3 the empty routine.
void actor_routine_inside(guest_fixture &f) {
    actor_running(f);
    f.c.r[14] = ACTOR, f.c.r[13] = 0, f.c.r[12] = 0xFFFFFFFFu, f.c.r[11] = 1, f.c.r[10] = 0;
    f.c.r[9] = 32, f.c.r[8] = k0::STORY_EVENT;
    f.c.r[2] = f.c.r[3] = st232::EMPTY_STEP;
}
// At the gauge effect's test with T set (the gauge below zero).
void actor_effect(guest_fixture &f) {
    actor_routine_inside(f);
    f.put16(ACTOR + act::STUN, 0xFFF0);
    f.c.t = 1;
}
// At the tick counter's store: R0 = its offset, R2 = the mask, R3 = the next count.
void actor_tick_store(guest_fixture &f) {
    actor_routine_inside(f);
    f.c.r[0] = act::TICKS, f.c.r[2] = 1023, f.c.r[3] = 5;
}
// At the edge test: the placement on screen.
void actor_edges(guest_fixture &f) {
    actor_routine_inside(f);
    f.c.r[4] = ACTOR;
    f.put16(ACTOR + act::SCREEN_X, 100);
    f.put16(ACTOR + act::SCREEN_Y, 100);
}
// At the removal of slot 3, and at its last draw with R0 = the pattern.
void actor_leaving(guest_fixture &f) {
    actor_routine_inside(f);
    f.put16(ACTOR + act::STATE, 3);
    f.put8(ACTOR + act::SLOT, 3);
    f.c.r[0] = 0;
}
// The stage script over a prepared record in a finished state, the scene byte 1, no colour refresh.
constexpr uint32_t SCRIPT_REC = 0x060CB000u;
constexpr uint32_t EFFECT = 0x060CB200u;
void script_record(guest_fixture &f) {
    f.fill(SCRIPT_REC, SCRIPT_REC + 200, 0);
    f.fill(EFFECT, EFFECT + 16, 0);
    f.put32(game::DISPLAY_EFFECT_PTR, EFFECT);
    f.put8(SCRIPT_REC + 10, 1);
    f.put8(SCRIPT_REC + 11, 10);
    f.put8(k0::STORY_EVENT, 1);
    f.put8(k0::STORY_END, 0xFE);
    for (uint32_t k = 0; k < 5; ++k) f.put32(game::FIXED_SLOTS + 4 * k, 30);
    f.c.r[4] = SCRIPT_REC;
}
// Inside the script: its frame (the scratch word), R14 = the record, R12 = 1.
void script_inside(guest_fixture &f) {
    script_record(f);
    f.push_arg(0);
    f.c.r[14] = SCRIPT_REC, f.c.r[12] = 1;
}
void script_colours(guest_fixture &f) {
    script_inside(f);
    f.c.r[5] = 0x2CA, f.c.r[13] = game::F_06063B00;
}
void script_set_up(guest_fixture &f) {
    script_inside(f);
    f.c.r[3] = k0::STORY_EVENT;
}
void script_ready(guest_fixture &f) {
    script_inside(f);
    f.c.r[0] = 1;
}
void script_command_5(guest_fixture &f) {
    script_inside(f);
    f.c.r[3] = game::FIXED_SLOTS + 12, f.c.r[5] = SCRIPT_REC, f.c.r[6] = 4;
}
// Inside the states: R13 the register copies, R11 the queuer, R4 0, R6 0x100, R7 4, R5 0.
void script_states(guest_fixture &f) {
    script_inside(f);
    f.c.r[13] = k0::ZFX2_SHADOW, f.c.r[11] = game::F_06064B84, f.c.r[4] = 0, f.c.r[6] = 0x100, f.c.r[7] = 4;
    f.c.r[5] = 0;
}
void script_state3(guest_fixture &f) {
    script_states(f);
    f.put32(SCRIPT_REC + 52, 5);
    f.c.r[4] = 128, f.c.t = 0;
}
void script_flag(guest_fixture &f) {
    script_states(f);
    f.c.r[2] = game::F_06062452, f.c.r[4] = 0x30000;
}
void script_fill(guest_fixture &f) {
    script_states(f);
    f.c.r[4] = f.c.r[3] = k0::COLOURS, f.c.r[2] = f.c.r[5] = 1, f.c.r[6] = 2048, f.c.r[7] = 0x5210;
}
constexpr sh2_saves SCRIPT = st232::SAVES_06099404;
// Inside the ring: the 16 local bytes (the angle, the counter at 15, the sine and cosine), R14 = the actor,
// R13 = 256, R12 = 0, R10 = the sprite base, R9 = 528, R8 = 72, R11 = no object.
void ring_inside(guest_fixture &f) {
    actor_inside(f);
    for (int k = 0; k < 4; ++k) f.push_arg(0);
    f.put16(f.c.r[15] + 4, 15);
    f.c.r[13] = 256, f.c.r[12] = 0, f.c.r[11] = 0, f.c.r[10] = 0x1840, f.c.r[9] = 528, f.c.r[8] = 72;
}
// At the object's speeds: a zeroed object in R11.
void ring_object(guest_fixture &f) {
    ring_inside(f);
    f.fill(ACTOR + 440, ACTOR + 760, 0);
    f.c.r[11] = ACTOR + 440;
    f.put16(ACTOR + act::SCALE, 0x100);
}
#define LOOP_CALLS                                                                                           \
    game::F_0606D66E, game::F_0606CF74, game::F_0606943C, game::F_0606D6DE, game::F_0606D782,                \
        game::F_0606D2BC, k0::F_0600F0A8

const std::vector<sh2_contract> st232_rows = {
    {.addr = 0x06098000,
     .saves = st232::SAVES_06098000,
     .allow = {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06060DFE, game::F_06063B00,
               game::F_060620D0, k0::F_06008714, game::F_06061778}},  // ends in the system tasks' creator
    {.addr = 0x06098108,
     .saves = ACTOR_FRAME,
     .setup = actor_running,
     .allow = {k0::F_0601B6A0, k0::F_0601B7A4, game::F_0606D044, LOOP_CALLS}},
    {.addr = 0x06098582, .shape = C_MID, .saves = ACTOR_FRAME, .pre = 9, .setup = actor_routine_inside},
    {.addr = 0x060985E4,
     .shape = C_MID,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .setup = actor_routine_inside,
     .allow = {game::F_0606D044, LOOP_CALLS}},
    {.addr = 0x0609864E,
     .shape = C_MID,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .setup = actor_effect,
     .allow = {k0::F_060082B4, game::F_06077FFC, game::F_0606D044, LOOP_CALLS}},
    {.addr = 0x060988FC,
     .shape = C_MID,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .setup = actor_routine_inside,
     .allow = {st232::EMPTY_STEP, LOOP_CALLS}},
    {.addr = 0x0609895A,
     .shape = C_MID,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .setup = actor_routine_inside,
     .allow = {game::F_06089D50, LOOP_CALLS}},
    {.addr = 0x06098E24,
     .shape = C_MID,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .setup = actor_routine_inside,
     .allow = {st232::EMPTY_STEP, LOOP_CALLS}},
    {.addr = 0x06098E5E,
     .shape = C_MID,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .setup = actor_routine_inside,
     .allow = {st232::EMPTY_STEP, LOOP_CALLS}},
    {.addr = 0x06098E92,
     .shape = C_MID,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .setup = actor_routine_inside,
     .allow = {st232::EMPTY_STEP, LOOP_CALLS}},
    {.addr = 0x06098FA8,
     .shape = C_MID,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .setup = actor_routine_inside,
     .allow = {st232::EMPTY_STEP, LOOP_CALLS}},
    {.addr = 0x06098FE0,
     .shape = C_MID,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .setup = actor_routine_inside,
     .allow = {LOOP_CALLS}},
    {.addr = 0x06099018,
     .shape = C_MID,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .setup = actor_routine_inside,
     .allow = {st232::EMPTY_STEP, LOOP_CALLS}},
    {.addr = 0x06099074,
     .shape = C_MID,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .setup = actor_routine_inside,
     .allow = {st232::EMPTY_STEP, LOOP_CALLS}},
    {.addr = 0x060990AA,
     .shape = C_MID,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .setup = actor_routine_inside,
     .allow = {st232::EMPTY_STEP, LOOP_CALLS}},
    {.addr = 0x060990EC,
     .shape = C_MID,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .setup = actor_routine_inside,
     .allow = {st232::EMPTY_STEP, LOOP_CALLS}},
    {.addr = 0x06099126,
     .shape = C_MID,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .setup = actor_routine_inside,
     .allow = {st232::EMPTY_STEP, LOOP_CALLS}},
    {.addr = 0x0609926A,
     .shape = C_MID,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .setup = actor_routine_inside,
     .allow = {st232::EMPTY_STEP, LOOP_CALLS}},
    {.addr = 0x060992EC,
     .shape = C_MID,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .setup = actor_tick_store,
     .allow = {LOOP_CALLS}},
    {.addr = 0x06099336,
     .shape = C_TAIL,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .tail_to = k0::F_0600F0A8,
     .setup = actor_edges,
     .allow = {k0::F_0600F0A8}},
    {.addr = 0x06099370, .shape = C_MID, .saves = ACTOR_FRAME, .pre = 9, .setup = actor_routine_inside},
    {.addr = 0x060993A0,
     .shape = C_MID,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .setup = actor_leaving,
     .allow = {k0::F_0600F0A8, k0::F_060093FA}},
    {.addr = 0x060993B8,
     .shape = C_MID,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .setup = actor_leaving,
     .allow = {k0::F_0600F0A8, k0::F_060093FA}},
    {.addr = 0x060993DA, .shape = C_MID, .saves = ACTOR_FRAME, .pre = 9, .setup = actor},
    {.addr = 0x06099A90, .setup = actor},
    {
        .addr = 0x06099404,
        .saves = SCRIPT,
        .setup = script_record,
    },
    {.addr = 0x0609944C,
     .shape = C_MID,
     .saves = SCRIPT,
     .pre = 5,
     .setup = script_colours,
     .allow = {game::F_06063B00}},
    {.addr = 0x0609948E,
     .shape = C_MID,
     .saves = SCRIPT,
     .pre = 5,
     .setup = script_set_up,
     .allow = {game::F_060621BC, game::F_0606261A, game::F_060626F0}},
    {
        .addr = 0x060994C4,
        .shape = C_MID,
        .saves = SCRIPT,
        .pre = 5,
        .setup = script_ready,
    },
    {
        .addr = 0x060994FE,
        .shape = C_MID,
        .saves = SCRIPT,
        .pre = 5,
        .setup = script_command_5,
    },
    {.addr = 0x06099670,
     .shape = C_MID,
     .saves = SCRIPT,
     .pre = 5,
     .setup = script_state3,
     .allow = {k0::F_0601B6A0}},
    {.addr = 0x06099770,
     .shape = C_MID,
     .saves = SCRIPT,
     .pre = 5,
     .setup = script_flag,
     .allow = {game::F_06062452}},
    {.addr = 0x060997F2, .shape = C_MID, .saves = SCRIPT, .pre = 5, .setup = script_fill},
    {.addr = 0x0609982A, .saves = DECIDE, .setup = event_slot_empty},
    {.addr = 0x06099866, .shape = C_MID, .saves = DECIDE, .pre = 8, .setup = event_inside},
    {.addr = 0x0609996C, .shape = C_MID, .saves = DECIDE, .pre = 8, .setup = event_inside},
    {.addr = 0x06099A48,
     .shape = C_MID,
     .saves = DECIDE,
     .pre = 8,
     .setup = event_inside,
     .allow = {game::F_0606C5F0, game::F_060627F0}},
    {.addr = 0x06099A9E, .saves = SETTER, .setup = actor, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x06099ACA, .saves = SETTER, .setup = actor, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x06099AF0, .shape = C_MID, .saves = SETTER, .pre = 2, .setup = actor_at_speed},
    {.addr = 0x06099AFC, .saves = SETTER, .setup = actor, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x06099B36, .saves = SETTER, .setup = actor, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x06099B48, .shape = C_MID, .saves = SETTER, .pre = 2, .setup = actor_at_action},
    {.addr = 0x06099B6A,
     .saves = SETTER,
     .setup = actor,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x06099BEC,
     .saves = SETTER,
     .setup = actor,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x06099C36,
     .saves = SETTER,
     .setup = actor,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x06099C80, .saves = SETTER, .setup = actor, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x06099CB8, .saves = SETTER, .setup = actor, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x06099CF0, .saves = SETTER, .setup = actor, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x06099D4C, .saves = SETTER, .setup = actor, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x06099D82, .saves = SETTER, .setup = actor, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x06099DC4,
     .saves = SETTER,
     .setup = actor,
     .allow = {game::F_0606D428, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x06099DFE,
     .saves = SETTER,
     .setup = actor,
     .allow = {game::F_0606D428, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x06099E6C, .saves = CHANGE, .setup = actor, .allow = {k0::F_06012336, k0::F_0601BBBC}},
    {.addr = 0x06099EC8,
     .shape = C_MID,
     .saves = CHANGE,
     .pre = 7,
     .setup = actor_linked,
     .allow = {k0::F_06005D28, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609A166, .setup = actor},
    {.addr = 0x0609A26C, .setup = actor},
    {.addr = 0x0609A348, .saves = SETTER, .setup = actor, .allow = {k0::F_0601B7A4, game::F_060782CC}},
    {.addr = 0x0609A448, .setup = actor},
    {.addr = 0x0609A488, .setup = actor_height_step},
    {.addr = 0x0609A4CA, .saves = ACTOR_FRAME, .setup = actor},
    {.addr = 0x0609A7C8, .saves = ACTOR_FRAME, .setup = actor},
    {.addr = 0x0609AC66,
     .shape = C_MID,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .setup = ring_object,
     .allow = {k0::F_0601B6A0, game::F_0606F434}},
    {.addr = 0x0609AFD8, .shape = C_MID, .saves = ACTOR_FRAME, .pre = 9, .setup = ring_inside},
    {.addr = 0x0609B0E4,
     .shape = C_MID,
     .saves = ACTOR_FRAME,
     .pre = 9,
     .setup = ring_object,
     .allow = {k0::F_0601B6A0, game::F_0606F434}},
    {.addr = 0x0609B138, .shape = C_MID, .saves = ACTOR_FRAME, .pre = 9, .setup = ring_inside},
    {.addr = 0x0609B160, .saves = RECOGNISER, .setup = actor, .allow = {game::F_0606CE6E, game::F_0606925C}},
    {.addr = 0x0609B382, .saves = GROUND, .setup = actor},
    {.addr = 0x0609B480,
     .shape = C_MID,
     .saves = GROUND,
     .pre = 5,
     .setup = at_box,
     .allow = {game::F_0606E0E0}},
    {.addr = 0x0609B48E,
     .shape = C_MID,
     .saves = GROUND,
     .pre = 5,
     .setup = at_box,
     .allow = {game::F_0606E0E0}},
    {.addr = 0x0609B4C0, .shape = C_MID, .saves = GROUND, .pre = 5, .setup = at_down},
    {.addr = 0x0609B52A, .saves = AIR, .setup = actor},
    {.addr = 0x0609B552, .shape = C_MID, .saves = AIR, .pre = 1, .setup = at_air_tests},
    {.addr = 0x0609B5B0, .saves = CMD, .setup = actor},
    {.addr = 0x0609B5C0, .shape = C_MID, .saves = CMD, .pre = 4, .setup = cmd_inside_12},
    {.addr = 0x0609B63A, .shape = C_MID, .saves = CMD, .pre = 4, .setup = cmd_inside_12},
    {.addr = 0x0609B744, .shape = C_MID, .saves = CMD, .pre = 4, .setup = cmd_inside_12},
    {.addr = 0x0609B782, .shape = C_MID, .saves = CMD, .pre = 4, .setup = cmd_inside_12},
    {.addr = 0x0609B7C2, .saves = CMD, .setup = actor},
    {.addr = 0x0609B7E2, .shape = C_MID, .saves = CMD, .pre = 4, .setup = cmd_inside_4},
    {.addr = 0x0609B854, .shape = C_MID, .saves = CMD, .pre = 4, .setup = cmd_inside_4},
    {.addr = 0x0609B858, .shape = C_MID, .saves = CMD, .pre = 4, .setup = cmd_inside_4},
    {.addr = 0x0609B866, .shape = C_MID, .saves = CMD, .pre = 4, .setup = cmd_inside_4},
    {.addr = 0x0609B884, .shape = C_MID, .saves = CMD, .pre = 4, .setup = cmd_inside_4},
    {.addr = 0x0609B898, .shape = C_MID, .saves = CMD, .pre = 4, .setup = cmd_inside_4},
    {.addr = 0x0609B8B6, .shape = C_MID, .saves = CMD, .pre = 4, .setup = cmd_inside_4},
    {.addr = 0x0609B8D8, .saves = SETTER, .setup = actor},
    {.addr = 0x0609B8E8, .shape = C_MID, .saves = SETTER, .pre = 2, .setup = actor_inside},
    {.addr = 0x0609B93E, .saves = SETTER, .setup = actor, .allow = {game::F_0606943C}},
    {.addr = 0x0609B94C,
     .shape = C_MID,
     .saves = SETTER,
     .pre = 2,
     .setup = actor_at_mode,
     .allow = {game::F_0606943C}},
    {.addr = 0x0609B9DC, .shape = C_MID, .saves = SETTER, .pre = 2, .setup = actor_at_action},
    {.addr = 0x0609B1C6, .saves = MOVE, .setup = actor},
    {.addr = 0x0609B526, .shape = C_MID, .saves = MOVE, .pre = 1, .setup = actor},
    {.addr = 0x0609B6A8, .shape = C_MID, .saves = CMD, .pre = 4, .setup = cmd_inside_12},
    {.addr = 0x0609B7B2, .shape = C_MID, .saves = CMD, .pre = 4, .setup = cmd_inside_12},
    {.addr = 0x0609BA38, .saves = CMD, .setup = control, .allow = {game::F_0606C5F0}},
    {.addr = 0x0609BA3C, .shape = C_CHAIN, .saves = CMD, .pre = 1, .setup = control_chain},
    {.addr = 0x0609BA40, .shape = C_CHAIN, .saves = CMD, .pre = 2, .setup = control_chain},
    {.addr = 0x0609BA42, .shape = C_CHAIN, .saves = CMD, .pre = 3, .setup = control_chain},
    {.addr = 0x0609BB70,
     .saves = DECIDE,
     .setup = control,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BB72,
     .shape = C_CHAIN,
     .saves = DECIDE,
     .pre = 1,
     .setup = decide_chain,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BB74,
     .shape = C_CHAIN,
     .saves = DECIDE,
     .pre = 2,
     .setup = decide_chain,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BB76,
     .shape = C_CHAIN,
     .saves = DECIDE,
     .pre = 3,
     .setup = decide_chain,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BB78,
     .shape = C_CHAIN,
     .saves = DECIDE,
     .pre = 4,
     .setup = decide_chain,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BB7A,
     .shape = C_CHAIN,
     .saves = DECIDE,
     .pre = 5,
     .setup = decide_chain,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BB7C,
     .shape = C_CHAIN,
     .saves = DECIDE,
     .pre = 6,
     .setup = decide_chain,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BB7E,
     .shape = C_CHAIN,
     .saves = DECIDE,
     .pre = 7,
     .setup = decide_chain,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BB8A,
     .shape = C_MID,
     .saves = DECIDE,
     .pre = 8,
     .setup = decide_roll,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BBBA,
     .shape = C_MID,
     .saves = DECIDE,
     .pre = 8,
     .setup = decide_far,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BBE6,
     .shape = C_MID,
     .saves = DECIDE,
     .pre = 8,
     .setup = decide_draw_a,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BC2C,
     .shape = C_MID,
     .saves = DECIDE,
     .pre = 8,
     .setup = decide_opp_floor,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BC5C,
     .shape = C_MID,
     .saves = DECIDE,
     .pre = 8,
     .setup = decide_store,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BCC0,
     .shape = C_MID,
     .saves = DECIDE,
     .pre = 8,
     .setup = decide_inside,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BCF2,
     .shape = C_MID,
     .saves = DECIDE,
     .pre = 8,
     .setup = decide_store,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BD24,
     .shape = C_MID,
     .saves = DECIDE,
     .pre = 8,
     .setup = decide_inside,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BDB4,
     .shape = C_MID,
     .saves = DECIDE,
     .pre = 8,
     .setup = decide_inside,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BDEA,
     .shape = C_MID,
     .saves = DECIDE,
     .pre = 8,
     .setup = decide_inside,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BFF4,
     .shape = C_MID,
     .saves = DECIDE,
     .pre = 8,
     .setup = decide_inside,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BADC, .shape = C_MID, .saves = CMD, .pre = 4, .setup = record_inside},
    {.addr = 0x0609BB1C,
     .shape = C_TAIL,
     .saves = CMD,
     .pre = 4,
     .tail_to = game::F_0606CBF8,
     .setup = record_inside,
     .allow = {game::F_0606CBF8}},
    {.addr = 0x0609B9E4,
     .shape = C_TAIL,
     .saves = st232::SAVES_0609B9E4,
     .tail_to = game::F_06069540,
     .setup = actor,
     .allow = {game::F_0606B144, game::F_06069540}},
    {.addr = 0x0609BA12,
     .shape = C_TAIL,
     .saves = st232::SAVES_0609B9E4,
     .pre = 2,
     .tail_to = game::F_06069540,
     .setup = actor_inside,
     .allow = {game::F_06069540}},
};

TEST(St232Contract, EveryTableEntry) {
    contract_check(&st232_module, st232_rows.data(), st232_rows.size(), st232_func_count);
}

TEST(St232Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st232_bindings}).empty());
}

// The descriptor: the file's name, load address, size and table, registered once for activation.
TEST(St232Contract, Descriptor) {
    EXPECT_STREQ(st232_module.name, "ST232.BIN");
    EXPECT_EQ(gt_hex(st232_module.addr), "06098000");
    EXPECT_EQ(st232_module.size, 20164u);
    EXPECT_EQ(st232::IMAGE_END - st232::IMAGE, 0x4EC4u);
    EXPECT_EQ(st232_module.hash, 0u) << "taken from the disc-facts table or the checked disc by the wiring";
    EXPECT_EQ(st232_module.table, st232_funcs);
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st232_module;
    EXPECT_EQ(listed, 1);
}

}  // namespace
