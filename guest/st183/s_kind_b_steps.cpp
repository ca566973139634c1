// Fighter kind B's per-frame steps: the command recognisers, the check dispatcher, the motion step (the
// stage's motion modes 26 to 29, GAME.BIN's for the others) and the reaction step (reaction 184 the
// stage's own, the action-192 input check in front), and a parameter-block setter.
// Return points the code does not give are chosen inside each routine, one per call site.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The kind's recognisers past the standard ones: slot, sequence table (GAME.BIN data), return point.
struct recogniser {
    uint32_t slot, table, ret;
};
constexpr recogniser RECOGNISERS[] = {
    {8, 0x06092C50u, 0x0609AC8Au},  {10, 0x06092CECu, 0x0609AC92u}, {11, 0x06092CFEu, 0x0609AC9Au},
    {12, 0x06092D52u, 0x0609ACA2u}, {13, 0x06092D82u, 0x0609ACAAu}, {14, 0x06092E96u, 0x0609ACB2u},
    {15, 0x06092EAEu, 0x0609ACBAu},
};

}  // namespace

// 0609AC74: the recognisers of actor R4: the standard slots, then slots 8 and 10 to 15 (R13 = the
// recogniser for those calls).
SH2_ENTRY void st183_0609AC74(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609AC74);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609AC80u, c->r[14]);
    c->r[13] = game::F_0606925C;
    for (const recogniser &k : RECOGNISERS) GCALL_ARGS(c, c->r[13], k.ret, c->r[14], k.table, k.slot);
    pop_saves(c, st183::SAVES_0609AC74);
    RTS(c);
}

// 0609B1F4: the checks of actor R4 by its check flags (re-read before each test): none while a
// reaction is pending; the movement check (bit 0, its result not tested), the command sequences (bit
// 2), the attack buttons (bit 1) and the airborne attacks (bit 3), stopping at the first that served.
SH2_ENTRY void st183_0609B1F4(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609B1F4);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto out;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st183::F_0609ACC2, 0x0609B208u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st183::F_0609B092, 0x0609B21Au, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto out;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st183::F_0609AE72, 0x0609B22Eu, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto out;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st183::F_0609AFE8, 0x0609B242u, c->r[14]);
out:
    pop_saves(c, st183::SAVES_0609B1F4);
    RTS(c);
}

// 0609B24E: the motion of actor R4 by its motion mode, then the checks when asked for.
SH2_ENTRY void st183_0609B24E(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609B1F4);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL_ARGS(c, st183::F_0609A3F8, 0x0609B270u, c->r[14]); break;
    case 27: GCALL_ARGS(c, st183::F_0609A510, 0x0609B278u, c->r[14]); break;
    case 28: GCALL_ARGS(c, st183::F_0609A574, 0x0609B280u, c->r[14]); break;
    case 29: GCALL_ARGS(c, st183::F_0609A7FC, 0x0609B288u, c->r[14]); break;
    default: GCALL_ARGS(c, game::F_0606943C, 0x0609B290u, c->r[14]); break;
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st183::F_0609B1F4, 0x0609B2A4u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st183::SAVES_0609B1F4);
    RTS(c);
}

// 0609B2B8: the reaction of actor R4: from actions 96 to 98 while the X acceleration is negative,
// newly pressed 0x0004 starts action 192; then reaction 184 by the stage's setter, any other by
// GAME.BIN's table (tail jumps).
SH2_ENTRY void st183_0609B2B8(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609B1F4);
    c->r[14] = c->r[4];
    {
        const uint32_t a = rd8(c->r[14] + act::ACTION);
        if (a >= 96 && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
            (rd16(c->r[14] + act::PRESSED) & 0x0004u))
            GCALL_ARGS(c, game::F_0606B144, 0x0609B2E6u, c->r[14]);
    }
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    pop_saves(c, st183::SAVES_0609B1F4);
    if (c->r[0] == 184) GJUMP(c, st183::F_0609A1B2);
    GJUMP(c, game::F_06069540);
}

// 0609BB1A: parameter block 0609418C for actor R4, scale 1.0. 0609BB1C: the block in R3.
SH2_INNER(st183_param_block, 0x0609BB1Au, 0x0609BB1Cu)
void st183_param_block(sh2_ctx *c, uint32_t e) {
    if (e != 0x0609BB1Cu) c->r[3] = game::PARAMS_0609418C;
    wr32(c->r[4] + act::PARAMS, c->r[3]);
    wr16(c->r[4] + act::SCALE, 0x0100);
    RTS(c);
}
