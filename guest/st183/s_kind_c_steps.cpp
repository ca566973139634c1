// Fighter kind C's per-frame steps: the motion step (the stage's modes 26 to 29, GAME.BIN's for the
// others, then the checks when asked for), the check dispatcher (a rare idle action while walking, then
// the checks by the flags) and the reaction step (the linked actor's counter in actions 64 to 66, the
// action-192 input check, reaction 184 the stage's own).
// Return points the code does not give are chosen inside each routine, one per call site.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609FE64: kind C's motion step for actor R4. 0609FE90: the check request's test (the frame pushed,
// R14 = the actor), the return point of mode 27's call.
SH2_INNER(st183_kind_c_motion, 0x0609FE64u, 0x0609FE90u)
void st183_kind_c_motion(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609FE90u) goto request;
    push_saves(c, st183::SAVES_0609B1F4);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL_ARGS(c, st183::F_0609F83C, 0x0609FE7Eu, c->r[14]); break;
    case 27: GCALL_ARGS(c, st183::F_0609F8B0, 0x0609FE90u, c->r[14]); break;
    case 28: GCALL_ARGS(c, st183::F_0609F8E6, 0x0609FE98u, c->r[14]); break;
    case 29: GCALL_ARGS(c, st183::F_0609F948, 0x0609FEA0u, c->r[14]); break;
    default: GCALL_ARGS(c, game::F_0606943C, 0x0609FEA8u, c->r[14]); break;
    }
request:
    if (rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st183::F_0609FD98, 0x0609FEB6u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st183::SAVES_0609B1F4);
    RTS(c);
}

// 0609FD98: kind C's checks for actor R4 (R13 = the idle draw's remainder): none while a reaction is
// pending; walking (actions 22 and 23) outside the event mode, one frame in 512 an idle action (32,
// 11 or 64 by a draw % 3) and nothing more; then bits 0, 2, 1, 3 of the check flags (re-read before
// each), stopping after bits 2 and 1 when the check served.
SH2_ENTRY void st183_0609FD98(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609FD98);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto out;
    if ((rd8(c->r[14] + act::ACTION) == 22 || rd8(c->r[14] + act::ACTION) == 23) &&
        rd8(k0::STORY_EVENT) == 0) {
        GRANDOM(c, 0x0609FDB8u);
        if ((c->r[0] & 0x1FFu) == 0) {
            GRANDOM_MOD(c, 3u, 0x0609FDC4u, 0x0609FDCEu);
            c->r[13] = (uint32_t)(int32_t)(int16_t)c->r[0];
            if (c->r[13] == 0) {
                GCALL_ARGS(c, st183::F_0609F66E, 0x0609FDDCu, c->r[14]);
                goto out;
            }
            if (c->r[13] == 1) {
                GCALL_ARGS(c, st183::F_0609F6A0, 0x0609FDE6u, c->r[14]);
                goto out;
            }
            if (c->r[13] == 2) {
                c->r[4] = c->r[14];
                pop_saves(c, st183::SAVES_0609FD98);
                GJUMP(c, st183::F_0609F6CC);
            }
        }
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st183::F_0609F9A8, 0x0609FE02u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st183::F_0609FD32, 0x0609FE12u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto out;
    }
    c->t = (rd8(c->r[14] + act::CHECKS) & 0x10u) == 0;  // tested, deciding nothing
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st183::F_0609FB34, 0x0609FE36u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto out;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st183::F_0609FCC0, 0x0609FE4Au, c->r[14]);
out:
    pop_saves(c, st183::SAVES_0609FD98);
    RTS(c);
}

// 0609FEC2: kind C's reaction step for actor R4. 0609FED0: a reaction pending (the frame pushed, R14 =
// the actor): in actions 64 to 66 the linked actor's counter down by 4. 0609FF02: R4 = the action
// (sign-extended): from actions 96 to 98 while the X acceleration is negative newly pressed 0x0004
// starts action 192; then reaction 184 by the stage's setter, any other by GAME.BIN's table.
SH2_INNER(st183_kind_c_reaction, 0x0609FEC2u, 0x0609FED0u, 0x0609FF02u)
void st183_kind_c_reaction(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609FED0u: goto pending;
    case 0x0609FF02u: goto guard;
    default: break;
    }
    push_saves(c, st183::SAVES_0609B1F4);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) == 0) goto action;
pending : {
    const uint32_t a = rd8(c->r[14] + act::ACTION), link = rd32(c->r[14] + act::HITTER);
    if (a >= 64 && a <= 66 && link != 0) wr16(link + act::SCORE, rd16(link + act::SCORE) - 4u);
}
action:
    c->r[4] = (uint32_t)(int32_t)rds8(c->r[14] + act::ACTION);
guard:
    if ((c->r[4] & 0xFFu) >= 96 && (c->r[4] & 0xFFu) <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u))
        GCALL_ARGS(c, game::F_0606B144, 0x0609FF2Au, c->r[14]);
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    pop_saves(c, st183::SAVES_0609B1F4);
    if (c->r[0] == 184) GJUMP(c, st183::F_0609F6F8);
    GJUMP(c, game::F_06069540);
}
