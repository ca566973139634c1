// Fighter kind D9038's motion mode 31 (action 163), the sweeping beam: VS.BIN's line routine 0x3D8
// lower, held in bodies.inc. The listed entries that lie between the held body's points resume the
// routine at the start of the step that holds them, with the registers and the frame that step expects
// (R14, R13, R12, R11, PR, MACL; R14 the fighter, R13 the newest object, R11 = 0, R12 = 0x10).
// 0609D280 is the airborne end's piece: R14 alone left on the stack, R4 the fighter, on to the falling
// starter.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_0609CE74(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void beam(sh2_ctx *c, uint32_t at) {
    eng_0609CE74(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_0609D27A(sh2_ctx *c) {
    beam(c, eng::F_0609CE9A);
}
// 0609D280: the end in the air: R4 the fighter, R14 popped, on to the falling starter.
SH2_ENTRY void tvs_0609D280(sh2_ctx *c) {
    c->r[4] = c->r[14];
    beam(c, eng::F_0609CEAE);
}
SH2_ENTRY void tvs_0609D29E(sh2_ctx *c) {
    beam(c, eng::F_0609CEAE);
}
SH2_ENTRY void tvs_0609D2A4(sh2_ctx *c) {
    beam(c, eng::F_0609CEAE);
}
SH2_ENTRY void tvs_0609D2BC(sh2_ctx *c) {
    beam(c, eng::F_0609CED4);
}
SH2_ENTRY void tvs_0609D2D8(sh2_ctx *c) {
    beam(c, eng::F_0609CED4);
}
SH2_ENTRY void tvs_0609D2E4(sh2_ctx *c) {
    beam(c, eng::F_0609CF0A);
}
SH2_ENTRY void tvs_0609D2E6(sh2_ctx *c) {
    beam(c, eng::F_0609CF0A);
}
SH2_ENTRY void tvs_0609D2FA(sh2_ctx *c) {
    beam(c, eng::F_0609CF14);
}
SH2_ENTRY void tvs_0609D304(sh2_ctx *c) {
    beam(c, eng::F_0609CF14);
}
SH2_ENTRY void tvs_0609D310(sh2_ctx *c) {
    beam(c, eng::F_0609CF14);
}
SH2_ENTRY void tvs_0609D318(sh2_ctx *c) {
    beam(c, eng::F_0609CF14);
}
SH2_ENTRY void tvs_0609D31E(sh2_ctx *c) {
    beam(c, eng::F_0609CF42);
}
SH2_ENTRY void tvs_0609D320(sh2_ctx *c) {
    beam(c, eng::F_0609CF42);
}
SH2_ENTRY void tvs_0609D328(sh2_ctx *c) {
    beam(c, eng::F_0609CF42);
}
SH2_ENTRY void tvs_0609D33C(sh2_ctx *c) {
    beam(c, eng::F_0609CF60);
}
SH2_ENTRY void tvs_0609D350(sh2_ctx *c) {
    beam(c, eng::F_0609CF72);
}
SH2_ENTRY void tvs_0609D354(sh2_ctx *c) {
    beam(c, eng::F_0609CF72);
}
SH2_ENTRY void tvs_0609D35C(sh2_ctx *c) {
    beam(c, eng::F_0609CF72);
}
SH2_ENTRY void tvs_0609D36C(sh2_ctx *c) {
    beam(c, eng::F_0609CF72);
}
SH2_ENTRY void tvs_0609D388(sh2_ctx *c) {
    beam(c, eng::F_0609CF9E);
}
SH2_ENTRY void tvs_0609D38E(sh2_ctx *c) {
    beam(c, eng::F_0609CF9E);
}
SH2_ENTRY void tvs_0609D390(sh2_ctx *c) {
    beam(c, eng::F_0609CF9E);
}
SH2_ENTRY void tvs_0609D3A0(sh2_ctx *c) {
    beam(c, eng::F_0609CFC4);
}
SH2_ENTRY void tvs_0609D3B0(sh2_ctx *c) {
    beam(c, eng::F_0609CFD4);
}
SH2_ENTRY void tvs_0609D3BA(sh2_ctx *c) {
    beam(c, eng::F_0609CFDC);
}
SH2_ENTRY void tvs_0609D3C0(sh2_ctx *c) {
    beam(c, eng::F_0609CFE4);
}
SH2_ENTRY void tvs_0609D3E0(sh2_ctx *c) {
    beam(c, eng::F_0609CFE4);
}
SH2_ENTRY void tvs_0609D3F0(sh2_ctx *c) {
    beam(c, eng::F_0609D014);
}
SH2_ENTRY void tvs_0609D442(sh2_ctx *c) {
    beam(c, eng::F_0609D068);
}
SH2_ENTRY void tvs_0609D454(sh2_ctx *c) {
    beam(c, eng::F_0609D078);
}
SH2_ENTRY void tvs_0609D45E(sh2_ctx *c) {
    beam(c, eng::F_0609D080);
}
SH2_ENTRY void tvs_0609D464(sh2_ctx *c) {
    beam(c, eng::F_0609D088);
}
SH2_ENTRY void tvs_0609D480(sh2_ctx *c) {
    beam(c, eng::F_0609D0A6);
}
SH2_ENTRY void tvs_0609D484(sh2_ctx *c) {
    beam(c, eng::F_0609D0AA);
}
SH2_ENTRY void tvs_0609D49A(sh2_ctx *c) {
    beam(c, eng::F_0609D0BA);
}
SH2_ENTRY void tvs_0609D4A2(sh2_ctx *c) {
    beam(c, eng::F_0609D0C6);
}
SH2_ENTRY void tvs_0609D4AA(sh2_ctx *c) {
    beam(c, eng::F_0609D0D0);
}
SH2_ENTRY void tvs_0609D4BC(sh2_ctx *c) {
    beam(c, eng::F_0609D0E2);
}
SH2_ENTRY void tvs_0609D4D4(sh2_ctx *c) {
    beam(c, eng::F_0609D0FA);
}
SH2_ENTRY void tvs_0609D508(sh2_ctx *c) {
    beam(c, eng::F_0609D12C);
}
SH2_ENTRY void tvs_0609D510(sh2_ctx *c) {
    beam(c, eng::F_0609D134);
}
SH2_ENTRY void tvs_0609D56C(sh2_ctx *c) {
    beam(c, eng::F_0609D148);
}
SH2_ENTRY void tvs_0609D574(sh2_ctx *c) {
    beam(c, eng::F_0609D198);
}
SH2_ENTRY void tvs_0609D580(sh2_ctx *c) {
    beam(c, eng::F_0609D1A2);
}
SH2_ENTRY void tvs_0609D592(sh2_ctx *c) {
    beam(c, eng::F_0609D1B8);
}
SH2_ENTRY void tvs_0609D59C(sh2_ctx *c) {
    beam(c, eng::F_0609D1B8);
}
SH2_ENTRY void tvs_0609D5AC(sh2_ctx *c) {
    beam(c, eng::F_0609D1CC);
}
