// The action starters of the fighter kind of 060A5622: VS.BIN's kind 1424 starters 0x3D8 lower, held in
// bodies.inc. TVS.BIN's listed entries between the bodies' points have no row: they run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A1AFE, vs_060A1724)  // the stance byte and the return (a leaf)
