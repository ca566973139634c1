// Fighter kind A's per-frame steps, written once against ST183.BIN's addresses for the stages that hold
// them (ST171.BIN's kind B, 0x335C higher): the recognisers, the check dispatcher, the motion step by
// the motion mode and the reaction step.
#include <iterator>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

namespace {

struct recogniser {
    uint32_t slot, table, ret;  // the table in GAME.BIN's data
};
constexpr recogniser RECOGNISERS[] = {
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
constexpr check CHECKS[] = {
    {0x01, st183::F_0609D7EA, 0x0609DF16u, false}, {0x04, st183::F_0609DBD4, 0x0609DF22u, true},
    {0x10, st183::F_0609DDE6, 0x0609DF34u, true},  {0x02, st183::F_0609D9A6, 0x0609DF46u, true},
    {0x08, st183::F_0609DB4E, 0x0609DF58u, false},
};

}  // namespace

// 0609D784 (canonical): the recognisers of actor R4: the standard slots, then slots 8 to 15, 20 and 21
// (R13 = the recogniser for those calls). Inside, the frame pushed, R13 = the recogniser, R14 = the
// actor: 0609D7BC with R6 = 13, slot 13's call and the slots after it; 0609D7D8, the delay slot of slot
// 20's call, slot 21's call; then the return.
SH2_BODY(stg_0609D784, st183::F_0609D784, st183::F_0609D7BC, st183::F_0609D7D8)
void stg_0609D784(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    size_t k = 0;
    if (entry == st183::F_0609D7D8) {
        k = std::size(RECOGNISERS) - 1;
    } else if (entry == st183::F_0609D7BC) {
        k = 5;
    } else {
        push_saves(c, st183::SAVES_0609D784);
        c->r[14] = c->r[4];
        GCALL_ARGS(c, game::F_0606CE6E, img(m, 0x0609D790u), c->r[14]);
        c->r[13] = game::F_0606925C;
    }
    for (; k < std::size(RECOGNISERS); ++k) {
        const recogniser &r = RECOGNISERS[k];
        GCALL_ARGS(c, c->r[13], img(m, r.ret), c->r[14], r.table, r.slot);
    }
    pop_saves(c, st183::SAVES_0609D784);
    RTS(c);
}

// 0609DEFC (canonical): the checks of actor R4 by its check flags (re-read before each): none while a
// reaction is pending; bits 0, 2, 4, 1, 3 in this order, stopping after bits 2, 4 and 1 when the check
// served (the low byte of R0, sign-extended; bit 0's result is not tested). R0 is left as the last
// step had it: the pending reaction, a result or the flags, each sign-extended. 0609DF34: the return
// point of the bit-4 check, the frame pushed and R14 = the actor.
SH2_BODY(stg_0609DEFC, st183::F_0609DEFC, st183::F_0609DF34)
void stg_0609DEFC(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    size_t from = 0;
    if (entry == st183::F_0609DF34) {
        from = 2;
        goto tested;
    }
    push_saves(c, st183::SAVES_0609DEFC);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto out;
    for (; from < std::size(CHECKS); ++from) {
        {
            const check &k = CHECKS[from];
            c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
            if (!(c->r[0] & k.bit)) continue;
            GCALL_ARGS(c, img(m, k.fn), img(m, k.ret), c->r[14]);
            if (from == 0) continue;
        }
    tested:
        c->r[0] = (uint32_t)(int32_t)(int8_t)(c->r[0] & 0xFFu);
        if (CHECKS[from].stops && c->r[0] != 0) break;
    }
out:
    pop_saves(c, st183::SAVES_0609DEFC);
    RTS(c);
}

// 0609DF62 (canonical): the motion step of actor R4: the kind's modes 26 to 28 and 30 to 33, GAME.BIN's
// for the others, then the checks when asked for (the re-run flag exactly 1, then cleared). The frame
// pushed and R14 = the actor: 0609DF6C the switch on the low byte of R0 (the mode as loaded);
// 0609DF96, 0609DFA2 and 0609DFD6 the branches of modes 27, 28 and 32.
SH2_BODY(stg_0609DF62, st183::F_0609DF62, st183::F_0609DF6C, st183::F_0609DF96, st183::F_0609DFA2,
         st183::F_0609DFD6)
void stg_0609DF62(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st183::F_0609DF96) goto mode27;
    if (entry == st183::F_0609DFA2) goto mode28;
    if (entry == st183::F_0609DFD6) goto mode32;
    if (entry == st183::F_0609DF6C) goto by_mode;
    push_saves(c, st183::SAVES_0609DEFC);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::MOTION);
by_mode:
    c->r[0] &= 0xFFu;
    switch (c->r[0]) {
    case 26: GCALL_ARGS(c, img(m, st183::F_0609C490), img(m, 0x0609DF94u), c->r[14]); goto tail;
    case 27: goto mode27;
    case 28: goto mode28;
    case 30: GCALL_ARGS(c, img(m, st183::F_0609C96C), img(m, 0x0609DFB2u), c->r[14]); goto tail;
    case 31: GCALL_ARGS(c, img(m, st183::F_0609CA6C), img(m, 0x0609DFD2u), c->r[14]); goto tail;
    case 32: goto mode32;
    case 33: GCALL_ARGS(c, img(m, st183::F_0609CDEC), img(m, 0x0609DFE6u), c->r[14]); goto tail;
    default: GCALL_ARGS(c, game::F_0606943C, img(m, 0x0609DFF0u), c->r[14]); goto tail;
    }
mode27:
    GCALL_ARGS(c, img(m, st183::F_0609C78A), img(m, 0x0609DF9Eu), c->r[14]);
    goto tail;
mode28:
    GCALL_ARGS(c, img(m, st183::F_0609C890), img(m, 0x0609DFA8u), c->r[14]);
    goto tail;
mode32:
    GCALL_ARGS(c, img(m, st183::F_0609CAEE), img(m, 0x0609DFDCu), c->r[14]);
tail:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, img(m, st183::F_0609DEFC), img(m, 0x0609DFFCu), c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st183::SAVES_0609DEFC);
    RTS(c);
}

// 0609E008 (canonical): the reaction step of actor R4: from actions 96 to 98 while the X acceleration
// is negative, newly pressed 0x0004 starts action 192; then reaction 184 by the kind's setter, any other
// by GAME.BIN's table (tail jumps).
SH2_BODY(stg_0609E008, st183::F_0609E008)
void stg_0609E008(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, st183::SAVES_0609DEFC);
    c->r[14] = c->r[4];
    {
        const uint32_t a = rd8(c->r[14] + act::ACTION);
        if (a >= 96 && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
            (rd16(c->r[14] + act::PRESSED) & 0x0004u))
            GCALL_ARGS(c, game::F_0606B144, img(m, 0x0609E038u), c->r[14]);
    }
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    pop_saves(c, st183::SAVES_0609DEFC);
    if (c->r[0] == 184) GJUMP(c, img(m, st183::F_0609C15A));
    GJUMP(c, game::F_06069540);
}
