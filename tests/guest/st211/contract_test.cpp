// The register contract of every entry of ST211.BIN's function table, aliases included, its bindings
// and its descriptor.
#include <gtest/gtest.h>

#include <vector>

#include "guest/game/game.h"
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/common/stage_st251_kind_a.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st011/st011.h"
#include "guest/st042/st042.h"
#include "guest/st211/module.h"
#include "guest/st211/st211.h"
#include "guest/st251/st251.h"
#include "guest/vs/vs.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

// The per-frame routine's record (its end check barred); inside, the channel registers, the frame's
// record word at the top (R2 the state byte, R1 the wave threshold).
constexpr uint32_t CT_REC = 0x060C3000u;
void lights_record(guest_fixture &f) {
    f.fill(CT_REC, CT_REC + 64, 0);
    f.put8(CT_REC + 10, 1);
    f.put8(k0::STORY_END, 0);
    f.c.r[4] = CT_REC;
}
void lights_inside(guest_fixture &f) {
    lights_record(f);
    f.push_arg(CT_REC);
    f.c.r[2] = k0::STORY_END, f.c.r[1] = 3;
    f.c.r[4] = k0::COLOURS_BASE, f.c.r[5] = k0::COLOURS, f.c.r[6] = st211::LIGHT_COLOURS, f.c.r[7] = 0;
    f.c.r[13] = 0xFFFA, f.c.r[14] = k0::STORY_FRAMES;
}
constexpr sh2_saves LIGHTS = st211::SAVES_060994B4;
// The frames the shared exits pop.
constexpr sh2_saves EXIT_3{14, 13, SH2_PR}, EXIT_R14{14}, EXIT_PR{SH2_PR};

// An actor record in R4; inside a setter's frame R14 = the actor, R0 = the field, R2 its value.
constexpr uint32_t CT_ACTOR = 0x060C1000u;
void actor_record(guest_fixture &f) {
    f.fill(CT_ACTOR, CT_ACTOR + 440, 0);
    f.c.r[4] = CT_ACTOR;
}
void recognisers_inside(guest_fixture &f) {
    actor_record(f);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = game::F_0606925C, f.c.r[6] = 12;
}
void reaction_inside(guest_fixture &f) {
    actor_record(f);
    f.c.r[14] = CT_ACTOR, f.c.r[0] = 0;
}
// The control task over an actor that has not started (state 0: it waits); inside, its registers.
void control_waiting(guest_fixture &f) {
    actor_record(f);
    f.fill(CT_REC, CT_REC + 36, 0);
    f.put32(CT_REC + 8, CT_ACTOR);
    f.put16(CT_ACTOR + 0, 4);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = CT_REC;
}
void control_inside(guest_fixture &f) {
    control_waiting(f);
    f.c.r[14] = CT_REC, f.c.r[13] = CT_ACTOR, f.c.r[4] = 48, f.c.r[0] = 0;
}
void control_ending(guest_fixture &f) {
    control_inside(f);
    f.c.r[0] = 5, f.c.t = 0;
}
void actor_inside(guest_fixture &f) {
    actor_record(f);
    f.c.r[14] = CT_ACTOR, f.c.r[0] = 136, f.c.r[2] = 0;
}

#include "contract_setup_actor.inc"

// The second stage character's routines inside their frames (R14 = the actor, the frame pushed): at a
// setter's stores, at the drop's divisor (R4 = 4), at the rise's store (R0 = +128, R1 its new value);
// its control step with every check flag set.
void char_b_in(guest_fixture &f) {
    actor_record(f);
    f.c.r[14] = CT_ACTOR, f.c.r[2] = 26, f.c.r[3] = 0x00080000, f.c.r[4] = 0, f.c.t = 0;
}
void char_b_divisor(guest_fixture &f) {
    char_b_in(f);
    f.c.r[4] = 4;
}
void char_b_store(guest_fixture &f) {
    char_b_in(f);
    f.c.r[0] = act::HEIGHT, f.c.r[1] = 0x00700000;
}
void char_b_control_in(guest_fixture &f) {
    control_waiting(f);
    f.c.r[14] = CT_REC, f.c.r[13] = CT_ACTOR, f.c.r[12] = 0, f.c.r[11] = 16;
}
// The decisions over the actor as its own opponent (the roll fails at once); inside, at the coin with
// every distance 0, the local (dir) below the frame.
void char_b_decide(guest_fixture &f) {
    control_waiting(f);
    f.put32(CT_REC + 16, CT_ACTOR);
}
void char_b_decide_in(guest_fixture &f) {
    actor_record(f);
    f.push_arg(0x80);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = CT_ACTOR, f.c.r[0] = act::CHANGED, f.c.r[12] = 0, f.c.r[8] = 0;
    f.c.r[11] = 1, f.c.r[10] = 4, f.c.r[9] = game::F_0606EEFE;
}
// Slot 12 completed and button 1 changed: the special-command choices call a setter.
// Inside kind B's decision at its rule blocks 2 and 3: R14 = A, R13 = O (the same zeroed record), dx =
// dy = 0, R8 = 1, R9 = 4, R11 = the turn fix, R4 = 0x600000; the locals dir OR 0x20 and dir.
void char_b_blocks_in(guest_fixture &f) {
    actor_record(f);
    f.push_arg(0x40);
    f.push_arg(0x60);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = CT_ACTOR, f.c.r[12] = 0, f.c.r[10] = 0, f.c.r[8] = 1, f.c.r[9] = 4;
    f.c.r[11] = game::F_0606EEFE, f.c.r[4] = 0x600000;
}
void char_b_slot12(guest_fixture &f) {
    actor_record(f);
    f.put8(CT_ACTOR + act::COMMANDS + 4 * 12 + 2, 1);
    f.put16(CT_ACTOR + act::CHANGED, 1);
}
void char_b_checks(guest_fixture &f) {
    actor_record(f);
    f.put8(CT_ACTOR + act::CHECKS, 0x1F);
}

// The first stage character's routines inside their frames: R14 = the actor (R13 = 0, R12 or R11 = 1
// where the frame holds them), its pad words clear, no slot completed; T as the entry takes it.
constexpr uint32_t CT_OBJ = 0x060C2000u;
void char_in(guest_fixture &f) {
    actor_record(f);
    f.c.r[14] = CT_ACTOR, f.c.t = 1;
}
void char_checks(guest_fixture &f) {
    actor_record(f);
    f.put8(CT_ACTOR + act::CHECKS, 0x0F);
}
void char_dash(guest_fixture &f) {
    actor_record(f);
    f.put8(CT_ACTOR + act::FRAME, 2);
    f.put32(CT_ACTOR + act::VX, 0x00040000);
}
void char_shake(guest_fixture &f) {
    char_in(f);
    f.c.r[2] = game::F_0606F06C, f.c.r[4] = game::SHAKE, f.c.r[6] = 16;
}
void char_moves_in(guest_fixture &f) {
    actor_record(f);
    f.c.r[5] = 0, f.c.r[6] = 0, f.c.r[7] = 0, f.c.r[14] = 0, f.c.r[0] = 0;
}
void char_buttons_in(guest_fixture &f) {
    char_in(f);
    f.push_arg(0);
    f.c.r[13] = 0, f.c.r[11] = 1, f.c.t = 0;
}
void char_specials_chain(guest_fixture &f) {
    actor_record(f);
    f.c.r[14] = CT_ACTOR, f.c.r[0] = act::CHANGED, f.c.r[4] = 4;
}
void char_specials_in(guest_fixture &f) {
    char_in(f);
    f.c.r[13] = 0, f.c.r[12] = 1, f.c.r[4] = 0, f.c.r[5] = 0, f.c.r[6] = 0, f.c.t = 0, f.c.r[0] = 0;
}
void char_specials_334(guest_fixture &f) {
    char_specials_in(f);
    f.c.r[0] = act::COMMANDS + 4 * 11 + 2;
}
void char_specials_338(guest_fixture &f) {
    char_specials_in(f);
    f.c.r[0] = act::COMMANDS + 4 * 12 + 2;
}
void char_shot_in(guest_fixture &f) {
    actor_record(f);
    f.fill(CT_OBJ, CT_OBJ + 320, 0);
    f.c.r[13] = CT_ACTOR, f.c.r[14] = CT_OBJ, f.c.t = 0;
}
void char_shot_depth(guest_fixture &f) {
    char_shot_in(f);
    f.c.r[0] = act::DEPTH;
}
void char_shot_fields(guest_fixture &f) {
    char_shot_in(f);
    f.c.r[0] = 182, f.c.r[3] = 27, f.c.r[4] = 0, f.c.r[5] = 32;
}

// Kind A inside its modes: mode 17 at frame 0 past the bolt's X (the local below the frame); modes 26 and 27
// at frame 1's first tick (R13 = the description, R0 the field the entry reads).
void kind_a_bolts_in(guest_fixture &f) {
    actor_record(f);
    f.push_arg(0);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = game::EFFECT_REQUEST, f.c.r[0] = act::X, f.c.r[10] = 0;
}
void kind_a_frame1(guest_fixture &f) {
    actor_record(f);
    f.put8(CT_ACTOR + act::FRAME, 1);
}
void kind_a_swing_in(guest_fixture &f) {
    kind_a_frame1(f);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = game::SPAWN_REQUEST, f.c.r[12] = 0, f.c.r[11] = 0;
    f.c.r[0] = 44, f.c.r[1] = 0, f.c.r[2] = 0;
}
void kind_a_air_in(guest_fixture &f) {
    kind_a_frame1(f);
    f.c.r[14] = CT_ACTOR, f.c.r[0] = act::X;
}
void kind_a_air_effect(guest_fixture &f) {
    actor_record(f);
    f.c.r[14] = CT_ACTOR, f.c.r[4] = game::SPAWN_REQUEST, f.c.r[0] = act::SCALE_Y;
}
// Kind A's inputs: walking with its direction (the walk rule's registers inside), the lunge's buttons, a
// completed slot 16 with its changed bit, slot 17 inside the command move.
void kind_a_walking(guest_fixture &f) {
    actor_record(f);
    f.put8(CT_ACTOR + act::ACTION, 16);
    f.put8(CT_ACTOR + act::FACING, 1);
    f.put16(CT_ACTOR + act::HELD, 0x0040);
}
void kind_a_walk_in(guest_fixture &f) {
    kind_a_walking(f);
    f.c.r[2] = 0, f.c.r[5] = 0x0040, f.c.r[6] = 1, f.c.r[14] = 16, f.c.r[0] = 0xF0;
}
void kind_a_lunge(guest_fixture &f) {
    actor_record(f);
    f.put16(CT_ACTOR + act::HELD, 0x0080);
    f.put16(CT_ACTOR + act::PRESSED, 0x0004);
}
void kind_a_slot16(guest_fixture &f) {
    actor_record(f);
    f.put16(CT_ACTOR + act::CHANGED, 0x1000);
    f.put8(CT_ACTOR + act::COMMANDS + 4 * 16 + 2, 1);
}
void kind_a_slot17_in(guest_fixture &f) {
    actor_record(f);
    f.put8(CT_ACTOR + act::COMMANDS + 4 * 17 + 2, 1);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = 0, f.c.t = 1;
}
// Kind A's beam: the charge at frame 4's first tick; inside, the frame and the charge step below it, R14 =
// the actor, R9 = 256, R11 = 0x1840, R12 = 0, R13 = the description (or the beam's child).
void kind_a_charge(guest_fixture &f) {
    actor_record(f);
    f.put8(CT_ACTOR + act::FRAME, 4);
}
void kind_a_beam_in(guest_fixture &f) {
    f.push_arg(0x5555);
    f.c.r[14] = CT_ACTOR, f.c.r[9] = 256, f.c.r[11] = 0x1840, f.c.r[12] = 0, f.c.r[13] = game::SPAWN_REQUEST;
}
void kind_a_particle_in(guest_fixture &f) {
    kind_a_charge(f);
    kind_a_beam_in(f);
    f.c.r[1] = 0, f.c.r[3] = game::F_06077FFC, f.c.r[4] = game::SPAWN_REQUEST;
}
void kind_a_segment_in(guest_fixture &f) {
    kind_a_charge(f);
    kind_a_beam_in(f);
}
void kind_a_beam_child_in(guest_fixture &f) {
    actor_record(f);
    f.put8(CT_ACTOR + act::FRAME, 5);
    f.fill(CT_OBJ, CT_OBJ + 320, 0);
    kind_a_beam_in(f);
    f.c.r[13] = CT_OBJ;
}
void kind_a_camera_in(guest_fixture &f) {
    actor_record(f);
    f.put8(CT_ACTOR + act::FRAME, 5);
    f.fill(game::CAMERA, game::CAMERA + 416, 0);
    kind_a_beam_in(f);
    f.c.r[1] = game::CAMERA + cam::POINT_X, f.c.r[3] = 0xFFF00000u, f.c.r[4] = game::CAMERA;
    f.c.r[5] = 0x100000, f.c.r[6] = 0, f.c.r[10] = 8;
}
// Kind B walking with every check flag set; in action 12's first tick (its entrance effect).
void kind_b_walking(guest_fixture &f) {
    actor_record(f);
    f.put8(CT_ACTOR + act::ACTION, 22);
    f.put8(CT_ACTOR + act::CHECKS, 0x0F);
    f.put8(k0::STORY_EVENT, 0);
}
void kind_b_entrance(guest_fixture &f) {
    actor_record(f);
    f.put8(CT_ACTOR + act::ACTION, 12);
    f.put16(CT_ACTOR + act::FRAME_TIMER, 1);
}
void kind_b_lunge(guest_fixture &f) {
    kind_a_lunge(f);
    f.put8(CT_ACTOR + act::ACTION, 23);
}
void kind_b_slot8(guest_fixture &f) {
    actor_record(f);
    f.put8(CT_ACTOR + act::COMMANDS + 4 * 8 + 2, 1);
}
// Kind A's control task inside its frame, its actor not started (R0, R1: no opponent).
void kind_a_control_in(guest_fixture &f) {
    control_waiting(f);
    f.c.r[13] = CT_REC, f.c.r[14] = CT_ACTOR, f.c.r[11] = 48, f.c.r[10] = 2, f.c.r[12] = 0;
    f.c.r[0] = 0, f.c.r[1] = 0;
}
// Kind A's attack choice at its rules: the actor as its own opponent, every distance 0, T = on its floor;
// the frame's locals dy, dir and dir OR 0x20 below the saves.
void kind_a_decide_in(guest_fixture &f) {
    actor_record(f);
    f.push_arg(0xA0), f.push_arg(0x80), f.push_arg(0);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = CT_ACTOR, f.c.r[12] = 0, f.c.r[8] = 0, f.c.r[9] = 0x600000;
    f.c.r[11] = game::F_0606EEFE;
    f.c.t = 1;
}
void kind_b_control_in(guest_fixture &f) {
    control_waiting(f);
    f.c.r[14] = CT_REC, f.c.r[13] = CT_ACTOR, f.c.r[12] = 0, f.c.r[11] = 16;
}
// Kind C: walking toward increasing X; at the landing's floor line (R0 = 120, R3 = the floor, R4 = 0);
// the air attacks past the held word's store (button 0x01 pressed, the held word in the local); a started
// attack's exit (the local below PR); the request check with slot 1, past R14's push, and at slot 11.
void kind_a_walking_0(guest_fixture &f) {
    kind_a_walking(f);
    f.put8(CT_ACTOR + act::FACING, 0);
    f.put16(CT_ACTOR + act::HELD, 0x0080);
}
void kind_c_floor_in(guest_fixture &f) {
    actor_record(f);
    f.c.r[14] = CT_ACTOR, f.c.r[0] = act::FLOOR, f.c.r[3] = 0x00500000, f.c.r[4] = 0;
}
void kind_c_local(guest_fixture &f) {
    actor_record(f);
    f.push_arg(0);
}
void kind_c_air_in(guest_fixture &f) {
    kind_c_local(f);
    f.put16(CT_ACTOR + act::PRESSED, 1);
    f.c.r[6] = 4, f.c.r[7] = 1;
}
void kind_c_slot1(guest_fixture &f) {
    actor_record(f);
    f.put8(CT_ACTOR + act::COMMANDS + 4 * 1 + 2, 1);
}
void kind_c_request_in(guest_fixture &f) {
    kind_c_slot1(f);
    f.c.r[14] = CT_ACTOR, f.c.r[0] = act::COMMANDS + 4 * 1 + 2;
}
void kind_c_slot11_in(guest_fixture &f) {
    actor_record(f);
    f.put8(CT_ACTOR + act::COMMANDS + 4 * 11 + 2, 1);
    f.c.r[14] = CT_ACTOR;
}
// The first control task at its target pick (R2 = GAME.BIN's pick, none found).
void control_pick_in(guest_fixture &f) {
    control_inside(f);
    f.c.r[2] = game::F_0606ECF2;
}
// The first task's decision inside its frame and its two longwords (S = O = the actor, the roll failing).
void decide_in(guest_fixture &f) {
    actor_record(f);
    f.push_arg(0);
    f.push_arg(0);
    f.c.r[14] = CT_ACTOR, f.c.r[13] = CT_ACTOR, f.c.r[3] = game::F_0606EF58, f.c.r[4] = 0, f.c.r[0] = 1;
    f.c.r[12] = 0, f.c.r[11] = 0;
}
// The effect object playing (state 1); inside, its handler's registers.
void effect_object(guest_fixture &f) {
    f.fill(CT_OBJ, CT_OBJ + 212, 0);
    f.put16(CT_OBJ + obj::STATE, 1);
    f.c.r[4] = CT_OBJ;
}
void effect_object_in(guest_fixture &f) {
    effect_object(f);
    f.c.r[14] = CT_OBJ, f.c.r[13] = 0, f.c.r[12] = 256, f.c.r[1] = 0, f.c.r[3] = k0::F_0601B6A0;
}

const std::vector<sh2_contract> st211_rows = {
#include "contract_rows_actor.inc"
    {.addr = 0x06098000,
     .saves = st211::SAVES_06098000,
     .allow = {game::F_060609EE, game::F_06060A58, game::F_06060EA2, game::F_06060DFE, game::F_06063B00,
               game::F_060620D0, k0::F_06008714, game::F_06061778}},
    {.addr = 0x060994B4, .saves = LIGHTS, .setup = lights_record, .allow = {k0::F_0601B7A4}},
    {.addr = 0x060994C4,
     .shape = C_MID,
     .saves = LIGHTS,
     .pre = 5,
     .setup = lights_inside,
     .allow = {k0::F_0601B7A4}},
    {.addr = 0x060994FE,
     .shape = C_MID,
     .saves = LIGHTS,
     .pre = 5,
     .setup = lights_inside,
     .allow = {k0::F_0601B7A4}},
    {.addr = 0x0609956C,
     .shape = C_MID,
     .saves = LIGHTS,
     .pre = 5,
     .setup = lights_inside,
     .allow = {k0::F_0601B7A4}},
    {.addr = 0x06099594,
     .shape = C_MID,
     .saves = LIGHTS,
     .pre = 5,
     .setup = lights_inside,
     .allow = {k0::F_0601B7A4}},
    {.addr = 0x06099670,
     .shape = C_MID,
     .saves = LIGHTS,
     .pre = 5,
     .setup = lights_inside,
     .allow = {game::F_0606352A}},
#include "contract_rows_char_b.inc"
    {.addr = 0x0609A93C,
     .saves = st211::SAVES_0609A93C,
     .setup = actor_record,
     .allow = {k0::F_06005C04, k0::F_0601B6A0, game::F_0606D66E, game::F_0606D6DE, game::F_0606D2BC,
               k0::F_0600F0A8}},
    {.addr = 0x0609AAFE,
     .saves = st211::SAVES_0609AAFE,
     .setup = actor_record,
     .allow = {k0::F_060094F4, k0::F_06009478, game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A,
               game::F_0606CD5C}},
    {.addr = 0x0609AC0E,
     .saves = st211::SAVES_0609AC0E,
     .setup = actor_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609AC40,
     .saves = st211::SAVES_0609AC0E,
     .setup = actor_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609AC66, .shape = C_MID, .saves = st211::SAVES_0609AC0E, .pre = 2, .setup = actor_inside},
    {.addr = 0x0609AC6E,
     .saves = st211::SAVES_0609AC0E,
     .setup = actor_record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609ACA2,
     .saves = st211::SAVES_0609AC0E,
     .setup = actor_record,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609ACDA,
     .saves = st211::SAVES_0609AC0E,
     .setup = actor_record,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609AD0C,
     .saves = st211::SAVES_0609AC0E,
     .setup = actor_record,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609AD6C,
     .saves = st211::SAVES_0609AC0E,
     .setup = actor_record,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609ADA4,
     .saves = st211::SAVES_0609AC0E,
     .setup = actor_record,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609ADDC,
     .saves = st211::SAVES_0609AC0E,
     .setup = actor_record,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609AE14,
     .saves = st211::SAVES_0609AC0E,
     .setup = actor_record,
     .allow = {game::F_0606C62E, game::F_0606C5F0, game::F_0606C612, game::F_0606C66E}},
    {.addr = 0x0609AE4C,
     .saves = st211::SAVES_0609AC0E,
     .setup = actor_record,
     .allow = {game::F_0606D428, game::F_0606C5F0, game::F_0606C612}},
#include "contract_rows_char_a.inc"
    {.addr = 0x0609BAB8,
     .shape = C_TAIL,
     .saves = st211::SAVES_0609AC0E,
     .tail_to = game::F_06069540,
     .setup = actor_record,
     .allow = {game::F_06069540}},
    {.addr = 0x0609BADC,
     .shape = C_TAIL,
     .saves = st211::SAVES_0609AC0E,
     .pre = 2,
     .tail_to = game::F_06069540,
     .setup = reaction_inside,
     .allow = {game::F_06069540}},
    {.addr = 0x0609BB0A, .saves = st211::SAVES_0609BB0A, .setup = control_waiting},
    {.addr = 0x0609BB1C, .shape = C_MID, .saves = st211::SAVES_0609BB0A, .pre = 4, .setup = control_inside},
    {.addr = 0x0609BB8A, .shape = C_MID, .saves = st211::SAVES_0609BB0A, .pre = 4, .setup = control_inside},
    {.addr = 0x0609BBBA,
     .shape = C_MID,
     .saves = st211::SAVES_0609BB0A,
     .pre = 4,
     .setup = control_pick_in,
     .allow = {game::F_0606ECF2, k0::F_06012336, game::F_0606C70E, game::F_0606EA28}},
    {.addr = 0x0609BC14, .saves = st211::SAVES_0609A5C6, .setup = char_b_decide, .allow = {game::F_0606EF58}},
    {.addr = 0x0609BC2C,
     .shape = C_MID,
     .saves = st211::SAVES_0609A5C6,
     .pre = 8,
     .setup = decide_in,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BC5C,
     .shape = C_MID,
     .saves = st211::SAVES_0609A5C6,
     .pre = 8,
     .setup = decide_in,
     .allow = {k0::F_06012336, k0::F_0601BBBC, game::F_0606EEFE}},
    {.addr = 0x0609BC8E,
     .shape = C_MID,
     .saves = st211::SAVES_0609A5C6,
     .pre = 8,
     .setup = decide_in,
     .allow = {k0::F_06012336, k0::F_0601BBBC, game::F_0606EEFE}},
    {.addr = 0x0609BCF2,
     .shape = C_MID,
     .saves = st211::SAVES_0609A5C6,
     .pre = 8,
     .setup = decide_in,
     .allow = {k0::F_06012336, k0::F_0601BBBC, game::F_0606EEFE}},
    {.addr = 0x0609BD24,
     .shape = C_MID,
     .saves = st211::SAVES_0609A5C6,
     .pre = 8,
     .setup = decide_in,
     .allow = {k0::F_06012336, k0::F_0601BBBC, game::F_0606EEFE}},
    {.addr = 0x0609BD7C,
     .shape = C_MID,
     .saves = st211::SAVES_0609A5C6,
     .pre = 8,
     .setup = decide_in,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609BDB4,
     .shape = C_MID,
     .saves = st211::SAVES_0609A5C6,
     .pre = 8,
     .setup = decide_in,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609BDEA, .shape = C_MID, .saves = st211::SAVES_0609A5C6, .pre = 8, .setup = decide_in},
    {.addr = 0x0609BFF4,
     .shape = C_MID,
     .saves = st211::SAVES_0609A5C6,
     .pre = 8,
     .setup = decide_in,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609BBE6,
     .shape = C_TAIL,
     .saves = st211::SAVES_0609BB0A,
     .pre = 4,
     .tail_to = game::F_0606CBF8,
     .setup = control_inside,
     .allow = {game::F_0606CBF8}},
#include "contract_rows_kinds.inc"
};

TEST(St211Contract, EveryEntry) {
    contract_check(&st211_module, st211_rows.data(), st211_rows.size(), st211_func_count);
}

TEST(St211Contract, Bindings) {
    EXPECT_TRUE(binding_faults({st211_bindings}).empty());
}

// The descriptor: the file's name, load address and size.
TEST(St211Contract, Descriptor) {
    EXPECT_STREQ(st211_module.name, "ST211.BIN");
    EXPECT_EQ(gt_hex(st211_module.addr), "06098000");
    EXPECT_EQ(st211_module.size, 32564u);
    EXPECT_EQ(st211_module.table, st211_funcs);
}

}  // namespace
