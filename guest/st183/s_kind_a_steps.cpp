// Fighter kind A's per-frame steps (the recognisers, the check dispatcher, the motion step by the
// motion mode, the reaction step) and fighter kind C's recognisers.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

struct recogniser {
    uint32_t slot, table, ret;
};
constexpr recogniser KIND_A_RECOGNISERS[] = {
    {8, 0x06092C50u, 0x0609D79Au},  {9, 0x06092CECu, 0x0609D7A2u},  {10, 0x06092BD8u, 0x0609D7AAu},
    {11, 0x06092C08u, 0x0609D7B2u}, {12, 0x06092D16u, 0x0609D7BAu}, {13, 0x06092D22u, 0x0609D7C2u},
    {14, 0x06092E96u, 0x0609D7CAu}, {15, 0x06092EAEu, 0x0609D7D2u}, {20, 0x06092D3Au, 0x0609D7DAu},
    {21, 0x06092D2Eu, 0x0609D7E2u},
};

// The check handlers by their flag bits in the order they are offered, with their return points.
struct check {
    uint8_t bit;
    uint32_t fn, ret;
    bool stops;
};
constexpr check KIND_A_CHECKS[] = {
    {0x01, st183::F_0609D7EA, 0x0609DF16u, false}, {0x04, st183::F_0609DBD4, 0x0609DF22u, true},
    {0x10, st183::F_0609DDE6, 0x0609DF34u, true},  {0x02, st183::F_0609D9A6, 0x0609DF46u, true},
    {0x08, st183::F_0609DB4E, 0x0609DF58u, false},
};

}  // namespace

// 0609D784: kind A's recognisers for actor R4: the standard slots, then slots 8 to 15, 20 and 21 (R13
// = the recogniser for those calls).
SH2_ENTRY void st183_0609D784(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609AC74);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609D790u, c->r[14]);
    c->r[13] = game::F_0606925C;
    for (const recogniser &k : KIND_A_RECOGNISERS) GCALL_ARGS(c, c->r[13], k.ret, c->r[14], k.table, k.slot);
    pop_saves(c, st183::SAVES_0609AC74);
    RTS(c);
}

// 0609DEFC: kind A's checks for actor R4 by its check flags (re-read before each): none while a
// reaction is pending; bits 0, 2, 4, 1, 3 in this order, stopping after bits 2, 4 and 1 when the check
// served (bit 0's result is not tested).
SH2_ENTRY void st183_0609DEFC(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609B1F4);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) == 0) {
        for (const check &k : KIND_A_CHECKS) {
            if (!(rd8(c->r[14] + act::CHECKS) & k.bit)) continue;
            GCALL_ARGS(c, k.fn, k.ret, c->r[14]);
            if (k.stops && (c->r[0] & 0xFFu) != 0) break;
        }
    }
    pop_saves(c, st183::SAVES_0609B1F4);
    RTS(c);
}

// 0609DF62: kind A's motion step for actor R4: the stage's modes 26 to 28 and 30 to 33, GAME.BIN's
// for the others, then the checks when asked for. 0609DF96 and 0609DFD6: the branches of modes 27 and
// 32, the frame pushed and R14 = the actor.
SH2_INNER(st183_kind_a_motion, 0x0609DF62u, 0x0609DF96u, 0x0609DFD6u)
void st183_kind_a_motion(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609DF96u: goto mode27;
    case 0x0609DFD6u: goto mode32;
    default: break;
    }
    push_saves(c, st183::SAVES_0609B1F4);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL_ARGS(c, st183::F_0609C490, 0x0609DF94u, c->r[14]); goto tail;
    case 27: goto mode27;
    case 28: GCALL_ARGS(c, st183::F_0609C890, 0x0609DFA8u, c->r[14]); goto tail;
    case 30: GCALL_ARGS(c, st183::F_0609C96C, 0x0609DFB2u, c->r[14]); goto tail;
    case 31: GCALL_ARGS(c, st183::F_0609CA6C, 0x0609DFD2u, c->r[14]); goto tail;
    case 32: goto mode32;
    case 33: GCALL_ARGS(c, st183::F_0609CDEC, 0x0609DFE6u, c->r[14]); goto tail;
    default: GCALL_ARGS(c, game::F_0606943C, 0x0609DFF0u, c->r[14]); goto tail;
    }
mode27:
    GCALL_ARGS(c, st183::F_0609C78A, 0x0609DF9Eu, c->r[14]);
    goto tail;
mode32:
    GCALL_ARGS(c, st183::F_0609CAEE, 0x0609DFDCu, c->r[14]);
tail:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st183::F_0609DEFC, 0x0609DFFCu, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st183::SAVES_0609B1F4);
    RTS(c);
}

// 0609E008: kind A's reaction step for actor R4: from actions 96 to 98 while the X acceleration is
// negative, newly pressed 0x0004 starts action 192; then reaction 184 by the stage's setter, any other
// by GAME.BIN's table (tail jumps).
SH2_ENTRY void st183_0609E008(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609B1F4);
    c->r[14] = c->r[4];
    {
        const uint32_t a = rd8(c->r[14] + act::ACTION);
        if (a >= 96 && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
            (rd16(c->r[14] + act::PRESSED) & 0x0004u))
            GCALL_ARGS(c, game::F_0606B144, 0x0609E038u, c->r[14]);
    }
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    pop_saves(c, st183::SAVES_0609B1F4);
    if (c->r[0] == 184) GJUMP(c, st183::F_0609C15A);
    GJUMP(c, game::F_06069540);
}

// 0609F986: kind C's recognisers for actor R4: the standard slots, slot 8, then slot 9 by a tail jump.
SH2_ENTRY void st183_0609F986(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609B1F4);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609F990u, c->r[14]);
    GCALL_ARGS(c, game::F_0606925C, 0x0609F99Au, c->r[14], 0x06092E1Eu, 8u);
    c->r[4] = c->r[14];
    c->r[5] = 0x06092E42u;
    c->r[6] = 9;
    pop_saves(c, st183::SAVES_0609B1F4);
    GJUMP(c, game::F_0606925C);
}
