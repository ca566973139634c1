// The first stage kind's per-frame hooks: the reaction step (the pad-triggered action 192, then the
// pending reaction), the dispatcher of the input checks the check flags select, and the motion step
// (the kind's motion modes 26 to 29, GAME.BIN's for the others, then the asked-for second dispatch).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void m_0krnl_06016810(sh2_ctx *c);

// 0609DA46: R0 = 0 (no routine of the overlay reaches it).
SH2_SAME(0x0609DA46, m_0krnl_06016810)

// 0609DA54: the input checks of actor R4 by its check flags, none while a reaction is pending. R0 = the
// sign-extended low byte of the last value produced (the callers ignore it).
SH2_ENTRY void st021_0609DA54(sh2_ctx *c) {
    push_saves(c, st021::SAVES_0609DA54);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st021::F_0609D522, 0x0609DA68u);
    }
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st021::F_0609D8F2, 0x0609DA78u);
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        if (c->r[0] != 0) goto done;
    }
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st021::F_0609D6D2, 0x0609DA8Cu);
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        if (c->r[0] != 0) goto done;
    }
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st021::F_0609D848, 0x0609DAA0u);
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    }
done:
    pop_saves(c, st021::SAVES_0609DA54);
    RTS(c);
}

// The motion step from its entries: the start, the call of the motion routine in R3 at 0609DAF0 and the
// closing test of the re-run flag at 0609DAD0 (both with R14 = the actor, PR and R14 pushed).
SH2_INNER(st021_motion_step, st021::F_0609DAAE, st021::F_0609DAD0, st021::F_0609DAF0)
void st021_motion_step(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st021::SAVES_0609DA54;
    if (entry == st021::F_0609DAD0) goto rerun;
    if (entry == st021::F_0609DAF0) goto call;
    push_saves(c, S);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: c->r[3] = st021::F_0609CC58; break;
    case 27: c->r[3] = st021::F_0609CD70; break;
    case 28: c->r[3] = st021::F_0609CDD4; break;
    case 29: c->r[3] = st021::F_0609D05C; break;
    default: c->r[3] = game::F_0606943C; break;
    }
call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609DAF4u);
rerun:
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st021::F_0609DA54, 0x0609DADCu);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609DB18: the reaction step: a newly pressed 0x0004 while falling in actions 96 to 98 turns into
// action 192; then reaction 184 goes to the kind's own setter and every other one to GAME.BIN's switch.
SH2_ENTRY void st021_0609DB18(sh2_ctx *c) {
    push_saves(c, st021::SAVES_0609DA54);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609DB3Eu);
    }
    c->r[4] = c->r[14];
    const uint32_t target = rd8(c->r[14] + act::REACTION) == 184 ? st021::F_0609CA12 : game::F_06069540;
    pop_saves(c, st021::SAVES_0609DA54);
    GJUMP(c, target);
}
