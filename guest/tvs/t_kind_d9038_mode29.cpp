// Fighter kind D9038's motion mode 29 (action 161), the energy orb: VS.BIN's held charge routine 0x3D8 lower,
// held in bodies.inc. 0609D080 is the epilogue's last pops: R12, R13 and R14, then the
// return. TVS.BIN's listed entries between the bodies' points have no row: they run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

// 0609D080: R12, R13 and R14 popped, return.
SH2_ENTRY void tvs_0609D080(sh2_ctx *c) {
    pop_saves(c, tvs::SAVES_0609D080);
    RTS(c);
}
