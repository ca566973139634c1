// The slot command step's pieces shared by its units (s_slots*.cpp): the event record's fields, the
// step's frame words, its common endings and the handlers each unit carries out.
//
// Registers from the prologue on: R14 = the slot's actor, R13 = the event record, R12 = the slot, R11 =
// 4 x slot, R10 = 0, R9 = 1, R8 = 2, R7 = the goal X - 64.0, R5 = the slot's command byte's address,
// R4 = the actor table, R3 = -64.0; frame +0 = the slot's parameter, +4 = X and +8 = depth at the start.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

namespace slots {

constexpr uint32_t EV_CMD = 12, EV_GOAL = 56, EV_CAMERA = 68, EV_PARAM = 80;
constexpr uint32_t L_PARAM = 0, L_X = 4, L_DEPTH = 8, LOCALS = 12;

uint32_t cmd_of(const sh2_ctx *c);    // the slot's command byte's address
uint32_t param_of(const sh2_ctx *c);  // the slot's parameter's address
uint32_t goal(const sh2_ctx *c);      // the scripted camera's goal X
uint32_t local(const sh2_ctx *c, uint32_t off);

// The exit of every handler: R0 = the command byte, frame and registers popped, back to PR.
void leave(sh2_ctx *c);
void finish(sh2_ctx *c);  // command byte = 1, then the exit
void arrive(sh2_ctx *c);  // parameter = the goal X, command byte = 2, then the exit

// Handlers that place the actor or move it to a point (s_slots_place.cpp).
enum place_entry : uint32_t {
    P_START = 0u,  // no row of its own: reached by the step's dispatch
    // 0609BB8A: the start placement by party index (R0) from its second step, R5 = 560.0.
    P_BY_INDEX = 0x0609BB8Au,
    // 0609BBBA: the end of the index-0 placement: bytes +R0 and +R0+1 = 1, the mark byte = R7.
    P_INDEX0_END = 0x0609BBBAu,
    // 0609BBE6: the index-3 placement's depth R3 at +R0 of the actor and of R4 (slot 6's actor).
    P_INDEX3_DEPTH = 0x0609BBE6u,
    // 0609BC2C: the placement of the other slots by slot number.
    P_BY_SLOT = 0x0609BC2Cu,
    // 0609BC5C: the companion display task, then finished.
    P_COMPANION = 0x0609BC5Cu,
    // 0609BC8E: the slot-10 depth store (+R0 = 0), then the slot-11 row with X = R4.
    P_SLOT10 = 0x0609BC8Eu,
    // 0609BCC0: the slot-17 placement: +R0 = R1, depth 0, the call of R3, action 0.
    P_SLOT17 = 0x0609BCC0u,
};
enum entrance_entry : uint32_t {
    // 0609BD24: the entrance from beyond the right screen edge.
    E_START = 0x0609BD24u,
    // 0609BD7C: the slot-10 entrance: +R0 = R4, depth 0, then the sub-task through R11.
    E_SLOT10 = 0x0609BD7Cu,
};
enum jump_in_entry : uint32_t {
    J_START = 0u,  // no row of its own: reached by the step's dispatch
    // 0609BDB4: the jump-in by party index (R0), R5 = -80.0.
    J_BY_INDEX = 0x0609BDB4u,
    // 0609BDEA: the index-3 depth store (+R0 of R4 = R6), then the index-4 target R7.
    J_INDEX4 = 0x0609BDEAu,
};
void walk_formation(sh2_ctx *c);
void walk_relative(sh2_ctx *c);
enum second_walk_entry : uint32_t {
    W_START = 0u,  // no row of its own: reached by the step's dispatch
    // 0609C624: the second formation walk toward (R5, depth 0).
    W_DEPTH0 = 0x0609C624u,
};
void long_jump(sh2_ctx *c, bool right);

// Handlers that create objects (s_slots_objects.cpp).
enum charge_entry : uint32_t {
    CH_START = 0u,  // no row of its own: reached by the step's dispatch
    // 0609C24C: the charge counter's step from 384 on (R1 = -368, R4 = the parameter's address).
    CH_FAST = 0x0609C24Cu,
    // 0609C3CC: the size words above 384 (R1 = 128, R2 = the object + 170, R3 = the event record + 80).
    CH_WIDE = 0x0609C3CCu,
};
enum chain_entry : uint32_t {
    CN_START = 0u,  // no row of its own: reached by the step's dispatch
    // 0609C430: the chain counter other than 0 and 30 (T = counter 60, R8 = 0, frame +0 = actor +12).
    CN_OTHER = 0x0609C430u,
};

}  // namespace slots

// The handlers entered at several addresses (SH2_INNER bodies).
void st021_place(sh2_ctx *c, uint32_t e);
void st021_entrance(sh2_ctx *c, uint32_t e);
void st021_jump_in(sh2_ctx *c, uint32_t e);
void st021_walk_second(sh2_ctx *c, uint32_t e);
void st021_charge(sh2_ctx *c, uint32_t e);
void st021_chain(sh2_ctx *c, uint32_t e);
