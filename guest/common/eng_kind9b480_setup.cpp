// Fighter kind 9B480: its set-up, and the short pieces that finish its action starters. The pieces are
// entries of their own at several places of the starters' code with the same instructions; each is a
// leaf under the name of its first address, which the module lists with an alias row per copy. They
// work on the fighter in R14 with the offset R0 and the value R4 the starter left.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void eng_0609B48E(sh2_ctx *c, const sh2_reloc *m, uint32_t entry);  // the dash starter after the set-up

// 0609B480: the parameter record and the scale 1.5; 0609B486 stores R3 at +R0 and R2 at +R0 - 44 as
// found. A leaf (R0 left at 164, R2 and R3 holding the values). 0609B48C is the return's delay slot:
// the word store at +R0 as found, then on into the dash starter that follows it.
SH2_BODY(eng_0609B480, vs::F_0609B480, vs::F_0609B486, vs::F_0609B48C)
void eng_0609B480(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_0609B48C) {
        wr16(c->r[4] + c->r[0], c->r[2]);
        eng_0609B48E(c, m, 0);  // from its head
        return;
    }
    if (entry != vs::F_0609B486) {
        c->r[0] = 208;
        c->r[2] = 0x0180;
        c->r[3] = img(m, vs::KIND9B480_PARAMS);
    }
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[0] -= 44;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// 0609B4B8: long +R0 = R4, then PR and R14 popped, back to PR.
void vs_0609B4B8(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->pr = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}

// 0609B7AC: PR and R14 popped, back to PR.
void vs_0609B7AC(sh2_ctx *c) {
    c->pr = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}

// 0609B592: R14 popped, back to PR.
void vs_0609B592(sh2_ctx *c) {
    c->r[14] = pop(c);
    RTS(c);
}

// 0609B58C: R14 popped, on to the routine R3 with PR as found.
void vs_0609B58C(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

// 0609B5F8: PR and R14 popped, on to the routine R3.
void vs_0609B5F8(sh2_ctx *c) {
    c->pr = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

// 0609B800: byte +(R0 + 9) = R4, long +(R0 + 9 - 60) = R4 (the stance byte and the momentum when R0
// holds 263), then PR and R14 popped, back to PR.
void vs_0609B800(sh2_ctx *c) {
    c->r[0] += 9;
    wr8(c->r[14] + c->r[0], c->r[4]);
    c->r[0] -= 60;
    wr32(c->r[14] + c->r[0], c->r[4]);
    c->pr = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}
