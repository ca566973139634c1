// Routines of ST043.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

// 060A5DE8: the tail of a motion step: the re-run flag of the actor in R14 = the low byte of R3,
// then PR and R14 popped (PR on top) and the return.
void st043_060A5DE8(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, SH2_PR};
    wr8(c->r[14] + act::RERUN, c->r[3]);
    pop_saves(c, SAVES);
    RTS(c);
}
