// Fighter kind A's per-frame steps: the check-flag step (its three request handlers by the check bits),
// the motion step (the kind's own modes 16 and 26 to 33, GAME.BIN's for the others, then the asked-for
// second run of the checks) and the reaction step (GAME.BIN's reaction dispatcher).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The motion step past the mode's routine (R14 the fighter): a re-run flag of exactly 1 runs the
// check-flag step and is cleared.
void rerun(sh2_ctx *c) {
    c->r[4] = c->r[14];
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL(c, st12vs::F_0609E298, 0x0609E37Au);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st12vs::SAVES_0609E2F0);
    RTS(c);
}

}  // namespace

// 0609E298: the check-flag step of fighter R4: nothing while a reaction is pending; else the check byte,
// read afresh before each test, selects bit 0 the basic move chooser (its result not looked at), bit 2
// the special-move handler and bit 1 the request and button handler (an action started by either ends
// the step).
SH2_ENTRY void st12vs_0609E298(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609E298);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto leave;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st12vs::F_0609DF0E, 0x0609E2B2u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st12vs::F_0609E1EE, 0x0609E2C4u);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st12vs::F_0609E062, 0x0609E2D8u);
    }
leave:
    pop_saves(c, st12vs::SAVES_0609E298);
    RTS(c);
}

// 0609E2F0: the motion step of fighter R4: the routine of motion mode +263 (the kind's 16 and 26 to 33,
// GAME.BIN's shared step for every other), then the re-run of the check-flag step.
SH2_ENTRY void st12vs_0609E2F0(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609E2F0);
    c->r[14] = c->r[4];
    uint32_t mode_fn = game::F_0606943C;
    switch (rd8(c->r[14] + act::MOTION)) {
    case 16: mode_fn = st12vs::F_0609CE6C; break;
    case 26: mode_fn = st12vs::F_0609CB14; break;
    case 27: mode_fn = st12vs::F_0609CCAA; break;
    case 28: mode_fn = st12vs::F_0609D0FA; break;
    case 29: mode_fn = st12vs::F_0609D38E; break;
    case 30: mode_fn = st12vs::F_0609D664; break;
    case 31: mode_fn = st12vs::F_0609D984; break;
    case 32: mode_fn = st12vs::F_0609DB0A; break;
    case 33: mode_fn = st12vs::F_0609DD54; break;
    default: break;
    }
    c->r[4] = c->r[14];
    GCALL(c, mode_fn, 0x0609E36Eu);
    rerun(c);
}

// 0609E36E: the motion step past the mode's routine (R14 the fighter, R14 and PR pushed): the re-run of
// the check-flag step, then the return.
SH2_ENTRY void st12vs_0609E36E(sh2_ctx *c) {
    rerun(c);
}

// 0609E3AA: the reaction step of fighter R4: GAME.BIN's reaction dispatcher, R0 = the pending reaction.
SH2_ENTRY void st12vs_0609E3AA(sh2_ctx *c) {
    c->r[0] = rds8(c->r[4] + act::REACTION);
    c->r[0] &= 0xFFu;
    GJUMP(c, game::F_06069540);
}
// 0609E3AE: the byte in R0 zero-extended, then GAME.BIN's reaction dispatcher; the same code as other
// stages' copies, held in guest/common.
SH2_SAME(0x0609E3AE, st12vs_0609E3AE)
