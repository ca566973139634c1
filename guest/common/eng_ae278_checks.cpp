// Fighter type AE278: the checks on bits 2 and 1 of the check byte +273. The first starts the moves of
// the completed button sequences (common slot 1, the type's slots 8, 10, 14 and 15 with a changed
// button), the second the dashes of slots 2 and 3, the back hop of slot 4 and the moves of the held
// direction with a new button. R0 = 1 when a move was started (or its flag used up), else 0.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SQ = vs::SAVES_060AF21A;  // R14 .. R11, PR; then a scratch word
const sh2_saves &SP = vs::SAVES_060AEFFA;  // R14 .. R11, PR; then the direction word d

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The throws of a completed slot 14 (facing 0) or 15 (facing 1) by c & 1 or c & 4, with their calls'
// return points.
struct turn {
    uint32_t slot, facing;
    uint32_t ret_small, ret_big;
};
const turn TURNS[] = {
    {14, 0, 0x060AF2BCu, 0x060AF2ECu},
    {15, 1, 0x060AF310u, 0x060AF324u},
};

void leave_seq(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, SQ);
    RTS(c);
}

// A start of the sequence check: the starter with R4 = the fighter, the consumed flag cleared (R13 = 0)
// and R0 = 1 (R12).
void seq_start(sh2_ctx *c, const sh2_reloc *m, uint32_t fn, uint32_t ret, uint32_t flag) {
    c->r[4] = c->r[14];
    GCALL(c, img(m, fn), img(m, ret));
    wr8(c->r[14] + flag, c->r[13]);
    leave_seq(c, c->r[12]);
}

void leave_pad(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, SP);
    RTS(c);
}
// A start of the pad check: the starter with R4 = the fighter, then R0 = 1; with a sequence's flag
// cleared (R13 = 0) after the call.
void pad_start(sh2_ctx *c, const sh2_reloc *m, uint32_t fn, uint32_t ret) {
    c->r[4] = c->r[14];
    GCALL(c, img(m, fn), img(m, ret));
    leave_pad(c, 1);
}
void pad_clear(sh2_ctx *c, const sh2_reloc *m, uint32_t fn, uint32_t ret, uint32_t flag) {
    c->r[4] = c->r[14];
    GCALL(c, img(m, fn), img(m, ret));
    wr8(c->r[14] + flag, c->r[13]);
    leave_pad(c, 1);
}

}  // namespace

// 060AF21A: R14 = the fighter, R13 = 0 (the cleared flag), R12 = 1, R4 / R5 = the changed pad word c
// (+422) & 1 / & 4, R7 / R11 = the done flags of slots 14 / 15 once read; the scratch word takes the
// address of each of those slots on the way. The first row that matches calls its starter (R4 = the
// fighter), clears its flag and returns 1: slot 1; slots 8 and 10 with c & 1, then c & 4; slots 14
// (facing 0) and 15 (facing 1) with c & 1 or c & 4 for the throw; c & 0x1000 with slot 14, then slot
// 15, for the charged throw, whose flag goes even when the gauge refused it.
SH2_BODY(eng_060AF21A, vs::F_060AF21A)
void eng_060AF21A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, SQ);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (rds8(c->r[14] + done_of(1)) == 1) return seq_start(c, m, vs::F_0606D656, 0x060AF238u, done_of(1));
    const uint32_t w = rd16(c->r[14] + act::CHANGED);
    c->r[4] = w & 0x0001u;
    c->r[5] = w & 0x0004u;
    if (rds8(c->r[14] + done_of(8)) == 1) {
        if (c->r[4]) return seq_start(c, m, vs::F_060AE36E, 0x060AF260u, done_of(8));
        if (c->r[5]) return seq_start(c, m, vs::F_060AE400, 0x060AF270u, done_of(8));
    }
    if (rds8(c->r[14] + done_of(10)) == 1) {
        if (c->r[4]) return seq_start(c, m, vs::F_060AE44A, 0x060AF288u, done_of(10));
        if (c->r[5]) return seq_start(c, m, vs::F_060AE47E, 0x060AF298u, done_of(10));
    }
    for (const turn &t : TURNS) {
        wr32(c->r[15], c->r[14] + done_of(t.slot) - 2);
        const uint32_t flag = (uint32_t)rds8(c->r[14] + done_of(t.slot));
        if (t.slot == 14)
            c->r[7] = flag;
        else
            c->r[11] = flag;
        if (flag != 1 || (c->r[4] == 0 && c->r[5] == 0)) continue;
        wr8(c->r[14] + act::FACING, t.facing);
        if (c->r[4]) return seq_start(c, m, vs::F_060AE4B2, t.ret_small, done_of(t.slot));
        return seq_start(c, m, vs::F_060AE4E0, t.ret_big, done_of(t.slot));
    }
    c->r[3] = 0x1000;
    if ((w & c->r[3]) != 0) {
        if (c->r[7] == 1) {
            wr8(c->r[14] + act::FACING, 0);
            return seq_start(c, m, vs::F_060AE544, 0x060AF340u, done_of(14));
        }
        if (c->r[11] == 1) {
            wr8(c->r[14] + act::FACING, 1);
            return seq_start(c, m, vs::F_060AE544, 0x060AF356u, done_of(15));
        }
    }
    leave_seq(c, 0);
}

// 060AEFFA: R14 = the fighter, R13 = 0 (the cleared flag), R11 = 1 (R0 after a start; 0x20 once d is
// not 0), R6 = the held word h (+418, signed), the word at R15 = d = h & 0xF0, R4 = the action a; at the
// pad moves R7 = the new presses n (+420), R5 / R4 = n & 1 / n & 4, R12 = d. Outside the dash (a not
// 23): slot 2 dashes facing 0, slot 3 facing 1; outside the back hop (a not 24) slot 4 starts it. Then
// the pad moves by the held direction with a new 1 (before 4), and at last crouch (h & 0x20) with 1 or 4.
SH2_BODY(eng_060AEFFA, vs::F_060AEFFA)
void eng_060AEFFA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, SP);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[11] = 1;
    c->r[6] = (uint32_t)rds16(c->r[14] + act::HELD);
    wr16(c->r[15], c->r[6] & 0x00F0u);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] != 23) {
        if (rds8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            return pad_clear(c, m, vs::F_060AE286, 0x060AF032u, done_of(2));
        }
        if (rds8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            return pad_clear(c, m, vs::F_060AE286, 0x060AF04Au, done_of(3));
        }
    }
    if (c->r[4] != 24 && rds8(c->r[14] + done_of(4)) == 1)
        return pad_clear(c, m, vs::F_060AE2B8, 0x060AF064u, done_of(4));
    c->r[7] = rd16(c->r[14] + act::PRESSED);
    c->r[5] = c->r[7] & 0x0001u;
    c->r[4] = c->r[7] & 0x0004u;
    c->r[12] = rd16(c->r[15]);
    if (c->r[12] == 0) {
        if (c->r[5]) return pad_start(c, m, vs::F_0606C068, 0x060AF08Cu);
        if (c->r[4]) return pad_start(c, m, vs::F_0606C004, 0x060AF09Au);
    } else {
        c->r[11] = 0x20;
        c->r[2] = 0x80;
        if (c->r[12] == c->r[2] || c->r[12] == 0x40u) {
            if (c->r[5]) return pad_start(c, m, vs::F_0606C09A, 0x060AF0B8u);
            if (c->r[4]) {
                c->r[4] = c->r[14];
                GCALL(c, img(m, vs::F_060AE2F2), img(m, 0x060AF0E4u));
                // The box of the hop attack: kind 184, class 26, three (x, y, z) triples.
                static const int16_t WORDS[] = {8, -48, 0, 32, 8, -48, 32, 0, -48};
                c->r[3] = img(m, vs::F_0606F1D8);
                c->r[4] = bss(m, vs::BOX_REQUEST);
                c->r[5] = 8;
                wr8(c->r[4] + 4, 184);
                wr8(c->r[4] + 5, 26);
                for (unsigned i = 0; i < 9; ++i) wr16(c->r[4] + 6 + 2 * i, (uint16_t)WORDS[i]);
                c->r[5] = c->r[4];
                c->r[4] = c->r[14];
                GCALL(c, c->r[3], img(m, 0x060AF118u));
                return leave_pad(c, 1);
            }
        } else if (c->r[12] == c->r[11]) {
            if (c->r[5]) return pad_start(c, m, vs::F_0606C150, 0x060AF12Cu);
            if (c->r[4]) return pad_start(c, m, vs::F_0606C0CC, 0x060AF13Au);
        }
    }
    if ((c->r[6] & 0x0020u) != 0) {
        if (c->r[5]) return pad_start(c, m, vs::F_0606C150, 0x060AF14Eu);
        if (c->r[4]) return pad_start(c, m, vs::F_0606C0CC, 0x060AF15Cu);
    }
    leave_pad(c, 0);
}
