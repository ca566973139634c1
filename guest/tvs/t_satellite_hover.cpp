// The satellites' hover of motion mode 0: VS.BIN's companion hover mode 0x3D8 lower, held in bodies.inc
// (its head). The listed entries that lie between the held body's points resume the routine at the
// start of the step that holds them, with the registers and the frame that step expects (R14, R13, R12,
// PR and the three longs; R14 the satellite, R13 the owner, R12 the absolute value): 060AA14A and
// 060AA1C2 the hover point, movement, steering and chance (R0 = 208, R2 = 0, R4 the distance, the
// owner's x in the first long), 060AA252 the switch by action byte on T (the owner's gauge test).
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A9CF4(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void hover(sh2_ctx *c, uint32_t at) {
    eng_060A9CF4(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060AA14A(sh2_ctx *c) {
    hover(c, eng::F_060A9D58);
}
SH2_ENTRY void tvs_060AA1C2(sh2_ctx *c) {
    hover(c, eng::F_060A9D58);
}
SH2_ENTRY void tvs_060AA252(sh2_ctx *c) {
    hover(c, eng::F_060A9E6A);
}
