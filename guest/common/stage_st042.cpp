// Routines of ST042.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "runtime/sh2_unit.h"

// 0609B526: the shared exit of a routine whose PR and R8 are already popped: R9 to R14 popped, then a
// jump to the routine in R2 (PR kept, so it returns to the caller).
void st042_0609B526(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, 13, 12, 11, 10, 9};
    pop_saves(c, SAVES);
    GJUMP(c, c->r[2]);
}
