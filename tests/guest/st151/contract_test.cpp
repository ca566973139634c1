// The register contract of every entry of ST151.BIN's function table, its bindings and its descriptor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guest/bv_modules.h"
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "guest/st151/module.h"
#include "guest/st151/st151.h"
#include "guest/vs/vs.h"
#include "harness/guest_contract.h"
#include "harness/guest_fixture.h"

namespace {

#include "contract_setup_actor.inc"
#include "contract_setup_char_setters.inc"

constexpr uint32_t ACTOR = 0x060C3000u;

// A character 3 actor, zeroed.
void actor(guest_fixture &f) {
    f.fill(ACTOR, ACTOR + 440, 0);
    f.c.r[4] = ACTOR;
}

// Inside the ground attack input: R14 = the actor, R13 = 0, R11 = 1, nothing held (R6 = R7 = 0).
void inside(guest_fixture &f) {
    actor(f);
    f.c.r[14] = ACTOR, f.c.r[13] = 0, f.c.r[11] = 1, f.c.r[7] = 0, f.c.r[6] = 0;
}

constexpr uint32_t RESETS[] = {game::F_0606C5F0, game::F_0606C612};

constexpr uint32_t REC = 0x060C3800u, OPP = 0x060C3400u;

// Character 2's control record for a zeroed, live actor and its opponent.
void record(guest_fixture &f) {
    f.fill(REC, REC + 36, 0);
    actor(f);
    f.fill(OPP, OPP + 440, 0);
    f.put16(ACTOR + act::RUN, 4);
    f.put16(ACTOR + act::STATE, 1);
    f.put32(REC + ctl::ACTOR, ACTOR);
    f.put32(REC + ctl::OPPONENT, OPP);
    f.put8(k0::STORY_EVENT, 0);
    f.c.r[4] = REC;
}
// Character 1's control task at its steering decision: R14 = the record, R13 = the actor, R12 = 0, no
// target (T set).
void control_steer(guest_fixture &f) {
    record(f);
    f.c.r[14] = REC, f.c.r[13] = ACTOR, f.c.r[12] = 0;
    f.c.t = 1;
}
// Character 1's decision at branch B's dx test: its registers (dx and dy past every limit) and its two
// locals below the frame.
void decision_b7(guest_fixture &f) {
    record(f);
    f.c.r[14] = ACTOR, f.c.r[11] = OPP, f.c.r[12] = 0x7FFFFFFF, f.c.r[9] = 0x7FFFFFFF, f.c.r[8] = 0x800000;
    f.c.r[13] = 1, f.c.r[10] = game::F_0606EEFE, f.c.r[3] = 0x1800000;
    f.c.r[15] -= 8;
}
// Mode 29 inside an object's set-up: R14 = the actor, R13 = R4 = a zeroed object (R4 = 0 at the
// travelling object's entry is its heading: taken as found), R8 to R12 the allocation's, the local word.
void mode29_inside(guest_fixture &f) {
    actor(f);
    f.fill(OPP, OPP + 320, 0);
    f.c.r[14] = ACTOR, f.c.r[13] = OPP, f.c.r[4] = OPP, f.c.r[0] = 174, f.c.r[2] = 0;
    f.c.r[8] = k0::F_060094F4, f.c.r[9] = 0xB0, f.c.r[10] = k0::F_06009478, f.c.r[11] = 0x140,
    f.c.r[12] = 0x210;
    f.c.r[15] -= 4;
}
// Inside a rush at its counter's store: R14 = the actor, R0 = 148, R2 = the counter.
void rush_store(guest_fixture &f) {
    actor(f);
    f.c.r[14] = ACTOR, f.c.r[0] = 148, f.c.r[2] = 0;
}
// The special selection's slot-12 tail: R14 = the actor, R13 = 0, R12 = 1, R0 = 187.
void special_tail(guest_fixture &f) {
    actor(f);
    f.c.r[14] = ACTOR, f.c.r[13] = 0, f.c.r[12] = 1, f.c.r[0] = 187;
}
// Inside mode 28's burst set-up: R0 = 128, R4 = 0, R5 = 32, R13 = the actor, R14 = a zeroed object.
constexpr uint32_t OBJECT = 0x060C4000u;
void burst_inside(guest_fixture &f) {
    actor(f);
    f.fill(OBJECT, OBJECT + 320, 0);
    f.c.r[0] = 128, f.c.r[4] = 0, f.c.r[5] = 32, f.c.r[13] = ACTOR, f.c.r[14] = OBJECT;
}
// Inside mode 30's set-up at its fourth clear: R2 = the clear, R4 = R13 = the object, R14 = the actor.
void held_inside(guest_fixture &f) {
    actor(f);
    f.fill(OBJECT, OBJECT + 320, 0);
    f.c.r[2] = game::F_0606CD5C, f.c.r[4] = OBJECT, f.c.r[13] = OBJECT, f.c.r[14] = ACTOR;
}
// Character 3's control record (REC, ACTOR, OPP) from its nearest-opponent search on, no opponent.
void char3_task_inside(guest_fixture &f) {
    record(f);
    f.c.r[13] = ACTOR, f.c.r[14] = REC;
}
// Inside character 3's decision: its registers, the two locals below the frame.
void char3_decision_inside(guest_fixture &f) {
    record(f);
    f.c.r[14] = ACTOR, f.c.r[13] = OPP, f.c.r[11] = 0x00900000, f.c.r[12] = 1, f.c.r[9] = 4;
    f.c.r[8] = k0::F_0601BBBC, f.c.r[10] = game::F_0606EEFE, f.c.r[4] = 0;
    f.c.r[15] -= 8;
}
// Past the control task's first three pushes: R13 = the record.
void record_pushed(guest_fixture &f) {
    record(f);
    f.c.r[13] = REC;
}
// Inside the control task: its registers (the suppression byte in R1 set, so the state's work is skipped).
void task_inside(guest_fixture &f) {
    record(f);
    f.c.r[13] = REC, f.c.r[14] = ACTOR, f.c.r[12] = 0, f.c.r[8] = 48, f.c.r[1] = 1;
    f.c.r[9] = game::F_0606EA28, f.c.r[10] = k0::STORY_ACTORS, f.c.r[11] = 1;
    f.put32(ACTOR + act::X, 0x01000000);
}
// Inside the control task in state 18 with the actor far beyond the left edge: it leaves.
void task_leaving(guest_fixture &f) {
    task_inside(f);
    f.put32(ACTOR + act::X, 0x80000000u);
}
// Inside the control task with R0 = 0 (a state no handler takes, or no opponent found), the camera's
// edges round the actor and the actor table's entries 1 and 2 empty.
void task_r0(guest_fixture &f) {
    task_inside(f);
    f.c.r[0] = 0;
    f.put32(game::CAMERA + cam::EDGE_L, 0x00800000);
    f.put32(game::CAMERA + cam::EDGE_R, 0x01000000);
    f.put32(k0::STORY_ACTORS + 4, 0);
    f.put32(k0::STORY_ACTORS + 8, 0);
}
// The same in state 19 with the actor below half its life.
void task_weak(guest_fixture &f) {
    task_r0(f);
    f.put16(ACTOR + act::POINTS, 0xFFFF);
    f.put16(ACTOR + act::POINTS_MAX, 4);
}
// The opening: the action reset in R3; the notice's allocation fails (the neutral stub's R0 = 0).
void task_open(guest_fixture &f) {
    task_r0(f);
    f.c.r[3] = game::F_0606C5F0;
}
// Inside the run: R3 = its speed; R2 = -128.0 and R4 = the actor's X for the left edge; R1 = entry 1.
void task_run(guest_fixture &f) {
    task_r0(f);
    f.c.r[3] = 0x00030000, f.c.r[2] = 0xFF800000u, f.c.r[4] = 0x01000000, f.c.r[1] = 0;
}
// The notice's set-up: R13 = a zeroed notice, R3 = 72.0 up, R0 = 164 and R2 = 0x0100 for its last fields.
void task_notice(guest_fixture &f) {
    task_r0(f);
    f.fill(OBJECT, OBJECT + 212, 0);
    f.c.r[13] = OBJECT, f.c.r[3] = 0xFFB80000u, f.c.r[0] = 164, f.c.r[2] = 0x0100;
}
// State 32's turn away: R13 = the opponent.
void task_turn(guest_fixture &f) {
    task_r0(f);
    f.c.r[13] = OPP;
}
// Inside the decision: its registers and the two locals below the frame; T clear.
void decision_inside(guest_fixture &f) {
    record(f);
    f.c.r[14] = ACTOR, f.c.r[13] = OPP, f.c.r[8] = 1, f.c.r[9] = 4, f.c.r[10] = 0, f.c.r[12] = 0;
    f.c.r[11] = game::F_0606EEFE;
    f.c.t = 0;
    f.c.r[15] -= 8;
}
// The same past dx (R0 = the height's offset, R3 = the opponent's height), at the gates (R0 = the
// difficulty 0) and at the choices by height (T set, R4 = 96.0).
void decision_past_dx(guest_fixture &f) {
    decision_inside(f);
    f.c.r[0] = 128, f.c.r[3] = 0, f.c.r[4] = 0x00600000;
    f.c.t = 1;
    f.put8(k0::DIFFICULTY, 0);
}

const std::vector<sh2_contract> st151_rows = {
#include "contract_rows_actor.inc"
#include "contract_rows_char_setters.inc"
#include "contract_rows_char1_checks.inc"
    {.addr = 0x0609B058, .saves = st151::SAVES_0609B058, .setup = actor},
    {.addr = 0x0609B0E4, .shape = C_MID, .saves = st151::SAVES_0609B058, .pre = 5, .setup = inside},
    {.addr = 0x0609B138,
     .shape = C_MID,
     .saves = st151::SAVES_0609B058,
     .pre = 5,
     .setup = inside,
     .allow = {game::F_0606E0E0}},
    {.addr = 0x0609B1E4, .saves = st151::SAVES_0609B1E4, .setup = actor},
    {.addr = 0x0609B256, .saves = st151::SAVES_0609B256, .setup = actor},
    {.addr = 0x0609B29C},
    {.addr = 0x0609B2BC, .saves = st151::SAVES_0609B2BC, .setup = actor},
    {.addr = 0x0609B388, .saves = st151::SAVES_0609B388, .setup = actor, .allow = {game::F_0606943C}},
    {.addr = 0x0609B3E6,
     .shape = C_TAIL,
     .saves = st151::SAVES_0609B3E6,
     .tail_to = game::F_06069540,
     .setup = actor,
     .allow = {game::F_06069540}},
    {.addr = 0x0609B486,
     .saves = st091::SAVES_0609C322,
     .setup = record,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609B48E,
     .shape = C_CHAIN,
     .saves = st091::SAVES_0609C322,
     .pre = 3,
     .setup = record_pushed,
     .allow = {game::F_0606C5F0, game::F_0606C612}},
    {.addr = 0x0609B4C0, .shape = C_MID, .saves = st091::SAVES_0609C322, .pre = 8, .setup = task_inside},
    {.addr = 0x0609B526, .shape = C_MID, .saves = st091::SAVES_0609C322, .pre = 8, .setup = task_inside},
    {.addr = 0x0609B63A, .shape = C_MID, .saves = st091::SAVES_0609C322, .pre = 8, .setup = task_leaving},
    {.addr = 0x0609B4F2, .shape = C_MID, .saves = st091::SAVES_0609C322, .pre = 8, .setup = task_r0},
    {.addr = 0x0609B5C0, .shape = C_MID, .saves = st091::SAVES_0609C322, .pre = 8, .setup = task_r0},
    {.addr = 0x0609B604,
     .shape = C_MID,
     .saves = st091::SAVES_0609C322,
     .pre = 8,
     .setup = task_r0,
     .allow = {game::F_0606EA28}},
    {.addr = 0x0609B6A8, .shape = C_MID, .saves = st091::SAVES_0609C322, .pre = 8, .setup = task_r0},
    {.addr = 0x0609B704,
     .shape = C_MID,
     .saves = st091::SAVES_0609C322,
     .pre = 8,
     .setup = task_open,
     .allow = {game::F_0606C5F0, game::F_0606C612, game::F_0606EA28, k0::F_060094F4, k0::F_06009478}},
    {.addr = 0x0609B744,
     .shape = C_MID,
     .saves = st091::SAVES_0609C322,
     .pre = 8,
     .setup = task_notice,
     .allow = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C}},
    {.addr = 0x0609B782, .shape = C_MID, .saves = st091::SAVES_0609C322, .pre = 8, .setup = task_notice},
    {.addr = 0x0609B7B2, .shape = C_MID, .saves = st091::SAVES_0609C322, .pre = 8, .setup = task_notice},
    {.addr = 0x0609B80E, .shape = C_MID, .saves = st091::SAVES_0609C322, .pre = 8, .setup = task_weak},
    {.addr = 0x0609B854, .shape = C_MID, .saves = st091::SAVES_0609C322, .pre = 8, .setup = task_r0},
    {.addr = 0x0609B858, .shape = C_MID, .saves = st091::SAVES_0609C322, .pre = 8, .setup = task_r0},
    {.addr = 0x0609B884,
     .shape = C_MID,
     .saves = st091::SAVES_0609C322,
     .pre = 8,
     .setup = task_r0,
     .allow = {game::F_0606EA28}},
    {.addr = 0x0609B898,
     .shape = C_MID,
     .saves = st091::SAVES_0609C322,
     .pre = 8,
     .setup = task_run,
     .allow = {game::F_0606EA28}},
    {.addr = 0x0609B8B6,
     .shape = C_MID,
     .saves = st091::SAVES_0609C322,
     .pre = 8,
     .setup = task_run,
     .allow = {game::F_0606EA28}},
    {.addr = 0x0609B8CA, .shape = C_MID, .saves = st091::SAVES_0609C322, .pre = 8, .setup = task_run},
    {.addr = 0x0609B92A, .shape = C_MID, .saves = st091::SAVES_0609C322, .pre = 8, .setup = task_r0},
    {.addr = 0x0609B94C, .shape = C_MID, .saves = st091::SAVES_0609C322, .pre = 8, .setup = task_turn},
    {.addr = 0x0609B9A4, .saves = st091::SAVES_0609C840, .setup = record, .allow = {game::F_0606EF58}},
    {.addr = 0x0609B9DC,
     .shape = C_MID,
     .saves = st091::SAVES_0609C840,
     .pre = 8,
     .setup = decision_past_dx,
     .allow = {k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609BA80, .shape = C_MID, .saves = st091::SAVES_0609C840, .pre = 8, .setup = decision_inside},
    {.addr = 0x0609BADC,
     .shape = C_MID,
     .saves = st091::SAVES_0609C840,
     .pre = 8,
     .setup = decision_inside,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609BB5A, .shape = C_MID, .saves = st091::SAVES_0609C840, .pre = 8, .setup = decision_past_dx},
    {.addr = 0x0609BB8A, .shape = C_MID, .saves = st091::SAVES_0609C840, .pre = 8, .setup = decision_past_dx},
    {.addr = 0x0609BBBA, .shape = C_MID, .saves = st091::SAVES_0609C840, .pre = 8, .setup = decision_past_dx},
    {.addr = 0x0609BC2C,
     .shape = C_MID,
     .saves = st091::SAVES_0609C840,
     .pre = 8,
     .setup = decision_inside,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609BC5C,
     .shape = C_MID,
     .saves = st091::SAVES_0609C840,
     .pre = 8,
     .setup = decision_inside,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609BC8E,
     .shape = C_MID,
     .saves = st091::SAVES_0609C840,
     .pre = 8,
     .setup = decision_inside,
     .allow = {game::F_0606EEFE}},
    {.addr = 0x0609BCDC, .setup = actor},
    {.addr = 0x0609BCEA, .saves = st151::SAVES_0609BCEA, .setup = actor, .allow = {RESETS[0], RESETS[1]}},
    {.addr = 0x0609BCF2,
     .shape = C_MID,
     .saves = st151::SAVES_0609BCEA,
     .pre = 2,
     .setup = actor,
     .allow = {RESETS[1]}},
    {.addr = 0x0609BD1C, .saves = st151::SAVES_0609BCEA, .setup = actor, .allow = {RESETS[0], RESETS[1]}},
    {.addr = 0x0609BD24,
     .shape = C_MID,
     .saves = st151::SAVES_0609BCEA,
     .pre = 2,
     .setup = actor,
     .allow = {RESETS[1]}},
    {.addr = 0x0609BD4A, .saves = st151::SAVES_0609BCEA, .setup = actor, .allow = {RESETS[0], RESETS[1]}},
    {.addr = 0x0609BD7C,
     .shape = C_CHAIN,
     .saves = st151::SAVES_0609BCEA,
     .pre = 1,
     .setup = actor,
     .allow = {game::F_0606C62E, RESETS[0], RESETS[1], game::F_0606C66E}},
    {.addr = 0x0609BD7E,
     .saves = st151::SAVES_0609BCEA,
     .setup = actor,
     .allow = {game::F_0606C62E, RESETS[0], RESETS[1], game::F_0606C66E}},
    {.addr = 0x0609BDB6,
     .saves = st151::SAVES_0609BCEA,
     .setup = actor,
     .allow = {game::F_0606C62E, RESETS[0], RESETS[1], game::F_0606C66E}},
    {.addr = 0x0609BDE8,
     .saves = st151::SAVES_0609BCEA,
     .setup = actor,
     .allow = {game::F_0606C62E, RESETS[0], RESETS[1], game::F_0606C66E}},
    {.addr = 0x0609BDEA,
     .shape = C_CHAIN,
     .saves = st151::SAVES_0609BCEA,
     .pre = 1,
     .setup = actor,
     .allow = {game::F_0606C62E, RESETS[0], RESETS[1], game::F_0606C66E}},
    {.addr = 0x0609BE48,
     .saves = st151::SAVES_0609BCEA,
     .setup = actor,
     .allow = {game::F_0606C62E, RESETS[0], RESETS[1], game::F_0606C66E}},
    {.addr = 0x0609BE80,
     .saves = st151::SAVES_0609BCEA,
     .setup = actor,
     .allow = {game::F_0606C62E, RESETS[0], RESETS[1], game::F_0606C66E}},
    {.addr = 0x0609BEB8,
     .saves = st151::SAVES_0609BCEA,
     .setup = actor,
     .allow = {game::F_0606C62E, RESETS[0], RESETS[1], game::F_0606C66E}},
    {.addr = 0x0609BEF0,
     .saves = st151::SAVES_0609BCEA,
     .setup = actor,
     .allow = {game::F_0606C62E, RESETS[0], RESETS[1], game::F_0606C66E}},
    {.addr = 0x0609BF28,
     .saves = st151::SAVES_0609BCEA,
     .setup = actor,
     .allow = {game::F_0606D428, RESETS[0], RESETS[1]}},
    {.addr = 0x0609BF62, .saves = st151::SAVES_0609CAC4, .setup = actor, .allow = {k0::F_0601B7A4}},
    {.addr = 0x0609BFF4, .shape = C_MID, .saves = st151::SAVES_0609CAC4, .pre = 2, .setup = rush_store},
    {.addr = 0x0609C044, .saves = st151::SAVES_0609C044, .setup = actor},
    {.addr = 0x0609C058,
     .shape = C_TAIL,
     .saves = st151::SAVES_0609C044,
     .pre = 4,
     .tail_to = game::F_0606AA36,
     .setup = actor,
     .allow = {game::F_0606AA36}},
    {.addr = 0x0609C160, .saves = st151::SAVES_0609C044, .setup = actor},
    {.addr = 0x0609C24C,
     .shape = C_TAIL,
     .saves = st151::SAVES_0609C044,
     .pre = 4,
     .tail_to = game::F_0606F06C,
     .setup = burst_inside,
     .allow = {game::F_0606F06C}},
    {.addr = 0x0609C292, .saves = st151::SAVES_0609CAC4, .setup = actor},
    {.addr = 0x0609C3A8, .saves = st151::SAVES_0609C044, .setup = actor},
    {.addr = 0x0609C430,
     .shape = C_MID,
     .saves = st151::SAVES_0609C044,
     .pre = 4,
     .setup = held_inside,
     .allow = {game::F_0606CD5C, game::F_0606CDB8, game::F_0606F434}},
    {.addr = 0x0609C52C,
     .saves = st151::SAVES_0609C52C,
     .setup = actor,
     .allow = {game::F_0606CE6E, game::F_0606925C}},
    {.addr = 0x0609C572, .saves = vs::SAVES_06085EC6, .setup = actor},
    {.addr = 0x0609C720, .saves = st151::SAVES_0609C720, .setup = actor},
    {.addr = 0x0609C892, .saves = st151::SAVES_0609C892, .setup = actor},
    {.addr = 0x0609C928, .saves = st151::SAVES_0609C928, .setup = actor},
    {.addr = 0x0609C9FE, .shape = C_MID, .saves = st151::SAVES_0609C928, .pre = 4, .setup = special_tail},
    {.addr = 0x0609CA5C},
    {.addr = 0x0609CA60, .saves = st151::SAVES_0609CAC4, .setup = actor},
    {.addr = 0x0609CAC4, .saves = st151::SAVES_0609CAC4, .setup = actor, .allow = {game::F_0606943C}},
    {.addr = 0x0609CBE6, .saves = st151::SAVES_0609CBE6, .setup = record, .allow = {game::F_0606C5F0}},
    {.addr = 0x0609CCB0,
     .shape = C_MID,
     .saves = st151::SAVES_0609CBE6,
     .pre = 4,
     .setup = char3_task_inside,
     .allow = {game::F_0606EA28, game::F_0606CBF8}},
    {.addr = 0x0609CCF0,
     .saves = st151::SAVES_0609CCF0,
     .setup = record,
     .allow = {game::F_0606EF58, k0::F_0601BBBC, k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609CDD6,
     .shape = C_MID,
     .saves = st151::SAVES_0609CCF0,
     .pre = 8,
     .setup = char3_decision_inside,
     .allow = {k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609CE74,
     .shape = C_MID,
     .saves = st151::SAVES_0609CCF0,
     .pre = 8,
     .setup = char3_decision_inside,
     .allow = {k0::F_06012336, game::F_0606EEFE}},
    {.addr = 0x0609D088,
     .shape = C_MID,
     .saves = st151::SAVES_0609CCF0,
     .pre = 8,
     .setup = char3_decision_inside},
    {.addr = 0x0609CB94,
     .shape = C_TAIL,
     .saves = st151::SAVES_0609CAC4,
     .tail_to = game::F_06069540,
     .setup = actor,
     .allow = {game::F_06069540}},
};

TEST(St151Contract, EveryTableEntry) {
    contract_check(&st151_module, st151_rows.data(), st151_rows.size(), st151_func_count);
}

// Every binding of the program's modules, the bodies this stage holds with other stages among them.
TEST(St151Contract, Bindings) {
    std::vector<const sh2_binding *> lists;
    for (const sh2_binding *const *l = bv_module_bindings; *l; ++l) lists.push_back(*l);
    const std::vector<std::string> faults = binding_faults(lists);
    EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults[0]);
}

// The descriptor: the file's name, load address and size, the hash left to the wiring, the table, and
// one registration for activation by content hash.
TEST(St151Contract, Descriptor) {
    EXPECT_STREQ(st151_module.name, "ST151.BIN");
    EXPECT_EQ(gt_hex(st151_module.addr), "06098000");
    EXPECT_EQ(st151_module.size, 23552u);
    EXPECT_EQ(gt_hex(st151::IMAGE_END), gt_hex(st151_module.addr + st151_module.size));
    EXPECT_EQ(st151_module.hash, 0u);
    EXPECT_EQ(st151_module.table, st151_funcs);
    int listed = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st151_module;
    EXPECT_EQ(listed, 1);
}

// ST181.BIN, the variant this folder declares: the same entry addresses, so the same contract rows over
// its table; its own name and size, registered once with its bindings.
TEST(St181Variant, ContractAndDescriptor) {
    contract_check(&st181_module, st151_rows.data(), st151_rows.size(), st181_func_count);
    EXPECT_EQ(st181_func_count, st151_func_count);
    EXPECT_STREQ(st181_module.name, "ST181.BIN");
    EXPECT_EQ(gt_hex(st181_module.addr), "06098000");
    EXPECT_EQ(st181_module.size, 23552u);
    EXPECT_EQ(gt_hex(st151::IMAGE_END), gt_hex(st181_module.addr + st181_module.size));
    EXPECT_EQ(st181_module.hash, 0u);
    EXPECT_EQ(st181_module.table, st181_funcs);
    int listed = 0, bound = 0;
    for (const sh2_module *const *m = bv_overlay_modules; *m; ++m) listed += *m == &st181_module;
    for (const sh2_binding *const *b = bv_module_bindings; *b; ++b) bound += *b == st181_bindings;
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(bound, 1);
}

}  // namespace
