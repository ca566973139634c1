// Fighter kind D9038's motion mode 34 (action 178), the airborne sparks: VS.BIN's random-angle shot routine
// 0x3D8 lower, whose start effect here takes its place, look and depth bias from the fighter (VS.BIN's from
// the shot). The frame is R14, R13, R12, PR and MACL with 8 bytes of locals; R13 holds the fighter, R14 the
// angle and then the spark, R12 = 0. TVS.BIN's listed entries between the bodies' points have no row: they
// run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

void eng_air_shot_run(sh2_ctx *, const sh2_reloc *, uint32_t, bool);

namespace {

void mode34(sh2_ctx *c, uint32_t at) {
    eng_air_shot_run(c, &tvs_reloc, at, true);
}

}  // namespace

// 0609D8A0: motion mode 34 of fighter R4: the move, the extra jump, the spark on frame 1's first tick
// (sound 29, the effect at the fighter), the landing.
SH2_ENTRY void tvs_0609D8A0(sh2_ctx *c) {
    mode34(c, vs::F_0609D4C8);
}
SH2_ENTRY void tvs_0609D8E0(sh2_ctx *c) {
    mode34(c, vs::F_0609D508);
}
SH2_ENTRY void tvs_0609D958(sh2_ctx *c) {
    mode34(c, vs::F_0609D580);
}
SH2_ENTRY void tvs_0609D99C(sh2_ctx *c) {
    mode34(c, vs::F_0609D5C4);
}
SH2_ENTRY void tvs_0609DA0C(sh2_ctx *c) {
    mode34(c, vs::F_0609D634);
}
SH2_ENTRY void tvs_0609DAA6(sh2_ctx *c) {
    mode34(c, vs::F_0609D6CE);
}
// 0609DAE6: MACL popped: PR, R12, R13 and R14 popped, return.
SH2_ENTRY void tvs_0609DAE6(sh2_ctx *c) {
    pop_saves(c, tvs::SAVES_0609DAE6);
    RTS(c);
}
SH2_ENTRY void tvs_0609DAE8(sh2_ctx *c) {
    mode34(c, vs::F_0609D710);
}
