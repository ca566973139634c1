// Fighter kind 8A20: its four command groups. Each takes the fighter in R4 (kept in R14), starts at most
// one move through a starter called with R4 = the fighter, clears the done flag it used and returns
// R0 = 1; else R0 = 0. Their pieces are entered with the registers the comments give. dir = the held
// directions (+418 & 0xF0), c = the changed pad word +422, b1 / b4 = the new presses 0x0001 / 0x0004.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SA = vs::SAVES_0606FE9C;  // R14, R13, R12, PR (groups A, B and D)
const sh2_saves &SC = vs::SAVES_06067AF8;  // R14, R13, R12, R11, PR (group C)

bool done(sh2_ctx *c, uint32_t flag) {
    return rd8(c->r[14] + flag) == 1;
}
// A group's end: R0 = r0, its locals and frame popped.
void end(sh2_ctx *c, const sh2_saves &s, uint32_t locals, uint32_t r0) {
    c->r[0] = r0;
    c->r[15] += locals;
    pop_saves(c, s);
    RTS(c);
}

}  // namespace

// 06093D1E: group A (three locals: c and dir). 06093D8C: T = slot 12 done, R4 = dir, R13 = 0;
// 06093DCC: R3 = R6 = the fighter + 320 (slot 8), R4 = c, R5 / R7 = the done bytes of slots 15 / 14,
// R12 = 1, R13 = 0; 06093E0C: T = slot 8 done, R6 = its done byte, the rest as before; 06093E4C: R0 = 1
// and the end; 06093E8C: slot 15's clear from R13, R0 = R12 and the end.
SH2_BODY(eng_06093D1E, vs::F_06093D1E, vs::F_06093D8C, vs::F_06093DCC, vs::F_06093E0C, vs::F_06093E8C)
void eng_06093D1E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06093D8C) goto slot12;
    if (entry == vs::F_06093DCC) goto button1;
    if (entry == vs::F_06093E0C) goto slot8;
    if (entry == vs::F_06093E8C) goto clear15;
    push_saves(c, SA);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 1;
    if (done(c, 294)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606D656), img(m, 0x06093D3Eu));
        wr8(c->r[14] + 294, c->r[13]);
        return end(c, SA, 12, c->r[12]);
    }
    if (done(c, 334)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06092AA0), img(m, 0x06093D5Cu));
        wr8(c->r[14] + 334, c->r[13]);
        return end(c, SA, 12, c->r[12]);
    }
    c->r[4] = rd8(c->r[14] + act::HELD + 1) & 0xF0u;
    wr32(c->r[15] + 4, c->r[4]);
    c->t = done(c, 338);
slot12:
    if (c->t && c->r[4] == 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06092B46), img(m, 0x06093D98u));
        wr8(c->r[14] + 338, c->r[13]);
        return end(c, SA, 12, 1);
    }
    c->r[3] = c->r[14] + 320;
    c->r[4] = rd16(c->r[14] + act::CHANGED);
    wr32(c->r[15], c->r[4]);
    c->r[5] = rd8(c->r[14] + 350);
    c->r[6] = c->r[3];
    c->r[7] = rd8(c->r[14] + 346);
    c->r[12] = 1;
    c->r[13] = 0;
button1:
    c->r[6] = rd8(c->r[6] + 2);
    if (!(c->r[4] & 0x0001u)) goto button4;
    if (c->r[7] == 1) {
        wr8(c->r[14] + act::FACING, 0);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06092A30), img(m, 0x06093DE4u));
        wr8(c->r[14] + 346, c->r[13]);
        return end(c, SA, 12, c->r[12]);
    }
    if (c->r[5] == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06092A30), img(m, 0x06093DFCu));
        wr8(c->r[14] + 350, c->r[13]);
        return end(c, SA, 12, c->r[12]);
    }
    c->t = c->r[6] == 1;
slot8:
    if (c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060929A8), img(m, 0x06093E14u));
        wr8(c->r[14] + 322, c->r[13]);
        return end(c, SA, 12, c->r[12]);
    }
button4:
    if (!(c->r[4] & 0x0004u)) return end(c, SA, 12, 0);
    if (done(c, 330)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06092B78), img(m, 0x06093E2Cu));
        wr8(c->r[14] + 330, c->r[13]);
        return end(c, SA, 12, c->r[12]);
    }
    if (c->r[7] == 1) {
        wr8(c->r[14] + act::FACING, 0);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06092A68), img(m, 0x06093E44u));
        wr8(c->r[14] + 346, c->r[13]);
        return end(c, SA, 12, 1);
    }
    if (c->r[5] == 1) {
        wr8(c->r[14] + act::FACING, 1);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06092A68), img(m, vs::F_06093E8C));
    clear15:
        wr8(c->r[14] + 350, c->r[13]);
        return end(c, SA, 12, c->r[12]);
    }
    if (c->r[6] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060929EC), img(m, 0x06093E72u));
        wr8(c->r[14] + 322, c->r[13]);
        return end(c, SA, 12, c->r[12]);
    }
    end(c, SA, 12, 0);
}

// 06093EBA: group B (one local: dir). 06093ECC: R0 = dir; 06093F0C: R3 = 288 (the slots' base),
// R5 = c, R12 = 1, R13 = 0; 06093F4C: slot 15's clear from R13 after the 0x0001 move, R0 = R12.
SH2_BODY(eng_06093EBA, vs::F_06093EBA, vs::F_06093ECC, vs::F_06093F0C, vs::F_06093F4C)
void eng_06093EBA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06093F0C) goto buttons;
    if (entry == vs::F_06093F4C) goto clear15;
    if (entry == vs::F_06093EBA) {
        push_saves(c, SA);
        c->r[15] -= 4;
        c->r[14] = c->r[4];
        c->r[0] = rd8(c->r[14] + act::HELD + 1) & 0xF0u;
    }
    wr32(c->r[15], c->r[0]);
    c->r[12] = 1;
    c->r[13] = 0;
    if (done(c, 334)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06092AA0), img(m, 0x06093EDEu));
        wr8(c->r[14] + 334, c->r[13]);
        return end(c, SA, 4, c->r[12]);
    }
    if (done(c, 338) && rd32(c->r[15]) == 0) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06092B46), img(m, 0x06093EFAu));
        wr8(c->r[14] + 338, c->r[13]);
        return end(c, SA, 4, c->r[12]);
    }
    c->r[3] = 288;
    c->r[5] = rd16(c->r[14] + act::CHANGED);
    c->r[12] = 1;
    c->r[13] = 0;
buttons:
    if (c->r[5] & 0x0001u) {
        if (rd8(c->r[14] + c->r[3] + 58) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_06092A30), img(m, 0x06093F22u));
            wr8(c->r[14] + 346, c->r[13]);
            return end(c, SA, 4, c->r[12]);
        }
        if (rd8(c->r[14] + c->r[3] + 62) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_06092A30), img(m, 0x06093F4Eu));
            goto clear15;
        }
    }
    if (c->r[5] & 0x0004u) {
        if (rd8(c->r[14] + c->r[3] + 42) == 1) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_06092B78), img(m, 0x06093F66u));
            wr8(c->r[14] + 330, c->r[13]);
            return end(c, SA, 4, c->r[12]);
        }
        if (rd8(c->r[14] + c->r[3] + 58) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_06092A68), img(m, 0x06093F80u));
            wr8(c->r[14] + 346, c->r[13]);
            return end(c, SA, 4, c->r[12]);
        }
        if (rd8(c->r[14] + c->r[3] + 62) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_06092A68), img(m, 0x06093F9Au));
            wr8(c->r[14] + 350, c->r[13]);
            return end(c, SA, 4, c->r[12]);
        }
    }
    return end(c, SA, 4, 0);
clear15:
    c->r[4] = c->r[14];
    wr8(c->r[14] + 350, c->r[13]);
    end(c, SA, 4, c->r[12]);
}

// 06093AC2 (R14 and R13 pushed first; 06093ACC: R0 = 418, R13 = 0, then R12, R11 and PR pushed and one
// local, dir): group C. 06093B0C: slot 3's dash (R11 = 1); 06093B8C: the moves by a dir other than 0
// (R12 = dir, R5 = b1, R4 = b4, R6 = the held word); 06093BCC: the lunge's box from its words +12 on
// (R3 = the box routine, R4 = the request, R5 = 8, R13 = 0); 06093C0C: the low stance's moves (R6, R5,
// R4 as at 06093B8C).
SH2_BODY(eng_06093AC2, vs::F_06093AC2, vs::F_06093ACC, vs::F_06093B0C, vs::F_06093B8C, vs::F_06093BCC,
         vs::F_06093C0C)
void eng_06093AC2(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06093B0C) goto slot3;
    if (entry == vs::F_06093B8C) goto by_dir;
    if (entry == vs::F_06093BCC) goto box;
    if (entry == vs::F_06093C0C) goto low;
    if (entry == vs::F_06093AC2) {
        push(c, c->r[14]);
        push(c, c->r[13]);
        c->r[14] = c->r[4];
        c->r[0] = 418;
        c->r[13] = 0;
    }
    push_saves(c, SC, 2);
    c->r[15] -= 4;
    c->r[11] = 1;
    c->r[6] = rd16(c->r[14] + c->r[0]);
    wr32(c->r[15], c->r[6] & 0xF0u);
    c->r[1] = rd8(c->r[14] + act::ACTION);
    if (c->r[1] != 23) {
        if (done(c, 298)) {
            wr8(c->r[14] + act::FACING, 0);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_06092886), img(m, 0x06093AFAu));
            wr8(c->r[14] + 298, c->r[13]);
            return end(c, SC, 4, c->r[11]);
        }
        if (done(c, 302)) goto slot3;
    }
    if (c->r[1] != 24 && done(c, 306)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060928EA), img(m, 0x06093B34u));
        wr8(c->r[14] + 306, c->r[13]);
        return end(c, SC, 4, c->r[11]);
    }
    c->r[12] = rd32(c->r[15]);
    c->r[6] = rd16(c->r[14] + act::HELD);
    c->r[2] = rd16(c->r[14] + act::PRESSED);
    c->r[5] = c->r[2] & 0x0001u;
    c->r[4] = c->r[2] & 0x0004u;
    if (c->r[12] == 0) {
        if (c->r[5]) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606C068), img(m, 0x06093B6Au));
            return end(c, SC, 4, c->r[11]);
        }
        if (c->r[4]) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606C004), img(m, 0x06093B7Eu));
            return end(c, SC, 4, c->r[11]);
        }
        goto low;
    }
by_dir:
    if (c->r[12] == 0x80 || c->r[12] == 0x40) {
        if (c->r[5]) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606C09A), img(m, 0x06093BA0u));
            return end(c, SC, 4, 1);
        }
        if (c->r[4]) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_06092950), img(m, 0x06093BB0u));
            c->r[4] = bss(m, vs::BOX_REQUEST);
            wr8(c->r[4] + 4, 184);
            wr8(c->r[4] + 5, 26);
            c->r[5] = 8;
            wr16(c->r[4] + 6, c->r[5]);
            wr16(c->r[4] + 8, 0xFFE0u);
            c->r[13] = 0;
            wr16(c->r[4] + 10, c->r[13]);
            c->r[3] = img(m, vs::F_0606F1D8);
            goto box;
        }
    } else if (c->r[12] == 0x20) {
        if (c->r[5]) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606C150), img(m, 0x06093BE8u));
            return end(c, SC, 4, 1);
        }
        if (c->r[4]) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606C0CC), img(m, 0x06093BF8u));
            return end(c, SC, 4, 1);
        }
    }
low:
    if (c->r[6] & 0x20u) {
        if (c->r[5]) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606C150), img(m, 0x06093C20u));
            return end(c, SC, 4, 1);
        }
        if (c->r[4]) {
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_0606C0CC), img(m, 0x06093C30u));
            return end(c, SC, 4, 1);
        }
    }
    return end(c, SC, 4, 0);
slot3:
    wr8(c->r[14] + act::FACING, c->r[11]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06092886), img(m, 0x06093B14u));
    wr8(c->r[14] + 302, c->r[13]);
    return end(c, SC, 4, c->r[11]);
box:
    wr16(c->r[4] + 12, 32);
    wr16(c->r[4] + 14, c->r[5]);
    wr16(c->r[4] + 16, c->r[5]);
    wr16(c->r[4] + 18, 48);
    wr16(c->r[4] + 20, c->r[13]);
    wr16(c->r[4] + 22, c->r[13]);
    c->r[5] = c->r[4];
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x06093BE0u));
    end(c, SC, 4, 1);
}

// 06093C64: group D. 06093CCC: the presses (R0 = 420, R3 = 0x20, R4 = the held word, R7 = 4, R13 = 1);
// 06093D0C: after 176's call, R0 = 1.
SH2_BODY(eng_06093C64, vs::F_06093C64, vs::F_06093CCC, vs::F_06093D0C)
void eng_06093C64(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_06093CCC) goto presses;
    if (entry == vs::F_06093D0C) {
        c->r[4] = c->r[14];
        return end(c, SA, 0, 1);
    }
    push_saves(c, SA);
    c->r[14] = c->r[4];
    c->r[13] = 1;
    if (rd8(c->r[14] + act::ACTION) != 23) {
        for (c->r[2] = 0; c->r[2] < 2; ++c->r[2]) {
            if (!done(c, 298 + 4 * c->r[2])) continue;
            wr8(c->r[14] + act::FACING, c->r[2]);
            c->r[4] = c->r[14];
            c->r[12] = 298 + 4 * c->r[2];
            GCALL(c, img(m, vs::F_060928B8), img(m, 0x06093C86u) + 0x14u * c->r[2]);
            wr8(c->r[14] + c->r[12], 0);
            return end(c, SA, 0, c->r[13]);
        }
    }
    c->r[4] = rd16(c->r[14] + act::HELD);
    if (c->r[4] & 0x0002u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606BFD0), img(m, 0x06093CC2u));
        return end(c, SA, 0, c->r[13]);
    }
    c->r[0] = 420;
    c->r[3] = 0x20;
    c->r[7] = 4;
    c->r[13] = 1;
presses:
    c->r[2] = rd16(c->r[14] + c->r[0]);
    if (c->r[2] & 0x0001u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606C1F8), img(m, 0x06093CDCu));
        return end(c, SA, 0, c->r[13]);
    }
    if (!(c->r[2] & c->r[7])) return end(c, SA, 0, 0);
    if (c->r[4] & c->r[3]) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0606C1D6), img(m, 0x06093CF4u));
        return end(c, SA, 0, c->r[13]);
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606C1B4), img(m, 0x06093D0Eu));
    c->r[4] = c->r[14];
    end(c, SA, 0, 1);
}
