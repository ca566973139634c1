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
enum place_entry {
    P_START,
    P_BY_INDEX,
    P_INDEX0_END,
    P_INDEX3_DEPTH,
    P_BY_SLOT,
    P_COMPANION,
    P_SLOT10,
    P_SLOT17
};
void place(sh2_ctx *c, place_entry e);
enum entrance_entry { E_START, E_SLOT10 };
void entrance(sh2_ctx *c, entrance_entry e);
enum jump_in_entry { J_START, J_BY_INDEX, J_INDEX4 };
void jump_in(sh2_ctx *c, jump_in_entry e);
void walk_formation(sh2_ctx *c);
void walk_relative(sh2_ctx *c);
enum second_walk_entry { W_START, W_DEPTH0 };
void walk_second(sh2_ctx *c, second_walk_entry e);
void long_jump(sh2_ctx *c, bool right);

// Handlers that create objects (s_slots_objects.cpp).
enum charge_entry { CH_START, CH_FAST, CH_WIDE };
void charge(sh2_ctx *c, charge_entry e);
enum chain_entry { CN_START, CN_OTHER };
void chain(sh2_ctx *c, chain_entry e);

}  // namespace slots
