// Motion modes 41 and 42 of the fighter kind of 060A5622 (the free flight and the take-off): VS.BIN's kind
// 1424 routines 0x3D8 lower, held in bodies.inc. TVS.BIN's listed entries between the bodies' points have no
// row: they run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

// 060A35D0: the common restore (PR already popped): R12, R13 and R14 popped, return.
SH2_ENTRY void tvs_060A35D0(sh2_ctx *c) {
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}
