// Fighter kind 060A1056's command routine and command-move choosers: VS.BIN's move-input check and the moves
// of type 9FAB8, 0x3D8 higher, held in bodies.inc. TVS.BIN's listed entries between the bodies' points have
// no row: they run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A0E0C, vs_060A0A28)  // the exit with a move started (a leaf)
