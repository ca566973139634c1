// Kind 060C64A0: the per-frame control routines. The move-input check steps the common button
// sequences and the kind's slots 8 and 9; the reaction step holds the stun pair at 9999 and answers a
// new 0x04 in actions 96 to 98 with action 192; the reaction checks run the movement check, the pad test
// and the move check as the flag byte +273 asks; the motion step runs the kind's own modes (the shared
// step for the others) and the checks again when +274 asks.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_0606BAF8;   // R14, PR
const sh2_saves &SM = vs::SAVES_0608132E;  // R14 (the movement check only tail-calls)
const sh2_saves &SC = vs::SAVES_060814BE;  // R14, R13, R12, PR; then the held directions as a stack word

constexpr uint32_t DONE_2 = act::COMMANDS + 4 * 2 + 2, DONE_3 = act::COMMANDS + 4 * 3 + 2,
                   DONE_4 = act::COMMANDS + 4 * 4 + 2;

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 060C7C04: the move-input check: the five common sequences, then slot 8's and slot 9's (the second
// recogniser a tail call).
SH2_BODY(eng_060C7C04, vs::F_060C7C04)
void eng_060C7C04(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, img(m, vs::F_0606DF66), img(m, 0x060C7C0Eu));
    c->r[4] = c->r[14];
    c->r[5] = img(m, vs::KIND4_COMMANDS_16);
    c->r[6] = 8;
    GCALL(c, img(m, vs::F_06069058), img(m, 0x060C7C18u));
    c->r[4] = c->r[14];
    c->r[5] = img(m, vs::KIND4_COMMANDS_17);
    c->r[6] = 9;
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_06069058));
}

// 060C7C26: the movement check from the held word (one start by a tail call, or nothing): the
// depth-line change, the flight on 0x10 (not in action 25), the turn, the walk, the stand.
SH2_BODY(eng_060C7C26, vs::F_060C7C26)
void eng_060C7C26(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, SM);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    const uint32_t h = rd16(a + act::HELD);
    const uint32_t act_no = rd8(a + act::ACTION);
    const int32_t f = rds8(a + act::FACING);
    uint32_t to = 0;
    if (h & 0xA800u) {
        to = img(m, vs::F_0606D354);
    } else if (act_no != 25 && (h & 0x10u)) {
        to = img(m, vs::F_060C653E);
    } else if (act_no != 17) {
        const bool still = rd8(a + act::CROUCH) == 0;
        if (still && f == 1 && (h & 0x80u)) {
            wr8(a + act::FACING, 0);
            to = img(m, vs::F_0606BBA4);
        } else if (still && f == 0 && (h & 0x40u)) {
            wr8(a + act::FACING, 1);
            to = img(m, vs::F_0606BBA4);
        } else if ((act_no == 16 || act_no == 1) && still &&
                   ((f == 1 && (h & 0xF0u) == 0x40u) || (f == 0 && (h & 0xF0u) == 0x80u))) {
            to = img(m, vs::F_0606BC14);
        }
    }
    if (to == 0 && act_no == 22 && (h & 0xF0u) == 0) to = img(m, vs::F_0606BAF8);
    c->r[4] = c->r[14];
    pop_saves(c, SM);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

// 060C7D34: the move check: the dashes of slots 2 and 3 (not in action 23) and of slot 4 (not in 24),
// then a new 0x01 or 0x04 by the held directions. A started sequence's done flag is cleared after its
// starter returns. R0 = 1 when a move started, else 0.
SH2_BODY(eng_060C7D34, vs::F_060C7D34)
void eng_060C7D34(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, SC);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[13] = 0;
    wr32(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
    uint32_t done = 0, to = 0, ret = 0;
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    if (a != 23) {
        if (rd8(c->r[14] + DONE_2) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            to = img(m, vs::F_060C64AE), done = DONE_2, ret = img(m, 0x060C7D54u);
        } else if (rd8(c->r[14] + DONE_3) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            to = img(m, vs::F_060C64AE), done = DONE_3, ret = img(m, 0x060C7D6Cu);
        }
    }
    if (to == 0 && a != 24 && rd8(c->r[14] + DONE_4) == 1)
        to = img(m, vs::F_060C64E0), done = DONE_4, ret = img(m, 0x060C7D82u);
    if (to == 0) {
        const uint32_t d = rd32(c->r[15]);
        const uint32_t p = rd16(c->r[14] + act::PRESSED);
        const bool b1 = (p & 1u) != 0, b4 = (p & 4u) != 0;
        if (d == 0) {
            if (b1)
                to = img(m, vs::F_060C658C), ret = img(m, 0x060C7DA6u);
            else if (b4)
                to = img(m, vs::F_0606C004), ret = img(m, 0x060C7DB2u);
        } else if (d == 0x80 || d == 0x40) {
            if (b1)
                to = img(m, vs::F_060C660C), ret = img(m, 0x060C7DD0u);
            else if (b4)
                to = img(m, vs::F_0606C036), ret = img(m, 0x060C7DDCu);
        } else if (d == 0x20) {
            if (b1)
                to = img(m, vs::F_060C656A), ret = img(m, 0x060C7DF4u);
            else if (b4)
                to = img(m, vs::F_0606C004), ret = img(m, 0x060C7E00u);
        }
        if (to == 0 && (rd16(c->r[14] + act::HELD) & 0x20u)) {
            if (b1)
                to = img(m, vs::F_060C660C), ret = img(m, 0x060C7E1Cu);
            else if (b4)
                to = img(m, vs::F_0606C036), ret = img(m, 0x060C7E28u);
        }
    }
    if (to != 0) {
        c->r[4] = c->r[14];
        GCALL(c, to, ret);
        if (done != 0) wr8(c->r[14] + done, c->r[13]);
        c->r[0] = c->r[12];
    } else {
        c->r[0] = c->r[13];
    }
    c->r[15] += 4;
    pop_saves(c, SC);
    RTS(c);
}

// 060C7E94: the reaction checks: nothing while a hit reaction is pending; else, by the flag byte read
// afresh each time, the movement check (0x01), the pad test (0x04; its R0 = 0 lets the checks go on)
// and the move check (0x02). Slots 0x10 and 0x08 have no routine in this kind.
SH2_BODY(eng_060C7E94, vs::F_060C7E94)
void eng_060C7E94(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) return leave(c);
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060C7C26), img(m, 0x060C7EA8u));
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060C7E82), img(m, 0x060C7EB6u));
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060C7D34), img(m, 0x060C7EDAu));
    }
    leave(c);
}

// 060C7F08: the motion step: the kind's modes 17, 28, 32, 34, 35, 37 and 40, the shared step for any
// other; then the reaction checks again when the re-run flag is 1. 060C7F10: past the prologue, the
// frame pushed, R14 = the actor and R0 = the offset of its motion mode.
SH2_BODY(eng_060C7F08, vs::F_060C7F08, vs::F_060C7F10)
void eng_060C7F08(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != vs::F_060C7F10) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        c->r[0] = act::MOTION;
    }
    c->r[0] = (uint32_t)(int32_t)(int8_t)rd8(c->r[14] + c->r[0]);
    uint32_t to = img(m, vs::F_0606A534);
    switch (c->r[0] & 0xFFu) {
    case 17: to = img(m, vs::F_060C6794); break;
    case 28: to = img(m, vs::F_060C6A98); break;
    case 32: to = img(m, vs::F_060C6F48); break;
    case 34: to = img(m, vs::F_060C725A); break;
    case 35: to = img(m, vs::F_060C73C8); break;
    case 37: to = img(m, vs::F_060C6CA4); break;
    case 40: to = img(m, vs::F_060C76C8); break;
    default: break;
    }
    c->r[4] = c->r[14];
    GCALL(c, to, img(m, 0x060C7F42u));
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060C7E94), img(m, 0x060C7F4Cu));
        wr8(c->r[14] + act::RERUN, 0);
    }
    leave(c);
}

// 060C7F92: the reaction step: the stun pair at 9999, action 192 on a new 0x04 in actions 96 to 98
// while +148 is negative, then the shared dispatch on the hit reaction (a tail call).
SH2_BODY(eng_060C7F92, vs::F_060C7F92)
void eng_060C7F92(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    if (a >= 96 && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 && (rd16(c->r[14] + act::PRESSED) & 4u)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060C6512), img(m, 0x060C7FC8u));
    }
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_0606A638));
}
