// Fighter kind D8FF8's motion mode 33 (action 223), the charge and the ring of sixteen: VS.BIN's routine
// 0x3D8 lower, held in bodies.inc. TVS.BIN's listed entries between the bodies' points have no row: they run
// interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

// 06099F28: the last pop of the exit to the spent state entered on its own: R14 popped, then on at the
// next address with the registers as they are.
SH2_ENTRY void tvs_06099F28(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, 0x06099F2Au);
}
