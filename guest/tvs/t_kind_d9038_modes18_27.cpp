// Fighter kind D9038's motion modes 18 and 27, the depth jump and the gauge charge: VS.BIN's kind 9B480 depth
// snap and charge stance 0x3D8 lower, held in bodies.inc. 0609C618, the exit's last pops, is the shared leaf
// row that pops R10 to R14 and returns. TVS.BIN's listed entries between the bodies' points have no row: they
// run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609C618, tvs_0609C618)  // the exit's last pops: R10 .. R14, return

// 0609C5D2: the spark's end: the saved registers restored (the whole frame the head pushes: MACL, PR, R8
// to R14), then on to the effect object's spawner with R4 as found (the request); its return ends the
// handler.
SH2_ENTRY void tvs_0609C5D2(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_0606E3B4);
    GJUMP(c, tvs::F_060794CC);
}
