// The character's frame steps: the reaction step, the control checks (the ground controls, then the
// special-move triggers of groups B and A, each by its bit of the check flags) and the motion step over
// the stage's modes 16 and 26 to 33 with the checks once more on request. The return points of the
// calls are chosen inside each routine but where an entry of the routine is one.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

void leave(sh2_ctx *c) {
    pop_saves(c, st251::SAVES_060995CE);
    RTS(c);
}

}  // namespace

// 0609BD22: the reaction step of actor R4 (0609BD24: R0 = 275): the pending reaction by a tail jump.
SH2_ENTRY void st251_0609BD22(sh2_ctx *c) {
    c->r[0] = act::REACTION;
    c->r[0] = rd8(c->r[4] + c->r[0]);
    GJUMP(c, game::F_06069540);
}
SH2_ENTRY void st251_0609BD24(sh2_ctx *c) {
    c->r[0] = rd8(c->r[4] + c->r[0]);
    GJUMP(c, game::F_06069540);
}

// 0609BC10: the control checks of actor R4: none while a reaction is pending; the ground controls,
// then groups B and A, each ending the checks with a non-zero byte; bits 3 and 4 run nothing.
// 0609BC2C: past the ground controls (R0 = 273). The bit-3 test at its end (0609BC5C, R0 = the check
// flags) is a routine another stage runs at its own address: st251_0609BC5C (guest/common/stage_st251.cpp).
SH2_INNER(st251_char_checks, 0x0609BC10u, 0x0609BC2Cu)
void st251_char_checks(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609BC2Cu) goto group_b;
    push_saves(c, st251::SAVES_060995CE);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) {
        leave(c);
        return;
    }
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st251::F_0609B886, 0x0609BC2Cu);
    }
    c->r[0] = act::CHECKS;
group_b:
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st251::F_0609BB66, 0x0609BC3Cu);
        if (sx8(c->r[0]) != 0) {
            leave(c);
            return;
        }
    }
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x10u) c->r[4] = c->r[14];
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st251::F_0609B9DA, 0x0609BC56u);
        if (sx8(c->r[0]) != 0) {
            leave(c);
            return;
        }
    }
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) c->r[4] = c->r[14];
    leave(c);
}
SH2_SAME(0x0609BC5C, st251_0609BC5C)

// 0609BC68: the motion step of actor R4: the stage's modes 16 and 26 to 33, any other GAME.BIN's common
// step; then the checks again when the re-check flag is 1 (and the flag cleared).
// 0609BC8E: the modes from 31 on (R0 = the mode, T = mode 31); 0609BCC0: the join after the mode's
// routine (mode 28's return point); 0609BCF2: mode 32's case.
SH2_INNER(st251_char_motion, 0x0609BC68u, 0x0609BC8Eu, 0x0609BCC0u, 0x0609BCF2u)
void st251_char_motion(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609BC8Eu: goto from_31;
    case 0x0609BCC0u: goto join;
    case 0x0609BCF2u: goto mode_32;
    default: break;
    }
    push_saves(c, st251::SAVES_060995CE);
    c->r[14] = c->r[4];
    c->r[0] = rds8(c->r[14] + act::MOTION);
    c->r[4] = c->r[14];
    switch (c->r[0]) {
    case 16: GCALL(c, st251::F_0609A7E4, 0x0609BCA4u); goto join;
    case 26: GCALL(c, st251::F_0609A48C, 0x0609BCACu); goto join;
    case 27: GCALL(c, st251::F_0609A622, 0x0609BCB4u); goto join;
    case 28: GCALL(c, st251::F_0609AA72, 0x0609BCC0u); goto join;
    case 29: GCALL(c, st251::F_0609AD06, 0x0609BCDEu); goto join;
    case 30: GCALL(c, st251::F_0609AFDC, 0x0609BCE6u); goto join;
    default: break;
    }
    c->t = c->r[0] == 31;
from_31:
    c->r[4] = c->r[14];
    if (c->t) {
        GCALL(c, st251::F_0609B2FC, 0x0609BCEEu);
        goto join;
    }
    if (c->r[0] == 32) goto mode_32;
    if (c->r[0] == 33) {
        GCALL(c, st251::F_0609B6CC, 0x0609BD02u);
        goto join;
    }
    GCALL(c, game::F_0606943C, 0x0609BD0Au);
    goto join;
mode_32:
    c->r[4] = c->r[14];
    GCALL(c, st251::F_0609B482, 0x0609BCFAu);
join:
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st251::F_0609BC10, 0x0609BCCEu);
        wr8(c->r[14] + act::RERUN, 0);
    }
    leave(c);
}
