// Fighter type AE278: the checks on bits 2 and 1 of the check byte +273. The first starts the moves of
// the completed button sequences (common slot 1, the type's slots 8, 10, 14 and 15 with a changed
// button), the second the dashes of slots 2 and 3, the back hop of slot 4 and the moves of the held
// direction with a new button. R0 = 1 when a move was started (or its flag used up), else 0.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SQ = eng::SAVES_060AF21A;  // R14 .. R11, PR
const sh2_saves &SP = eng::SAVES_060AEFFA;  // R14 .. R11, PR; then the direction word

constexpr uint32_t done_of(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The sequence rows of slots 8 and 10: the starter and its return point.
struct row {
    uint32_t slot, bit, starter, ret;
};
const row PAIRS[] = {
    {8, 0x01, eng::F_060AE36E, 0x060AF260u},
    {8, 0x04, eng::F_060AE400, 0x060AF270u},
    {10, 0x01, eng::F_060AE44A, 0x060AF288u},
    {10, 0x04, eng::F_060AE47E, 0x060AF298u},
};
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
    pop_saves(c, SQ);
    RTS(c);
}

void leave_pad(sh2_ctx *c, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += 4;
    pop_saves(c, SP);
    RTS(c);
}

}  // namespace

// 060AF21A: R14 = the fighter, R13 = the changed pad word c (+422), R12 / R11 = the done flags of slots
// 14 / 15 once read. The first row that matches calls its starter (R4 = the fighter), clears its flag and
// returns 1: slot 1; slots 8 and 10 with c & 1, then c & 4; slots 14 (facing 0) and 15 (facing 1) with
// c & 1 or c & 4 for the throw; c & 0x1000 with slot 14, then slot 15, for the charged throw, whose flag
// goes even when the gauge refused it.
SH2_BODY(eng_060AF21A, eng::F_060AF21A)
void eng_060AF21A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    uint32_t flag = 0;
    push_saves(c, SQ);
    c->r[14] = c->r[4];
    c->r[13] = rd16(c->r[14] + act::CHANGED);
    if (rd8(c->r[14] + done_of(1)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, eng::F_0606D656), img(m, 0x060AF238u));
        flag = done_of(1);
        goto clear;
    }
    for (const row &r : PAIRS) {
        if (rd8(c->r[14] + done_of(r.slot)) == 1 && (c->r[13] & r.bit) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, r.starter), img(m, r.ret));
            flag = done_of(r.slot);
            goto clear;
        }
    }
    c->r[12] = rd8(c->r[14] + done_of(14));
    for (const turn &t : TURNS) {
        const uint32_t seen = t.slot == 14 ? c->r[12] : (c->r[11] = rd8(c->r[14] + done_of(15)));
        if (seen != 1) continue;
        if (c->r[13] & 0x01u) {
            wr8(c->r[14] + act::FACING, t.facing);
            c->r[4] = c->r[14];
            GCALL(c, img(m, eng::F_060AE4B2), img(m, t.ret_small));
            flag = done_of(t.slot);
            goto clear;
        }
        if (c->r[13] & 0x04u) {
            wr8(c->r[14] + act::FACING, t.facing);
            c->r[4] = c->r[14];
            GCALL(c, img(m, eng::F_060AE4E0), img(m, t.ret_big));
            flag = done_of(t.slot);
            goto clear;
        }
    }
    if ((c->r[13] & 0x1000u) == 0) return leave_seq(c, 0);
    if (c->r[12] == 1) {
        wr8(c->r[14] + act::FACING, 0);
        c->r[4] = c->r[14];
        GCALL(c, img(m, eng::F_060AE544), img(m, 0x060AF340u));
        flag = done_of(14);
        goto clear;
    }
    if (c->r[11] == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, img(m, eng::F_060AE544), img(m, 0x060AF356u));
        flag = done_of(15);
        goto clear;
    }
    return leave_seq(c, 0);
clear:
    wr8(c->r[14] + flag, 0);
    leave_seq(c, 1);
}

// 060AEFFA: R14 = the fighter, R13 = the held word h (+418), R12 = the action a, R11 = the new presses n
// (+420, read at the pad moves), the word at R15 = h & 0xF0. Outside the dash (a not 23): slot 2 dashes
// facing 0, slot 3 facing 1; the back hop's action 24 skips slot 4; slot 4 starts the back hop. Then the
// pad moves by the held direction with a new 1 (before 4), and at last crouch (h & 0x20) with 1 or 4.
SH2_BODY(eng_060AEFFA, eng::F_060AEFFA)
void eng_060AEFFA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, SP);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = rd16(c->r[14] + act::HELD);
    wr32(c->r[15], c->r[13] & 0xF0u);
    c->r[12] = rd8(c->r[14] + act::ACTION);
    if (c->r[12] != 23) {
        if (rd8(c->r[14] + done_of(2)) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, img(m, eng::F_060AE286), img(m, 0x060AF032u));
            wr8(c->r[14] + done_of(2), 0);
            return leave_pad(c, 1);
        }
        if (rd8(c->r[14] + done_of(3)) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, img(m, eng::F_060AE286), img(m, 0x060AF04Au));
            wr8(c->r[14] + done_of(3), 0);
            return leave_pad(c, 1);
        }
        if (c->r[12] == 24) goto pad;
    }
    if (rd8(c->r[14] + done_of(4)) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, eng::F_060AE2B8), img(m, 0x060AF064u));
        wr8(c->r[14] + done_of(4), 0);
        return leave_pad(c, 1);
    }
pad:
    c->r[11] = rd16(c->r[14] + act::PRESSED);
    {
        const uint32_t d = rd32(c->r[15]);
        uint32_t fn = 0, ret = 0;
        bool box = false;
        if (d == 0x80u || d == 0x40u) {
            if (c->r[11] & 0x01u)
                fn = img(m, eng::F_0606C09A), ret = img(m, 0x060AF0B8u);
            else if (c->r[11] & 0x04u)
                fn = img(m, eng::F_060AE2F2), ret = img(m, 0x060AF0E4u), box = true;
        } else if (d == 0x20u) {
            if (c->r[11] & 0x01u)
                fn = img(m, eng::F_0606C150), ret = img(m, 0x060AF12Cu);
            else if (c->r[11] & 0x04u)
                fn = img(m, eng::F_0606C0CC), ret = img(m, 0x060AF13Au);
        } else if (d == 0) {
            if (c->r[11] & 0x01u)
                fn = img(m, eng::F_0606C068), ret = img(m, 0x060AF08Cu);
            else if (c->r[11] & 0x04u)
                fn = img(m, eng::F_0606C004), ret = img(m, 0x060AF09Au);
        }
        if (fn != 0) {
            c->r[4] = c->r[14];
            if (!box) {
                GCALL(c, fn, ret);
                return leave_pad(c, 1);
            }
            GCALL(c, fn, ret);
            goto attack_box;
        }
    }
    if ((c->r[13] & 0x20u) == 0) return leave_pad(c, 0);
    if (c->r[11] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, eng::F_0606C150), img(m, 0x060AF14Eu));
        return leave_pad(c, 1);
    }
    if (c->r[11] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, eng::F_0606C0CC), img(m, 0x060AF15Cu));
        return leave_pad(c, 1);
    }
    return leave_pad(c, 0);
attack_box : {
    // The box of the hop attack: kind 184, class 26, three (x, y, z) triples.
    static const int16_t WORDS[] = {8, -48, 0, 32, 8, -48, 32, 0, -48};
    c->r[5] = bss(m, eng::BOX_REQUEST);
    wr8(c->r[5] + 4, 184);
    wr8(c->r[5] + 5, 26);
    for (unsigned i = 0; i < 9; ++i) wr16(c->r[5] + 6 + 2 * i, (uint16_t)WORDS[i]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, eng::F_0606F1D8), img(m, 0x060AF118u));
    leave_pad(c, 1);
}
}
