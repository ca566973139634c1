// Kind A's input checks of check bits 0 and 3: the movement check (GAME.BIN's basic actions from the held
// pad, by tail calls) and the guard-attack check. The dash-and-attack check of bit 1 is a held body
// (guest/common/stage_held_st071_kind_a_checks.cpp).
#include "guest/common/records.h"
#include "guest/common/stage_leaper.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609B0E4, st071_0609B0E4)  // the standing turn: facing [R4 + R0] = R3, R14 popped, the turn

// R14 = the action, R5 = the held word, R6 = the facing, R7 = held & 0x20 (R14 pushed); the setter by a
// tail call, or the return.
// 0609B072: the movement check of actor R4: the first basic action that applies, by a tail call of its
// setter, or nothing.
// 0609B138: the standing turn for facing 1 and the rest of the check (R5, R6, R14 as above).
SH2_INNER(st071_movement, 0x0609B072u, 0x0609B138u)
void st071_movement(sh2_ctx *c, uint32_t entry) {
    const bool at_facing_1 = entry == 0x0609B138u;
    const uint32_t a = c->r[4];
    if (!at_facing_1) {
        push_saves(c, st071::SAVES_0609B072);
        c->r[14] = rd8(a + act::ACTION);
        c->r[5] = rd16(a + act::HELD);
        c->r[6] = (uint32_t)(int32_t)rds8(a + act::FACING);
        c->r[7] = c->r[5] & 0x0020u;
    }
    const uint32_t setter = stage_leaper_movement(a, c->r[14], c->r[5], (int32_t)c->r[6], at_facing_1);
    pop_saves(c, st071::SAVES_0609B072);
    if (setter == 0) {
        RTS(c);
        return;
    }
    GJUMP(c, setter);
}

// 0609B398: the guard-attack check: the guard bit held is action 60; else a newly pressed 0x0001 is
// action 178 and 0x0004 action 177 (down held) or 176. R0 = 1 when one was started.
SH2_ENTRY void st071_0609B398(sh2_ctx *c) {
    stage_leaper_guard_check(c, st071::SAVES_0609B398, 0x0609B430u);
}
