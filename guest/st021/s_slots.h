// The slot command step's pieces shared by its parts (s_slots.cpp): the event record's fields, the
// step's frame words, its common endings and the handlers each part carries out.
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

// Handlers that place the actor or move it to a point.
constexpr uint32_t P_START = 0u;  // no row of its own: the step's dispatch's way in
constexpr uint32_t J_START = 0u;  // no row of its own: the step's dispatch's way in
void walk_formation(sh2_ctx *c);
void walk_relative(sh2_ctx *c);
constexpr uint32_t W_START = 0u;  // no row of its own: the step's dispatch's way in
void long_jump(sh2_ctx *c, bool right);

// Handlers that create objects.
constexpr uint32_t CH_START = 0u;  // no row of its own: the step's dispatch's way in
constexpr uint32_t CN_START = 0u;  // no row of its own: the step's dispatch's way in
}  // namespace slots

// The handlers entered at several addresses (SH2_INNER bodies).
void st021_place(sh2_ctx *c, uint32_t e);
void st021_entrance(sh2_ctx *c, uint32_t e);
void st021_jump_in(sh2_ctx *c, uint32_t e);
void st021_walk_second(sh2_ctx *c, uint32_t e);
void st021_charge(sh2_ctx *c, uint32_t e);
void st021_chain(sh2_ctx *c, uint32_t e);
