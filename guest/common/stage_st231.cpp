// Routines of ST231.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

// 0609B92A: the end of a release that leaves an effect object at its child R14, R4 = the spawn request
// being filled: the byte R1 (the facing) at R4 + R0, the child's halfword at R0 + 119 (its depth bias
// when R0 = 55) at R4 + 46, the 8 bytes of locals dropped, MACL, PR, R12, R13 and R14 popped, then the
// effect object by a jump with R4 unchanged.
void st231_0609B92A(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, 13, 12, SH2_PR, SH2_MACL};
    wr8(c->r[4] + c->r[0], c->r[1]);
    wr16(c->r[4] + 46, rd16(c->r[14] + c->r[0] + 119));
    c->r[15] += 8;
    pop_saves(c, SAVES);
    GJUMP(c, stg::F_06077FFC);
}
