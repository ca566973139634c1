// Kind A's basic input: the held pad word turned into the depth-plane change, the three actions of
// button 0x0002, the jump, the turns, the low stance, walking and standing, each through GAME.BIN's
// starter by a jump (the starter returns to the check step). R14 is saved; from the first tests on R5 =
// the held word, R14 = the action, and past the jump R6 = the facing and R7 = the held 0x0020.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st193_0609AD60(sh2_ctx *c);
SH2_SAME(0x0609B604, st193_0609AD60)  // R14 popped, the guard through R2

namespace {

void start(sh2_ctx *c, uint32_t starter) {
    pop_saves(c, st222::SAVES_0609B5CE);
    GJUMP(c, starter);
}
uint32_t stance(const sh2_ctx *c) {
    return rd8(c->r[4] + act::CROUCH);
}

}  // namespace

// 0609B5CE: R4 = the actor. The first test that holds starts its action; none: the return.
// 0609B63A: the turn test for facing 0, T set when the held 0x0040 is clear.
// 0609B6A8: the low-stance turn's test, R0 = the action, T set for action 19.
// 0609B704: the stance 1 test of getting up.
SH2_INNER(st222_kind_a_moves, 0x0609B5CEu, 0x0609B63Au, 0x0609B6A8u, 0x0609B704u)
void st222_kind_a_moves(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609B63Au: goto turn_facing0;
    case 0x0609B6A8u: goto low_turn;
    case 0x0609B704u: goto get_up;
    default: break;
    }
    push_saves(c, st222::SAVES_0609B5CE);
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    if (c->r[5] & 0xA800u) return start(c, game::F_0606C25C);
    if (c->r[5] & 0x0002u) {
        if (c->r[5] & 0x0010u) return start(c, game::F_0606AE20);
        if (c->r[5] & 0x0020u) return start(c, game::F_0606AE7C);
        GJUMP(c, st222::F_0609B604);
    }
    if (c->r[14] != 25 && (c->r[5] & 0x0010u)) return start(c, game::F_0606AB4E);
    c->r[6] = rds8(c->r[4] + act::FACING);
    c->r[7] = c->r[5] & 0x0020u;
    if (c->r[14] != 17 && stance(c) == 0) {
        if (c->r[6] == 0) {
            c->t = (c->r[5] & 0x0040u) == 0;
        turn_facing0:
            if (!c->t) {
                wr8(c->r[4] + act::FACING, 1);
                return start(c, game::F_0606AAAC);
            }
        } else if (c->r[6] == 1 && (c->r[5] & 0x0080u)) {
            wr8(c->r[4] + act::FACING, 0);
            return start(c, game::F_0606AAAC);
        }
    }
    c->r[0] = c->r[14];
    c->t = c->r[0] == 19;
low_turn:
    if (!c->t && stance(c) == 1) {
        if (c->r[6] == 0 && (c->r[5] & 0x0040u)) {
            wr8(c->r[4] + act::FACING, 1);
            return start(c, game::F_0606AAF4);
        }
        if (c->r[6] == 1 && (c->r[5] & 0x0080u)) {
            wr8(c->r[4] + act::FACING, 0);
            return start(c, game::F_0606AAF4);
        }
    }
    if (c->r[14] != 20 && stance(c) == 0 && c->r[7] != 0) return start(c, game::F_0606AA5C);
    if (c->r[14] == 21) goto stop;
    if (stance(c) == 1) {
    get_up:
        if (c->r[7] == 0) return start(c, game::F_0606AA84);
        goto stop;
    }
    if (c->r[14] == 16 || c->r[14] == 1) {
        const uint32_t dirs = c->r[5] & 0x00F0u;
        if ((c->r[6] == 0 && dirs == 0x0080u) || (c->r[6] == 1 && dirs == 0x0040u))
            GJUMP(c, st222::F_0609B744);
    }
stop:
    if (c->r[14] == 22 && (c->r[5] & 0x00F0u) == 0) return start(c, game::F_0606AA00);
    pop_saves(c, st222::SAVES_0609B5CE);
    RTS(c);
}
