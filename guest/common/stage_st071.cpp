// Pieces of ST071.BIN's routines that other stages hold at other addresses (position-free: they reach
// only GAME.BIN).
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

// 0609B0E4: the standing turn of a movement check: the facing byte [R4 + R0] = R3, the check's R14
// popped, the turn (action 17) by a tail call with R4 = the actor.
void st071_0609B0E4(sh2_ctx *c) {
    wr8(c->r[4] + c->r[0], c->r[3]);
    pop_saves(c, stg::SAVES_0609B0E4);
    GJUMP(c, stg::F_0606AAAC);
}
