// Routines of ST062.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "runtime/sh2_unit.h"

// 0609B884: the return-1 tail of a chooser whose frame holds R14, R13, R12, R11 and PR: R4 = the actor
// (R14), R0 = 1, the frame popped.
void st062_0609B884(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, 13, 12, 11, SH2_PR};
    c->r[4] = c->r[14];
    c->r[0] = 1;
    pop_saves(c, SAVES);
    RTS(c);
}
