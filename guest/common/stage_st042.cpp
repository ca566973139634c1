// Routines of ST042.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

// 0609B526: the shared exit of a routine whose PR and R8 are already popped: R9 to R14 popped, then a
// jump to the routine in R2 (PR kept, so it returns to the caller).
void st042_0609B526(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, 13, 12, 11, 10, 9};
    pop_saves(c, SAVES);
    GJUMP(c, c->r[2]);
}

// 060997F2: inside a motion mode: the new X (R5 at R4 + R0), then action 18 once the animation ends.
void st042_060997F2(sh2_ctx *c) {
    wr32(c->r[4] + c->r[0], c->r[5]);
    if (rds8(c->r[4] + act::ANIM_END) == 1) {
        GJUMP(c, stg::F_0606AA36);
        return;
    }
    RTS(c);
}
