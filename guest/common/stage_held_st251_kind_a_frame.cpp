// ST251.BIN's kind A's frame routines, written once against ST251.BIN's addresses for the stages that hold
// them at a shift (ST211.BIN, 0x788 higher): the check runner (the checks the flags +273 select, none while
// a reaction is pending), the motion dispatcher by the motion mode with the checks' re-run, and the
// reaction step (the point words, action 192 from the low attacks, then the reaction's setter). The return
// points of their calls are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/common/stage_st251_kind_a.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_unit.h"

// 0609D5AC (canonical): the check runner. 0609D5C0: past the flag-0x01 test (T = the bit clear).
SH2_BODY(stg_0609D5AC, st251::F_0609D5AC, st251::F_0609D5C0)
void stg_0609D5AC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == st251::F_0609D5C0) goto flag_01;
    push_saves(c, st251::SAVES_0609D5AC);
    r[14] = r[4];
    r[0] = rds8(r[14] + act::REACTION);
    if (r[0] != 0) {
        c->t = 0;
        goto out;
    }
    r[0] = rds8(r[14] + act::CHECKS);
    c->t = (r[0] & 0x01u) == 0;
flag_01:
    if (!c->t) {
        r[4] = r[14];
        GCALL(c, img(m, st251::F_0609D1EE), img(m, 0x0609D5C8u));
    }
    r[0] = rds8(r[14] + act::CHECKS);
    if (r[0] & 0x04u) {
        r[4] = r[14];
        GCALL(c, img(m, st251::F_0609D552), img(m, 0x0609D5D6u));
        r[0] = sx8(r[0]);
        c->t = r[0] == 0;
        if (!c->t) goto out;
    }
    r[0] = rds8(r[14] + act::CHECKS);
    if (r[0] & 0x10u) r[4] = r[14];
    r[0] = rds8(r[14] + act::CHECKS);
    if (r[0] & 0x02u) {
        r[4] = r[14];
        GCALL(c, img(m, st251::F_0609D38A), img(m, 0x0609D5F8u));
        r[0] = sx8(r[0]);
        c->t = r[0] == 0;
        if (!c->t) goto out;
    }
    r[0] = rds8(r[14] + act::CHECKS);
    c->t = (r[0] & 0x08u) == 0;
    if (!c->t) {
        r[4] = r[14];
        GCALL(c, img(m, st251::F_0609D4A6), img(m, 0x0609D60Cu));
        r[0] = sx8(r[0]);
        c->t = r[0] == 0;
    }
out:
    pop_saves(c, st251::SAVES_0609D5AC);
    RTS(c);
}

// 0609D624: the motion routine of the motion mode (the shared step for the others), then the checks
// again when the re-run flag is exactly 1.
SH2_BODY(stg_0609D624, st251::F_0609D624)
void stg_0609D624(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    uint32_t *r = c->r;
    push_saves(c, st251::SAVES_0609D5AC);
    r[14] = r[4];
    switch (rd8(r[14] + act::MOTION)) {
    case 17: GCALL(c, img(m, st251::F_0609C214), img(m, 0x0609D63Eu)); break;
    case 26: GCALL(c, img(m, st251::F_0609C530), img(m, 0x0609D646u)); break;
    case 27: GCALL(c, img(m, st251::F_0609CABE), img(m, 0x0609D64Eu)); break;
    case 28: GCALL(c, img(m, st251::F_0609CBC8), img(m, 0x0609D656u)); break;
    default: GCALL(c, game::F_0606943C, img(m, 0x0609D65Eu)); break;
    }
    if (rd8(r[14] + act::RERUN) == 1) {
        r[4] = r[14];
        GCALL(c, img(m, st251::F_0609D5AC), img(m, 0x0609D66Eu));
        wr8(r[14] + act::RERUN, 0);
    }
    pop_saves(c, st251::SAVES_0609D5AC);
    RTS(c);
}

// 0609D686: both point words at 9999, action 192 from the low attacks 96-98 moving toward -X with the
// button 0x04 pressed, then the pending reaction: 184 to kind A's own setter (0609D6D2, with PR popped),
// any other to GAME.BIN's reaction dispatch. Both are tail jumps with R4 = the actor.
static void reaction(sh2_ctx *c, const sh2_reloc *m, bool tail) {
    uint32_t *r = c->r;
    if (tail) goto own;
    push_saves(c, st251::SAVES_0609D5AC);
    r[14] = r[4];
    wr16(r[14] + act::STUN_MAX, 9999);
    wr16(r[14] + act::STUN, 9999);
    r[0] = rd8(r[14] + act::ACTION);
    if (r[0] >= 96 && r[0] <= 98 && (int32_t)rd32(r[14] + act::AX) < 0 &&
        (rd16(r[14] + act::PRESSED) & 0x04u)) {
        r[4] = r[14];
        GCALL(c, game::F_0606B144, img(m, 0x0609D6BEu));
    }
    if (rd8(r[14] + act::REACTION) == 184) {
        c->pr = pop(c);
    own:
        r[4] = r[14];
        r[14] = pop(c);
        GJUMP(c, img(m, st251::F_0609C14A));
    }
    r[4] = r[14];
    pop_saves(c, st251::SAVES_0609D5AC);
    GJUMP(c, game::F_06069540);
}
SH2_BODY(stg_0609D686, st251::F_0609D686, st251::F_0609D6D2)
void stg_0609D686(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    reaction(c, m, entry == st251::F_0609D6D2);
}
