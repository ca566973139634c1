// Fighter kind D9038's motion modes 18 and 27, the depth jump and the gauge charge: VS.BIN's kind 9B480 depth
// snap and charge stance 0x3D8 lower, held in bodies.inc. 0609C618, the exit's last pops, is the shared leaf
// row that pops R10 to R14 and returns. TVS.BIN's listed entries between the bodies' points have no row: they
// run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609C618, tvs_0609C618)  // the exit's last pops: R10 .. R14, return
