// Character C's register-restoring tails inside its motion modes: the last pops of a mode's frame and a
// jump on, so that the routine jumped to returns to the mode's caller.
#include "guest/st152/st152.h"
#include "runtime/sh2_unit.h"

// 0609BC2C: the burst mode's way out: R10, R11, R12, R13 and R14 popped, then a jump to the routine in R2
// (PR kept).
SH2_ENTRY void st152_0609BC2C(sh2_ctx *c) {
    pop_saves(c, st152::SAVES_0609BC2C);
    GJUMP(c, c->r[2]);
}

// 0609C24C: the charge's release to the follow-up of variant 1: R11, R12, R13 and R14 popped (PR, MACL,
// R9 and R10 are already), then on to the setter at 0609BABA with the actor in R4.
SH2_ENTRY void st152_0609C24C(sh2_ctx *c) {
    pop_saves(c, st152::SAVES_0609C24C);
    GJUMP(c, st152::F_0609BABA);
}
