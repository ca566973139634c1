// The register contract of every entry of ST271.BIN's function table and its bindings, and the
// descriptor.
#include <gtest/gtest.h>

#include <vector>

#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/st011.h"
#include "guest/st012/st012.h"
#include "guest/st013/st013.h"
#include "guest/st021/st021.h"
#include "guest/st042/st042.h"
#include "guest/st101/st101.h"
#include "guest/st271/module.h"
#include "guest/st271/st271.h"
#include "guest/vs/vs.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

constexpr uint32_t CT_SAT = 0x060C1000u;

// A satellite above its floor, R4 = the satellite.
void satellite(guest_fixture &f) {
    f.fill(CT_SAT, CT_SAT + 320, 0);
    f.put32(CT_SAT + act::FLOOR, 0x01000000);
    f.c.r[4] = CT_SAT;
}

constexpr uint32_t CT_ACT = 0x060C2000u;

// The satellite in R14, at the knock-back's last stores (R0 = 263, R2 = 5, R13 = 0).
void satellite_in(guest_fixture &f) {
    satellite(f);
    f.c.r[14] = CT_SAT;
    f.c.r[13] = 0;
    f.c.r[0] = 263;
    f.c.r[2] = 5;
}

// A running satellite off screen with an owner and no motion mode, R4 = the satellite.
void satellite_running(guest_fixture &f) {
    satellite(f);
    f.fill(CT_ACT, CT_ACT + 448, 0);
    f.put16(CT_SAT + act::STATE, 1);
    f.put32(CT_SAT + 8, CT_ACT);
    f.put16(CT_SAT + act::SCREEN_X, 1000);
    f.put8(CT_SAT + act::MOTION, 6);  // no motion mode's routine
}
// The same inside the handler's frame (the saves and its word pushed) at the frame tail's clearing
// of the reaction byte: R0 = 275, R2 = 0x7FFF, R6 = R7 = the satellite.
void satellite_tail(guest_fixture &f) {
    satellite_running(f);
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0);
    f.c.r[0] = act::REACTION;
    f.c.r[2] = 0x7FFF;
    f.c.r[6] = f.c.r[7] = CT_SAT;
}
// The same at the motion dispatch past modes 0 and 1 (R0 = 6, no routine; R14 the satellite).
void satellite_modes(guest_fixture &f) {
    satellite_tail(f);
    f.c.r[14] = CT_SAT;
    f.c.r[0] = 6;
}
// The same at the volley (R14 the satellite) and at the odd reaction's call (R3 the reaction).
void satellite_volley(guest_fixture &f) {
    satellite_tail(f);
    f.c.r[14] = CT_SAT;
}
void satellite_odd_call(guest_fixture &f) {
    satellite_volley(f);
    f.c.r[3] = st271::F_060A5D5C;
}
// At the draw's last bound with the screen Y off the bottom: no draw.
void satellite_low_edge(guest_fixture &f) {
    satellite_tail(f);
    f.c.r[14] = CT_SAT;
    f.c.r[0] = 480;
}
// Mode 0 without its attack roll (the event byte set), R4 = the satellite.
void satellite_follow(guest_fixture &f) {
    satellite_running(f);
    f.put32(CT_ACT + act::PARAMS, CT_ACT);
    f.put8(k0::STORY_EVENT, 1);
}
// The same inside mode 0's frame (R14, R13, R12, PR pushed, then three words) at the X axis's steering:
// R14 the satellite, R13 the owner, R0 = 124, the goal X and depth in R3 and R7, the limits in R5, R6.
void satellite_follow_in(guest_fixture &f) {
    satellite_follow(f);
    f.c.r[15] -= 12;
    for (uint32_t k = 0; k < 12; k += 4) f.put32(f.c.r[15] + k, 0);
    f.c.r[14] = CT_SAT;
    f.c.r[13] = CT_ACT;
    f.c.r[0] = act::X;
    f.c.r[3] = 0;
    f.c.r[4] = 0;
    f.c.r[5] = 0x00020000;
    f.c.r[6] = 0xFFFE0000u;
    f.c.r[7] = 0;
    f.c.r[12] = 0x2000;
    f.c.t = 0;
}
// Mode 0's attack 4 with its frame popped down to R12: the caller's R14, R13 and R12 on the stack (the
// row's frame is then the mode 4 set's, which pushes the R14 just popped), other values in R12 and R13,
// R4 = the satellite.
void satellite_attack_4(guest_fixture &f) {
    satellite(f);
    for (int r : {14, 13, 12}) f.push_arg(f.c.r[r]);
    f.c.r[13] = f.c.r[12] = 0x0BAD0000u;
}
// Mode 2 attacking at count 3, its opponent the zeroed record at CT_ACT, R4 = the satellite.
void satellite_carry(guest_fixture &f) {
    satellite_running(f);
    f.put32(CT_ACT + act::PARAMS, CT_ACT);
    f.put8(CT_SAT + act::PHASE, 1);
    f.put16(CT_SAT + act::MODE_TIMER, 3);
    f.stub(game::F_0606EA28, [](sh2_ctx &x) { x.r[0] = CT_ACT; });
}
void satellite_carry_pushed(guest_fixture &f) {
    satellite_carry(f);
    f.c.r[14] = CT_SAT;
}
constexpr uint32_t CT_OBJ = 0x060C4000u;
// The same inside the whole frame (three words), R14 the satellite, R13 the opponent, and the registers
// the inner entries name: R2 (the goal X) and R4 = 0; R6 = -2.0 and R10 = 0 for the depth's steering; R0
// and R3 for the object's stores, R4 for the trail.
void satellite_carry_in(guest_fixture &f) {
    satellite_carry(f);
    f.fill(CT_OBJ, CT_OBJ + 320, 0);
    f.c.r[15] -= 12;
    for (uint32_t k = 0; k < 12; k += 4) f.put32(f.c.r[15] + k, 0);
    f.c.r[14] = CT_SAT;
    f.c.r[13] = CT_ACT;
    f.c.r[2] = 0;
    f.c.r[4] = 0;
    f.c.r[6] = 0xFFFE0000u;
    f.c.r[10] = 0;
}
void satellite_carry_trail(guest_fixture &f) {
    satellite_carry_in(f);
    f.c.r[4] = game::SPAWN_REQUEST;
}
void satellite_carry_none(guest_fixture &f) {
    satellite_carry_in(f);
    f.put16(CT_SAT + act::MODE_TIMER, 32);
    f.c.r[0] = 0;
}
void satellite_carry_side(guest_fixture &f) {
    satellite_carry_in(f);
    f.c.r[0] = act::SAVED_SIDE;
    f.c.r[3] = 0;
    f.c.r[13] = CT_OBJ;
}
void satellite_carry_depth(guest_fixture &f) {
    satellite_carry_in(f);
    f.c.r[0] = act::DEPTH;
    f.c.r[3] = 0;
    f.c.r[4] = CT_OBJ;
}
void satellite_carry_count(guest_fixture &f) {
    satellite_carry_in(f);
    f.c.r[0] = act::MODE_TIMER;
    f.c.r[2] = 96;
}
// Mode 1 attacking at count 3 inside its whole frame (three words): R14 the satellite, R13 the opponent
// (CT_ACT) or the shot (CT_OBJ), and the registers its inner entries name.
void satellite_chase_in(guest_fixture &f, uint32_t r13) {
    satellite_carry(f);
    f.fill(CT_OBJ, CT_OBJ + 320, 0);
    f.c.r[15] -= 12;
    for (uint32_t k = 0; k < 12; k += 4) f.put32(f.c.r[15] + k, 0);
    f.c.r[14] = CT_SAT;
    f.c.r[13] = r13;
    f.c.r[11] = 0;
    f.c.r[1] = 0;
    f.c.r[4] = 0xFFFE0000u;
    f.c.r[5] = 0x00020000;
    f.c.r[6] = f.c.r[7] = f.c.r[10] = 0;
}
// Mode 3 attacking, R4 = the satellite.
void satellite_ground(guest_fixture &f) {
    satellite_running(f);
    f.put8(CT_SAT + act::PHASE, 1);
    f.put16(CT_SAT + act::MODE_TIMER, 3);
}
// The same after the first pushes: R14 the satellite, R0 = 187.
void satellite_ground_pushed(guest_fixture &f) {
    satellite_ground(f);
    f.c.r[14] = CT_SAT;
    f.c.r[0] = act::FACING;
}
// The same inside the whole frame (three words): at the trail's last fields (R0 = 52, R3 = 11, R4 = the
// request) and at the count's test (R2 = 64, R3 = the count).
void satellite_ground_in(guest_fixture &f) {
    satellite_ground(f);
    f.c.r[15] -= 12;
    for (uint32_t k = 0; k < 12; k += 4) f.put32(f.c.r[15] + k, 0);
    f.c.r[14] = CT_SAT;
    f.c.r[0] = 52;
    f.c.r[3] = 11;
    f.c.r[4] = game::SPAWN_REQUEST;
}
void satellite_ground_count(guest_fixture &f) {
    satellite_ground_in(f);
    f.c.r[2] = 64;
    f.c.r[3] = 3;
}
// The homing attack's shared exit: R1 = the mode 0 set, R4 = the satellite.
void homing_exit(guest_fixture &f) {
    satellite(f);
    f.c.r[1] = st271::F_060A5B9E;
}

// The homing attack's flight inside its frame and three words: R14 the running satellite, R3 its
// height, R12 the request.
void satellite_homing_trail(guest_fixture &f) {
    satellite_running(f);
    f.c.r[15] -= 12;
    for (uint32_t k = 0; k < 12; k += 4) f.put32(f.c.r[15] + k, 0);
    f.c.r[14] = CT_SAT;
    f.c.r[3] = 0;
    f.c.r[12] = game::SPAWN_REQUEST;
}
// A fighter A actor of zeros, R4 = the actor.
void fighter(guest_fixture &f) {
    f.fill(CT_ACT, CT_ACT + 448, 0);
    f.c.r[4] = CT_ACT;
}
// The one-shot object in a state its handler ignores; its spawner with no room for the object.
void oneshot_idle(guest_fixture &f) {
    f.fill(CT_ACT, CT_ACT + 256, 0);
    f.put16(CT_ACT + 2, 5);
    f.c.r[4] = CT_ACT;
}
// The spawner past its clears: R14 the object, R13 the description.
void oneshot_copies(guest_fixture &f) {
    f.fill(CT_ACT, CT_ACT + 256, 0);
    f.c.r[14] = CT_ACT, f.c.r[13] = game::SPAWN_REQUEST;
}
void fighter_in(guest_fixture &f);
// Mode 28's release part past its frame test (not the release tick): R14 the fighter, R13 the
// description, R9 = 0x100, R11 = 0x1840, R12 = 0, the local word pushed.
void beam_release(guest_fixture &f) {
    fighter_in(f);
    f.put16(CT_ACT + act::FRAME_TIMER, 1);
    f.c.r[9] = 0x100, f.c.r[11] = 0x1840, f.c.r[12] = 0, f.c.r[13] = game::SPAWN_REQUEST, f.c.r[0] = 0x57;
    f.push_arg(0);
}
void oneshot_no_room(guest_fixture &f) {
    f.fill(CT_ACT, CT_ACT + 64, 0);
    f.stub_ret(k0::F_060094F4, 2);
    f.stub_ret(k0::F_06009478, 0);
    f.c.r[4] = CT_ACT;
}
// Fighter A's computer control: a control record (state 16) whose fighter and opponent are zeroed
// records in use; the kernel's and GAME.BIN's services stubbed. Past the chain's move of R4 into R13
// the record is in R13; past the decision chain's R0 = 124 that register too.
constexpr uint32_t CT_REC = 0x060C6800u;
void cpu_world(guest_fixture &f) {
    f.fill(CT_REC, CT_REC + 64, 0);
    f.fill(CT_ACT, CT_ACT + 448, 0);
    f.fill(CT_ACT + 0x400, CT_ACT + 0x400 + 448, 0);
    f.put16(CT_REC + 2, 16);
    f.put32(CT_REC + 8, CT_ACT);
    f.put32(CT_REC + 12, CT_ACT + 0x400);
    f.put32(CT_REC + 16, CT_ACT + 0x400);
    f.put16(CT_ACT + 0, 4);
    f.put16(CT_ACT + 2, 1);
    for (uint32_t a : {k0::F_06012336, k0::F_0601B6A0, k0::F_0601B7A4, k0::F_0601BBBC, k0::F_060093FA})
        f.stub_ret(a, 0);
    for (uint32_t a : {game::F_0606EF58, 0x0606C70Eu, 0x0606CBF8u, 0x0606EA28u, 0x0606ECF2u})
        f.stub_ret(a, 1);
    f.c.r[4] = CT_REC;
    f.c.r[3] = 48;
}
void cpu_world_r13(guest_fixture &f) {
    cpu_world(f);
    f.c.r[13] = CT_REC;
}
// The task inside its frame: at the fighter's test (R0 its state 1, R2 = 2), at the switch (R0 the
// state 16, R8 .. R12 as the task sets them), R14 the fighter.
void cpu_fighter_test(guest_fixture &f) {
    cpu_world_r13(f);
    f.c.r[14] = CT_ACT;
    f.c.r[0] = 1;
    f.c.r[2] = 2;
}
// Fighter B's task inside its frame at the countdown's store: R14 the record, R13 the fighter, R0 the
// random number, R2 = 0x4FF.
void cpu_b_countdown(guest_fixture &f) {
    cpu_world(f);
    f.c.r[14] = CT_REC;
    f.c.r[13] = CT_ACT;
    f.c.r[0] = 0x1234;
    f.c.r[2] = 0x4FF;
}
// Fighter B's attack decision inside its frame and three words: at the distances (R0 = 124, R11 the
// opponent, R12 the absolute value, R14 the fighter), and past them (R8 = 128.0, R9 = 4, R10 the turn,
// R12 = 1, R13 = |dx| = 0; R3 the random routine; T = 1, R5 and R6 slots 13 and 12).
void cpu_b_distances(guest_fixture &f) {
    cpu_world(f);
    f.c.r[15] -= 12;
    for (uint32_t k = 0; k < 12; k += 4) f.put32(f.c.r[15] + k, 0);
    f.c.r[0] = act::X;
    f.c.r[11] = CT_ACT + 0x400;
    f.c.r[12] = k0::F_0601BBBC;
    f.c.r[14] = CT_ACT;
}
void cpu_b_decide(guest_fixture &f) {
    cpu_b_distances(f);
    f.c.r[8] = 0x00800000;
    f.c.r[9] = 4;
    f.c.r[10] = game::F_0606EEFE;
    f.c.r[12] = 1;
    f.c.r[13] = 0;
    f.c.r[3] = k0::F_06012336;
    f.c.r[5] = CT_ACT + 340;
    f.c.r[6] = CT_ACT + 336;
    f.c.t = 1;
}
void cpu_switch(guest_fixture &f) {
    cpu_world_r13(f);
    f.c.r[14] = CT_ACT;
    f.c.r[0] = 16;
    f.c.r[8] = 16;
    f.c.r[9] = 1;
    f.c.r[10] = game::F_0606C612;
    f.c.r[11] = game::F_0606C5F0;
    f.c.r[12] = 0;
}
// At state 17's landing test: R0 = the height's offset, R2 the floor (the fighter on it).
void cpu_landing(guest_fixture &f) {
    cpu_switch(f);
    f.c.r[0] = act::HEIGHT;
    f.c.r[2] = 0;
}
void cpu_decide_x(guest_fixture &f) {
    cpu_world(f);
    f.c.r[0] = 124;
}
// The same with R14 = the actor, for the entries inside a hook.
void fighter_in(guest_fixture &f) {
    fighter(f);
    f.c.r[14] = CT_ACT;
}
// Mode 17 past its first two pushes: R14 the actor, R0 = 88.
void sparks_pushed(guest_fixture &f) {
    fighter_in(f);
    f.c.r[0] = act::ANIM_END;
}
// Mode 17 inside its frame and word: at the frame-0 branch (T = 1), and at the child's last fields (R13
// the child, a zeroed record, R0 = 164).
void sparks_frame_0(guest_fixture &f) {
    fighter_in(f);
    f.c.r[15] -= 4;
    f.c.t = 1;
}
void sparks_child(guest_fixture &f) {
    fighter_in(f);
    f.fill(CT_SAT, CT_SAT + 320, 0);
    f.c.r[15] -= 4;
    f.c.r[13] = CT_SAT;
    f.c.r[0] = act::SCALE;
}
// Fighter A's mode 35 inside its frame (R11 = 0x1850, R12 = 0, R14 the fighter): at the second effect
// (R13 a zeroed request, R2 = s = -1, R3 = 0x100, R0 = 124), and at the near strike's set-up (R13 a
// zeroed child; R0 = 128 at its height, 187 past its facing).
void strike_in(guest_fixture &f) {
    fighter_in(f);
    f.fill(CT_SAT, CT_SAT + 320, 0);
    f.c.r[11] = 0x1850;
    f.c.r[12] = 0;
    f.c.r[13] = CT_SAT;
}
void strike_effect(guest_fixture &f) {
    strike_in(f);
    f.c.r[2] = 0xFFFFFFFFu;
    f.c.r[3] = 0x100;
    f.c.r[0] = act::X;
}
void strike_height(guest_fixture &f) {
    strike_in(f);
    f.c.r[0] = act::HEIGHT;
}
void strike_rest(guest_fixture &f) {
    strike_in(f);
    f.c.r[0] = act::FACING;
}
// Fighter A's mode 40 inside its frame and word (R14 the fighter, frame 0): at the lines' far point (R13
// a zeroed line request, R1 the depth), at the exit, past the allocation with no child (R0 = 0), and at
// the child's animation block (R2 its setter, R4 = R13 a zeroed child).
void charge_in(guest_fixture &f) {
    fighter_in(f);
    f.fill(CT_SAT, CT_SAT + 320, 0);
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0);
}
void charge_lines(guest_fixture &f) {
    charge_in(f);
    f.c.r[13] = CT_SAT;
    f.c.r[1] = 0x00200000;
}
void charge_no_child(guest_fixture &f) {
    charge_in(f);
    f.put8(CT_ACT + act::FRAME, 3);
    f.put16(CT_ACT + act::FRAME_TIMER, 0);
    f.c.r[0] = 0;
}
void charge_child(guest_fixture &f) {
    charge_no_child(f);
    f.c.r[2] = game::F_0606CD04;
    f.c.r[4] = f.c.r[13] = CT_SAT;
}
// Fighter A's air decision past its chain (R14 the fighter, R13 the opponent, both zeroed records; dx,
// dy, dz = 0 in R12, R10, R9; R11 the absolute value; R8 the bit toward, R0 = 124, R3 the opponent's x;
// R2 a depth bit).
// Fighter A's ground decision inside its frame (R14 .. R8, PR, |dy|, |dz|): R14 the fighter, R13 the
// opponent, R11 the turn, R8 = 0, R9 the bit toward, R10 = 1; R1/R2 as the depth test and the air test
// take them.
void cpu_ground_in(guest_fixture &f) {
    cpu_world(f);
    f.c.r[15] -= 8;
    f.c.r[14] = CT_ACT;
    f.c.r[13] = CT_ACT + 0x400;
    f.stub_ret(game::F_0606EEFE, 0);
    f.c.r[11] = game::F_0606EEFE;
    f.c.r[8] = f.c.r[12] = 0;
    f.c.r[9] = 0x40;
    f.c.r[10] = 1;
    f.c.r[1] = 0;
    f.c.r[2] = 0x00200000;
}
void cpu_air_in(guest_fixture &f) {
    cpu_world(f);
    f.c.r[14] = CT_ACT;
    f.c.r[13] = CT_ACT + 0x400;
    f.c.r[12] = f.c.r[10] = f.c.r[9] = 0;
    f.c.r[11] = k0::F_0601BBBC;
    f.c.r[8] = 0x40;
    f.c.r[0] = act::X;
    f.c.r[3] = 0;
    f.c.r[2] = 0x0800;
}
// The one-shot object's handler inside its frame: R14 the object (state 0, off screen), R13 = 0, R12 =
// 0x100; R4 a zeroed graphics set; R0/R2 and R3/R4/R5/R6 as each entry takes them.
constexpr uint32_t CT_SET = 0x060C3000u;
void oneshot_in(guest_fixture &f) {
    f.fill(CT_ACT, CT_ACT + 256, 0);
    f.fill(CT_SET, CT_SET + 16, 0);
    f.put16(CT_ACT + obj::SCREEN_X, 1000);
    f.c.r[14] = CT_ACT;
    f.c.r[13] = 0;
    f.c.r[12] = 0x100;
    f.c.r[4] = CT_SET;
}
void oneshot_length(guest_fixture &f) {
    oneshot_in(f);
    f.c.r[0] = obj::FRAME_LEN;
    f.c.r[2] = 8;
}
void oneshot_stretch(guest_fixture &f) {
    oneshot_in(f);
    f.c.r[0] = obj::STRETCH_X;
}
void oneshot_step(guest_fixture &f) {
    oneshot_in(f);
    f.c.r[3] = game::F_0606D66E;
    f.c.r[4] = CT_ACT;
}
void oneshot_flip(guest_fixture &f) {
    oneshot_in(f);
    f.c.r[0] = obj::FRAME_FLIP;
    f.c.r[3] = 0;
    f.c.r[5] = f.c.r[6] = CT_ACT;
}
// The handler with its first four saves pushed: R14 the object, in a state the handler ignores.
void oneshot_idle_in(guest_fixture &f) {
    oneshot_idle(f);
    f.c.r[14] = CT_ACT;
}
void oneshot_running(guest_fixture &f) {
    oneshot_in(f);
    f.put16(CT_ACT + 2, 1);
}
// Its spawner past the allocation: R13 a zeroed request, R14 the object; R0/R3 the field and value.
void oneshot_scale(guest_fixture &f) {
    f.fill(CT_ACT, CT_ACT + 256, 0);
    f.fill(CT_SAT, CT_SAT + 64, 0);
    f.c.r[14] = CT_ACT;
    f.c.r[13] = CT_SAT;
    f.c.r[0] = obj::SCALE;
    f.c.r[3] = 0x100;
}
void oneshot_speed(guest_fixture &f) {
    oneshot_scale(f);
    f.c.r[0] = obj::VX + 12;
    f.c.r[3] = 0x8000;
}
// The movement check's end with T = 0 and no action: R14 popped, nothing started.
void walk_tail_none(guest_fixture &f) {
    f.c.r[14] = 0;
    f.c.t = 0;
}
// The attack check inside its frame and word: R14 the actor, R12 = 1, R13 = 0; at slot 4's test R0 =
// 306 and R7 = 0; with no direction held T = 1 and R5 = 0; at the call R3 a starter of the fighter.
void attack_in(guest_fixture &f) {
    fighter_in(f);
    f.c.r[15] -= 4;
    f.c.r[12] = 1;
    f.c.r[13] = 0;
}
void attack_slot_4(guest_fixture &f) {
    attack_in(f);
    f.c.r[0] = 306;
    f.c.r[7] = 0;
}
void attack_no_direction(guest_fixture &f) {
    attack_in(f);
    f.c.t = 1;
    f.c.r[5] = 0;
}
void attack_call(guest_fixture &f) {
    attack_in(f);
    f.c.r[3] = st271::F_0609FCC0;
}
// Fighter B above its floor on animation frame 1.
void fighter_airborne(guest_fixture &f) {
    fighter(f);
    f.put8(CT_ACT + act::FRAME, 1);
    f.put32(CT_ACT + act::FLOOR, 0x01000000);
}
// The arc's action-28 pair: R14 the fighter in the air, R13 the record, R9 = 2.0, R10 the sound, R11 the
// spawner, R12 = 0.
void arc_pair_28(guest_fixture &f) {
    fighter_airborne(f);
    f.c.r[14] = CT_ACT, f.c.r[13] = game::SPAWN_REQUEST, f.c.r[12] = 0, f.c.r[11] = game::F_06077FFC;
    f.c.r[10] = k0::F_060082B4, f.c.r[9] = 0x00020000, f.c.r[2] = 0, f.c.r[3] = 0;
}
// A pair routine inside its frame on frame 0: R13 the description, R14 the fighter, R2 = 0, R0 = R4 = 0.
void pairs_fill(guest_fixture &f) {
    fighter(f);
    f.c.r[13] = game::SPAWN_REQUEST, f.c.r[14] = CT_ACT, f.c.r[2] = 0, f.c.r[0] = 0, f.c.r[4] = 0;
}
// The dash inside its afterimage's description: R14 the fighter, R13 = 0, R4 the description, R2 = 8.
void dash_description(guest_fixture &f) {
    fighter(f);
    f.c.r[14] = CT_ACT, f.c.r[13] = 0, f.c.r[4] = game::SPAWN_REQUEST, f.c.r[2] = 8, f.c.r[3] = 0;
}
// The flight at its particle's last fields: R4 the description, R0 = 55, R13 = 0, R14 the fighter.
void flight_last_fields(guest_fixture &f) {
    fighter_airborne(f);
    f.c.r[4] = game::SPAWN_REQUEST, f.c.r[0] = 55, f.c.r[13] = 0, f.c.r[14] = CT_ACT;
}
// The strike object's placing: R13 the fighter, R14 a zeroed object, R4 = 0, R1 = the selector 0.
void strike_placing(guest_fixture &f) {
    fighter(f);
    f.fill(CT_ACT + 0x400, CT_ACT + 0x540, 0);
    f.c.r[13] = CT_ACT, f.c.r[14] = CT_ACT + 0x400, f.c.r[4] = 0, f.c.r[1] = 0;
}
// The projectile's second half: R13 the fighter, R14 a zeroed object, R0 = 187.
void projectile_second_half(guest_fixture &f) {
    fighter(f);
    f.fill(CT_ACT + 0x400, CT_ACT + 0x540, 0);
    f.c.r[13] = CT_ACT, f.c.r[14] = CT_ACT + 0x400, f.c.r[0] = act::FACING;
}
// The airborne fighter at its vertical move: R14 the fighter, R0 = 152, R3 = 0.
void fighter_airborne_in(guest_fixture &f) {
    fighter_airborne(f);
    f.c.r[14] = CT_ACT, f.c.r[0] = act::AHEIGHT, f.c.r[3] = 0;
}
// Fighter B on animation frame 2.
// The shower's second line at its pattern's store: R14 the fighter in frame 0, R13 the request, R0 the
// pattern, R2 the line routine, R12 and R11 the random and absolute-value routines, R10 = 0.
void shower_second_line(guest_fixture &f) {
    fighter_in(f);
    f.c.r[13] = game::EFFECT_REQUEST, f.c.r[0] = 0x63, f.c.r[2] = game::F_0606F9C2;
    f.c.r[12] = k0::F_06012336, f.c.r[11] = k0::F_0601BBBC, f.c.r[10] = 0;
}
void fighter_frame_2(guest_fixture &f) {
    fighter(f);
    f.put8(CT_ACT + act::FRAME, 2);
}
// The fan past the record count's call: R13 the fighter, R12 the sine, R0 the count (copied to R11).
void fan_counted(guest_fixture &f) {
    fighter_frame_2(f);
    f.c.r[13] = CT_ACT, f.c.r[12] = 0xFFFFFE00u, f.c.r[0] = 3;
}
// The fan at the object's position: R14 the object, R1 the fighter's X, R3 = s * w * 5120, R4 = 0x100,
// R5 = w, R12 and R11 the sine and cosine.
void fan_position(guest_fixture &f) {
    fan_counted(f);
    f.fill(CT_OBJ, CT_OBJ + 320, 0);
    f.c.r[14] = CT_OBJ, f.c.r[1] = 0x00400000, f.c.r[3] = 0xFFEC0000u, f.c.r[4] = 0x100, f.c.r[5] = 0x100;
    f.c.r[11] = 0x100;
}
// Fighter B's object pairs at the tick test, the first tick (R13 the description, R14 the actor, R3 =
// 0); its two objects from the record's +8 on (R13 the actor, R14 the description, R3 the scale 0,
// R4 = 0, R0 = 164).
void pairs_tick(guest_fixture &f) {
    fighter(f);
    f.c.r[13] = game::SPAWN_REQUEST;
    f.c.r[14] = CT_ACT;
    f.c.r[3] = 0;
}
void twin_rest(guest_fixture &f) {
    fighter(f);
    f.c.r[13] = CT_ACT;
    f.c.r[14] = game::SPAWN_REQUEST;
    f.c.r[3] = 0;
    f.c.r[4] = 0;
    f.c.r[0] = act::SCALE;
}
// Fighter B on animation frame 1, its tick counter past 16.
void fighter_frame_1(guest_fixture &f) {
    fighter(f);
    f.put8(CT_ACT + act::FRAME, 1);
    f.put16(CT_ACT + act::FRAME_TIMER, 20);
}
// The frame-1 pair past its pushes: the fighter in R4 (and its frame 1), R0 = 88.
void pair_pushed(guest_fixture &f) {
    fighter_frame_1(f);
    f.put16(CT_ACT + act::FRAME_TIMER, 0);
    f.c.r[4] = CT_ACT, f.c.r[0] = act::ANIM_END;
}
// Fighter A's beam in its frame, past the flash's first blocks: R4 = R13 the flash, R2 the position
// block's setter, R12 = 0, R14 the fighter.
void beam_flash_in(guest_fixture &f) {
    fighter_in(f);
    f.fill(CT_OBJ, CT_OBJ + 320, 0);
    f.c.r[4] = f.c.r[13] = CT_OBJ;
    f.c.r[2] = game::F_0606CD5C;
    f.c.r[12] = 0;
}
// The store-and-jump tail: R0 = 272 of the actor R14, R2 = 1, R3 = GAME.BIN's facing from the pad.
void store_and_jump(guest_fixture &f) {
    fighter_in(f);
    f.c.r[0] = act::CROUCH;
    f.c.r[2] = 1;
    f.c.r[3] = game::F_0606C66E;
}
// The satellites' mode-set tail: R14 the satellite, R2 the steps, R3 the mode, R4 = 0.
void mode_set_tail(guest_fixture &f) {
    satellite(f);
    f.c.r[14] = CT_SAT;
    f.c.r[2] = 0x2000;
    f.c.r[3] = 1;
    f.c.r[4] = 0;
    f.c.r[0] = act::MODE_TIMER;
}
// The far band's press: R14 the actor, R13 the target, R0 = 420, R11 = 1.
void far_band_tail(guest_fixture &f) {
    fighter_in(f);
    f.c.r[13] = CT_ACT;
    f.c.r[0] = act::PRESSED;
    f.c.r[11] = 1;
}
// The check routine ends through the stage's shared tail, which pops its frame.
void fighter_checks(guest_fixture &f) {
    fighter(f);
    contract_live(0x060A1616);
}
// The reaction step from its second instruction on: R3 = 96, R14 the actor.
void reaction_pushed(guest_fixture &f) {
    fighter_in(f);
    f.c.r[3] = 96;
}
// The reaction step at its call: R3 the action starter.
void reaction_call(guest_fixture &f) {
    fighter_in(f);
    f.c.r[3] = st271::F_0609FC46;
}

// A fighter B starter's middle: R14 the actor, R0 = 86 (the action's offset), R2 an action.
void starter_mid(guest_fixture &f) {
    fighter_in(f);
    f.c.r[0] = 86;
    f.c.r[2] = 168;
}
// The rise's middle: R0 = 263 (the mode's offset).
void starter_rise(guest_fixture &f) {
    fighter_in(f);
    f.c.r[0] = 263;
}
// Fighter B with every check flag set.
void fighter_all_checks(guest_fixture &f) {
    fighter(f);
    f.put8(CT_ACT + act::CHECKS, 0x1F);
}
// Fighter B inside its per-frame step: the frame's locals, the registers its start set up.
void step_inner(guest_fixture &f) {
    fighter_in(f);
    f.c.r[15] -= 8;
    f.c.r[8] = k0::F_06009764;
    f.c.r[9] = k0::F_06009772;
    f.c.r[10] = 256;
    f.c.r[12] = 0;
    f.c.r[13] = game::SPAWN_REQUEST;
}
void step_effect(guest_fixture &f) {
    step_inner(f);
    f.c.t = 1;
}
// The dash at its cut's stores: R14 the actor, R3 = 10, R13 = 0.
void dash_cut(guest_fixture &f) {
    fighter_in(f);
    f.c.r[3] = 10;
    f.c.r[13] = 0;
}
// The level dash at the record's +4 store: R4 the spawn description, R3 the x, R0 = 124, MACL the product.
void trail_store(guest_fixture &f) {
    fighter_in(f);
    f.c.r[4] = game::SPAWN_REQUEST;
    f.c.r[3] = 0x01000000;
    f.c.r[0] = 124;
    f.c.macl = 0xFFFFFF00u;
}
// The column past its first segment: R14 the fighter in frame 1, R13 the request, R8 the beam routine,
// R9 to R11 the pattern, base offset and step, R12 one step, the count 1 in the local.
void column_rest(guest_fixture &f) {
    fighter_frame_1(f);
    f.c.r[15] -= 4;
    f.put32(f.c.r[15], 0x00010000);
    f.c.r[14] = CT_ACT, f.c.r[13] = game::EFFECT_REQUEST, f.c.r[8] = game::F_0606FDA0;
    f.c.r[9] = 0x1854, f.c.r[10] = 0x5600, f.c.r[11] = 0x00200000, f.c.r[12] = 0x00200000;
}
void step_call(guest_fixture &f) {
    step_inner(f);
    f.c.r[3] = st271::F_060A3DD8;
}

// The shared tails' frames as their callers leave them.
constexpr sh2_saves TAIL_R14{14}, TAIL_R14_R13{14, 13}, TAIL_CHECK{14, 13, 12, SH2_PR},
    TAIL_FULL{14, 13, 12, 11, 10, 9, 8, SH2_PR}, TAIL_R14_PR{14, SH2_PR}, TAIL_R14_R11{14, 13, 12, 11},
    TAIL_R14_R12{14, 13, 12}, TAIL_PR{SH2_PR}, TAIL_R14_R13_PR{14, 13, SH2_PR};
// A local longword (or two) below the frame.
void one_local(guest_fixture &f) {
    f.c.r[15] -= 4;
}
void halfword_store(guest_fixture &f) {
    fighter_in(f);
    f.c.r[15] -= 8;
    f.c.r[0] = 24;
}
// A setter's speed stores: R14 the actor, R0 = 136, R3 and R4 the values.
void speed_stores(guest_fixture &f) {
    fighter_in(f);
    f.c.r[0] = 136;
    f.c.r[3] = 0x00040000;
    f.c.r[4] = 0;
}
// A setter's floor store: R14 the actor, R0 = 120, R3 the floor, R4 = 0.
void floor_store(guest_fixture &f) {
    fighter_in(f);
    f.c.r[0] = 120;
    f.c.r[3] = 0x00400000;
    f.c.r[4] = 0;
}
// The ground decision's crouch pair with nothing pressed (T = 1, R4 = 0, R11 = 1, R13 = 0, the local
// word pushed); the air decision's 0x0004 attack with the bit clear (T = 1, the local word pushed).
void ground_crouch_pair(guest_fixture &f) {
    fighter_in(f);
    f.push_arg(0);
    f.c.r[4] = 0, f.c.r[11] = 1, f.c.r[13] = 0;
    f.c.t = 1;
}
// The special-command decision inside its frame and four locals (zeros): R1, R5, R6, R7 the completed
// bytes (0), R4 = 0 the changed word, R12 = 1, R13 = 0, R14 the actor.
void special_inside(guest_fixture &f) {
    fighter_in(f);
    f.c.r[15] -= 16;
    for (uint32_t k = 0; k < 16; k += 4) f.put32(f.c.r[15] + k, 0);
    f.c.r[1] = f.c.r[5] = f.c.r[6] = f.c.r[7] = 0;
    f.c.r[4] = 0, f.c.r[12] = 1, f.c.r[13] = 0;
}
// The missile action inside its frame and word (0): R8 .. R12 as its head sets them, R14 the actor; at
// the second missile's fields also R13 a zeroed missile.
void missile_in(guest_fixture &f) {
    fighter_in(f);
    f.push_arg(0);
    f.c.r[8] = k0::F_060094F4, f.c.r[9] = 176, f.c.r[10] = k0::F_06009478, f.c.r[11] = 320, f.c.r[12] = 528;
}
void missile_fields_in(guest_fixture &f) {
    missile_in(f);
    f.fill(CT_SAT, CT_SAT + 320, 0);
    f.c.r[13] = CT_SAT;
}
// Kind 3BCC's ending burst inside its frame and word: R10 = 0, R11 = the absolute value, R12 = the random
// routine, R14 the actor (frame 0).
void burst_in(guest_fixture &f) {
    fighter_in(f);
    f.push_arg(0);
    f.c.r[10] = 0, f.c.r[11] = k0::F_0601BBBC, f.c.r[12] = k0::F_06012336;
}
// Kind 3BCC's swing inside its frame on frame 1: R12 = 0, R13 the description, R14 the actor.
void swing_frame_1(guest_fixture &f) {
    fighter_in(f);
    f.put8(CT_ACT + act::FRAME, 1);
    f.c.r[12] = 0, f.c.r[13] = game::SPAWN_REQUEST;
}
void air_four_clear(guest_fixture &f) {
    fighter(f);
    f.push_arg(0);
    f.c.t = 1;
}
// Mode 31's object at its last fields: R13 the owner, R14 a zeroed object, R4 = 0.
void mode31_last(guest_fixture &f) {
    fighter(f);
    f.fill(CT_ACT + 0x400, CT_ACT + 0x540, 0);
    f.c.r[13] = CT_ACT, f.c.r[14] = CT_ACT + 0x400, f.c.r[4] = 0;
}
// The recognisers' last two slots: R14 the actor, R13 the slot routine.
void recognisers_last(guest_fixture &f) {
    fighter_in(f);
    f.c.r[13] = game::F_0606925C;
}
// The reaction step's dispatch with no reaction: R14 the actor, R0 = 0, R1 = 184.
void reaction_dispatch(guest_fixture &f) {
    fighter_in(f);
    f.c.r[0] = 0, f.c.r[1] = 184;
}
// The leap's landing tail: R4 the actor, R0 = 282, R3 the count.
void landing_tail(guest_fixture &f) {
    fighter(f);
    f.c.r[0] = 282;
    f.c.r[3] = 0;
}
// The long rush past its frame test on frame 3 (R1 = 15, R4 = the frame, R14 the actor).
void rush_frame(guest_fixture &f) {
    fighter_in(f);
    f.put8(CT_ACT + act::FRAME, 3);
    f.c.r[1] = 15;
    f.c.r[4] = 3;
}
// The rush's spawn at the facing's read: R4 the description record, R14 the actor, R0 = 187.
void rush_spawn(guest_fixture &f) {
    fighter_in(f);
    f.c.r[0] = act::FACING;
    f.c.r[4] = game::SPAWN_REQUEST;
}
void jump_r3(guest_fixture &f) {
    f.c.r[3] = k0::F_060093FA;
}

const sh2_saves &HOOK = st271::SAVES_060A1338;
// Mode 17's callees: the draws, the effect, the sound and the spark, the child's record and blocks.
#define SPARK_CALLS                                                                                          \
    k0::F_06012336, k0::F_0601B86C, game::F_0606F9C2, k0::F_060082B4, game::F_060780CA, k0::F_060094F4,      \
        k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,              \
        game::F_0606CDB8, game::F_0606F434
const sh2_saves &START = vs::SAVES_0606BAF8;
const sh2_saves &STEP = st271::SAVES_060A4982;
const sh2_saves &FB = st271::SAVES_060A202C;

// Fighter B's effect object with its owner, R4 = the object.
void effect_object(guest_fixture &f) {
    f.fill(CT_SAT, CT_SAT + 256, 0);
    f.put32(CT_SAT + 8, CT_ACT);
    f.fill(CT_ACT, CT_ACT + 128, 0);
    f.c.r[4] = CT_SAT;
}

// A control record engaged on a live fighter, R4 = the record.
void control_engaged(guest_fixture &f) {
    f.fill(CT_SAT, CT_SAT + 128, 0);
    f.fill(CT_ACT, CT_ACT + 448, 0);
    f.put16(CT_SAT + 2, 0x10);
    f.put32(CT_SAT + 8, CT_ACT);
    f.put16(CT_ACT + act::RUN, 4);
    f.put16(CT_ACT + act::STATE, 1);
    f.c.r[4] = CT_SAT;
}

// The control task inside its frame (R14 the record, R13 the actor, R4 = 48): engaged, in an idle state,
// and at the start with the actor running.
void control_in(guest_fixture &f) {
    control_engaged(f);
    f.c.r[14] = CT_SAT, f.c.r[13] = CT_ACT, f.c.r[4] = 48;
}
void control_in_other(guest_fixture &f) {
    control_in(f);
    f.put16(CT_SAT + 2, 0x20);
}
void control_in_start(guest_fixture &f) {
    control_in(f);
    f.put16(CT_SAT + 2, 0);
}

// Kind 358C's starters past their pushes: action 11's body with R3 = the action reset and R4 = R14 the
// actor; action 216's second half with R0 = 86.
void reset_in_r3(guest_fixture &f) {
    fighter(f);
    f.c.r[3] = game::F_0606C5F0;
}
// Kind 358C's mode 28 from frame 4 on: R0 = 272, R1 = 1, R5 = 0, R4 the actor.
void mode28_frame4(guest_fixture &f) {
    fighter(f);
    f.c.r[0] = act::CROUCH;
    f.c.r[1] = 1;
    f.c.r[5] = 0;
}
void action_byte_in(guest_fixture &f) {
    fighter_in(f);
    f.c.r[0] = act::ACTION;
}
// Kind 3BCC's paid setter at its last store: R0 = 272, R3 = the carried speed 0, R14 the actor.
void carry_in(guest_fixture &f) {
    fighter_in(f);
    f.c.r[0] = act::CROUCH;
    f.c.r[3] = 0;
}
// Kind 3F4C's move choice against a zeroed opponent with the success roll passing; and inside its frame
// and two locals at the higher case (R14 the actor, R11 the opponent, R12 = dx = 0, R9 = dy = 0, R8 =
// 0x00800000, R13 = 1, R10 the turn).
void choice_engaged(guest_fixture &f) {
    control_engaged(f);
    f.fill(CT_ACT + 0x400, CT_ACT + 0x400 + 448, 0);
    f.put32(CT_SAT + 16, CT_ACT + 0x400);
    f.stub_ret(game::F_0606EF58, 1);
    f.stub(k0::F_0601BBBC, [](sh2_ctx &c) { c.r[0] = (int32_t)c.r[4] < 0 ? 0u - c.r[4] : c.r[4]; });
}
void choice_higher(guest_fixture &f) {
    choice_engaged(f);
    f.c.r[15] -= 8;
    f.put32(f.c.r[15], 0x40);
    f.put32(f.c.r[15] + 4, 0x60);
    f.c.r[14] = CT_ACT;
    f.c.r[11] = CT_ACT + 0x400;
    f.c.r[12] = f.c.r[9] = 0;
    f.c.r[8] = 0x00800000;
    f.c.r[13] = 1;
    f.c.r[10] = game::F_0606EEFE;
    f.stub(game::F_0606EEFE);
}

// Kind 37CC's computer control: a record whose actor is running, its decision against an opponent
// whose roll fails, and the decision's slot-8 case with its locals pushed.
void cd_control(guest_fixture &f) {
    f.put32(GT_SCRATCH + 8, GT_SCRATCH + 0x200);
    f.put16(GT_SCRATCH + 0x200, 4);
    f.put16(GT_SCRATCH + 0x202, 1);
}
void cd_decide(guest_fixture &f) {
    f.put32(GT_SCRATCH + 8, GT_SCRATCH + 0x200);
    f.put32(GT_SCRATCH + 16, GT_SCRATCH + 0x400);
}
void cd_slot_8(guest_fixture &f) {
    f.push_arg(0x80);
    f.push_arg(0xA0);
    f.c.r[14] = GT_SCRATCH + 0x200;
    f.c.r[13] = GT_SCRATCH + 0x400;
    f.c.r[10] = 1;
    f.c.r[11] = game::F_0606EEFE;
}

// Kind 3BCC's computer control: a record waiting for its actor (events off), the leaving state's exit
// test inside the task's frame, and the tactic against an opponent whose roll fails.
void cc_waiting(guest_fixture &f) {
    f.fill(GT_SCRATCH, GT_SCRATCH + 548, 0);
    f.put16(GT_SCRATCH, 1);
    f.put32(GT_SCRATCH + 512 + 8, GT_SCRATCH);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = GT_SCRATCH + 512;
}
void cc_exit_test(guest_fixture &f) {
    cc_waiting(f);
    f.c.r[13] = GT_SCRATCH + 512, f.c.r[14] = GT_SCRATCH, f.c.r[10] = 2, f.c.r[11] = 48;
}
void cc_tactic(guest_fixture &f) {
    cc_waiting(f);
    f.put32(GT_SCRATCH + 512 + 16, GT_SCRATCH + 0x200);
}

// Kind 358C's computer control: a fighting record of a live actor (no opponent found, the roll failed),
// the fight's ending inside the task's frame, and the choice's height cases with its frame and locals.
constexpr uint32_t CW_CTL = 0x060C3000u, CW_ACTOR = 0x060C3400u, CW_OPP = 0x060C3800u;
void cw_control(guest_fixture &f) {
    f.fill(CW_CTL, CW_CTL + 36, 0);
    f.fill(CW_ACTOR, CW_ACTOR + 440, 0);
    f.fill(CW_OPP, CW_OPP + 440, 0);
    f.put16(CW_CTL + ctl::STATE, 16);
    f.put32(CW_CTL + ctl::ACTOR, CW_ACTOR);
    f.put32(CW_CTL + ctl::OPPONENT, CW_OPP);
    f.put16(CW_ACTOR + act::RUN, 4);
    f.put16(CW_ACTOR + act::STATE, 1);
    f.put8(k0::STORY_EVENT, 0);
    f.stub_ret(game::F_0606EA28, 0);
    f.stub_ret(game::F_0606EF58, 0);
    f.c.r[4] = CW_CTL;
}
void cw_ending(guest_fixture &f) {
    cw_control(f);
    f.c.r[13] = CW_CTL, f.c.r[14] = CW_ACTOR, f.c.r[8] = 48, f.c.r[9] = game::F_0606EA28;
    f.c.r[10] = k0::STORY_ACTORS, f.c.r[11] = 1, f.c.r[12] = 0;
}
void cw_heights(guest_fixture &f) {
    cw_control(f);
    f.push_arg(0x80);
    f.push_arg(0xA0);
    f.c.r[14] = CW_ACTOR, f.c.r[13] = CW_OPP, f.c.r[12] = 0x00100000, f.c.r[10] = 0x00100000;
    f.c.r[8] = 1, f.c.r[9] = 4, f.c.r[11] = game::F_0606EEFE, f.c.r[4] = 0x00600000, f.c.r[5] = 0;
    f.c.t = 1;
}

#include "contract_setup_actor.inc"

const std::vector<sh2_contract> st271_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_kinds_same.inc"
#include "contract_rows_kind37cc.inc"
#include "contract_rows_kind3f4c.inc"
#include "contract_rows_kind358c.inc"
#include "contract_rows_kind3bcc.inc"
    {.addr = 0x0609FBE2, .saves = START, .setup = fighter, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609FC14, .saves = START, .setup = fighter, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609FC46, .saves = START, .setup = fighter, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609FC72, .saves = START, .setup = fighter, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609FC9E, .saves = START, .setup = fighter, .allow = {game::F_0606C5F0}},
    {.addr = 0x0609FCC0, .saves = START, .setup = fighter, .allow = {game::F_0606C5F0}},
    {.addr = 0x0609FD40, .saves = START, .setup = fighter, .allow = {game::F_0606C5F0}},
    {.addr = 0x0609FD90, .saves = START, .setup = fighter, .allow = {game::F_0606C5F0}},
    {.addr = 0x0609FDE0, .saves = START, .setup = fighter, .allow = {game::F_0606C5F0}},
    {.addr = 0x0609FE30, .saves = START, .setup = fighter, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609FE8C,
     .saves = START,
     .setup = fighter,
     .allow = {game::F_0606D428, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609FE90,
     .shape = C_CHAIN,
     .saves = START,
     .pre = 1,
     .setup = fighter_in,
     .allow = {game::F_0606D428, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609FEC8, .saves = st271::SAVES_0609FEC8, .setup = fighter, .allow = {SPARK_CALLS}},
    {.addr = 0x0609FED0,
     .shape = C_CHAIN,
     .saves = st271::SAVES_0609FEC8,
     .pre = 2,
     .setup = sparks_pushed,
     .allow = {SPARK_CALLS}},
    {.addr = 0x0609FF02,
     .shape = C_MID,
     .saves = st271::SAVES_0609FEC8,
     .pre = 7,
     .setup = sparks_frame_0,
     .allow = {SPARK_CALLS}},
    {.addr = 0x060A0104,
     .shape = C_MID,
     .saves = st271::SAVES_0609FEC8,
     .pre = 7,
     .setup = sparks_child,
     .allow = {game::F_0606F434, k0::F_060082B4}},
    {.addr = 0x060A01CC,
     .saves = vs::SAVES_0607045C,
     .setup = fighter,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8}},
    {.addr = 0x060A03D8,
     .shape = C_TAIL,
     .saves = vs::SAVES_0606E7D6,
     .tail_to = game::F_0606AA00,
     .setup = fighter,
     .allow = {game::F_0606AA00}},
    {.addr = 0x060A098E,
     .saves = vs::SAVES_0606E520,
     .setup = fighter,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
    {.addr = 0x060A1338, .saves = HOOK, .setup = fighter, .allow = {game::F_0606CE6E, game::F_0606925C}},
    {.addr = 0x060A135A, .saves = st271::SAVES_060A135A, .setup = fighter},
    {.addr = 0x060A1432, .shape = C_MID, .saves = TAIL_R14, .pre = 1, .setup = walk_tail_none},
    {.addr = 0x060A1468, .saves = st271::SAVES_060A1468, .setup = fighter},
    {.addr = 0x060A1496, .shape = C_MID, .saves = st271::SAVES_060A1468, .pre = 4, .setup = attack_in},
    {.addr = 0x060A14CA, .shape = C_MID, .saves = st271::SAVES_060A1468, .pre = 4, .setup = attack_slot_4},
    {.addr = 0x060A14F6,
     .shape = C_MID,
     .saves = st271::SAVES_060A1468,
     .pre = 4,
     .setup = attack_no_direction},
    {.addr = 0x060A1522, .shape = C_MID, .saves = st271::SAVES_060A1468, .pre = 4, .setup = attack_call},
    {.addr = 0x060A1570, .shape = C_MID, .saves = TAIL_CHECK, .pre = 4, .setup = one_local},
    {.addr = 0x060A15B2},
    {.addr = 0x060A15B6, .setup = fighter},
    {.addr = 0x060A15C4},
    {.addr = 0x060A15C8, .saves = HOOK, .setup = fighter_checks},
    {.addr = 0x060A1616, .shape = C_MID, .saves = HOOK, .pre = 2},
    {.addr = 0x060A163C, .saves = HOOK, .setup = fighter, .allow = {game::F_0606943C}},
    {.addr = 0x060A1646,
     .shape = C_MID,
     .saves = HOOK,
     .pre = 2,
     .setup = fighter_in,
     .allow = {game::F_0606943C}},
    {.addr = 0x060A169C, .shape = C_MID, .saves = HOOK, .pre = 2, .setup = fighter_in},
    {.addr = 0x060A16C6,
     .shape = C_TAIL,
     .saves = HOOK,
     .tail_to = game::F_06069540,
     .setup = fighter,
     .allow = {game::F_06069540}},
    {.addr = 0x060A16CC,
     .shape = C_TAIL,
     .saves = HOOK,
     .pre = 1,
     .tail_to = game::F_06069540,
     .setup = reaction_pushed,
     .allow = {game::F_06069540}},
    {.addr = 0x060A16FC,
     .shape = C_MID,
     .saves = HOOK,
     .pre = 2,
     .setup = reaction_call,
     .allow = {game::F_06069540}},
    {.addr = 0x060A193E,
     .shape = C_TAIL,
     .saves = TAIL_R14,
     .pre = 1,
     .tail_to = k0::F_060093FA,
     .setup = jump_r3,
     .allow = {k0::F_060093FA}},
    {.addr = 0x060A1974, .shape = C_MID, .saves = TAIL_R14_R13, .pre = 2},
    {.addr = 0x060A19E6, .shape = C_MID, .saves = TAIL_FULL, .pre = 8, .setup = halfword_store},
    {.addr = 0x060A1CE0,
     .shape = C_TAIL,
     .saves = st271::SAVES_060A1CE0,
     .pre = 8,
     .tail_to = game::F_0606EEFE,
     .setup = far_band_tail,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x060A202C, .saves = FB, .setup = fighter, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A205E, .saves = FB, .setup = fighter, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A2090, .saves = FB, .setup = fighter, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A20C2, .saves = FB, .setup = fighter, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A20F6,
     .saves = FB,
     .setup = fighter,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x060A2160,
     .saves = FB,
     .setup = fighter,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x060A217C,
     .shape = C_TAIL,
     .saves = FB,
     .pre = 2,
     .tail_to = game::F_0606C66E,
     .setup = fighter_in,
     .allow = {game::F_0606C66E}},
    {.addr = 0x060A2192,
     .saves = FB,
     .setup = fighter,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x060A21C4,
     .saves = FB,
     .setup = fighter,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x060A21DE,
     .shape = C_TAIL,
     .saves = FB,
     .pre = 2,
     .tail_to = game::F_0606C66E,
     .setup = starter_mid,
     .allow = {game::F_0606C66E}},
    {.addr = 0x060A21F6,
     .saves = FB,
     .setup = fighter,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x060A2228,
     .saves = FB,
     .setup = fighter,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x060A2252,
     .shape = C_TAIL,
     .saves = st271::SAVES_060A2252,
     .pre = 2,
     .tail_to = game::F_0606C66E,
     .setup = store_and_jump,
     .allow = {game::F_0606C66E}},
    {.addr = 0x060A225A, .saves = FB, .setup = fighter, .allow = {game::F_0606C5F0}},
    {.addr = 0x060A229C, .saves = FB, .setup = fighter, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A22D8, .saves = FB, .setup = fighter, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A2304, .saves = FB, .setup = fighter, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A2342, .saves = FB, .setup = fighter, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A2360, .shape = C_MID, .saves = FB, .pre = 2, .setup = starter_rise},
    {.addr = 0x060A237C, .saves = FB, .setup = fighter, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A23AE, .saves = FB, .setup = fighter, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A23C0, .shape = C_MID, .saves = FB, .pre = 2, .setup = starter_mid},
    {.addr = 0x060A2414, .saves = FB, .setup = fighter, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A2444, .saves = FB, .setup = fighter, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A2476, .saves = FB, .setup = fighter, .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A24A8,
     .saves = FB,
     .setup = fighter,
     .allow = {game::F_0606D428, game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A24E2,
     .saves = st271::SAVES_060A24E2,
     .setup = fighter,
     .allow = {SPARK_CALLS, k0::F_0601BBBC}},
    {.addr = 0x060A25B6,
     .shape = C_MID,
     .saves = st271::SAVES_060A24E2,
     .pre = 7,
     .setup = shower_second_line,
     .allow = {SPARK_CALLS, k0::F_0601BBBC}},
    {.addr = 0x060A27E4,
     .saves = st271::SAVES_060A27E4,
     .setup = fighter_airborne,
     .allow = {k0::F_0601B7A4, k0::F_060082B4, game::F_06077FFC, game::F_0606ABD6, game::F_0606AA00}},
    {.addr = 0x060A28DE,
     .shape = C_MID,
     .saves = st271::SAVES_060A27E4,
     .pre = 8,
     .setup = arc_pair_28,
     .allow = {k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x060A298E,
     .shape = C_MID,
     .saves = st271::SAVES_060A27E4,
     .pre = 8,
     .setup = arc_pair_28,
     .allow = {game::F_06077FFC}},
    {.addr = 0x060A2A36,
     .shape = C_MID,
     .saves = st271::SAVES_060A27E4,
     .pre = 8,
     .setup = fighter_in,
     .allow = {game::F_0606ACC0}},
    {.addr = 0x060A2C84,
     .saves = st271::SAVES_060A2C84,
     .setup = fighter_frame_2,
     .allow = {k0::F_0601B7A4, k0::F_06009764, k0::F_06009772, k0::F_060094F4, k0::F_06009478,
               game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
               k0::F_0601B6A0, k0::F_0601BBBC, game::F_0606F434, k0::F_060082B4, game::F_06077FFC}},
    {.addr = 0x060A2CF0,
     .shape = C_MID,
     .saves = st271::SAVES_060A2C84,
     .pre = 6,
     .setup = fan_counted,
     .allow = {k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
               game::F_0606CDB8, k0::F_0601B6A0, k0::F_0601BBBC, game::F_0606F434, k0::F_060082B4,
               game::F_06077FFC, k0::F_0601B7A4}},
    {.addr = 0x060A2D66,
     .shape = C_MID,
     .saves = st271::SAVES_060A2C84,
     .pre = 6,
     .setup = fan_position,
     .allow = {k0::F_0601B6A0, k0::F_0601BBBC, game::F_0606F434, k0::F_060082B4, game::F_06077FFC,
               k0::F_0601B7A4}},
    {.addr = 0x060A2F16, .saves = st271::SAVES_060A2F16, .setup = fighter},
    {.addr = 0x060A2FBA, .shape = C_MID, .saves = st271::SAVES_060A2F16, .pre = 4, .setup = pairs_tick},
    {.addr = 0x060A3056, .saves = st271::SAVES_060A3056, .setup = fighter},
    {.addr = 0x060A30C8,
     .shape = C_MID,
     .saves = st271::SAVES_060A3056,
     .pre = 4,
     .setup = twin_rest,
     .allow = {game::F_06077FFC, game::F_060780CA}},
    {.addr = 0x060A3158, .saves = st271::SAVES_060A3158, .setup = fighter},
    {.addr = 0x060A35FC,
     .shape = C_TAIL,
     .saves = st271::SAVES_060A34C8,
     .pre = 4,
     .tail_to = game::F_0606ACC0,
     .setup = fighter_in,
     .allow = {game::F_0606ACC0}},
    {.addr = 0x060A3224,
     .shape = C_MID,
     .saves = st271::SAVES_060A3158,
     .pre = 4,
     .setup = projectile_second_half,
     .allow = {game::F_0606F434}},
    {.addr = 0x060A3262, .saves = st271::SAVES_060A3262, .setup = fighter},
    {.addr = 0x060A32D4, .shape = C_MID, .saves = st271::SAVES_060A3262, .pre = 3, .setup = pairs_fill},
    {.addr = 0x060A3318, .shape = C_MID, .saves = st271::SAVES_060A3262, .pre = 3, .setup = pairs_fill},
    {.addr = 0x060A34C8,
     .saves = st271::SAVES_060A34C8,
     .setup = fighter_airborne,
     .allow = {game::F_06077FFC, game::F_060780CA, game::F_0606ABD6, game::F_0606AA00}},
    {.addr = 0x060A3634,
     .saves = st271::SAVES_060A3634,
     .setup = fighter,
     .allow = {k0::F_0601B7A4, game::F_060782CC, k0::F_0601BBBC}},
    {.addr = 0x060A3696,
     .shape = C_MID,
     .saves = st271::SAVES_060A3634,
     .pre = 3,
     .setup = dash_description,
     .allow = {game::F_060782CC, k0::F_0601BBBC}},
    {.addr = 0x060A36AC,
     .shape = C_MID,
     .saves = st271::SAVES_060A3634,
     .pre = 3,
     .setup = dash_description,
     .allow = {game::F_060782CC, k0::F_0601BBBC}},
    {.addr = 0x060A3850,
     .saves = st271::SAVES_060A3850,
     .setup = fighter_airborne,
     .allow = {k0::F_0601B7A4, game::F_060782CC}},
    {.addr = 0x060A3904,
     .shape = C_MID,
     .saves = st271::SAVES_060A3850,
     .pre = 2,
     .setup = fighter_airborne_in},
    {.addr = 0x060A3A6E, .shape = C_MID, .saves = st271::SAVES_060A3A6E, .pre = 6},
    {.addr = 0x060A3AA4,
     .saves = st271::SAVES_060A3AA4,
     .setup = fighter_airborne,
     .allow = {k0::F_060082B4, game::F_060787A4}},
    {.addr = 0x060A3B30,
     .shape = C_MID,
     .saves = st271::SAVES_060A3AA4,
     .pre = 4,
     .setup = flight_last_fields,
     .allow = {game::F_060787A4}},
    {.addr = 0x060A3C32, .saves = st271::SAVES_060A3C32, .setup = fighter},
    {.addr = 0x060A3CDC,
     .shape = C_TAIL,
     .saves = st271::SAVES_060A3C32,
     .pre = 3,
     .tail_to = game::F_0606F434,
     .setup = strike_placing,
     .allow = {game::F_0606F434}},
    {.addr = 0x060A3DD8,
     .saves = st271::SAVES_060A3DD8,
     .setup = fighter_frame_1,
     .allow = {game::F_0606FDA0}},
    {.addr = 0x060A3F08,
     .shape = C_MID,
     .saves = st271::SAVES_060A3DD8,
     .pre = 8,
     .setup = column_rest,
     .allow = {game::F_0606FDA0}},
    {.addr = 0x060A2798, .shape = C_MID, .saves = TAIL_R14, .pre = 1},
    {.addr = 0x060A2B88, .shape = C_MID, .saves = TAIL_R14_R13, .pre = 2},
    {.addr = 0x060A2AAC,
     .saves = vs::SAVES_0606E520,
     .setup = fighter,
     .allow = {k0::F_0601B7A4, game::F_060783EC, game::F_0606AA00}},
    {.addr = 0x060A2B8E,
     .saves = vs::SAVES_060767C6,
     .setup = fighter,
     .allow = {k0::F_060082B4, game::F_060787A4, game::F_0606AD8C}},
    {.addr = 0x060A2BE2,
     .shape = C_MID,
     .saves = vs::SAVES_060767C6,
     .pre = 3,
     .setup = trail_store,
     .allow = {game::F_060787A4}},
    {.addr = 0x060A067C,
     .saves = vs::SAVES_0606E5E0,
     .setup = fighter,
     .allow = {k0::F_0601B7A4, game::F_06063B00}},
    {.addr = 0x060A075C,
     .shape = C_MID,
     .saves = vs::SAVES_0606E5E0,
     .pre = 5,
     .setup = beam_flash_in,
     .allow = {game::F_0606CD5C, game::F_0606CDB8, game::F_0606FDA0, k0::F_0601B7A4, k0::F_060094F4,
               k0::F_06009478}},
    {.addr = 0x060A0AFC, .saves = vs::SAVES_0607045C, .setup = fighter},
    {.addr = 0x060A0C18,
     .shape = C_MID,
     .saves = vs::SAVES_0607045C,
     .pre = 6,
     .setup = strike_effect,
     .allow = {game::F_060780CA}},
    {.addr = 0x060A0C7E,
     .shape = C_MID,
     .saves = vs::SAVES_0607045C,
     .pre = 6,
     .setup = strike_in,
     .allow = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
               game::F_0606F434, k0::F_060094F4, k0::F_06009478}},
    {.addr = 0x060A0D06,
     .shape = C_MID,
     .saves = vs::SAVES_0607045C,
     .pre = 6,
     .setup = strike_height,
     .allow = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
               game::F_0606F434, k0::F_060094F4, k0::F_06009478}},
    {.addr = 0x060A0D16,
     .shape = C_MID,
     .saves = vs::SAVES_0607045C,
     .pre = 6,
     .setup = strike_rest,
     .allow = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8,
               game::F_0606F434, k0::F_060094F4, k0::F_06009478}},
    {.addr = 0x060A0DFC, .saves = vs::SAVES_060C76C8, .setup = fighter, .allow = {k0::F_0601B6A0}},
    {.addr = 0x060A0FF0,
     .shape = C_MID,
     .saves = vs::SAVES_060C76C8,
     .pre = 6,
     .setup = charge_lines,
     .allow = {game::F_0606F9C2}},
    {.addr = 0x060A1056, .shape = C_MID, .saves = vs::SAVES_060C76C8, .pre = 6, .setup = charge_in},
    {.addr = 0x060A10DE, .shape = C_MID, .saves = vs::SAVES_060C76C8, .pre = 6, .setup = charge_no_child},
    {.addr = 0x060A10EE,
     .shape = C_MID,
     .saves = vs::SAVES_060C76C8,
     .pre = 6,
     .setup = charge_child,
     .allow = {game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434,
               k0::F_0601B6A0}},
    {.addr = 0x060A173A, .saves = vs::SAVES_060C8006, .setup = cpu_world},
    {.addr = 0x060A173C, .shape = C_CHAIN, .saves = vs::SAVES_060C8006, .pre = 0, .setup = cpu_world},
    {.addr = 0x060A173E, .shape = C_CHAIN, .saves = vs::SAVES_060C8006, .pre = 1, .setup = cpu_world},
    {.addr = 0x060A1740, .shape = C_CHAIN, .saves = vs::SAVES_060C8006, .pre = 2, .setup = cpu_world},
    {.addr = 0x060A1744, .shape = C_CHAIN, .saves = vs::SAVES_060C8006, .pre = 3, .setup = cpu_world_r13},
    {.addr = 0x060A1746, .shape = C_CHAIN, .saves = vs::SAVES_060C8006, .pre = 4, .setup = cpu_world_r13},
    {.addr = 0x060A1748, .shape = C_CHAIN, .saves = vs::SAVES_060C8006, .pre = 5, .setup = cpu_world_r13},
    {.addr = 0x060A174A, .shape = C_CHAIN, .saves = vs::SAVES_060C8006, .pre = 6, .setup = cpu_world_r13},
    {.addr = 0x060A174C, .shape = C_CHAIN, .saves = vs::SAVES_060C8006, .pre = 7, .setup = cpu_world_r13},
    {.addr = 0x060A175C, .shape = C_MID, .saves = vs::SAVES_060C8006, .pre = 8, .setup = cpu_fighter_test},
    {.addr = 0x060A1796, .shape = C_MID, .saves = vs::SAVES_060C8006, .pre = 8, .setup = cpu_switch},
    {.addr = 0x060A17EC,
     .shape = C_MID,
     .saves = vs::SAVES_060C8006,
     .pre = 8,
     .setup = cpu_switch,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A183C,
     .shape = C_MID,
     .saves = vs::SAVES_060C8006,
     .pre = 8,
     .setup = cpu_switch,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x060A18A0,
     .shape = C_MID,
     .saves = vs::SAVES_060C8006,
     .pre = 8,
     .setup = cpu_switch,
     .allow = {game::F_0606CBF8}},
    {.addr = 0x060A18A2, .shape = C_MID, .saves = vs::SAVES_060C8006, .pre = 8, .setup = cpu_switch},
    {.addr = 0x060A18C8, .shape = C_MID, .saves = vs::SAVES_060C8006, .pre = 8, .setup = cpu_switch},
    {.addr = 0x060A18CE, .shape = C_MID, .saves = vs::SAVES_060C8006, .pre = 8, .setup = cpu_landing},
    {.addr = 0x060A197A, .saves = vs::SAVES_060C8246, .setup = cpu_world},
    {.addr = 0x060A19AA, .shape = C_MID, .saves = vs::SAVES_060C8246, .pre = 8, .setup = cpu_ground_in},
    {.addr = 0x060A19EE, .shape = C_MID, .saves = vs::SAVES_060C8246, .pre = 8, .setup = cpu_ground_in},
    {.addr = 0x060A1A1E, .shape = C_MID, .saves = vs::SAVES_060C8246, .pre = 8, .setup = cpu_ground_in},
    {.addr = 0x060A1A30, .shape = C_MID, .saves = vs::SAVES_060C8246, .pre = 8, .setup = cpu_ground_in},
    {.addr = 0x060A1AA4, .shape = C_MID, .saves = vs::SAVES_060C8246, .pre = 8, .setup = cpu_ground_in},
    {.addr = 0x060A1AD4, .shape = C_MID, .saves = vs::SAVES_060C8246, .pre = 8, .setup = cpu_ground_in},
    {.addr = 0x060A1AF6, .saves = vs::SAVES_060C83C4, .setup = cpu_world},
    {.addr = 0x060A1AF8, .shape = C_CHAIN, .saves = vs::SAVES_060C83C4, .pre = 0, .setup = cpu_decide_x},
    {.addr = 0x060A1AFA, .shape = C_CHAIN, .saves = vs::SAVES_060C83C4, .pre = 1, .setup = cpu_decide_x},
    {.addr = 0x060A1AFC, .shape = C_CHAIN, .saves = vs::SAVES_060C83C4, .pre = 2, .setup = cpu_decide_x},
    {.addr = 0x060A1AFE, .shape = C_CHAIN, .saves = vs::SAVES_060C83C4, .pre = 3, .setup = cpu_decide_x},
    {.addr = 0x060A1B00, .shape = C_CHAIN, .saves = vs::SAVES_060C83C4, .pre = 4, .setup = cpu_decide_x},
    {.addr = 0x060A1B02, .shape = C_CHAIN, .saves = vs::SAVES_060C83C4, .pre = 5, .setup = cpu_decide_x},
    {.addr = 0x060A1B04, .shape = C_CHAIN, .saves = vs::SAVES_060C83C4, .pre = 6, .setup = cpu_decide_x},
    {.addr = 0x060A1B06, .shape = C_CHAIN, .saves = vs::SAVES_060C83C4, .pre = 7, .setup = cpu_decide_x},
    {.addr = 0x060A1B34, .shape = C_MID, .saves = vs::SAVES_060C83C4, .pre = 8, .setup = cpu_air_in},
    {.addr = 0x060A1B98, .shape = C_MID, .saves = vs::SAVES_060C83C4, .pre = 8, .setup = cpu_air_in},
    {.addr = 0x060A1BC4, .shape = C_MID, .saves = vs::SAVES_060C83C4, .pre = 8, .setup = cpu_air_in},
    {.addr = 0x060A1C08, .shape = C_MID, .saves = vs::SAVES_060C83C4, .pre = 8, .setup = cpu_air_in},
    {.addr = 0x060A1C78, .shape = C_MID, .saves = vs::SAVES_060C83C4, .pre = 8, .setup = cpu_air_in},
    {.addr = 0x060A1CA0, .shape = C_MID, .saves = vs::SAVES_060C83C4, .pre = 8, .setup = cpu_air_in},
    {.addr = 0x060A1D0C, .saves = vs::SAVES_060C85D8, .setup = oneshot_idle},
    {.addr = 0x060A1D16, .shape = C_CHAIN, .saves = vs::SAVES_060C85D8, .pre = 4, .setup = oneshot_idle_in},
    {.addr = 0x060A1D82,
     .shape = C_MID,
     .saves = vs::SAVES_060C85D8,
     .pre = 5,
     .setup = oneshot_in,
     .allow = {game::F_0606D66E, game::F_0606D6DE, game::F_0606D2BC, k0::F_0601B6A0}},
    {.addr = 0x060A1DA4,
     .shape = C_MID,
     .saves = vs::SAVES_060C85D8,
     .pre = 5,
     .setup = oneshot_length,
     .allow = {game::F_0606D66E, game::F_0606D6DE, game::F_0606D2BC, k0::F_0601B6A0}},
    {.addr = 0x060A1DBE,
     .shape = C_MID,
     .saves = vs::SAVES_060C85D8,
     .pre = 5,
     .setup = oneshot_stretch,
     .allow = {game::F_0606D66E, game::F_0606D6DE, game::F_0606D2BC, k0::F_0601B6A0}},
    {.addr = 0x060A1E08,
     .shape = C_MID,
     .saves = vs::SAVES_060C85D8,
     .pre = 5,
     .setup = oneshot_step,
     .allow = {game::F_0606D66E, game::F_0606D6DE, game::F_0606D2BC}},
    {.addr = 0x060A1E3A,
     .shape = C_MID,
     .saves = vs::SAVES_060C85D8,
     .pre = 5,
     .setup = oneshot_flip,
     .allow = {game::F_0606D2BC}},
    {.addr = 0x060A1E7A, .shape = C_MID, .saves = vs::SAVES_060C85D8, .pre = 5, .setup = oneshot_running},
    {.addr = 0x060A1F0C,
     .saves = vs::SAVES_060C87D8,
     .setup = oneshot_no_room,
     .allow = {k0::F_060094F4, k0::F_06009478}},
    {.addr = 0x060A1F70, .shape = C_MID, .saves = vs::SAVES_060C87D8, .pre = 3, .setup = oneshot_scale},
    {.addr = 0x060A1F88, .shape = C_MID, .saves = vs::SAVES_060C87D8, .pre = 3, .setup = oneshot_speed},
    {.addr = 0x060A532A, .saves = vs::SAVES_0606DCF0, .setup = cpu_world},
    {.addr = 0x060A53EE, .shape = C_MID, .saves = vs::SAVES_0606DCF0, .pre = 4, .setup = cpu_b_countdown},
    {.addr = 0x060A543C, .saves = vs::SAVES_060A55E2, .setup = cpu_world, .allow = {game::F_0606EEFE}},
    {.addr = 0x060A5466,
     .shape = C_MID,
     .saves = vs::SAVES_060A55E2,
     .pre = 8,
     .setup = cpu_b_distances,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x060A55C0, .shape = C_MID, .saves = vs::SAVES_060A55E2, .pre = 8, .setup = cpu_b_decide},
    {.addr = 0x060A5622,
     .shape = C_MID,
     .saves = vs::SAVES_060A55E2,
     .pre = 8,
     .setup = cpu_b_decide,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x060A583E, .shape = C_MID, .saves = vs::SAVES_060A55E2, .pre = 8, .setup = cpu_b_decide},
    {.addr = 0x060A33C6, .saves = vs::SAVES_0606E520, .setup = fighter},
    {.addr = 0x060A33CE,
     .shape = C_MID,
     .saves = vs::SAVES_0606E520,
     .pre = 4,
     .setup = pair_pushed,
     .allow = {game::F_06077FFC, game::F_060780CA, game::F_0606AA36}},
    {.addr = 0x060A3768,
     .saves = vs::SAVES_0606DF66,
     .setup = fighter,
     .allow = {k0::F_0601BBBC, game::F_0606AA00}},
    {.addr = 0x060A37A6,
     .shape = C_MID,
     .saves = vs::SAVES_0606DF66,
     .pre = 3,
     .setup = dash_cut,
     .allow = {k0::F_0601BBBC, game::F_0606AA00}},
    {.addr = 0x060A3954,
     .saves = vs::SAVES_0606E5E0,
     .setup = fighter,
     .allow = {k0::F_0601B7A4, k0::F_060082B4, k0::F_06012336, game::F_06077FFC, game::F_0606ACC0}},
    {.addr = 0x060A4160,
     .saves = st271::SAVES_060A4160,
     .setup = fighter,
     .allow = {game::F_0606CE6E, game::F_0606925C}},
    {.addr = 0x060A4360, .saves = st271::SAVES_060A4360, .setup = fighter, .allow = {game::F_0606E0E0}},
    {.addr = 0x060A44E6, .saves = vs::SAVES_060A50AA, .setup = fighter},
    {.addr = 0x060A45C6, .saves = vs::SAVES_060A84A2, .setup = fighter},
    {.addr = 0x060A4860, .saves = vs::SAVES_060A873C, .setup = fighter},
    {.addr = 0x060A41AE, .saves = vs::SAVES_06085EC6, .setup = fighter},
    {.addr = 0x060A4918, .saves = st271::SAVES_060A4918, .setup = fighter_all_checks},
    {.addr = 0x060A4982, .saves = STEP, .setup = fighter, .allow = {game::F_0606943C}},
    {.addr = 0x060A5046,
     .shape = C_MID,
     .saves = STEP,
     .pre = 9,
     .setup = step_effect,
     .allow = {k0::F_06012336, k0::F_06009764, k0::F_06009772, k0::F_0601B86C, k0::F_0601B6A0,
               game::F_06077FFC, game::F_0606943C}},
    {.addr = 0x060A51E8, .shape = C_MID, .saves = STEP, .pre = 9, .setup = step_inner},
    {.addr = 0x060A524A, .shape = C_MID, .saves = STEP, .pre = 9, .setup = step_call},
    {.addr = 0x060A52CC,
     .shape = C_TAIL,
     .saves = st271::SAVES_060A4918,
     .tail_to = game::F_06069540,
     .setup = fighter,
     .allow = {game::F_06069540}},
    {.addr = 0x060A58C8,
     .saves = vs::SAVES_0606E5E0,
     .setup = effect_object,
     .allow = {k0::F_06005C04, k0::F_0601B6A0, k0::F_0600F0A8, k0::F_060093FA, game::F_0606D66E,
               game::F_0606D6DE, game::F_0606D2BC}},
    {.addr = 0x060A5AB2,
     .saves = st271::SAVES_060A5AB2,
     .setup = fighter,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C}},
    {.addr = 0x060A5B9E, .saves = vs::SAVES_06085142, .setup = satellite, .allow = {game::F_0606C612}},
    {.addr = 0x060A5BCE, .saves = vs::SAVES_06085142, .setup = satellite, .allow = {game::F_0606C612}},
    {.addr = 0x060A5BE2, .shape = C_MID, .saves = st271::SAVES_060A5BE2, .pre = 2, .setup = mode_set_tail},
    {.addr = 0x060A5C04, .saves = vs::SAVES_06085142, .setup = satellite, .allow = {game::F_0606C612}},
    {.addr = 0x060A5C3A, .saves = vs::SAVES_06085142, .setup = satellite, .allow = {game::F_0606C612}},
    {.addr = 0x060A5CC6,
     .saves = vs::SAVES_060A9BA2,
     .setup = satellite,
     .allow = {game::F_0606C612, game::F_0606B4B4, k0::F_0601B6A0}},
    {.addr = 0x060A5D5C,
     .saves = vs::SAVES_060A9BA2,
     .setup = satellite,
     .allow = {game::F_0606C612, game::F_0606B4B4, k0::F_0601B6A0}},
    {.addr = 0x060A5DE8, .shape = C_MID, .saves = vs::SAVES_060A9BA2, .pre = 4, .setup = satellite_in},
    {.addr = 0x060A5E18,
     .saves = st271::SAVES_060A5E18,
     .setup = satellite_follow,
     .allow = {k0::F_0601BBBC, k0::F_060115A6}},
    {.addr = 0x060A5ED8,
     .shape = C_MID,
     .saves = st271::SAVES_060A5E18,
     .pre = 4,
     .setup = satellite_follow_in},
    {.addr = 0x060A5F08,
     .shape = C_MID,
     .saves = st271::SAVES_060A5E18,
     .pre = 4,
     .setup = satellite_follow_in},
    {.addr = 0x060A5F6C,
     .shape = C_MID,
     .saves = st271::SAVES_060A5E18,
     .pre = 4,
     .setup = satellite_follow_in},
    {.addr = 0x060A5F9E,
     .shape = C_MID,
     .saves = st271::SAVES_060A5E18,
     .pre = 4,
     .setup = satellite_follow_in},
    {.addr = 0x060A5FBA,
     .shape = C_MID,
     .saves = st271::SAVES_060A5E18,
     .pre = 4,
     .setup = satellite_follow_in},
    {.addr = 0x060A5FD2,
     .saves = st271::SAVES_060A5C90,
     .setup = satellite_attack_4,
     .allow = {game::F_0606C612}},
    {.addr = 0x060A5FE6,
     .saves = st271::SAVES_060A5FE6,
     .setup = satellite_carry,
     .allow = {k0::F_0601BBBC, k0::F_060115A6, k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A606E,
     .shape = C_MID,
     .saves = st271::SAVES_060A5FE6,
     .pre = 6,
     .setup = [](guest_fixture &f) { satellite_chase_in(f, CT_ACT); },
     .allow = {k0::F_0601BBBC, k0::F_060115A6, k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A60A0,
     .shape = C_MID,
     .saves = st271::SAVES_060A5FE6,
     .pre = 6,
     .setup =
         [](guest_fixture &f) {
             satellite_chase_in(f, CT_ACT);
             f.c.r[4] = 0;
         },
     .allow = {k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A60D2,
     .shape = C_MID,
     .saves = st271::SAVES_060A5FE6,
     .pre = 6,
     .setup =
         [](guest_fixture &f) {
             satellite_chase_in(f, CT_ACT);
             f.c.r[0] = act::VDEPTH;
         },
     .allow = {k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A6104,
     .shape = C_MID,
     .saves = st271::SAVES_060A5FE6,
     .pre = 6,
     .setup =
         [](guest_fixture &f) {
             satellite_chase_in(f, CT_ACT);
             (void)f;
         },
     .allow = {k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A6136,
     .shape = C_MID,
     .saves = st271::SAVES_060A5FE6,
     .pre = 6,
     .setup =
         [](guest_fixture &f) {
             satellite_chase_in(f, CT_ACT);
             f.c.r[0] = act::DEPTH;
         },
     .allow = {k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A6178,
     .shape = C_MID,
     .saves = st271::SAVES_060A5FE6,
     .pre = 6,
     .setup =
         [](guest_fixture &f) {
             satellite_chase_in(f, CT_ACT);
             f.c.r[0] = act::X;
         },
     .allow = {k0::F_0601BBBC, k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A61C0,
     .shape = C_MID,
     .saves = st271::SAVES_060A5FE6,
     .pre = 6,
     .setup =
         [](guest_fixture &f) {
             satellite_chase_in(f, CT_ACT);
             f.c.r[0] = 1;
         },
     .allow = {k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A61E0,
     .shape = C_MID,
     .saves = st271::SAVES_060A5FE6,
     .pre = 6,
     .setup =
         [](guest_fixture &f) {
             satellite_chase_in(f, CT_ACT);
             f.c.r[0] = act::SCALE;
             f.c.r[4] = game::SPAWN_REQUEST;
         },
     .allow = {k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A621E,
     .shape = C_MID,
     .saves = st271::SAVES_060A5FE6,
     .pre = 6,
     .setup =
         [](guest_fixture &f) {
             satellite_chase_in(f, CT_ACT);
             f.c.r[3] = 0;
         },
     .allow = {k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A6258,
     .shape = C_MID,
     .saves = st271::SAVES_060A5FE6,
     .pre = 6,
     .setup =
         [](guest_fixture &f) {
             satellite_chase_in(f, CT_ACT);
             f.c.r[13] = 0;
         },
     .allow = {k0::F_06009772, k0::F_060094F4, k0::F_06009478, k0::F_060082B4, game::F_0606CCFC,
               game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_0601B6A0,
               game::F_0606F434}},
    {.addr = 0x060A628A,
     .shape = C_MID,
     .saves = st271::SAVES_060A5FE6,
     .pre = 6,
     .setup = [](guest_fixture &f) { satellite_chase_in(f, CT_OBJ); },
     .allow = {game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C, game::F_0606CDB8, k0::F_0601B6A0,
               game::F_0606F434}},
    {.addr = 0x060A62B0,
     .shape = C_MID,
     .saves = st271::SAVES_060A5FE6,
     .pre = 6,
     .setup =
         [](guest_fixture &f) {
             satellite_chase_in(f, CT_OBJ);
             f.c.r[0] = act::KIND;
             f.c.r[3] = 10;
         },
     .allow = {k0::F_0601B6A0, game::F_0606F434}},
    {.addr = 0x060A62E0,
     .shape = C_MID,
     .saves = st271::SAVES_060A5FE6,
     .pre = 6,
     .setup =
         [](guest_fixture &f) {
             satellite_chase_in(f, CT_OBJ);
             f.c.r[0] = 0x00060000;
             f.c.r[4] = 1;
         },
     .allow = {k0::F_0601B6A0, game::F_0606F434}},
    {.addr = 0x060A62F0,
     .shape = C_MID,
     .saves = st271::SAVES_060A5FE6,
     .pre = 6,
     .setup =
         [](guest_fixture &f) {
             satellite_chase_in(f, CT_OBJ);
             f.c.r[4] = 256;
         },
     .allow = {k0::F_0601B6A0, game::F_0606F434}},
    {.addr = 0x060A6352,
     .shape = C_MID,
     .saves = st271::SAVES_060A5FE6,
     .pre = 6,
     .setup =
         [](guest_fixture &f) {
             satellite_chase_in(f, CT_OBJ);
             f.c.r[4] = 256;
         },
     .allow = {k0::F_0601B6A0, game::F_0606F434}},
    {.addr = 0x060A6376,
     .shape = C_MID,
     .saves = st271::SAVES_060A5FE6,
     .pre = 6,
     .setup =
         [](guest_fixture &f) {
             satellite_chase_in(f, CT_OBJ);
             f.c.r[1] = act::VHEIGHT;
         },
     .allow = {k0::F_0601B6A0, game::F_0606F434}},
    {.addr = 0x060A6384,
     .shape = C_MID,
     .saves = st271::SAVES_060A5FE6,
     .pre = 6,
     .setup =
         [](guest_fixture &f) {
             satellite_chase_in(f, CT_OBJ);
             f.c.r[0] = act::AHEIGHT;
         },
     .allow = {k0::F_0601B6A0, game::F_0606F434}},
    {.addr = 0x060A63AA,
     .shape = C_MID,
     .saves = st271::SAVES_060A5FE6,
     .pre = 6,
     .setup =
         [](guest_fixture &f) {
             satellite_chase_in(f, CT_OBJ);
             f.c.r[4] = 256;
         },
     .allow = {k0::F_0601B6A0, game::F_0606F434}},
    {.addr = 0x060A63BE,
     .shape = C_MID,
     .saves = st271::SAVES_060A5FE6,
     .pre = 6,
     .setup =
         [](guest_fixture &f) {
             satellite_chase_in(f, CT_OBJ);
             f.c.r[0] = 259;
             f.c.r[3] = game::F_0606F434;
             f.c.r[5] = CT_OBJ;
         },
     .allow = {game::F_0606F434}},
    {.addr = 0x060A640E,
     .saves = st271::SAVES_060A640E,
     .setup = satellite_carry,
     .allow = {k0::F_0601BBBC, k0::F_060115A6, k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A6414,
     .shape = C_CHAIN,
     .saves = st271::SAVES_060A640E,
     .pre = 2,
     .setup = satellite_carry_pushed,
     .allow = {k0::F_0601BBBC, k0::F_060115A6, k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A6478,
     .shape = C_MID,
     .saves = st271::SAVES_060A640E,
     .pre = 6,
     .setup = satellite_carry_in,
     .allow = {k0::F_0601BBBC, k0::F_060115A6, k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A64AA,
     .shape = C_MID,
     .saves = st271::SAVES_060A640E,
     .pre = 6,
     .setup = satellite_carry_in,
     .allow = {k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A64DC,
     .shape = C_MID,
     .saves = st271::SAVES_060A640E,
     .pre = 6,
     .setup = satellite_carry_in,
     .allow = {k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A650E,
     .shape = C_MID,
     .saves = st271::SAVES_060A640E,
     .pre = 6,
     .setup = satellite_carry_in,
     .allow = {k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A6550,
     .shape = C_MID,
     .saves = st271::SAVES_060A640E,
     .pre = 6,
     .setup = satellite_carry_in,
     .allow = {k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A658C,
     .shape = C_MID,
     .saves = st271::SAVES_060A640E,
     .pre = 6,
     .setup = satellite_carry_in,
     .allow = {k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A65B8,
     .shape = C_MID,
     .saves = st271::SAVES_060A640E,
     .pre = 6,
     .setup = satellite_carry_in,
     .allow = {k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A65F6,
     .shape = C_MID,
     .saves = st271::SAVES_060A640E,
     .pre = 6,
     .setup = satellite_carry_trail,
     .allow = {game::F_060780CA}},
    {.addr = 0x060A6630,
     .shape = C_MID,
     .saves = st271::SAVES_060A640E,
     .pre = 6,
     .setup = satellite_carry_trail,
     .allow = {game::F_060780CA}},
    {.addr = 0x060A6662,
     .shape = C_MID,
     .saves = st271::SAVES_060A640E,
     .pre = 6,
     .setup = satellite_carry_none},
    {.addr = 0x060A66C0,
     .shape = C_MID,
     .saves = st271::SAVES_060A640E,
     .pre = 6,
     .setup = satellite_carry_side,
     .allow = {game::F_0606F434}},
    {.addr = 0x060A66C8,
     .shape = C_MID,
     .saves = st271::SAVES_060A640E,
     .pre = 6,
     .setup = satellite_carry_in},
    {.addr = 0x060A66F8,
     .shape = C_MID,
     .saves = st271::SAVES_060A640E,
     .pre = 6,
     .setup = satellite_carry_depth},
    {.addr = 0x060A675C,
     .shape = C_MID,
     .saves = st271::SAVES_060A640E,
     .pre = 6,
     .setup = satellite_carry_count},
    {.addr = 0x060A678C,
     .saves = st271::SAVES_060A678C,
     .setup = satellite_ground,
     .allow = {game::F_0606EA28, k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A6796,
     .shape = C_CHAIN,
     .saves = st271::SAVES_060A678C,
     .pre = 3,
     .setup = satellite_ground_pushed,
     .allow = {game::F_0606EA28, k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A6988,
     .shape = C_MID,
     .saves = st271::SAVES_060A678C,
     .pre = 6,
     .setup = satellite_ground_in,
     .allow = {game::F_060780CA}},
    {.addr = 0x060A6A6A,
     .shape = C_MID,
     .saves = st271::SAVES_060A678C,
     .pre = 6,
     .setup = satellite_ground_count},
    {.addr = 0x060A6AE0,
     .saves = st271::SAVES_060A6AE0,
     .setup = satellite,
     .allow = {game::F_0606EA28, k0::F_0601B7A4, game::F_060780CA}},
    {.addr = 0x060A6D60,
     .shape = C_MID,
     .saves = st271::SAVES_060A6AE0,
     .pre = 6,
     .setup = satellite_homing_trail,
     .allow = {k0::F_0601B7A4, game::F_060780CA, game::F_0606E4F8, game::F_0606E338}},
    {.addr = 0x060A6DF2,
     .shape = C_TAIL,
     .saves = st271::SAVES_060A6DF2,
     .pre = 4,
     .tail_to = st271::F_060A5B9E,
     .setup = homing_exit},
    {.addr = 0x060A6E40, .saves = st271::SAVES_060A6E40, .setup = satellite, .allow = {k0::F_0601BBBC}},
    {.addr = 0x060A6E42,
     .shape = C_MID,
     .saves = st271::SAVES_060A6E40,
     .pre = 1,
     .setup = satellite,
     .allow = {k0::F_0601BBBC}},
    {.addr = 0x060A6EBC,
     .saves = st271::SAVES_060A6EBC,
     .setup = satellite_running,
     .allow = {k0::F_0601B6A0, k0::F_0601B7A4, k0::F_06012336, k0::F_0601BBBC, game::F_06077FFC,
               game::F_0606D66E, game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC}},
    {.addr = 0x060A7034,
     .shape = C_MID,
     .saves = st271::SAVES_060A6EBC,
     .pre = 8,
     .setup = satellite_volley,
     .allow = {k0::F_060082B4, game::F_060783EC}},
    {.addr = 0x060A713E,
     .shape = C_MID,
     .saves = st271::SAVES_060A6EBC,
     .pre = 8,
     .setup = satellite_odd_call,
     .allow = {k0::F_0601B7A4, k0::F_06012336, k0::F_0601BBBC, game::F_06077FFC, game::F_0606D66E,
               game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC}},
    {.addr = 0x060A72A2,
     .shape = C_MID,
     .saves = st271::SAVES_060A6EBC,
     .pre = 8,
     .setup = satellite_modes,
     .allow = {game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC}},
    {.addr = 0x060A730A,
     .shape = C_MID,
     .saves = st271::SAVES_060A6EBC,
     .pre = 8,
     .setup = satellite_modes,
     .allow = {game::F_0606D6DE, game::F_0606D782, game::F_0606D2BC}},
    {.addr = 0x060A73A4,
     .shape = C_MID,
     .saves = st271::SAVES_060A6EBC,
     .pre = 8,
     .setup = satellite_tail,
     .allow = {game::F_0606D782, game::F_0606D2BC}},
    {.addr = 0x060A740C,
     .shape = C_MID,
     .saves = st271::SAVES_060A6EBC,
     .pre = 8,
     .setup = satellite_low_edge},
};

TEST(St271Contract, EveryTableEntry) {
    contract_check(&st271_module, st271_rows.data(), st271_rows.size(), st271_func_count);
}

TEST(St271Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st271_bindings}).empty());
}

// The descriptor: the file's name, load address and size.
TEST(St271Contract, Descriptor) {
    EXPECT_STREQ(st271_module.name, "ST271.BIN");
    EXPECT_EQ(gt_hex(st271_module.addr), "06098000");
    EXPECT_EQ(st271_module.size, 65788u);
    EXPECT_EQ(st271_module.table, st271_funcs);
}

}  // namespace
