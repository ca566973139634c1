// The satellites' rotating spawn attack of motion mode 1: VS.BIN's companion volley mode 0x3D8 lower,
// held in bodies.inc (its head). The listed entries that lie between the held body's points resume the
// routine at the start of the step that holds them, with the registers and the frame that step expects
// (the six saves and the three longs; R14 the satellite, R13 the opponent, R12 the absolute value, R11 =
// 0): 060AA33E the second length (R3 the length routine, R4 / R5 its arguments), 060AA3EC to 060AA48E
// the z step and the steering (R0 = 144, R4 / R5 = -2.0 / 2.0, R7 the opponent's z), 060AA4EC the trail
// request from +42 (R2 the scale, R3 = 0, R4 the request), 060AA540 and 060AA58A the moving object's
// run of records (R0 the count, R4 / R5 the range, R13 the angle), 060AA666 the store of its y speed (R0
// the speed, R1 = 140, R4 = 0x100, R13 the object).
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A9EC2(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void volley(sh2_ctx *c, uint32_t at) {
    eng_060A9EC2(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060AA33E(sh2_ctx *c) {
    volley(c, eng::F_060A9F58);
}
SH2_ENTRY void tvs_060AA3EC(sh2_ctx *c) {
    volley(c, eng::F_060A9FAE);
}
SH2_ENTRY void tvs_060AA428(sh2_ctx *c) {
    volley(c, eng::F_060A9FAE);
}
SH2_ENTRY void tvs_060AA470(sh2_ctx *c) {
    volley(c, eng::F_060A9FAE);
}
SH2_ENTRY void tvs_060AA48E(sh2_ctx *c) {
    volley(c, eng::F_060A9FAE);
}
SH2_ENTRY void tvs_060AA4EC(sh2_ctx *c) {
    volley(c, eng::F_060AA0C2);
}
SH2_ENTRY void tvs_060AA540(sh2_ctx *c) {
    volley(c, eng::F_060AA14A);
}
SH2_ENTRY void tvs_060AA58A(sh2_ctx *c) {
    volley(c, eng::F_060AA14A);
}
SH2_ENTRY void tvs_060AA666(sh2_ctx *c) {
    volley(c, eng::F_060AA252);
}
