// Routines of the second ST03 overlay that other stage overlays hold with the same code, each under its
// model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

// 060A53EE: the ending of a control task's start step: the task state halfword at R14 + 2 = R4 (R0 left
// at R4), then PR, R12, R13 and R14 popped, return.
void st032_060A53EE(sh2_ctx *c) {
    c->r[0] = c->r[4];
    wr16(c->r[14] + 2, c->r[0]);
    pop_saves(c, stg::SAVES_060A53EE);
    RTS(c);
}
