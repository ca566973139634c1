// Fighter kind 060A5622's motion mode 47, the charge ring and the release of six children: VS.BIN's kind 1424
// routine 0x3D8 lower, held in bodies.inc. 060A5032 is the routine's exit past its locals (the shared
// epilogue of those nine saves); 060A5044, the return's delay slot, pops R14 and runs on into the next
// routine, 060A5046. TVS.BIN's listed entries between the bodies' points have no row: they run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

namespace {

// The exit's delay slot entered on its own: R14 popped, on into the command routine that follows.
void next_routine(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, tvs::F_060A5046);
}

}  // namespace

SH2_SAME(0x060A5032, vs_0606A50A)
SH2_ENTRY void tvs_060A5044(sh2_ctx *c) {
    next_routine(c);
}
