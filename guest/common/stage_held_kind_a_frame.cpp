// ST021.BIN's kind A's frame routines, written once against ST021.BIN's addresses for the stages that
// hold the kind at a shift (ST081.BIN's fighter B 0x1AC lower, ST112.BIN's charge fighter 0x1EAC
// higher): the input checks the check byte selects, the motion step by the motion mode with the asked-for
// second run of the checks, and the action step (the change to action 192, then the answer to a pending
// reaction). ST212.BIN's second kind holds them 0x38C lower.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st021/st021.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

// 0609DA54: the input checks of actor R4 by its check byte, none while a reaction is pending: movement
// (its result ignored), specials and ground moves (a non-zero low byte of R0 ends the run), the airborne
// attack. The byte is read again before each test. R0 = the sign-extended low byte of the last value
// produced (the callers ignore it). The airborne check returns to the common end 0609DAA4. 0609DA5E: past
// the frame (R14 = the actor, R0 = the sign-extended reaction byte).
SH2_BODY(stg_0609DA54, st021::F_0609DA54, st021::F_0609DA5E)
void stg_0609DA54(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const uint8_t bits[4] = {0x01, 0x04, 0x02, 0x08};
    const uint32_t checks[4] = {img(m, st021::F_0609D522), img(m, st021::F_0609D8F2),
                                img(m, st021::F_0609D6D2), img(m, st021::F_0609D848)};
    const uint32_t rets[4] = {img(m, 0x0609DA68u), img(m, 0x0609DA78u), img(m, 0x0609DA8Cu),
                              img(m, 0x0609DAA4u)};
    if (entry != st021::F_0609DA5E) {
        push_saves(c, st021::SAVES_0609DA54);
        c->r[14] = c->r[4];
        c->r[0] = rds8(c->r[14] + act::REACTION);
    }
    if (c->r[0] == 0) {
        for (int i = 0; i < 4; ++i) {
            c->r[0] = rds8(c->r[14] + act::CHECKS);
            if ((c->r[0] & bits[i]) == 0) continue;
            c->r[4] = c->r[14];
            GCALL(c, checks[i], rets[i]);
            if (i == 0) continue;
            c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
            if (c->r[0] != 0) break;
        }
    }
    pop_saves(c, st021::SAVES_0609DA54);
    RTS(c);
}

// 0609DAAE: the motion step: the kind's modes 26 to 29, GAME.BIN's common step for the others, then the
// second run of the checks when the re-run flag is exactly 1 (cleared after it). 0609DAF0: the call of
// the routine in R3; 0609DAD0: the re-run test; 0609DAE6: the mode-29 case (all with R14 = the actor, R14
// and PR pushed).
SH2_BODY(stg_0609DAAE, st021::F_0609DAAE, st021::F_0609DAD0, st051::F_0609DAE6, st021::F_0609DAF0)
void stg_0609DAAE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st021::SAVES_0609DA54;
    if (entry == st021::F_0609DAD0) goto rerun;
    if (entry == st051::F_0609DAE6) goto mode29;
    if (entry == st021::F_0609DAF0) goto call;
    push_saves(c, S);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: c->r[3] = img(m, st021::F_0609CC58); break;
    case 27: c->r[3] = img(m, st021::F_0609CD70); break;
    case 28: c->r[3] = img(m, st021::F_0609CDD4); break;
    case 29: goto mode29;
    default: c->r[3] = game::F_0606943C; break;
    }
    goto call;
mode29:
    c->r[3] = img(m, st021::F_0609D05C);
call:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609DAF4u));
rerun:
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st021::F_0609DA54), img(m, 0x0609DADCu));
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609DB18: the action step: a newly pressed 0x0004 while the X acceleration is negative in actions 96
// to 98 starts action 192; then reaction 184 goes to the kind's own setter and every other one to
// GAME.BIN's answer, by a tail jump with R4 = the actor.
SH2_BODY(stg_0609DB18, st021::F_0609DB18)
void stg_0609DB18(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st021::SAVES_0609DA54);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, img(m, 0x0609DB3Eu));
    }
    c->r[4] = c->r[14];
    const uint32_t target =
        rd8(c->r[14] + act::REACTION) == 184 ? img(m, st021::F_0609CA12) : game::F_06069540;
    pop_saves(c, st021::SAVES_0609DA54);
    GJUMP(c, target);
}
