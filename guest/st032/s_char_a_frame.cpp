// Character A's per-frame routines for the stage's actor routine: the parameter set-up and the action
// step (the action-192 rule, then the pending reaction). Its check and motion steps are held bodies
// (guest/common/stage_held_st032_fighter_steps.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// The set-up ends in VS.BIN's halfword store, held in guest/common.
SH2_SAME(0x0609D718, vs_060A142C)

// 0609D1D8: the action step, R4 = the actor.
// 0609D1E8: the action step at its range test, R4 = the action, T = action >= 96.
SH2_INNER(st032_action_step, 0x0609D1D8u, 0x0609D1E8u)
void st032_action_step(sh2_ctx *c, uint32_t entry) {
    const bool at_range_test = entry == 0x0609D1E8u;
    if (at_range_test) goto range;
    push_saves(c, st032::SAVES_0609D1D8);
    c->r[14] = c->r[4];
    c->r[4] = rd8(c->r[14] + act::ACTION);
    c->r[3] = 96;
    c->t = c->r[4] >= c->r[3];
range:
    if (c->t && c->r[4] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0)
        GCALL_ARGS(c, game::F_0606B144, 0x0609D208u, c->r[14]);
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, st032::SAVES_0609D1D8);
    GJUMP(c, c->r[0] == 184 ? st032::F_0609C0D2 : game::F_06069540);
}

// 0609D710: character A's parameter set-up: the parameter block, then the scale through 0609D718.
SH2_ENTRY void st032_0609D710(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_A);
    c->r[0] = act::PARAMS;
    c->r[2] = 0x0100;
    GJUMP(c, st032::F_0609D718);
}
