// Fighter kind D9038's motion mode 17, the action-114 sequence: VS.BIN's kind 9B480 bolt routine 0x3D8 lower,
// held in bodies.inc. 0609C3C4 is the epilogue's pops and the return. TVS.BIN's listed entries between the
// bodies' points have no row: they run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609C3BE, vs_0609BFE2)  // the epilogue's pops and the return (a leaf)
SH2_SAME(0x0609C3C4, vs_0609BFE2)
