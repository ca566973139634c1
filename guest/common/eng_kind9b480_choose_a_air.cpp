// Fighter kind 9B480: its air-attack chooser (bit 0x08 of the group mask +273). A held 0x0002 starts the
// air guard; else the newly pressed 0x0001 or 0x0004 (0x0001 first) starts one of two air attacks, a
// pair with down held and another without. R0 = 1 when a starter was called (whether or not it could
// pay its gauge), else 0. The frame is PR and one stack word that holds the held pad for the pass.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_0606B9D4;  // PR

// R0 = r, the stack word dropped, PR popped, back to PR.
void leave(sh2_ctx *c, uint32_t r) {
    c->r[0] = r;
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// The starter `to` called with R4 = the fighter (R4 as found), back at `ret`. A macro: the call stays in
// the chooser.
#define K9A_CALL(c, to, ret)                                                                                 \
    do {                                                                                                     \
        (c)->r[3] = (to);                                                                                    \
        GCALL((c), (c)->r[3], (ret));                                                                        \
    } while (0)

// 0609EBC8 (R4 the fighter). The inner entries find the frame in place (the held word in the local) and
// R4 the fighter, and reload the pressed word: 0609EBD4, 0609EC1C, 0609EC24, 0609EC58 and 0609EC66 are
// the return points of the five starters, into the result 1; 0609EBE2 the down test, 0609EC14 the call
// of 179, 0609EC2E the result 0 with down held, 0609EC30 the tests without down, 0609EC44 the same with
// R0 = 1 on the way, 0609EC5A the 0x0004 test without down, 0609EC5E the call of 176, 0609EC6A the
// epilogue with R0 as found, 0609EC6C past the local's drop (PR popped, return).
SH2_BODY(eng_0609EBC8, vs::F_0609EBC8, vs::F_0609EBD4, vs::F_0609EBE2, vs::F_0609EC14, vs::F_0609EC1C,
         vs::F_0609EC24, vs::F_0609EC2E, vs::F_0609EC30, vs::F_0609EC44, vs::F_0609EC58, vs::F_0609EC5A,
         vs::F_0609EC5E, vs::F_0609EC66, vs::F_0609EC6A, vs::F_0609EC6C)
void eng_0609EBC8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609EBD4 || entry == vs::F_0609EC1C || entry == vs::F_0609EC24 ||
        entry == vs::F_0609EC58 || entry == vs::F_0609EC66) {
        return leave(c, 1);
    }
    if (entry == vs::F_0609EBE2) goto eBE2;
    if (entry == vs::F_0609EC14) goto eC14;
    if (entry == vs::F_0609EC2E) {
        return leave(c, 0);
    }
    if (entry == vs::F_0609EC30) goto eC30;
    if (entry == vs::F_0609EC44) {
        c->r[0] = 1;
        goto eC30;
    }
    if (entry == vs::F_0609EC5A) goto eC5A;
    if (entry == vs::F_0609EC5E) goto eC5E;
    if (entry == vs::F_0609EC6A) {
        return leave(c, c->r[0]);
    }
    if (entry == vs::F_0609EC6C) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[2] = rd16(c->r[4] + act::HELD);
    wr16(c->r[15], c->r[2]);
    if (c->r[2] & 0x0002u) {
        K9A_CALL(c, img(m, vs::F_0606BFD0), img(m, vs::F_0609EBD4));
        return leave(c, 1);
    }
eBE2:
    c->r[3] = rd16(c->r[4] + act::PRESSED);
    if (!(rd16(c->r[15]) & 0x0020u)) goto eC30;
    if (c->r[3] & 0x0001u) {
    eC14:
        K9A_CALL(c, img(m, vs::F_0606C21A), img(m, vs::F_0609EC1C));
        return leave(c, 1);
    }
    if (c->r[3] & 0x0004u) {
        K9A_CALL(c, img(m, vs::F_0609B782), img(m, vs::F_0609EC24));
        return leave(c, 1);
    }
    return leave(c, 0);
eC30:
    c->r[3] = rd16(c->r[4] + act::PRESSED);
    if (c->r[3] & 0x0001u) {
        K9A_CALL(c, img(m, vs::F_0609B7B2), img(m, vs::F_0609EC58));
        return leave(c, 1);
    }
eC5A:
    c->r[3] = rd16(c->r[4] + act::PRESSED);
    if (!(c->r[3] & 0x0004u)) return leave(c, 0);
eC5E:
    K9A_CALL(c, img(m, vs::F_0606C1B4), img(m, vs::F_0609EC66));
    leave(c, 1);
}

#undef K9A_CALL
