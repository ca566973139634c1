// The first character kind's own routines: its three action setters (184, its handling of reaction 184,
// on the floor with every speed cleared; 23 at 4.0 along the facing and 24 at 3.0 against it, the other
// speeds kept), its reaction step (action 192 from a press of 0x0004 while drifting back in actions 96 to
// 98, then the pending reaction) and its motion step (GAME.BIN's common step, then the checks again once
// when the re-run flag is 1). The frames (R14 and PR) and the return points are chosen inside the
// routines.
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/st241/st241.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st241_06099EC8(sh2_ctx *c);

namespace {

constexpr sh2_saves FRAME{14, SH2_PR};
constexpr stage_setter SET_184{0x060999F2u, false, false, 184, 2, 0, 0, 0, 0, 0, S_FLOOR | S_CARRY, false};

}  // namespace

// 060999F2: R4 = the actor.
SH2_ENTRY void st241_060999F2(sh2_ctx *c) {
    stage_set(c, SET_184, false);
}

// 06099EA8: action 23, R4 = the actor; it ends in the speed stores of 06099EC8 (R14 = the actor, R0 = 136,
// R3 = the X speed, R4 = 0), the setters' shared tail.
SH2_ENTRY void st241_06099EA8(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x06099EB2u);
    wr8(c->r[14] + act::ACTION, 23);
    wr8(c->r[14] + act::MOTION, 20);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[0] = act::VX;
    c->r[3] = 0x00040000u;
    c->r[4] = 0;
    st241_06099EC8(c);
}
SH2_SAME(0x06099EC8, st241_06099EC8)

// 06099F0C: action 24, R4 = the actor.
SH2_ENTRY void st241_06099F0C(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x06099F16u);
    wr8(c->r[14] + act::ACTION, 24);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 1);
    wr32(c->r[14] + act::VX, 0xFFFD0000u);
    wr32(c->r[14] + act::VHEIGHT, 0);
    pop_saves(c, FRAME);
    RTS(c);
}

// 06099E56: the reaction step, R4 = the actor.
SH2_ENTRY void st241_06099E56(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0)
        GCALL_ARGS(c, game::F_0606B144, 0x06099E7Au, c->r[14]);
    if (rd8(c->r[14] + act::REACTION) == 184)
        GCALL_ARGS(c, st241::F_060999F2, 0x06099E8Eu, c->r[14]);
    else
        GCALL_ARGS(c, game::F_06069540, 0x06099E9Au, c->r[14]);
    pop_saves(c, FRAME);
    RTS(c);
}

// 06099A68: the motion step, R4 = the actor.
SH2_ENTRY void st241_06099A68(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606943C, 0x06099A74u, c->r[14]);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st241::F_06099A26, 0x06099A80u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, FRAME);
    RTS(c);
}
