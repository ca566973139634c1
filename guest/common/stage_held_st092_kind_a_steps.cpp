// The per-frame steps of ST092.BIN's kind A, written once against ST092.BIN's addresses for the stages
// that hold the kind at a shift (ST162.BIN's kind A, 0xB68 lower): the input check (the ground moves,
// command moves, button attacks and air attacks by the check flags), the motion step (the kind's motion
// modes 26 to 29, GAME.BIN's common step otherwise, the input check again when the re-run flag asks)
// and the reaction step (action 192 from the guarded dash actions, its own reaction 184, GAME.BIN's
// dispatch otherwise).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_unit.h"

// 0609B83C: the input check of actor R4 (R14 and PR pushed, R14 = the actor): nothing with a reaction
// pending; the check flags re-read before each test. 0609B858: the command-move test on; 0609B874: the
// button attacks when T is clear (T set when their flag is clear), then the air attacks; 0609B884: the
// air-attack test. Each is entered in the check's frame with R14 = the actor; the two tests read the
// flags from the record afresh, so no other register is live there.
SH2_BODY(stg_0609B83C, st092::F_0609B83C, st092::F_0609B858, st092::F_0609B874, st092::F_0609B884)
void stg_0609B83C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st092::F_0609B858) goto commands;
    if (entry == st092::F_0609B874) goto attacks;
    if (entry == st092::F_0609B884) goto air;
    push_saves(c, st092::SAVES_0609B83C);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto exit;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u)
        GCALL_ARGS(c, img(m, st092::F_0609B30A), img(m, 0x0609B856u), c->r[14]);
commands:
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, img(m, st092::F_0609B6DA), img(m, 0x0609B864u), c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto exit;
    }
    c->t = (rd8(c->r[14] + act::CHECKS) & 0x02u) == 0;
attacks:
    if (!c->t) {
        GCALL_ARGS(c, img(m, st092::F_0609B4BA), img(m, 0x0609B87Au), c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto exit;
    }
air:
    if (rd8(c->r[14] + act::CHECKS) & 0x08u)
        GCALL_ARGS(c, img(m, st092::F_0609B630), img(m, 0x0609B88Au), c->r[14]);
exit:
    pop_saves(c, st092::SAVES_0609B83C);
    RTS(c);
}

// 0609B896: the motion step of actor R4 (the input check's frame): 0609B898 with R14 already pushed.
// 0609B8B6: mode 26's call, then the re-run test (R14 = the actor, the frame pushed: the mode is not
// read again there). 0609B8C8: the delay slot of mode 28's call (R4 = R14), then the re-run test;
// 0609B8CA: the re-run test (R14 = the actor, the frame pushed). Mode 26's call returns past 0609B8B6.
SH2_BODY(stg_0609B896, st092::F_0609B896, st092::F_0609B898, st092::F_0609B8B6, st092::F_0609B8C8,
         st092::F_0609B8CA)
void stg_0609B896(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st092::F_0609B8B6) goto mode26;
    if (entry == st092::F_0609B8C8) c->r[4] = c->r[14];
    if (entry == st092::F_0609B8C8 || entry == st092::F_0609B8CA) goto rerun;
    push_saves(c, st092::SAVES_0609B83C, entry == st092::F_0609B898 ? 1 : 0);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26:
    mode26:
        GCALL_ARGS(c, img(m, st092::F_0609AA40), img(m, 0x0609B8BAu), c->r[14]);
        break;
    case 27: GCALL_ARGS(c, img(m, st092::F_0609AB58), img(m, 0x0609B8B4u), c->r[14]); break;
    case 28: GCALL_ARGS(c, img(m, st092::F_0609ABBC), img(m, 0x0609B8CAu), c->r[14]); break;
    case 29: GCALL_ARGS(c, img(m, st092::F_0609AE44), img(m, 0x0609B8BCu), c->r[14]); break;
    default: GCALL_ARGS(c, game::F_0606943C, img(m, 0x0609B8C4u), c->r[14]); break;
    }
rerun:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, img(m, st092::F_0609B83C), img(m, 0x0609B8D8u), c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st092::SAVES_0609B83C);
    RTS(c);
}

void st092_0609B94C(sh2_ctx *c);  // the reaction step's end: GAME.BIN's dispatch (stage_st092.cpp)

// 0609B900: the reaction step of actor R4 (the same frame), left by a jump through R3 with R4 = the
// actor: its own reaction 184, else the step's end at 0609B94C.
// 0609B91A and 0609B92A: points inside its first step (R14 = the actor, PR and R14 pushed), which is
// tests of the action, the acceleration and the pressed word, then action 192's starter (returning past
// them, at 0609B92E). The rows run the step from its tests: they lead to the same call when the point
// lies before it, and when 0609B92A lies past the call the starter's action 192 fails the action test, so
// no call is made twice.
SH2_BODY(stg_0609B900, st092::F_0609B900, st092::F_0609B91A, st092::F_0609B92A)
void stg_0609B900(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st092::F_0609B91A || entry == st092::F_0609B92A) goto tests;
    push_saves(c, st092::SAVES_0609B83C);
    c->r[14] = c->r[4];
tests : {
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    if (a >= 96 && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 && (rd16(c->r[14] + act::PRESSED) & 4u))
        GCALL_ARGS(c, game::F_0606B144, img(m, 0x0609B92Eu), c->r[14]);
}
    c->r[4] = c->r[14];
    if (rd8(c->r[14] + act::REACTION) != 184) {
        st092_0609B94C(c);
        return;
    }
    c->r[3] = img(m, st092::F_0609A7FA);
    pop_saves(c, st092::SAVES_0609B83C);
    GJUMP(c, c->r[3]);
}
