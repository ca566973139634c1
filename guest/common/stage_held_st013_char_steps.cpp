// ST013.BIN's first character kind's motion dispatch and reaction step, written once against ST013.BIN's
// addresses for the stages that hold the kind (ST252.BIN's fighter kind A, 0x338 lower): the kind's
// motion modes 26 to 29, GAME.BIN's motion step for the rest and the checks once more on the re-run flag;
// action 192 out of actions 96 to 98, then the pending reaction.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

// The motion dispatch (R14 = the actor, R14 and PR pushed past the head). 0609BBBA: every mode but 26
// (R0 = the mode); 0609BBBC: its branch on T = (the mode is 27); 0609BBD0: mode 27's call and what
// follows; 0609BBE6: the return point of every motion routine; 0609BBEE: the re-run test.
SH2_BODY(stg_0609BBAA, st013::F_0609BBAA, st013::F_0609BBBA, st013::F_0609BBBC, st013::F_0609BBD0,
         st013::F_0609BBE6, st013::F_0609BBEE)
void stg_0609BBAA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st013::SAVES_0609BB50;
    if (entry == st013::F_0609BBBA) goto others;
    if (entry == st013::F_0609BBBC) goto branch;
    if (entry == st013::F_0609BBD0) goto mode27;
    if (entry == st013::F_0609BBE6 || entry == st013::F_0609BBEE) goto rerun;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    if (c->r[0] == 26) {
        GCALL_ARGS(c, img(m, st013::F_0609AD54), img(m, st013::F_0609BBE6), c->r[14]);
        goto rerun;
    }
others:
    c->t = c->r[0] == 27;
branch:
    if (c->t) goto mode27;
    c->r[4] = c->r[14];
    switch (c->r[0]) {
    case 28: GCALL(c, img(m, st013::F_0609AED0), img(m, st013::F_0609BBE6)); break;
    case 29: GCALL(c, img(m, st013::F_0609B158), img(m, st013::F_0609BBE6)); break;
    default: GCALL(c, game::F_0606943C, img(m, st013::F_0609BBE6)); break;
    }
    goto rerun;
mode27:
    GCALL_ARGS(c, img(m, st013::F_0609AE6C), img(m, st013::F_0609BBE6), c->r[14]);
rerun:
    if (rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, img(m, st013::F_0609BB50), img(m, 0x0609BBF2u), c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609BC14: the reaction step: action 192 out of actions 96 to 98 on a newly pressed bit 0x0004 while
// the X acceleration is negative, then the pending reaction: 184 is the kind's own starter, the rest
// GAME.BIN's dispatch (both entered by a jump). Past the head (R14 = the actor, R14 and PR pushed):
// 0609BC20 the action's range test (R4 = the action, R3 = 96); 0609BC2C from the action-192 test;
// 0609BC36 the pad test (R0 = 420); 0609BC52 the exit to the 184 starter. The point 0609BC5C inside the
// other exit pops R14 once more before the common dispatch and reaches no address of the image: a plain
// body (st013_0609BC5C, guest/common/stage_st013.cpp) that its holders enter through SH2_SAME rows.
SH2_BODY(stg_0609BC14, st013::F_0609BC14, st013::F_0609BC20, st013::F_0609BC2C, st013::F_0609BC36,
         st013::F_0609BC52)
void stg_0609BC14(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    const sh2_saves &S = st013::SAVES_0609BB50;
    if (entry == st013::F_0609BC52) goto own;
    if (entry == st013::F_0609BC36) goto pad;
    if (entry == st013::F_0609BC20) {
        if (c->r[4] < c->r[3] || c->r[4] > 98) goto reaction;
        goto accel;
    }
    if (entry != st013::F_0609BC2C) {
        push_saves(c, S);
        c->r[14] = c->r[4];
    }
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action < 96 || action > 98) goto reaction;
    }
accel:
    if ((int32_t)rd32(c->r[14] + act::AX) >= 0) goto reaction;
    c->r[0] = act::PRESSED;
pad:
    if ((rd16(c->r[14] + c->r[0]) & 0x0004u) != 0)
        GCALL_ARGS(c, game::F_0606B144, img(m, 0x0609BC4Au), c->r[14]);
reaction:
    if (rd8(c->r[14] + act::REACTION) != 184) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_06069540);
    }
own:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, img(m, st013::F_0609AB0E));
}
