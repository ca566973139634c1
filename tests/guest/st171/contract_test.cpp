// The register contract of every entry of ST171.BIN's function table, aliases included, and its
// bindings. Each area keeps its rows in a file of its own (contract_rows_<area>.inc, one row per table
// entry) and their set-ups beside them (contract_setup_<area>.inc).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/records.h"
#include "guest/common/stage_fighter_charge.h"
#include "guest/common/stage_fighter_spawns.h"
#include "guest/common/stage_st183_control.h"
#include "guest/common/stage_form_change.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "guest/st043/st043.h"
#include "guest/st151/st151.h"
#include "guest/st171/module.h"
#include "guest/st171/st171.h"
#include "guest/st183/st183.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_actor.inc"

// Kind B's rows: a zeroed actor; inside a setter, its frame in place and R14 = the actor.
constexpr sh2_saves SETTER_SAVES{14, SH2_PR};
constexpr sh2_saves KIND_B_POPS_R14{14};
constexpr sh2_saves KIND_B_POPS_R13_R14{14, 13};
#define KIND_B_SETTER_CALLS game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606D428
void kind_b_actor(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.c.r[4] = CT_ACTOR;
}
void kind_b_tail_to_r2(guest_fixture &f) {
    f.c.r[2] = 0x06071000u;
    f.c.r[4] = CT_ACTOR;
}
void kind_b_leap_facing0(guest_fixture &f) {
    kind_b_actor(f);
    f.c.r[0] = act::VX;
    f.c.r[6] = 0x00100000u;
}
void kind_b_setter_inside(guest_fixture &f) {
    kind_b_actor(f);
    f.c.r[14] = CT_ACTOR;
    f.c.r[0] = act::CROUCH;
    f.c.r[3] = 0x00080000u;
    f.c.r[4] = 0;
}
// Inside motion mode 32: its frame in place (the local on top), R14 = the actor, R13 = R5 = a zeroed
// object, R4 = the actor (the last fields' tail call) or the object (the first clear, R3 its routine).
void kind_b_spawns_inside(guest_fixture &f) {
    kind_b_actor(f);
    f.fill(0x060C4000u, 0x060C4000u + 320, 0);
    f.c.r[15] -= 4;
    f.c.r[14] = CT_ACTOR;
    f.c.r[13] = f.c.r[5] = 0x060C4000u;
    f.c.r[8] = 0xB0, f.c.r[9] = k0::F_060094F4, f.c.r[10] = 0x140, f.c.r[0] = act::FRAME_TIMER;
}
void kind_b_first_clear(guest_fixture &f) {
    kind_b_spawns_inside(f);
    f.c.r[3] = game::F_0606CCFC;
    f.c.r[4] = 0x060C4000u;
    f.c.r[11] = k0::F_06009478, f.c.r[12] = 0x210;
}
void kind_b_last_fields(guest_fixture &f) {
    kind_b_spawns_inside(f);
    f.c.r[4] = CT_ACTOR;
    f.c.r[11] = k0::F_06009478, f.c.r[12] = 0x210;
}
// Inside motion mode 26: its frame in place, R14 = the actor, R13 = a zeroed flash object, R12 = 0.
void kind_b_flash_inside(guest_fixture &f) {
    kind_b_actor(f);
    f.fill(0x060C4000u, 0x060C4000u + 212, 0);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0x060C4000u, f.c.r[12] = 0, f.c.r[0] = act::SCALE;
}
// Inside motion mode 33's ring: its frame and locals in place (the counter 15 on the last copy's
// pass), R14 = the actor, R11 = a zeroed object, R13 = 256, R0 = 187, R1 = the actor's charge field.
void kind_b_ring_inside(guest_fixture &f) {
    kind_b_actor(f);
    f.fill(0x060C4000u, 0x060C4000u + 320, 0);
    f.c.r[15] -= 16;
    f.put16(f.c.r[15] + 4, 15);
    f.c.r[14] = CT_ACTOR, f.c.r[11] = 0x060C4000u, f.c.r[13] = 256, f.c.r[12] = 0;
    f.c.r[8] = 72, f.c.r[9] = 528, f.c.r[10] = 0x1840;
    f.c.r[0] = 187, f.c.r[1] = CT_ACTOR + act::MOTION_WORD;
}
// Inside the recognisers: their frame in place, R13 = the recogniser, R14 = the actor.
void kind_b_recognisers_inside(guest_fixture &f) {
    kind_b_actor(f);
    f.c.r[13] = game::F_0606925C, f.c.r[14] = CT_ACTOR;
}
// At the movement check's facing-1 turn test: R14 pushed, R3 = 0x80, the held word 0.
void kind_b_facing1_test(guest_fixture &f) {
    kind_b_actor(f);
    f.c.r[3] = 0x80, f.c.r[5] = 0, f.c.r[6] = 1, f.c.r[7] = 0, f.c.r[14] = 16;
}
#define KIND_B_MOVES                                                                                         \
    game::F_0606C25C, game::F_0606ADC4, game::F_0606AE20, game::F_0606AE7C, game::F_0606AB4E,                \
        game::F_0606AAAC, game::F_0606AAF4, game::F_0606AA5C, game::F_0606AA84, game::F_0606AB1C,            \
        game::F_0606AA00
// Inside the attack check: R14 and R13 pushed; or every push made (R14 = the actor, R13 = 0, R11 =
// 1), and for its direction-0x0020 rules the longword too (R0 = the group 0).
void kind_b_attack_pushed(guest_fixture &f) {
    kind_b_actor(f);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0, f.c.r[11] = 1, f.c.r[0] = act::HELD;
}
void kind_b_attack_local(guest_fixture &f) {
    kind_b_attack_pushed(f);
    f.c.r[15] -= 4;
    f.c.r[0] = 0, f.c.r[4] = f.c.r[5] = f.c.r[6] = 0;
}
// Inside the command check: its frame and three longwords, R14 = the actor, R13 = 0, R12 = 1, R0 =
// 187, R4 = R5 = 0.
void kind_b_commands_inside(guest_fixture &f) {
    kind_b_actor(f);
    f.c.r[15] -= 12;
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0, f.c.r[12] = 1, f.c.r[0] = act::FACING, f.c.r[4] = 0, f.c.r[5] = 0;
}
// Kind B's control task (record CT_TASK on the actor): the event mode on, so a live actor's task only
// returns; inside it R14 = the task, and past the pushes R12 = 0, R13 = the actor, R0 = the state 1 (no
// case), T clear.
constexpr uint32_t CT_TASK = 0x060C3000u;
void kind_b_task(guest_fixture &f) {
    kind_b_actor(f);
    f.fill(CT_TASK, CT_TASK + 32, 0);
    f.put32(CT_TASK + ctl::ACTOR, CT_ACTOR);
    f.put32(CT_TASK + ctl::OPPONENT, CT_ACTOR);
    f.put16(CT_ACTOR + act::RUN, 4);
    f.put16(CT_ACTOR + act::STATE, 1);
    f.put8(k0::STORY_EVENT, 1);
    f.c.r[4] = CT_TASK;
}
void kind_b_task_r14(guest_fixture &f) {
    kind_b_task(f);
    f.c.r[14] = CT_TASK;
}
void kind_b_task_inside(guest_fixture &f) {
    kind_b_task_r14(f);
    f.c.r[12] = 0, f.c.r[13] = CT_ACTOR, f.c.r[0] = 1, f.c.t = false, f.c.r[3] = game::F_0606C5F0;
}
// Past the nearest opponent's search with none found (R0 = 0, T set).
void kind_b_task_no_opponent(guest_fixture &f) {
    kind_b_task_inside(f);
    f.c.r[0] = 0, f.c.t = true;
}
// Inside the own actors' attack decision: its frame and three locals (dH, the pad bit toward the
// opponent and that bit | 0x20), R14 = R13 = the actor; at its far-depth draw's absolute value (R4 = 15,
// R0 = a draw whose low bits are not 0); at its ground rules with dX = 0x2000000 (a last draw and no
// height case).
void type_b_decision_inside(guest_fixture &f) {
    kind_b_task(f);
    f.c.r[15] -= 12;
    f.put32(f.c.r[15], 0), f.put32(f.c.r[15] + 4, 0x40), f.put32(f.c.r[15] + 8, 0x60);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = CT_ACTOR, f.c.r[12] = 0x2000000, f.c.r[6] = 0x200000;
    f.c.r[8] = 0x800000, f.c.r[9] = 1, f.c.r[10] = 4, f.c.r[11] = game::F_0606EEFE;
}
void type_b_decision_far(guest_fixture &f) {
    type_b_decision_inside(f);
    f.c.r[4] = 15, f.c.r[0] = 0x31, f.c.r[3] = k0::F_0601BBBC;
}
// The special action's input with the gauge below a quarter of its maximum (nothing measured).
void type_b_input_low(guest_fixture &f) {
    kind_b_task(f);
    f.put16(CT_ACTOR + act::GAUGE_MAX, 40);
}
// The special action's input tail: R14 = R13 = the actor under the step's frame.
void type_b_input_tail(guest_fixture &f) {
    kind_b_actor(f);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = CT_ACTOR;
}
// The running step with the timer 1, no target and (the search stubbed) no nearest opponent.
void kind_b_task_running(guest_fixture &f) {
    kind_b_task_inside(f);
    f.stub(game::F_0606EA28, [](sh2_ctx &x) { x.r[0] = 0; });
}
// The transforming kind on animation frame 5 with its part (a zeroed record) and no sub-tasks.
constexpr uint32_t CT_PART = 0x060C4400u;
void transform_actor(guest_fixture &f) {
    kind_b_actor(f);
    f.fill(CT_PART, CT_PART + 440, 0);
    f.put32(CT_ACTOR + act::PART2, CT_PART);
    f.put8(CT_ACTOR + act::FRAME, 5);
    f.fill(k0::STORY_SUBTASKS, k0::STORY_SUBTASKS + 128, 0);
}
// The transformation's end past the actor's slot release: R14 = the transforming actor, R12 = 0.
void transform_released(guest_fixture &f) {
    transform_actor(f);
    f.c.r[14] = CT_ACTOR, f.c.r[12] = 0;
}
// Inside the anchored kind's motion step (its frame and local, R14 = a zeroed actor, R9 = 1, R11 and
// R12 the absolute value and random routines, R13 the line request; R0 = 1, R4 = 8), at its spark's
// height (R13 the spawn request, R0 = 132); its defeat entered with an ended animation; inside the
// defeat (its frame and local, R12 = 0, R1 a draw; R4 the request, R0 = 50, R3 = 0x1840, R13 the debris
// spawner).
void anchored_inside(guest_fixture &f) {
    kind_b_actor(f);
    f.c.r[15] -= 4;
    f.c.r[14] = CT_ACTOR, f.c.r[9] = 1, f.c.r[11] = k0::F_0601BBBC, f.c.r[12] = k0::F_06012336;
    f.c.r[13] = game::EFFECT_REQUEST, f.c.r[0] = 1, f.c.r[4] = 8;
}
void anchored_spark(guest_fixture &f) {
    anchored_inside(f);
    f.c.r[13] = game::SPAWN_REQUEST, f.c.r[0] = act::DEPTH, f.c.r[3] = 0x00100000u;
}
void anchored_ended(guest_fixture &f) {
    kind_b_actor(f);
    f.put8(CT_ACTOR + act::ANIM_END, 1);
}
void anchored_debris(guest_fixture &f) {
    kind_b_actor(f);
    f.c.r[15] -= 4;
    f.put16(f.c.r[15], 3);
    f.c.r[14] = CT_ACTOR, f.c.r[12] = 0, f.c.r[1] = 0x77, f.c.r[4] = game::SPAWN_REQUEST;
    f.c.r[0] = 50, f.c.r[3] = 0x1840, f.c.r[13] = game::F_060787A4;
}
// Inside kind B's close-range choice: its frame and local word, R14 = R12 = the actor, the distances,
// R0 = the held word's offset (the index the writing entries take), R1 = 0, R2 = R3 = 64, R4 = 15.
void kind_b_choice_inside(guest_fixture &f) {
    kind_b_task(f);
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0x40);
    f.c.r[14] = CT_ACTOR, f.c.r[12] = CT_ACTOR, f.c.r[13] = 1, f.c.r[11] = 0x300000, f.c.r[8] = 0x100000;
    f.c.r[9] = 0x800000, f.c.r[10] = game::F_0606EEFE;
    f.c.r[0] = act::HELD, f.c.r[1] = 0, f.c.r[2] = 64, f.c.r[3] = 64, f.c.r[4] = 15, f.c.t = true;
}
#define KIND_B_CHOICE_CALLS game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE
#define KIND_B_SPAWN_CALLS                                                                                   \
    game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,                \
        game::F_0606F434, k0::F_060082B4, k0::F_060094F4, k0::F_06009478

// The own actors' motion modes: an actor whose animation has ended; inside mode 43's tail R14 = that
// actor, R13 = R4 = a zeroed object.
constexpr sh2_saves TB_R14_PR{14, SH2_PR};
constexpr sh2_saves TB_R14{14};
constexpr uint32_t CT_OBJECT = 0x060C4000u;
// Inside the per-frame routines: R14 = a zeroed actor under the routine's frame; the stand test with the
// held word 0 in R5 and R2 = 0xF0; the attack check past its five pushes with R0 = 418.
void type_b_frame_inside(guest_fixture &f) {
    kind_b_actor(f);
    f.c.r[14] = CT_ACTOR;
    f.c.r[0] = 0;
}
void type_b_stand_test(guest_fixture &f) {
    kind_b_actor(f);
    f.c.r[5] = 0;
    f.c.r[2] = 0xF0;
}
// The effect animation object in state 2; a spawn request with no task records free.
void type_b_effect_state2(guest_fixture &f) {
    f.fill(CT_OBJECT, CT_OBJECT + 212, 0);
    f.put16(CT_OBJECT + obj::STATE, 2);
    f.c.r[4] = CT_OBJECT;
}
void type_b_effect_request(guest_fixture &f) {
    f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0);
    f.c.r[4] = game::SPAWN_REQUEST;
}
// Inside the charge ring (its frame and locals, the registers of its set-up, R13 the actor): in the
// second ring with R14 = a zeroed child, the counter at 5 and no room for more; in the first ring with
// R14 = R4 = the request and the animation on frame 2.
#define TB_LAUNCH_CALLS                                                                                      \
    k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,                  \
        game::F_0606CDB8, k0::F_0601B6A0, game::F_0606F434, k0::F_060082B4, k0::F_06009764, k0::F_06009772,  \
        k0::F_060094F4
#define TB_RING_CALLS                                                                                        \
    k0::F_06009764, k0::F_06009772, k0::F_0601B6A0, game::F_060780CA, k0::F_0601B7A4, k0::F_06012336,        \
        k0::F_0601BBBC, game::F_06077FFC, game::F_0606D428, k0::F_060082B4
void ring_launch_inside(guest_fixture &f) {
    kind_b_actor(f);
    f.fill(CT_OBJECT, CT_OBJECT + 320, 0);
    f.c.r[15] -= 20;
    f.put16(f.c.r[15] + 0, 850), f.put16(f.c.r[15] + 4, 5);
    f.put16(f.c.r[15] + 12, 0), f.put16(f.c.r[15] + 16, 0);
    f.c.r[8] = 11, f.c.r[9] = 170, f.c.r[10] = 64, f.c.r[11] = 256, f.c.r[12] = 0, f.c.r[13] = CT_ACTOR;
    f.c.r[14] = CT_OBJECT, f.c.r[0] = 174, f.c.r[1] = CT_OBJECT + 164, f.c.r[2] = k0::F_0601B6A0;
    f.c.r[3] = 850, f.c.r[4] = 0x100, f.c.r[5] = CT_OBJECT;
    f.stub_ret(k0::F_06009478, 0);
}
void ring_charge_inside(guest_fixture &f) {
    ring_launch_inside(f);
    f.put32(f.c.r[15] + 16, 0x1000);
    f.c.r[14] = game::SPAWN_REQUEST, f.c.r[4] = game::SPAWN_REQUEST, f.c.r[0] = 42, f.c.r[1] = 19;
    f.put8(CT_ACTOR + act::FRAME, 2);
}
// The ring's second copy at its cosine call: R3 = the cosine, R4 = the angle's copy.
void ring_cosine_call(guest_fixture &f) {
    ring_charge_inside(f);
    f.c.r[3] = k0::F_06009772;
    f.c.r[4] = 170;
}
// Inside the hover at the switch to 53's store: R0 = 86, R3 = 53, R12 = 1, R13 = 0, R14 the actor.
void flight_switch_store(guest_fixture &f) {
    flight_level(f);
    f.c.r[14] = CT_ACTOR, f.c.r[0] = act::ACTION, f.c.r[3] = 53, f.c.r[12] = 1, f.c.r[13] = 0;
}
// Inside the anchored spray (its two locals): R13 the actor, R14 a child, R12 = 176, R11 the size.
void spray_inside(guest_fixture &f) {
    kind_b_actor(f);
    f.fill(CT_OBJECT, CT_OBJECT + 320, 0);
    f.c.r[15] -= 8;
    f.put32(f.c.r[15], 0), f.put32(f.c.r[15] + 4, 0);
    f.c.r[13] = CT_ACTOR, f.c.r[14] = CT_OBJECT, f.c.r[12] = 176, f.c.r[11] = 176;
}
// Inside the ground strike and the spray, on frame 1 (no trigger): R14 the actor, R12 = 0, R0 = 84.
void strike_trigger_inside(guest_fixture &f) {
    kind_b_actor(f);
    f.c.r[14] = CT_ACTOR, f.c.r[12] = 0, f.c.r[0] = 84;
    f.put8(CT_ACTOR + act::FRAME, 1);
}
void type_b_attack_pushed(guest_fixture &f) {
    kind_b_actor(f);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0, f.c.r[10] = 1, f.c.r[0] = act::HELD;
}
void launch_ended(guest_fixture &f) {
    kind_b_actor(f);
    f.put8(CT_ACTOR + act::ANIM_END, 1);
}
// The spiral burst past its pushes and locals (R13 = R4 = the actor, R10 = 256), on frame 3: nothing to do.
void spiral_inside(guest_fixture &f) {
    kind_b_actor(f);
    f.c.r[15] -= 8;
    f.c.r[13] = CT_ACTOR, f.c.r[10] = 256;
    f.put8(CT_ACTOR + act::FRAME, 3);
}
// Mode 33's flash: R13 the actor, R14 = a zeroed child, R4 the request, R0 = 128, R2 a height.
void flash_inside(guest_fixture &f) {
    kind_b_actor(f);
    f.fill(CT_OBJECT, CT_OBJECT + 320, 0);
    f.c.r[13] = CT_ACTOR, f.c.r[14] = CT_OBJECT;
    f.c.r[4] = game::SPAWN_REQUEST, f.c.r[0] = 128, f.c.r[2] = 0x00100000u;
}
// Mode 34's end test past its set-up: R14 = a zeroed actor on frame 3 (nothing to launch), R0 = 88.
void hold_test_inside(guest_fixture &f) {
    kind_b_actor(f);
    f.c.r[14] = CT_ACTOR, f.c.r[0] = act::ANIM_END;
    f.put8(CT_ACTOR + act::FRAME, 3);
}
// The radial burst at its record count call's slot: its locals, R0 a count, no room for the child.
void radial_count_slot(guest_fixture &f) {
    kind_b_actor(f);
    f.c.r[15] -= 8;
    f.c.r[0] = 3, f.c.r[11] = 256, f.c.r[12] = 256, f.c.r[13] = CT_ACTOR;
    f.stub_ret(k0::F_06009478, 0);
}
// Mode 28 at its first allocation call: its arguments set, no room for either child.
void pair_alloc(guest_fixture &f) {
    kind_b_actor(f);
    f.c.r[13] = CT_ACTOR;
    f.c.r[4] = 0xB0, f.c.r[5] = 0x210, f.c.r[6] = 3, f.c.r[7] = 0x0607C074u;
    f.stub_ret(k0::F_06009478, 0);
}
// Mode 40 at its projectile's height: the frame's five saves and two local words, R13 the actor, R14 =
// R5 = a zeroed projectile, R0 = 168, R3 = the height scale << 10 (0), R4 = 64, R12 = 0.
constexpr sh2_saves TB_THROW_FRAME{14, 13, 12, SH2_PR, SH2_MACL, 14, 14};
void throw_height(guest_fixture &f) {
    kind_b_actor(f);
    f.fill(CT_OBJECT, CT_OBJECT + 320, 0);
    f.put8(CT_ACTOR + act::FRAME, 2);
    f.c.r[13] = CT_ACTOR, f.c.r[14] = f.c.r[5] = CT_OBJECT, f.c.r[12] = 0, f.c.r[1] = act::VX;
    f.c.r[0] = act::SCALE_Y, f.c.r[3] = 0, f.c.r[4] = 64;
}
// Mode 40 on its spawn tick, at its draw (no room for the projectile) and past it (R13 the actor, R14 the
// projectile, R4 the flash's request, R2 = 16).
void throw_drawing(guest_fixture &f) {
    throw_height(f);
    f.c.r[0] = 0;
    f.stub_ret(k0::F_06009478, 0);
}
void throw_flash(guest_fixture &f) {
    throw_height(f);
    f.fill(game::SPAWN_REQUEST, game::SPAWN_REQUEST + 56, 0);
    f.c.r[4] = game::SPAWN_REQUEST, f.c.r[2] = 16;
}
// Inside mode 41 (R14 the actor below its floor; the steps, R12 = 1, R13 = 0; R0 = 136 for the left step).
void flight_inside(guest_fixture &f) {
    flight_level(f);
    f.c.r[14] = CT_ACTOR, f.c.r[4] = 0xFFFFA000u, f.c.r[5] = 0x6000, f.c.r[6] = 0x20, f.c.r[12] = 1;
    f.c.r[13] = 0, f.c.r[0] = act::VX;
}
// Mode 41 with two of its saves pushed: R14 the actor.
void flight_pushing(guest_fixture &f) {
    flight_level(f);
    f.c.r[14] = CT_ACTOR;
}
void flight_braking(guest_fixture &f) {
    flight_inside(f);
    f.c.r[6] = 0xFFFF0000u;
}
// The third ring copy at its second absolute value's slot: the height centre pushed, R0 the offset.
void ring_third_offset(guest_fixture &f) {
    ring_charge_inside(f);
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0x00400000u);
    f.c.r[0] = 0x1000;
}
void launch_inside(guest_fixture &f) {
    kind_b_actor(f);
    f.fill(CT_OBJECT, CT_OBJECT + 320, 0);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = f.c.r[4] = CT_OBJECT, f.c.r[3] = 0x100, f.c.r[0] = act::ANIM_END;
}

// The spawning moves: an actor in the air above its floor on frame 0; inside a routine R14 (mode 37)
// or R13 (modes 38, 39) = that actor, the other = a zeroed object (R4, R5 too in mode 37; R4 = the
// spawn request in mode 38), the registers its entries find.
void air_flying(guest_fixture &f) {
    kind_b_actor(f);
    f.put32(CT_ACTOR + act::FLOOR, 0x01000000u);
}
void air_carrying(guest_fixture &f) {
    air_flying(f);
    f.put8(CT_ACTOR + act::FRAME, 2);
    f.put16(CT_ACTOR + act::FRAME_TIMER, 1);
    f.put32(CT_ACTOR + 12, CT_OBJECT);
    f.fill(CT_OBJECT, CT_OBJECT + 320, 0);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = f.c.r[5] = f.c.r[4] = CT_OBJECT, f.c.r[3] = 0, f.c.r[0] = act::FACING;
}
void air_shooting(guest_fixture &f) {
    air_flying(f);
    f.fill(CT_OBJECT, CT_OBJECT + 320, 0);
    f.c.r[13] = CT_ACTOR, f.c.r[14] = CT_OBJECT, f.c.r[12] = 0, f.c.r[4] = game::SPAWN_REQUEST;
    f.c.r[0] = act::HEIGHT, f.c.r[2] = 0, f.c.r[3] = 0x1800;
    f.c.r[15] -= 8;
}
void air_dropping(guest_fixture &f) {
    air_flying(f);
    f.fill(CT_OBJECT, CT_OBJECT + 320, 0);
    f.c.r[13] = CT_ACTOR, f.c.r[14] = f.c.r[5] = f.c.r[0] = CT_OBJECT, f.c.r[0] = CT_OBJECT;
    f.c.r[1] = 0, f.c.r[2] = 0x1860, f.c.r[3] = 0, f.c.r[4] = 0;
    f.c.t = 0;
}
// Mode 37 at its height speed (R14 the actor, R0 = 124); mode 39 before its pushes (R0 = 88), at its
// strike's colour word (R0 = 160) and scale word (R0 = 164).
void air_speed(guest_fixture &f) {
    air_flying(f);
    f.c.r[14] = CT_ACTOR, f.c.r[0] = act::X;
}
void drop_head(guest_fixture &f) {
    air_flying(f);
    f.c.r[0] = act::ANIM_END;
}
void drop_colour(guest_fixture &f) {
    air_dropping(f);
    f.c.r[0] = act::COLOUR;
}
void drop_facing(guest_fixture &f) {
    air_dropping(f);
    f.c.r[0] = act::FACING;
}
void drop_scale(guest_fixture &f) {
    air_dropping(f);
    f.c.r[0] = act::SCALE;
}

const std::vector<sh2_contract> st171_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_kind_b.inc"
#include "contract_rows_type_b.inc"
    {.addr = 0x060A1AA4, .shape = C_MID, .saves = st171::SAVES_06099470, .pre = 8},
};

TEST(St171Contract, EveryTableEntry) {
    contract_check(&st171_module, st171_rows.data(), st171_rows.size(), st171_func_count);
}

// Every binding of the program's modules.
TEST(St171Contract, Bindings) {
    std::vector<const sh2_binding *> lists;
    for (const sh2_binding *const *l = bv_module_bindings; *l; ++l) lists.push_back(*l);
    const std::vector<std::string> faults = binding_faults(lists);
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults[0]);
}

// The descriptor: the file's name, load address and size, the hash left to the wiring, the table in
// ascending order, and one registration for activation by content hash.
TEST(St171Contract, Descriptor) {
    EXPECT_STREQ(st171_module.name, "ST171.BIN");
    EXPECT_EQ(gt_hex(st171_module.addr), "06098000");
    EXPECT_EQ(st171_module.size, 47356u);
    EXPECT_EQ(gt_hex(st171::IMAGE_END), gt_hex(st171_module.addr + st171_module.size));
    EXPECT_EQ(st171_module.hash, 0u);
    EXPECT_EQ(st171_module.table, st171_funcs);
    for (int i = 1; i < st171_func_count; ++i) EXPECT_LT(st171_funcs[i - 1].addr, st171_funcs[i].addr);
    EXPECT_EQ(st171_funcs[st171_func_count].addr, 0u) << "ended by an all-zero row";
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st171_module;
    EXPECT_EQ(listed, 1);
}

}  // namespace
