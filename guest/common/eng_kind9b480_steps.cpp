// Fighter kind 9B480: the check runner (nothing while a reaction is pending; the check flags +273 read
// afresh before each of the bits 0x01 basic moves, 0x04 special chooser A, 0x10 special chooser B, 0x02
// ground commands, 0x08 air attacks; a non-zero low byte of R0 from the choosers under 0x04, 0x10 and
// 0x02 ends the call) and the reaction step (words +252 and +250 = 9999, the rise 192 out of actions
// 96 to 98, then on to the kind's starter of reaction 184 or the shared reactions).
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_06085142;  // R14, PR

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}
// R0 from a chooser's low byte, sign-extended; T = (R0 == 0).
void low(sh2_ctx *c) {
    c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    c->t = c->r[0] == 0;
}
void flags(sh2_ctx *c, uint32_t bit) {
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    c->t = (c->r[0] & bit) == 0;
}

}  // namespace

// 0609EF50: the check runner. R14 = the fighter; T the test of the entry the routine is at.
SH2_BODY(eng_0609EF50, vs::F_0609EF50, vs::F_0609EF54, vs::F_0609EF58, vs::F_0609EF5A, vs::F_0609EF5C,
         vs::F_0609EF62, vs::F_0609EF64, vs::F_0609EF6A, vs::F_0609EF70, vs::F_0609EF74, vs::F_0609EF7A,
         vs::F_0609EF82, vs::F_0609EF84, vs::F_0609EF94)
void eng_0609EF50(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609EF58) goto eF58;
    if (entry == vs::F_0609EF5A) goto eF5A;
    if (entry == vs::F_0609EF5C) goto eF5C;
    if (entry == vs::F_0609EF62) goto eF62;
    if (entry == vs::F_0609EF64) goto eF64;
    if (entry == vs::F_0609EF6A) goto eF6A;
    if (entry == vs::F_0609EF70) goto eF70;
    if (entry == vs::F_0609EF74) goto eF74;
    if (entry == vs::F_0609EF7A) goto eF7A;
    if (entry == vs::F_0609EF82) goto eF82;
    if (entry == vs::F_0609EF84) goto eF84;
    if (entry == vs::F_0609EF94) goto eF94;
    if (entry == vs::F_0609EF50) {
        push(c, c->r[14]);
        c->r[14] = c->r[4];
    }
    c->r[0] = act::REACTION;
    push(c, c->pr);
eF58:
    c->r[0] = (uint32_t)rds8(c->r[14] + c->r[0]);
eF5A:
    c->t = c->r[0] == 0;
eF5C:
    if (!c->t) return done(c);
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
eF62:
    c->t = (c->r[0] & 0x01u) == 0;
eF64:
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609E876), img(m, vs::F_0609EF6A));
    }
eF6A:
    flags(c, 0x04);
eF70:
    if (c->t) {
        flags(c, 0x10);
        goto eF82;
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609EC74), img(m, 0x0609EF76u));
    goto eF76;
eF74:
    c->r[4] = c->r[14];
eF76:
    low(c);
eF7A:
    if (!c->t) return done(c);
    flags(c, 0x10);
eF82:
    if (c->t) {
        flags(c, 0x02);
        goto eF94;
    }
eF84:
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0609EE50), img(m, 0x0609EF8Au));
    low(c);
    if (!c->t) return done(c);
    flags(c, 0x02);
eF94:
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609EA2C), img(m, 0x0609EF9Cu));
        low(c);
        if (!c->t) return done(c);
    }
    flags(c, 0x08);
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, vs::F_0609EBC8), img(m, 0x0609EFB0u));
        low(c);
    }
    done(c);
}

// 0609F224: the reaction step. It never returns by itself: it ends in a jump with R4 = the fighter and
// the frame popped. 0609F228 is entered with R14 pushed, 0609F22C with the frame built (the two words on).
// 0609F24A and 0609F258 lie in the tests before the hurt press's call, 0609F264 in the reaction byte's
// test, at instructions not known: they run again from the 9999 stores (the same values) and from R0 =
// 275.
SH2_BODY(eng_0609F224, vs::F_0609F224, vs::F_0609F228, vs::F_0609F22C, vs::F_0609F24A, vs::F_0609F258,
         vs::F_0609F25A, vs::F_0609F25E, vs::F_0609F260, vs::F_0609F264, vs::F_0609F26C, vs::F_0609F278)
void eng_0609F224(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609F24A || entry == vs::F_0609F258) goto eF22C;
    if (entry == vs::F_0609F264) goto eF25E;
    if (entry == vs::F_0609F228) goto eF228;
    if (entry == vs::F_0609F22C) goto eF22C;
    if (entry == vs::F_0609F25A) goto eF25A;
    if (entry == vs::F_0609F25E) goto eF25E;
    if (entry == vs::F_0609F260) goto eF260;
    if (entry == vs::F_0609F26C) goto eF26C;
    if (entry == vs::F_0609F278) goto eF278;
    push(c, c->r[14]);
    c->r[3] = 96;
eF228:
    c->r[14] = c->r[4];
    push(c, c->pr);
eF22C:
    c->r[4] = 9999;
    wr16(c->r[14] + act::STUN_MAX, c->r[4]);
    c->r[0] = act::STUN;
    wr16(c->r[14] + c->r[0], c->r[4]);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    c->r[1] = 98;
    if (c->r[4] < 96 || c->r[4] > 98) goto eF25E;
    if ((int32_t)rd32(c->r[14] + act::AX) >= 0) goto eF25E;
    if ((rd16(c->r[14] + act::PRESSED) & 0x04u) == 0) goto eF25E;
    c->r[3] = img(m, vs::F_0606C23C);
eF25A:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, vs::F_0609F25E));
eF25E:
    c->r[0] = act::REACTION;
eF260:
    c->r[1] = 184;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    c->t = c->r[0] == 184;
    if (!c->t) goto eF278;
eF26C:
    c->r[4] = c->r[14];
    c->pr = pop(c);
    c->r[3] = img(m, vs::F_0609B4F2);
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
eF278:
    c->pr = pop(c);
    c->r[4] = c->r[14];
    c->r[3] = img(m, vs::F_0606A638);
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}
