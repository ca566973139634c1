// The satellites' companion attack of motion mode 2: VS.BIN's companion strike mode 0x3D8 lower, held
// in bodies.inc (its head and the trail request from +52). The listed entries that lie between the held
// body's points resume the routine at the start of the step that holds them, with the registers and
// the frame that step expects: 060AA6CA and 060AA6DC the routine's head (R4 the satellite), 060AA80E the
// store of the raised y speed (R4 the speed, R5 / R6 = 2.0 / -2.0, R7 the opponent's z, R13 the
// opponent, R12 the absolute value, R11 = 0; the six saves and the three longs), 060AA896 the depth half
// of the approach test (R0 = 132, R2 the opponent's z).
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060AA2EA(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void strike(sh2_ctx *c, uint32_t at) {
    eng_060AA2EA(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060AA6CA(sh2_ctx *c) {
    strike(c, eng::F_060AA2EA);
}
SH2_ENTRY void tvs_060AA6DC(sh2_ctx *c) {
    strike(c, eng::F_060AA2EA);
}
SH2_ENTRY void tvs_060AA80E(sh2_ctx *c) {
    strike(c, eng::F_060AA428);
}
SH2_ENTRY void tvs_060AA896(sh2_ctx *c) {
    strike(c, eng::F_060AA48E);
}

// 060AAA36: the shared epilogue of the satellites' attack modes: R11 to R14 popped (pushed in the order
// R14 down to R11), return.
SH2_SAME(0x060AAA36, option_0606285C)
