// Routines of the second area's overlay that other stage overlays hold with the same code, each under
// its model's name; every holder enters it through an SH2_SAME row.
#include "runtime/sh2_unit.h"

// 06099190: the routine in R3 for the actor R14, returning to 06099194 (the holder's own entry there
// goes on).
void st012_06099190(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x06099194u);
    GJUMP(c, 0x06099194u);
}

// 0609B552: the halfword at R14 + R0 = R3, then the epilogue of a routine that reserved two words
// below its saves of R14 to R8 and PR.
void st012_0609B552(sh2_ctx *c) {
    constexpr sh2_saves FRAME{14, 13, 12, 11, 10, 9, 8, SH2_PR};
    wr16(c->r[14] + c->r[0], c->r[3]);
    c->r[15] += 8;
    pop_saves(c, FRAME);
    RTS(c);
}
