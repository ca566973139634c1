// The burst kind's movement input: from the held pad word and the current action at most one of the
// depth-line change, jump, turn, posture change, walk or stop, by a tail call of its setter.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u, DOWN = 0x0020u, UP = 0x0010u;
const sh2_saves &S = st042::SAVES_0609BDA6;

enum move_from : uint32_t {
    // 0609BDA6: the movement input of actor R4 (R0 not defined).
    M_TOP = 0x0609BDA6u,
    // 0609BDEA: from the turn back to facing 0 on (R5 = the held word, R6 = the facing, R7 = 0, R14 = the
    // action, the caller's R14 pushed).
    M_TURN_BACK = 0x0609BDEAu,
};

}  // namespace

// R4 = the actor, R5 = the held word, R6 = the facing, R7 = 0, R14 = the action (the caller's R14
// pushed). Pops it and tail-calls the chosen setter, or returns.
SH2_INNER(st042_movement, 0x0609BDA6u, 0x0609BDEAu)
void st042_movement(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[4];
    uint32_t to = 0;
    if (e == M_TURN_BACK) goto turn_back;
    push_saves(c, S);
    c->r[5] = rd16(a + act::HELD);
    c->r[14] = rd8(a + act::ACTION);
    c->r[6] = rd8(a + act::FACING);
    c->r[7] = 0;
    if (c->r[5] & 0xA800u) {
        to = st042::F_0609A746;
        goto leave;
    }
    if (c->r[14] != 25 && (c->r[5] & UP)) {
        to = game::F_0606AB4E;
        goto leave;
    }
    if (c->r[14] != 17 && rd8(a + act::CROUCH) == 0) {
        if (c->r[6] == 0 && (c->r[5] & DIR_1)) {
            wr8(a + act::FACING, 1);
            to = game::F_0606AAAC;
            goto leave;
        }
    turn_back:
        if (c->r[6] == 1 && (c->r[5] & DIR_0)) {
            wr8(a + act::FACING, c->r[7]);
            to = game::F_0606AAAC;
            goto leave;
        }
    }
    {
        const uint32_t h = c->r[5], f = c->r[6], n = c->r[14], s = rd8(a + act::CROUCH);
        if (n != 19 && s == 1) {
            if (f == 0 && (h & DIR_1)) {
                wr8(a + act::FACING, 1);
                to = game::F_0606AAF4;
            } else if (f == 1 && (h & DIR_0)) {
                wr8(a + act::FACING, 0);
                to = game::F_0606AAF4;
            }
        }
        if (to == 0 && n != 20 && s == 0 && (h & DOWN)) to = game::F_0606AA5C;
        if (to == 0 && n != 21 && s == 1 && (h & DOWN) == 0) to = game::F_0606AA84;
        if (to == 0 && (n == 16 || n == 1) && s == 0 &&
            ((f == 1 && (h & DIRS) == DIR_1) || (f == 0 && (h & DIRS) == DIR_0)))
            to = game::F_0606AB1C;
        if (to == 0 && n == 22 && (h & DIRS) == 0) to = game::F_0606AA00;
    }
leave:
    pop_saves(c, S);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

// 0609BDB4: the depth-line change's exit: the caller's R14 popped, the starter's tail call.
SH2_ENTRY void st042_0609BDB4(sh2_ctx *c) {
    pop_saves(c, S);
    GJUMP(c, st042::F_0609A746);
}
