// The entries in the middle of fighter B's action starters (held from VS.BIN's types 55/57, see
// bodies.inc) that this stage's listing has and the held bodies do not: each the stores its head leads
// to, with the frame (R14, PR) pushed and R14 the actor, then a return or GAME.BIN's facing from the held
// pad by a jump with the frame popped.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st271::SAVES_060A202C;

void facing(sh2_ctx *c) {
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606C66E);
}
void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 060A217C (in action 161's starter): R0 = 86, R2 the action, R3 the mode: the action, the mode, +272 =
// 0, then the facing.
SH2_ENTRY void st271_060A217C(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr8(c->r[14] + act::MOTION, c->r[3]);
    wr8(c->r[14] + act::CROUCH, 0);
    facing(c);
}
// 060A21DE (in action 168's starter): R0 = 86, R2 the action: the action, mode 31, +272 = 1, then the
// facing.
SH2_ENTRY void st271_060A21DE(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[2]);
    wr8(c->r[14] + act::MOTION, 31);
    wr8(c->r[14] + act::CROUCH, 1);
    facing(c);
}
// 060A2360 (in action 219's starter): R0 = 263: +272 = 0, then the rise at 12.0 and -3.0 under 0.1875.
SH2_ENTRY void st271_060A2360(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0] + 9, 0);
    wr32(c->r[14] + act::VX, 0x000C0000u);
    wr32(c->r[14] + act::VHEIGHT, 0xFFFD0000u);
    wr32(c->r[14] + act::AHEIGHT, 0x00003000u);
    leave(c);
}
// 060A23C0 (in the second action-221 starter): R0 = 86: action 221, mode 39, +272 = 0, 12.0, the
// carried speed 0.
SH2_ENTRY void st271_060A23C0(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], 221);
    wr8(c->r[14] + act::MOTION, 39);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::VX, 0x000C0000u);
    wr32(c->r[14] + act::CARRY, 0);
    leave(c);
}
