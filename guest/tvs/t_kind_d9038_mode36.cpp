// Fighter kind D9038's motion mode 36 (action 223), the swinging shot stream: VS.BIN's swinging shot burst
// routine 0x3D8 lower, held in bodies.inc. TVS.BIN's
// listed entries between the bodies' points have no row: they run interpreted.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 0609E0C4: the locals released: MACL, PR, R13 and R14 popped, return.
SH2_ENTRY void tvs_0609E0C4(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_0609D1E8);
    RTS(c);
}
