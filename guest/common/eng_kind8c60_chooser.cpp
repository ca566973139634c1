// Fighter kind 8C60: its command chooser (nothing while a reaction is pending; the group mask +273 read
// afresh before each of its bits 0x01 the movement chooser, 0x04 group A, 0x10 group B, 0x02 group C,
// 0x08 group D; a group's non-zero low byte of R0 ends the chain) and its command groups A and B. A
// group takes the first completed command (done flag exactly 1) of its list, writes the facing of a
// mirrored pair, calls the starter with R4 = the fighter, clears the flag and returns R0 = 1 (even when
// the starter refused); else R0 = 0. The changed pad word +422 selects the sets 0x0001, 0x0004, 0x1000.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S2 = vs::SAVES_06085142;  // R14, PR (the chooser)
const sh2_saves &SA = vs::SAVES_0606FE9C;  // R14, R13, R12, PR (groups A and B)

void end2(sh2_ctx *c) {
    pop_saves(c, S2);
    RTS(c);
}
// A group's end: R0 = v, its locals released, PR, R12, R13 and R14 popped.
void end_group(sh2_ctx *c, uint32_t locals, uint32_t v) {
    c->r[0] = v;
    c->r[15] += locals;
    pop_saves(c, SA);
    RTS(c);
}
bool done(sh2_ctx *c, uint32_t flag) {
    return rds8(c->r[14] + flag) == 1;
}

}  // namespace

// 0609AC00: the chooser. R14 = the fighter; R0 = the mask while a bit is tested.
SH2_BODY(eng_0609AC00, vs::F_0609AC00, vs::F_0609AC18, vs::F_0609AC1E, vs::F_0609AC2E, vs::F_0609AC30,
         vs::F_0609AC34, vs::F_0609AC3C, vs::F_0609AC46)
void eng_0609AC00(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609AC18) goto eAC18;
    if (entry == vs::F_0609AC1E) goto eAC1E;
    if (entry == vs::F_0609AC2E) goto eAC2E;
    if (entry == vs::F_0609AC30) goto eAC30;
    if (entry == vs::F_0609AC34) goto eAC34;
    if (entry == vs::F_0609AC3C) goto eAC3C;
    if (entry == vs::F_0609AC46) goto eAC46;
    push_saves(c, S2);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) return end2(c);
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609A4EE), img(m, vs::F_0609AC18));
    }
eAC18:
    c->r[4] = c->r[14];
    c->r[0] = rd8(c->r[14] + act::CHECKS);
eAC1E:
    if (c->r[0] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609A8D8), img(m, 0x0609AC26u));
        if (c->r[0] & 0xFFu) return end2(c);
    }
    c->r[0] = act::CHECKS;
eAC2E:
    c->r[0] = rd8(c->r[14] + c->r[0]);
eAC30:
    if (!(c->r[0] & 0x10u)) goto bit02;
eAC34:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609AAEA), img(m, 0x0609AC38u));
    c->t = (c->r[0] & 0xFFu) == 0;
eAC3C:
    if (!c->t) return end2(c);
bit02:
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (!(c->r[0] & 0x02u)) goto bit08;
eAC46:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609A6AA), img(m, 0x0609AC4Au));
    if (c->r[0] & 0xFFu) return end2(c);
bit08:
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609A852), img(m, 0x0609AC5Au));
    }
    end2(c);
}

// 0609A8D8: group A (12 bytes of locals below its saves). R13 = 0, R12 = 1 from slot 11's test on. From
// the changed word on: R5 = that word, R6 / R7 = the done bytes of slots 14 / 15, R4 = slot 8's.
SH2_BODY(eng_0609A8D8, vs::F_0609A8D8, vs::F_0609A8E0, vs::F_0609A8E2, vs::F_0609A8E8, vs::F_0609A8EC,
         vs::F_0609A8F0, vs::F_0609A8FE, vs::F_0609A904, vs::F_0609A90A, vs::F_0609A948, vs::F_0609A960,
         vs::F_0609A970, vs::F_0609A988, vs::F_0609A990, vs::F_0609A99C, vs::F_0609A9AA, vs::F_0609A9AC,
         vs::F_0609A9C2, vs::F_0609A9F2, vs::F_0609A9F4, vs::F_0609A9FC, vs::F_0609AA18, vs::F_0609AA1C,
         vs::F_0609AA4C, vs::F_0609AA58, vs::F_0609AA5A, vs::F_0609AA5C, vs::F_0609AA72, vs::F_0609AA7C,
         vs::F_0609AA96, vs::F_0609AA98, vs::F_0609AABC, vs::F_0609AABE, vs::F_0609AAC4, vs::F_0609AAA4)
void eng_0609A8D8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609A8E8) goto eA8E8;
    if (entry == vs::F_0609A8EC) goto eA8EC;
    if (entry == vs::F_0609A8F0) goto eA8F0;
    if (entry == vs::F_0609A8FE) goto eA8FE;
    if (entry == vs::F_0609A904) goto eA904;
    if (entry == vs::F_0609A90A) goto eA90A;
    if (entry == vs::F_0609A948) goto eA948;
    if (entry == vs::F_0609A960) goto eA960;
    if (entry == vs::F_0609A970) goto eA970;
    if (entry == vs::F_0609A988) goto eA988;
    if (entry == vs::F_0609A990) goto eA990;
    if (entry == vs::F_0609A99C) goto eA99C;
    if (entry == vs::F_0609A9AA) goto eA9AA;
    if (entry == vs::F_0609A9AC) goto eA9AC;
    if (entry == vs::F_0609A9C2) goto eA9C2;
    if (entry == vs::F_0609A9F2) goto eA9F2;
    if (entry == vs::F_0609A9F4) goto eA9F4;
    if (entry == vs::F_0609A9FC) goto eA9FC;
    if (entry == vs::F_0609AA18) goto eAA18;
    if (entry == vs::F_0609AA1C) goto eAA1C;
    if (entry == vs::F_0609AA4C) goto eAA4C;
    if (entry == vs::F_0609AA58) goto eAA58;
    if (entry == vs::F_0609AA5A) {
        c->r[4] = c->r[14];
        goto eAA5C;
    }
    if (entry == vs::F_0609AA5C) goto eAA5C;
    if (entry == vs::F_0609AA72) goto eAA72;
    if (entry == vs::F_0609AA7C) goto eAA7C;
    if (entry == vs::F_0609AA96) goto eAA96;
    if (entry == vs::F_0609AA98) goto eAA98;
    if (entry == vs::F_0609AABC) goto eAABC;
    if (entry == vs::F_0609AAA4) goto eAAA4;
    if (entry == vs::F_0609AABE) goto eAABE;
    if (entry == vs::F_0609AAC4) return end_group(c, 12, 1);
    if (entry == vs::F_0609A8D8) {
        push_saves(c, vs::SAVES_0609C27E);  // R14, R13
        c->r[14] = c->r[4];
        c->r[0] = 294;
    }
    push_saves(c, SA, entry == vs::F_0609A8E2 ? 3 : 2);
    c->r[15] -= 12;
    c->r[0] = rds8(c->r[14] + c->r[0]);
eA8E8:  // slot 1: action 46
    c->r[13] = 0;
    if (c->r[0] != 1) {
        c->r[0] = 330;
        goto eA8FE;
    }
    c->r[2] = img(m, vs::F_0606D656);
    goto eA8F0;
eA8EC:
    c->r[13] = 0;
    c->r[2] = img(m, vs::F_0606D656);
eA8F0:
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], img(m, 0x0609A8F4u));
    wr8(c->r[14] + 294, c->r[13]);
    return end_group(c, 12, 1);
eA8FE:  // slots 10 and 11: action 221 facing 0 / 1
    if (rds8(c->r[14] + c->r[0]) == 1) goto eA904;
    c->r[12] = 1;
    if (!done(c, 334)) {
        c->r[5] = rd16(c->r[14] + act::CHANGED);
        goto eA960;
    }
    goto slot11;
eA904:
    wr8(c->r[14] + act::FACING, c->r[13]);
    c->r[3] = img(m, vs::F_06099074);
eA90A:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609A90Eu));
    wr8(c->r[14] + 330, c->r[13]);
    return end_group(c, 12, 1);
eA948:
    c->r[12] = 1;
slot11:
    wr8(c->r[14] + act::FACING, 1);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06099074), img(m, 0x0609A952u));
    wr8(c->r[14] + 334, c->r[13]);
    return end_group(c, 12, 1);
eA960:
    c->r[5] &= 0xFFFFu;
    c->r[6] = rds8(c->r[14] + 346);
eA970:
    c->r[7] = rds8(c->r[14] + 350);
    c->r[4] = c->r[14] + 320;
    c->r[3] = c->r[5];
eA988:
    c->r[4] = rds8(c->r[4] + 2);
    if (!(c->r[3] & c->r[12])) goto set4;
eA990:  // 0x0001: slot 14 (218 facing 0), slot 15 (218 facing 1), slot 8 (216)
    if (c->r[6] == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[3] = img(m, vs::F_06098FA8);
        goto eA99C;
    }
    c->r[0] = c->r[7];
    goto eA9AA;
eA99C:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609A9A0u));
    wr8(c->r[14] + 346, c->r[13]);
    return end_group(c, 12, 1);
eA9AA:
    c->t = c->r[0] == 1;
eA9AC:
    if (c->t) {
        wr8(c->r[14] + act::FACING, c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06098FA8), img(m, 0x0609A9B8u));
        wr8(c->r[14] + 350, c->r[13]);
        return end_group(c, 12, 1);
    }
    c->r[0] = c->r[4];
eA9C2:
    if (c->r[0] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06098F14), img(m, 0x0609A9CEu));
        wr8(c->r[14] + 322, c->r[13]);
        return end_group(c, 12, 1);
    }
set4:  // 0x0004: slot 20 / 21 (225 facing 0 / 1), 14 / 15 (219), 12 / 13 (220), 8 (217)
    if (!(c->r[5] & 0x0004u)) goto set1000;
    if (done(c, 370)) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_060990AA), img(m, 0x0609A9ECu));
        wr8(c->r[14] + 370, c->r[13]);
        return end_group(c, 12, 1);
    }
    goto eA9F4;
eA9F2:
    c->r[0] = 1;
eA9F4:
    if (done(c, 374)) goto eA9FC;
    if (c->r[6] != 1) goto eAA4C;
    wr8(c->r[14] + act::FACING, c->r[13]);
eAA18:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06098FE0), img(m, vs::F_0609AA1C));
eAA1C:
    wr8(c->r[14] + 346, c->r[13]);
    return end_group(c, 12, 1);
eA9FC:
    wr8(c->r[14] + act::FACING, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_060990AA), img(m, 0x0609AA08u));
    wr8(c->r[14] + 374, c->r[13]);
    return end_group(c, 12, 1);
eAA4C:
    if (c->r[7] == 1) {
        wr8(c->r[14] + act::FACING, c->r[12]);
        c->r[3] = img(m, vs::F_06098FE0);
        goto eAA58;
    }
    if (done(c, 338)) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        c->r[3] = img(m, vs::F_06099018);
        goto eAA72;
    }
eAA7C:
    if (done(c, 342)) {
        wr8(c->r[14] + act::FACING, c->r[12]);
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06099018), img(m, 0x0609AA8Au));
        wr8(c->r[14] + 342, c->r[13]);
        return end_group(c, 12, 1);
    }
    goto eAA98;
eAA58:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, vs::F_0609AA5C));
eAA5C:
    wr8(c->r[14] + 350, c->r[13]);
    return end_group(c, 12, 1);
eAA72:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609AA76u));
    wr8(c->r[14] + 338, c->r[13]);
    return end_group(c, 12, 1);
eAA96:
    c->r[0] = c->r[12];
eAA98:
    if (c->r[4] == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_06098F5E), img(m, 0x0609AAA4u));
    eAAA4:  // the call's return: slot 8's done byte cleared, R0 = 1
        wr8(c->r[14] + 322, c->r[13]);
        return end_group(c, 12, 1);
    }
set1000:  // 0x1000: slot 9 (222, 32 points), slot 8 (223, 64 points)
    if (!(c->r[5] & 0x1000u)) return end_group(c, 12, 0);
    if (done(c, 326)) {
        c->r[1] = img(m, vs::F_060990EC);
        goto eAABC;
    }
    if (c->r[4] != 1) return end_group(c, 12, 0);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06099126), img(m, 0x0609AAB6u));
    wr8(c->r[14] + 322, c->r[13]);
    return end_group(c, 12, 1);
eAABC:
    c->r[4] = c->r[14];
    GCALL(c, c->r[1], img(m, 0x0609AAC0u));
    wr8(c->r[14] + 326, c->r[13]);
    return end_group(c, 12, 1);
eAABE:
    wr8(c->r[14] + 326, c->r[13]);
    c->r[4] = c->r[14];
    end_group(c, 12, 1);
}

// 0609AAEA: group B (one long of locals below its saves). R13 = 0, R12 = 1 from slot 11's test on; in
// the changed word's sets R4 = that word, R5 / R6 = the done bytes of slots 14 / 15.
SH2_BODY(eng_0609AAEA, vs::F_0609AAEA, vs::F_0609AAEE, vs::F_0609AAF6, vs::F_0609AAFC, vs::F_0609AAFE,
         vs::F_0609AB0E, vs::F_0609AB14, vs::F_0609AB28, vs::F_0609AB5A, vs::F_0609AB8C, vs::F_0609AB8E,
         vs::F_0609ABB6, vs::F_0609ABBE, vs::F_0609ABCE, vs::F_0609ABE0)
void eng_0609AAEA(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609AAFC) goto eAAFC;
    if (entry == vs::F_0609AAFE) goto eAAFE;
    if (entry == vs::F_0609AB0E) return end_group(c, 4, 1);
    if (entry == vs::F_0609AB14) goto eAB14;
    if (entry == vs::F_0609AB28) goto eAB28;
    if (entry == vs::F_0609AB5A) goto eAB5A;
    if (entry == vs::F_0609AB8C) goto eAB8C;
    if (entry == vs::F_0609AB8E) return end_group(c, 4, 1);
    if (entry == vs::F_0609ABB6) goto eABB6;
    if (entry == vs::F_0609ABBE) goto eABBE;
    if (entry == vs::F_0609ABCE) goto eABCE;
    if (entry == vs::F_0609ABE0) return end_group(c, 4, 0);
    if (entry == vs::F_0609AAEA) push_saves(c, vs::SAVES_0609C27E);  // R14, R13
    if (entry != vs::F_0609AAF6) {
        c->r[14] = c->r[4];
        c->r[0] = 330;
        push_saves(c, SA, 2);
    }
    c->r[15] -= 4;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    c->t = c->r[0] == 1;
eAAFC:  // slots 10 and 11: action 221 facing 0 / 1
    c->r[13] = 0;
    if (!c->t) {
        c->r[0] = 334;
        goto eAB14;
    }
eAAFE:
    c->r[13] = 0;
    wr8(c->r[14] + act::FACING, 0);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06099074), img(m, 0x0609AB0Au));
    wr8(c->r[14] + 330, 0);
    return end_group(c, 4, 1);
eAB14:
    c->r[12] = 1;
    if (rds8(c->r[14] + c->r[0]) != 1) {
        c->r[0] = act::CHANGED;
        goto eAB5A;
    }
    wr8(c->r[14] + act::FACING, 1);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06099074), img(m, 0x0609AB24u));
    c->r[0] = 334;
eAB28:
    wr8(c->r[14] + c->r[0], c->r[13]);
    return end_group(c, 4, c->r[12]);
eAB5A:  // 0x0001: slots 14 / 15 (218); 0x0004: slots 14 / 15 (219)
    c->r[4] = rd16(c->r[14] + c->r[0]);
    c->r[5] = rds8(c->r[14] + 346);
    c->r[6] = rds8(c->r[14] + 350);
    if (c->r[4] & c->r[12]) {
        if (c->r[5] == 1) {
            wr8(c->r[14] + act::FACING, c->r[13]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_06098FA8), img(m, 0x0609AB88u));
            c->r[0] = 346;
            goto eAB8C;
        }
        if (c->r[6] == 1) {
            wr8(c->r[14] + act::FACING, c->r[12]);
            c->r[4] = c->r[14];
            GCALL(c, img(m, vs::F_06098FA8), img(m, 0x0609ABA6u));
            wr8(c->r[14] + 350, c->r[13]);
            return end_group(c, 4, 1);
        }
    }
    if (c->r[4] & 4u) {
        if (c->r[5] == 1) goto eABB6;
        if (c->r[6] == 1) goto eABCE;
    }
    return end_group(c, 4, 0);
eAB8C:
    wr8(c->r[14] + c->r[0], c->r[13]);
    return end_group(c, 4, 1);
eABB6:
    wr8(c->r[14] + act::FACING, c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06098FE0), img(m, vs::F_0609ABBE));
eABBE:
    wr8(c->r[14] + 346, c->r[13]);
    return end_group(c, 4, 1);
eABCE:
    wr8(c->r[14] + act::FACING, c->r[12]);
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_06098FE0), img(m, 0x0609ABD6u));
    wr8(c->r[14] + 350, c->r[13]);
    end_group(c, 4, c->r[12]);
}
