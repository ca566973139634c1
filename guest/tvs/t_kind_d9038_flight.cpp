// Fighter kind D9038's motion modes 37 and 38, the free flight and the take-off: VS.BIN's flight and lift-off
// routines 0x3D8 lower, held in bodies.inc. TVS.BIN's listed entries between the bodies' points have no row:
// they run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

// 0609E368: R14 popped, return.
SH2_ENTRY void tvs_0609E368(sh2_ctx *c) {
    c->r[14] = pop(c);
    RTS(c);
}
// 0609E3AA: the plain return.
SH2_ENTRY void tvs_0609E3AA(sh2_ctx *c) {
    RTS(c);
}
