// Routines of ST232.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "runtime/sh2_unit.h"

// 0609B866: the result 1 of a check: R0 = 1, the check's local longword dropped, then PR, R12, R13 and
// R14 popped, return.
void st232_0609B866(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, 13, 12, SH2_PR};
    c->r[0] = 1;
    c->r[15] += 4;
    pop_saves(c, SAVES);
    RTS(c);
}
