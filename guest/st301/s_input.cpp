// The stage kind's input handling: its input-sequence recognisers once per frame, the basic ground
// actions from the held pad bits (depth change, guard, jump, turns, posture, walking and stopping), and
// the reaction step (the third point value, the cut-short of the air actions, the pending reaction).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The kind's own recogniser slots and their command tables (GAME.BIN data), in update order, with each
// call's return point.
struct recogniser {
    uint32_t table, slot, ret;
};
constexpr recogniser RECOGNISERS[7] = {
    {0x06092CBCu, 8, 0x0609BE8Au},  {0x06092CD4u, 9, 0x0609BE92u},  {0x06092EC6u, 10, 0x0609BE9Au},
    {0x06092ED8u, 11, 0x0609BEA2u}, {0x06092F1Au, 12, 0x0609BEAAu}, {0x06092F32u, 13, 0x0609BEB2u},
    {0x06092CECu, 14, 0x0609BEBAu},
};

// The caller's R14 popped and the setter `to` as a tail call, R4 = the actor.
void ground_tail(sh2_ctx *c, uint32_t to) {
    c->r[14] = pop(c);
    GJUMP(c, to);
}
// The caller's R14 popped and the return, as the shared tail 0609C058 does.
void ground_return(sh2_ctx *c) {
    c->r[14] = pop(c);
    RTS(c);
}

}  // namespace

SH2_SAME(0x0609C058, vs_06092A9C)  // the ground actions' common end: R14 popped, return

// 0609BE78: the recognisers, R4 = the actor: GAME.BIN's standard ones, then slots 8 to 14.
SH2_ENTRY void st301_0609BE78(sh2_ctx *c) {
    push_saves(c, st301::SAVES_0609BE78);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609BE82u, c->r[14]);
    for (const recogniser &r : RECOGNISERS) GCALL_ARGS(c, game::F_0606925C, r.ret, c->r[14], r.table, r.slot);
    pop_saves(c, st301::SAVES_0609BE78);
    RTS(c);
}

// 0609BEC6: the basic ground actions, R4 = the actor; the first rule that holds tail-calls its setter.
// 0609BFF4 is the routine's second half: R0 = R14 = the action, R5 = the held bits, R6 = the facing
// (sign-extended), R7 = the held bit 0x20, R4 = the actor, the caller's R14 pushed.
SH2_INNER(st301_ground, st301::F_0609BEC6, st301::F_0609BFF4)
void st301_ground(sh2_ctx *c, uint32_t entry) {
    const uint32_t a = c->r[4];
    if (entry == st301::F_0609BFF4) goto second;
    push(c, c->r[14]);
    c->r[5] = rd16(a + act::HELD);
    c->r[14] = rd8(a + act::ACTION);
    c->r[6] = (uint32_t)rds8(a + act::FACING);
    c->r[7] = c->r[5] & 0x20u;
    if (c->r[5] & 0xA800u) return ground_tail(c, game::F_0606C25C);
    if (c->r[5] & 0x02u) {
        if (c->r[5] & 0x10u) return ground_tail(c, game::F_0606AE20);
        if (c->r[5] & 0x20u) return ground_tail(c, game::F_0606AE7C);
        return ground_tail(c, game::F_0606ADC4);
    }
    if (c->r[14] != 25 && (c->r[5] & 0x10u)) return ground_tail(c, game::F_0606AB4E);
    if (c->r[14] != 17 && rd8(a + act::CROUCH) == 0) {
        if (c->r[6] == 0 && (c->r[5] & 0x40u)) {
            wr8(a + act::FACING, 1);
            return ground_tail(c, game::F_0606AAAC);
        }
        if (c->r[6] == 1 && (c->r[5] & 0x80u)) {
            wr8(a + act::FACING, 0);
            return ground_tail(c, game::F_0606AAAC);
        }
    }
    if (c->r[14] != 19 && rd8(a + act::CROUCH) == 1) {
        if (c->r[6] == 0 && (c->r[5] & 0x40u)) {
            wr8(a + act::FACING, 1);
            return ground_tail(c, game::F_0606AAF4);
        }
        if (c->r[6] == 1 && (c->r[5] & 0x80u)) {
            wr8(a + act::FACING, 0);
            return ground_tail(c, game::F_0606AAF4);
        }
    }
    if (c->r[14] != 20 && rd8(a + act::CROUCH) == 0 && c->r[7] != 0) return ground_tail(c, game::F_0606AA5C);
    c->r[0] = c->r[14];
second:
    if (c->r[0] != 21 && rd8(a + act::CROUCH) == 1 && c->r[7] == 0) return ground_tail(c, game::F_0606AA84);
    if (c->r[0] == 16 || c->r[0] == 1) {
        const uint32_t d = c->r[5] & 0xF0u;
        if (rd8(a + act::CROUCH) == 0 && ((c->r[6] == 0 && d == 0x80) || (c->r[6] == 1 && d == 0x40)))
            return ground_tail(c, game::F_0606AB1C);
        return ground_return(c);
    }
    if (c->r[0] == 22 && (c->r[5] & 0xF0u) == 0) return ground_tail(c, game::F_0606AA00);
    ground_return(c);
}

// 0609CFE4: the reaction step, R4 = the actor: the third point value and its maximum at 9999, a newly
// pressed 0x04 cutting short actions 96 to 98 while +148 is negative, then the pending reaction (184
// through the stage's own setter) as a tail call.
SH2_ENTRY void st301_0609CFE4(sh2_ctx *c) {
    push_saves(c, st301::SAVES_0609CFE4);
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    if (a >= 96 && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x04u))
        GCALL_ARGS(c, game::F_0606B144, 0x0609D010u, c->r[14]);
    c->r[4] = c->r[14];
    pop_saves(c, st301::SAVES_0609CFE4);
    if (rd8(c->r[4] + act::REACTION) == 184) GJUMP(c, st301::F_06099DDA);
    GJUMP(c, game::F_06069540);
}
