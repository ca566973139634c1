// Fighter kind D9038's motion mode 17, the action-114 sequence: VS.BIN's kind 9B480 bolt routine 0x3D8 lower,
// held in bodies.inc. 0609C3BE and 0609C3C4 are points inside the epilogue's pops. TVS.BIN's listed entries
// between the bodies' points have no row: they run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

// The epilogue stands at 0609C3B8 (MACL popped) and 0609C3BA (PR, then R8 to R14, return with the last pop
// in the return's delay slot, which 0609C3CA also enters). 0609C3BE and 0609C3C4 lie inside its pops: from
// there only the pops still ahead are made, PR stays as it is.
SH2_ENTRY void tvs_0609C3BE(sh2_ctx *c) {
    pop_saves(c, tvs::SAVES_0609C3BE);
    RTS(c);
}

SH2_ENTRY void tvs_0609C3C4(sh2_ctx *c) {
    pop_saves(c, tvs::SAVES_0609C3C4);
    RTS(c);
}
