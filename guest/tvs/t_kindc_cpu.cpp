// Kind C's CPU controller as TVS.BIN holds it: the shared controller routine
// (guest/common/eng_fighter_fronts.cpp) on VS.BIN's copy of the routine taken to TVS.BIN's addresses by
// the map, with TVS.BIN's own return points and the points its table enters. R14 = the controller,
// R13 = its fighter, the frame (R14, R13, R12, PR) pushed at every inner point.
#include "guest/common/eng.h"
#include "guest/common/eng_fighter_front.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The copy in VS.BIN's addresses: the random opponent returns to 06094212 (the target stored, then the
// draw), the draw to 06094218 (R2 = 0x4FF loaded there), the input step to 0609422A, the nearest
// opponent to 06094230 (its test) and the decision to 0609423E (R4 = R14, then the guard reaction).
const ffront::copy FRONT_KIND_C{vs::F_06094268,
                                0x060941C4u,
                                0x06094212u,
                                0x06094218u,
                                0x0609422Au,
                                0x06094230u,
                                0x0609423Eu,
                                {{vs::F_0609415C, ffront::P_START},
                                 {0x06094212u, ffront::P_TARGET},
                                 {0x06094216u, ffront::P_TARGET_SLOT},
                                 {0x0609421Au, ffront::P_COUNTDOWN},
                                 {0x06094230u, ffront::P_DECIDE},
                                 {0x06094234u, ffront::P_DECIDE_T},
                                 {0x0609423Eu, ffront::P_GUARD}}};

void front(sh2_ctx *c, uint32_t entry) {
    eng_fighter_front(c, &tvs_reloc, FRONT_KIND_C, entry);
}

}  // namespace

// 06094534: kind C's controller task R4.
SH2_ENTRY void tvs_06094534(sh2_ctx *c) {
    front(c, vs::F_0609415C);
}
// 060945EA: back from the random opponent (R0): the target stored, then the draw for the countdown.
SH2_ENTRY void tvs_060945EA(sh2_ctx *c) {
    front(c, 0x06094212u);
}
// 060945EE: the draw's delay slot: the target R0 stored, the countdown = R0 & 0x4FF without a draw.
SH2_ENTRY void tvs_060945EE(sh2_ctx *c) {
    front(c, 0x06094216u);
}
// 060945F2: the countdown = R0 & R2, then the input step toward the target and the nearest opponent.
SH2_ENTRY void tvs_060945F2(sh2_ctx *c) {
    front(c, 0x0609421Au);
}
// 06094608: back from the nearest opponent (R0): none returns, else stored and the decision.
SH2_ENTRY void tvs_06094608(sh2_ctx *c) {
    front(c, 0x06094230u);
}
// 0609460C: the nearest opponent R0 stored; T set (none) returns, else the decision.
SH2_ENTRY void tvs_0609460C(sh2_ctx *c) {
    front(c, 0x06094234u);
}
// 06094616: back from the decision: R4 = the controller, the frame popped, the guard reaction's jump.
SH2_ENTRY void tvs_06094616(sh2_ctx *c) {
    front(c, 0x0609423Eu);
}
