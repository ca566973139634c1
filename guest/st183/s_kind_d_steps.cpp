// Fighter kind D's per-frame steps: the recognisers, the check dispatcher and the motion step (the
// stage's modes 26 and 27, GAME.BIN's for the others, then the checks when asked for).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

namespace {

struct recogniser {
    uint32_t slot, table, ret;
};
constexpr recogniser KIND_D_RECOGNISERS[] = {
    {8, 0x06092CBCu, 0x0609ECFAu},  {9, 0x06092CD4u, 0x0609ED02u},  {10, 0x06092CECu, 0x0609ED0Au},
    {11, 0x06092CFEu, 0x0609ED12u}, {16, 0x06092F4Au, 0x0609ED1Au}, {17, 0x06092F68u, 0x0609ED22u},
};

}  // namespace

// 0609ECE4: kind D's recognisers for actor R4: the standard slots, then slots 8 to 11, 16 and 17 (R13 =
// the recogniser for those calls).
SH2_ENTRY void st183_0609ECE4(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609AC74);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609ECF0u, c->r[14]);
    c->r[13] = game::F_0606925C;
    for (const recogniser &k : KIND_D_RECOGNISERS) GCALL_ARGS(c, c->r[13], k.ret, c->r[14], k.table, k.slot);
    pop_saves(c, st183::SAVES_0609AC74);
    RTS(c);
}

// 0609EFDC: kind D's checks for actor R4 by its check flags (re-read before each): none while a
// reaction is pending; the movement check (bit 0, not tested), action 46 (bit 2), bit 4 read and nothing
// called, the attack buttons (bit 1), actions 177 and 178 (bit 3), stopping after bits 2 and 1 when the
// check served.
SH2_ENTRY void st183_0609EFDC(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609B1F4);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto out;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st183::F_0609ED2A, 0x0609EFF6u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st183::F_0609EF84, 0x0609F002u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto out;
    }
    c->t = (rd8(c->r[14] + act::CHECKS) & 0x10u) == 0;  // read, calling nothing
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st183::F_0609EE26, 0x0609F01Eu, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto out;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st183::F_0609EF12, 0x0609F030u, c->r[14]);
out:
    pop_saves(c, st183::SAVES_0609B1F4);
    RTS(c);
}

// 0609F03A: kind D's motion step for actor R4.
SH2_ENTRY void st183_0609F03A(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609B1F4);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL_ARGS(c, st183::F_0609E83C, 0x0609F056u, c->r[14]); break;
    case 27: GCALL_ARGS(c, st183::F_0609EB06, 0x0609F05Eu, c->r[14]); break;
    default: GCALL_ARGS(c, game::F_0606943C, 0x0609F068u, c->r[14]); break;
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st183::F_0609EFDC, 0x0609F074u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st183::SAVES_0609B1F4);
    RTS(c);
}
