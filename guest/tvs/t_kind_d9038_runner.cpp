// Fighter kind D9038's reaction step, input routine and action runner: VS.BIN's kind 9B480 routines 0x3D8
// lower, held in bodies.inc. 0609F5AC is the last pops after PR, 0609F5B2 the shared tail
// that pops R13 and R14 and returns. TVS.BIN's listed entries between the bodies' points have no row: they
// run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

SH2_ENTRY void tvs_0609F5AC(sh2_ctx *c) {
    c->r[10] = pop(c);
    c->r[11] = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}
SH2_SAME(0x0609F5B2, vs_0609A4E8)
