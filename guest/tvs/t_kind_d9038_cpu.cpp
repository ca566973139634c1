// Fighter kind D9038 played by the computer: its close-combat pad step (0609F7B0) and its keep-range pad step
// (0609FC96), VS.BIN's kind 9B480 move chooser and steering 0x3D8 lower, held in bodies.inc. R14 the own
// fighter, R13 the opponent, the distances in R12 and R8 or R11, R9 = 4 or 96.0, R10 the turn or 4, R11 = 1.
// 0609FC8C is the last pops (R11 to R14) and the return; 0609FC94, the return's delay slot, pops R14 and runs
// on into 0609FC96. TVS.BIN's listed entries between the bodies' points have no row: they run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void eng_0609F8BE(sh2_ctx *, const sh2_reloc *, uint32_t);

SH2_ENTRY void tvs_0609FC8C(sh2_ctx *c) {
    c->r[11] = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}

SH2_ENTRY void tvs_0609FC94(sh2_ctx *c) {
    c->r[14] = pop(c);
    eng_0609F8BE(c, &tvs_reloc, vs::F_0609F8BE);
}
