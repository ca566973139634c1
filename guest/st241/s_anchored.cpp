// The anchored kind's actor routines: its set-up (GAME.BIN's parameter block, scale 1.5 and the home
// position), its check dispatcher (without a pending reaction: the turn decision by check bit 0, the
// attack decision by bit 1), the attack decision (newly pressed 0x0001 action 162, else 0x0004 action 160),
// the per-frame routine (held at home, the points held, the pending reaction) and the motion step (GAME.BIN's
// common step, then the checks again once when the re-run flag is 1). The frames and the return points are
// chosen inside the routines; the dispatcher's frame (R14 and PR) is the one whose last pop, at 06099670,
// runs on into the motion step.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st241/st241.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PARAMS = 0x060936CCu;  // the kind's parameter block in GAME.BIN's data
constexpr uint32_t HOME_X = 216, HOME_HEIGHT = 224;

enum motion_entry : uint32_t {
    M_POP = 0x06099670u,
    M_START = 0x06099672u,
};

}  // namespace

// 06099610: R4 = the actor.
SH2_ENTRY void st241_06099610(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, PARAMS);
    wr16(c->r[4] + act::SCALE, 0x180);
    wr32(c->r[4] + HOME_X, rd32(c->r[4] + act::X));
    wr32(c->r[4] + HOME_HEIGHT, rd32(c->r[4] + act::HEIGHT));
    RTS(c);
}

// 0609962E: R4 = the actor; R14 = the actor.
SH2_ENTRY void st241_0609962E(sh2_ctx *c) {
    push_saves(c, st241::SAVES_0609962E);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) == 0) {
        if (rd8(c->r[14] + act::CHECKS) & 1) GCALL_ARGS(c, st241::F_06099694, 0x06099650u, c->r[14]);
        if (rd8(c->r[14] + act::CHECKS) & 2) GCALL_ARGS(c, st241::F_060996E2, 0x06099660u, c->r[14]);
    }
    pop_saves(c, st241::SAVES_0609962E);
    RTS(c);
}

// 060996E2: R4 = the actor; R0 = 1 when an attack started, else 0. R14 = the actor.
SH2_ENTRY void st241_060996E2(sh2_ctx *c) {
    push_saves(c, st241::SAVES_0609962E);
    c->r[14] = c->r[4];
    const uint32_t pressed = rd16(c->r[14] + act::PRESSED);
    if (pressed & 0x0001u) {
        GCALL_ARGS(c, game::F_0606AF70, 0x06099700u, c->r[14]);
        c->r[0] = 1;
    } else if (pressed & 0x0004u) {
        GCALL_ARGS(c, game::F_0606AF0C, 0x06099712u, c->r[14]);
        c->r[0] = 1;
    } else {
        c->r[0] = 0;
    }
    pop_saves(c, st241::SAVES_0609962E);
    RTS(c);
}

// 06099748: the per-frame routine, R4 = the actor: the stun points and their maximum held at 9999; back
// at the home position unless beaten (+242 negative); then GAME.BIN's reaction dispatcher through
// 06099770 (which reads the pending reaction into R0 itself).
SH2_ENTRY void st241_06099748(sh2_ctx *c) {
    wr16(c->r[4] + act::STUN_MAX, 9999);
    wr16(c->r[4] + act::STUN, 9999);
    if ((int16_t)rds16(c->r[4] + act::POINTS) >= 0) {
        wr32(c->r[4] + act::X, rd32(c->r[4] + HOME_X));
        wr32(c->r[4] + act::HEIGHT, rd32(c->r[4] + HOME_HEIGHT));
    }
    GJUMP(c, st241::F_06099770);
}

// 06099672: R4 = the actor; R14 = the actor. 06099670: R14 popped first (the check dispatcher's last
// pop), then the motion step.
SH2_INNER(st241_motion, 0x06099670u, 0x06099672u)
void st241_motion(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case M_POP: c->r[14] = pop(c); break;
    case M_START: break;
    }
    push_saves(c, st241::SAVES_0609962E);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606943C, 0x06099680u, c->r[14]);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st241::F_0609962E, 0x0609968Cu, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st241::SAVES_0609962E);
    RTS(c);
}
