// Fighter kind 9B480's special-move choosers: completed recogniser slots (8 to 13 for A; 12, 13 and 16
// for B) plus a changed button start a special move. In a pair (10/11, 12/13) the even slot faces 0 and
// wins, the odd one faces 1; the used slot's done flag is cleared after its starter returns and the
// result is 1, whatever the starter did.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SA = vs::SAVES_0609EC74;  // R14, R13, R12, R10, PR; then two stack longs
const sh2_saves &SB = vs::SAVES_0609EE50;  // R14, R13, R12, PR; then three stack longs

constexpr sh2_saves TAIL{14, 13, 12};  // what the shared epilogues pop

constexpr uint32_t done_flag(uint32_t slot) {
    return act::COMMANDS + 4 * slot + 2;
}

// The pair starting at slot lo: both slot addresses into the stack longs; the first long becomes the
// used one. Returns false when neither is done; else sets the facing (0 for lo, 1 for lo + 1).
bool pair(sh2_ctx *c, uint32_t lo) {
    wr32(c->r[15], c->r[14] + done_flag(lo));
    wr32(c->r[15] + 4, c->r[14] + done_flag(lo + 1));
    if ((int8_t)rd8(rd32(c->r[15])) == 1) {
        wr8(c->r[14] + act::FACING, c->r[13]);
        return true;
    }
    if ((int8_t)rd8(rd32(c->r[15] + 4)) != 1) return false;
    wr32(c->r[15], rd32(c->r[15] + 4));
    wr8(c->r[14] + act::FACING, c->r[12]);
    return true;
}
// One slot into the first stack long; true when it is done.
bool single(sh2_ctx *c, uint32_t slot) {
    wr32(c->r[15], c->r[14] + done_flag(slot));
    return (int8_t)rd8(rd32(c->r[15])) == 1;
}
void tail(sh2_ctx *c) {
    pop_saves(c, TAIL);
    RTS(c);
}

}  // namespace

// 0609EC74 (R4 the fighter), chooser A. 0609EC7C is entered with R14 to R10 pushed; the others with the
// frame and the two stack longs in place, R14 the fighter, R13 = 0, R12 = 1 (R12 set at 0609EC84) and
// R10 the changed buttons (read at 0609EC86): 0609EC94 slot 8, 0609ECAC its start, 0609ECBA its
// clearing, 0609ECC0 slot 9, 0609ECD4 its start, 0609ECE2 its clearing, 0609ECE4 and 0609ECE6 the result
// 1, 0609ECF0 the button 0x02 pair, 0609ED4C and 0609ED4E its start and second slot, 0609ED58 the button
// 0x01 group, 0609ED62 and 0609ED7A its pairs, 0609ED90 the button 0x04 group, 0609EDAA and 0609EDAC its
// pairs, 0609EDDE the last start, 0609EDF0 the result 0, 0609EDF4 the frame popped down to R12 (R0 the
// result), 0609EE00 the starters' return point (the first stack long's flag cleared), 0609EE48 the
// shared epilogue (R12, R13, R14 popped).
SH2_BODY(eng_0609EC74, vs::F_0609EC74, vs::F_0609EC7C, vs::F_0609EC84, vs::F_0609EC86, vs::F_0609EC94,
         vs::F_0609ECAC, vs::F_0609ECBA, vs::F_0609ECC0, vs::F_0609ECD4, vs::F_0609ECE2, vs::F_0609ECE4,
         vs::F_0609ECE6, vs::F_0609ECF0, vs::F_0609ED4C, vs::F_0609ED4E, vs::F_0609ED58, vs::F_0609ED62,
         vs::F_0609ED7A, vs::F_0609ED90, vs::F_0609EDAA, vs::F_0609EDAC, vs::F_0609EDDE, vs::F_0609EDF0,
         vs::F_0609EDF4, vs::F_0609EE00, vs::F_0609EE48)
void eng_0609EC74(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609EC84) goto eC84;
    if (entry == vs::F_0609EC86) goto eC86;
    if (entry == vs::F_0609EC94) goto eC94;
    if (entry == vs::F_0609ECAC) goto eCAC;
    if (entry == vs::F_0609ECBA) goto eCBA;
    if (entry == vs::F_0609ECC0) goto eCC0;
    if (entry == vs::F_0609ECD4) goto eCD4;
    if (entry == vs::F_0609ECE2) goto eCE2;
    if (entry == vs::F_0609ECE4) goto eCE4;
    if (entry == vs::F_0609ECE6) goto eCE6;
    if (entry == vs::F_0609ECF0) goto eCF0;
    if (entry == vs::F_0609ED4C) goto eD4C;
    if (entry == vs::F_0609ED4E) goto eD4E;
    if (entry == vs::F_0609ED58) goto eD58;
    if (entry == vs::F_0609ED62) goto eD62;
    if (entry == vs::F_0609ED7A) goto eD7A;
    if (entry == vs::F_0609ED90) goto eD90;
    if (entry == vs::F_0609EDAA) goto eDAA;
    if (entry == vs::F_0609EDAC) goto eDAC;
    if (entry == vs::F_0609EDDE) goto eDDE;
    if (entry == vs::F_0609EDF0) goto eDF0;
    if (entry == vs::F_0609EDF4) goto eDF4;
    if (entry == vs::F_0609EE00) goto eE00;
    if (entry == vs::F_0609EE48) return tail(c);
    if (entry == vs::F_0609EC74)
        push_saves(c, SA);
    else
        push_saves(c, SA, 4);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[13] = 0;
eC84:
    c->r[12] = 1;
eC86:
    c->r[10] = rd16(c->r[14] + act::CHANGED);
eC94:
    if ((c->r[10] & 0x04u) == 0 || !single(c, 8)) goto eCC0;
eCAC:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609B80E), img(m, vs::F_0609ECBA));
eCBA:
    wr8(c->r[14] + done_flag(8), c->r[13]);
    goto eCE4;
eCC0:
    if (!single(c, 9)) goto eCF0;
eCD4:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609B94C), img(m, vs::F_0609ECE2));
eCE2:
    wr8(c->r[14] + done_flag(9), c->r[13]);
eCE4:
    c->r[0] = c->r[12];
eCE6:
    goto eDF4;
eCF0:
    if ((c->r[10] & 0x02u) == 0) goto eD58;
    if (!pair(c, 10)) goto eD58;
eD4C:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609B854), img(m, vs::F_0609EE00));
    goto eE00;
eD4E:
    // The second slot of the pair kept in the second stack long.
    if ((int8_t)rd8(rd32(c->r[15] + 4)) != 1) goto eD58;
    wr32(c->r[15], rd32(c->r[15] + 4));
    wr8(c->r[14] + act::FACING, c->r[12]);
    goto eD4C;
eD58:
    if ((c->r[10] & 0x01u) == 0) goto eD90;
eD62:
    if (pair(c, 10)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609B884), img(m, vs::F_0609EE00));
        goto eE00;
    }
eD7A:
    if (pair(c, 12)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609B8E8), img(m, vs::F_0609EE00));
        goto eE00;
    }
eD90:
    if ((c->r[10] & 0x04u) == 0) goto eDF0;
eDAA:
    if (pair(c, 10)) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609B8B6), img(m, vs::F_0609EE00));
        goto eE00;
    }
eDAC:
    if (!pair(c, 12)) goto eDF0;
eDDE:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609B91A), img(m, vs::F_0609EE00));
eE00:
    wr8(rd32(c->r[15]), c->r[13]);
    c->r[0] = c->r[12];
    goto eDF4;
eDF0:
    c->r[0] = 0;
eDF4:
    c->r[15] += 8;
    c->pr = pop(c);
    c->r[10] = pop(c);
    tail(c);
}

// 0609EE50 (R4 the fighter), chooser B. 0609EE60 and on are entered with the frame and the three stack
// longs in place, R14 the fighter, R13 = 0, R12 = 1: 0609EE60 the changed buttons kept in the third
// long, 0609EE62 the button 0x01 group, 0609EE74 to 0609EE94 its pair (0609EE84 and 0609EE90 the
// facings, 0609EE8A the odd slot, 0609EE94 the start), 0609EE9C and 0609EEA0 its slot 16, 0609EEA8 the
// button 0x04 group, 0609EEC0 to 0609EEE0 its pair and start, 0609EEF0 to 0609EEFA its slot 16,
// 0609EEFC the result 0, 0609EF12 the starters' return point, 0609EF14 the result 1, 0609EF22 the
// stack longs dropped and PR popped (R0 the result), 0609EF28 the shared epilogue (R12, R13, R14).
SH2_BODY(eng_0609EE50, vs::F_0609EE50, vs::F_0609EE60, vs::F_0609EE62, vs::F_0609EE74, vs::F_0609EE84,
         vs::F_0609EE8A, vs::F_0609EE90, vs::F_0609EE94, vs::F_0609EE9C, vs::F_0609EEA0, vs::F_0609EEA8,
         vs::F_0609EEC0, vs::F_0609EEC4, vs::F_0609EEE0, vs::F_0609EEF0, vs::F_0609EEF8, vs::F_0609EEFA,
         vs::F_0609EEFC, vs::F_0609EF12, vs::F_0609EF14, vs::F_0609EF22, vs::F_0609EF28)
void eng_0609EE50(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609EE60) goto eE60;
    if (entry == vs::F_0609EE62) goto eE62;
    if (entry == vs::F_0609EE74) goto eE74;
    if (entry == vs::F_0609EE84) goto eE84;
    if (entry == vs::F_0609EE8A) goto eE8A;
    if (entry == vs::F_0609EE90) goto eE90;
    if (entry == vs::F_0609EE94) goto eE94;
    if (entry == vs::F_0609EE9C) goto eE9C;
    if (entry == vs::F_0609EEA0) goto eEA0;
    if (entry == vs::F_0609EEA8) goto eEA8;
    if (entry == vs::F_0609EEC0) goto eEC0;
    if (entry == vs::F_0609EEC4) goto eEC4;
    if (entry == vs::F_0609EEE0) goto eEE0;
    if (entry == vs::F_0609EEF0) goto eEF0;
    if (entry == vs::F_0609EEF8) goto eEF8;
    if (entry == vs::F_0609EEFA) goto eEFA;
    if (entry == vs::F_0609EEFC) goto eEFC;
    if (entry == vs::F_0609EF12) goto eF12;
    if (entry == vs::F_0609EF14) goto eF14;
    if (entry == vs::F_0609EF22) goto eF22;
    if (entry == vs::F_0609EF28) return tail(c);
    push_saves(c, SB);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[13] = 0;
eE60:
    wr32(c->r[15] + 8, rd16(c->r[14] + act::CHANGED));
eE62:
    if ((rd32(c->r[15] + 8) & 0x01u) == 0) goto eEA8;
eE74:
    wr32(c->r[15], c->r[14] + done_flag(12));
    wr32(c->r[15] + 4, c->r[14] + done_flag(13));
    if ((int8_t)rd8(rd32(c->r[15])) != 1) goto eE8A;
eE84:
    wr8(c->r[14] + act::FACING, c->r[13]);
    goto eE94;
eE8A:
    if ((int8_t)rd8(rd32(c->r[15] + 4)) != 1) goto eE9C;
    wr32(c->r[15], rd32(c->r[15] + 4));
eE90:
    wr8(c->r[14] + act::FACING, c->r[12]);
eE94:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609B8E8), img(m, vs::F_0609EF12));
    goto eF12;
eE9C:
    if (!single(c, 16)) goto eEA8;
eEA0:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609B9A4), img(m, vs::F_0609EF12));
    goto eF12;
eEA8:
    if ((rd32(c->r[15] + 8) & 0x04u) == 0) goto eEFC;
eEC0:
    if (!pair(c, 12)) goto eEF0;
eEC4:
    c->r[4] = c->r[14];
eEE0:
    GCALL(c, img(m, vs::F_0609B91A), img(m, vs::F_0609EF12));
    goto eF12;
eEF0:
    if (!single(c, 16)) goto eEFC;
eEF8:
    c->r[4] = c->r[14];
eEFA:
    GCALL(c, img(m, vs::F_0609B9DC), img(m, vs::F_0609EF12));
    goto eF12;
eEFC:
    c->r[0] = 0;
    goto eF22;
eF12:
    wr8(rd32(c->r[15]), c->r[13]);
eF14:
    c->r[0] = c->r[12];
eF22:
    c->r[15] += 12;
    c->pr = pop(c);
    tail(c);
}
