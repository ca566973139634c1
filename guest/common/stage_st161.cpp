// Routines of ST161.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "runtime/sh2_unit.h"

// 0609BBBA: the result 0 of a check: R0 = 0, the check's local longword dropped, then PR, R12, R13 and
// R14 popped, return.
void st161_0609BBBA(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, 13, 12, SH2_PR};
    c->r[0] = 0;
    c->r[15] += 4;
    pop_saves(c, SAVES);
    RTS(c);
}

// 0609B92A: the result 0 of a check with one local longword under R14, R13, R12, R11 and PR: R0 = 0, the
// local dropped, then PR, R11, R12, R13 and R14 popped, return.
void st161_0609B92A(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, 13, 12, 11, SH2_PR};
    c->r[0] = 0;
    c->r[15] += 4;
    pop_saves(c, SAVES);
    RTS(c);
}

// 0609B138: a setter's end, entered with R14 = the actor, R0 = 140 (the height speed's offset), R3 = its
// value and R4 = the carried speed's value, R14 and PR pushed: the two longs stored, R14 and PR popped,
// return.
void st161_0609B138(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, SH2_PR};
    wr32(c->r[14] + c->r[0], c->r[3]);
    wr32(c->r[14] + c->r[0] + 72, c->r[4]);
    pop_saves(c, SAVES);
    RTS(c);
}
