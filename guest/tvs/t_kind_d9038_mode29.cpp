// Fighter kind D9038's motion mode 29 (action 161), the energy orb: VS.BIN's held charge routine 0x3D8
// lower, held in bodies.inc. The listed entries that lie between the held body's points resume the
// routine at the start of the step that holds them, with the registers and the frame that step expects
// (R14, R13, R12, R11, PR, MACL; R14 the fighter, R11 = 256, R13 the effect request, the line drawer or
// the orb object, R12 the line request, R4 the held orb). 0609D080 is the epilogue's last pops: R12,
// R13 and R14, then the return.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

void eng_0609C9FE(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void orb(sh2_ctx *c, uint32_t at) {
    eng_0609C9FE(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_0609CE1A(sh2_ctx *c) {
    orb(c, eng::F_0609CA1E);
}
SH2_ENTRY void tvs_0609CE40(sh2_ctx *c) {
    orb(c, eng::F_0609CA64);
}
SH2_ENTRY void tvs_0609CE46(sh2_ctx *c) {
    orb(c, eng::F_0609CA6C);
}
SH2_ENTRY void tvs_0609CE54(sh2_ctx *c) {
    orb(c, eng::F_0609CA7A);
}
SH2_ENTRY void tvs_0609CE60(sh2_ctx *c) {
    orb(c, eng::F_0609CA84);
}
SH2_ENTRY void tvs_0609CE68(sh2_ctx *c) {
    orb(c, eng::F_0609CA8E);
}
SH2_ENTRY void tvs_0609CE6C(sh2_ctx *c) {
    orb(c, eng::F_0609CA8E);
}
SH2_ENTRY void tvs_0609CE72(sh2_ctx *c) {
    orb(c, eng::F_0609CA8E);
}
SH2_ENTRY void tvs_0609CE7C(sh2_ctx *c) {
    orb(c, eng::F_0609CA8E);
}
SH2_ENTRY void tvs_0609CE86(sh2_ctx *c) {
    orb(c, eng::F_0609CA8E);
}
SH2_ENTRY void tvs_0609CE88(sh2_ctx *c) {
    orb(c, eng::F_0609CA8E);
}
SH2_ENTRY void tvs_0609CE90(sh2_ctx *c) {
    orb(c, eng::F_0609CA8E);
}
SH2_ENTRY void tvs_0609CE94(sh2_ctx *c) {
    orb(c, eng::F_0609CA8E);
}
SH2_ENTRY void tvs_0609CE98(sh2_ctx *c) {
    orb(c, eng::F_0609CA8E);
}
SH2_ENTRY void tvs_0609CE9A(sh2_ctx *c) {
    orb(c, eng::F_0609CA8E);
}
SH2_ENTRY void tvs_0609CED4(sh2_ctx *c) {
    orb(c, eng::F_0609CAF4);
}
SH2_ENTRY void tvs_0609CF0A(sh2_ctx *c) {
    orb(c, eng::F_0609CB30);
}
SH2_ENTRY void tvs_0609CF12(sh2_ctx *c) {
    orb(c, eng::F_0609CB30);
}
SH2_ENTRY void tvs_0609CF14(sh2_ctx *c) {
    orb(c, eng::F_0609CB30);
}
SH2_ENTRY void tvs_0609CF42(sh2_ctx *c) {
    orb(c, eng::F_0609CB56);
}
SH2_ENTRY void tvs_0609CF60(sh2_ctx *c) {
    orb(c, eng::F_0609CB7E);
}
SH2_ENTRY void tvs_0609CF9C(sh2_ctx *c) {
    orb(c, eng::F_0609CB94);
}
SH2_ENTRY void tvs_0609CF9E(sh2_ctx *c) {
    orb(c, eng::F_0609CB94);
}
SH2_ENTRY void tvs_0609CFC4(sh2_ctx *c) {
    orb(c, eng::F_0609CBE8);
}
SH2_ENTRY void tvs_0609CFCE(sh2_ctx *c) {
    orb(c, eng::F_0609CBE8);
}
SH2_ENTRY void tvs_0609CFD4(sh2_ctx *c) {
    orb(c, eng::F_0609CBE8);
}
SH2_ENTRY void tvs_0609CFDC(sh2_ctx *c) {
    orb(c, eng::F_0609CBE8);
}
SH2_ENTRY void tvs_0609CFE4(sh2_ctx *c) {
    orb(c, eng::F_0609CBE8);
}
SH2_ENTRY void tvs_0609D014(sh2_ctx *c) {
    orb(c, eng::F_0609CC36);
}
SH2_ENTRY void tvs_0609D020(sh2_ctx *c) {
    orb(c, eng::F_0609CC40);
}
SH2_ENTRY void tvs_0609D02C(sh2_ctx *c) {
    orb(c, eng::F_0609CC50);
}
SH2_ENTRY void tvs_0609D038(sh2_ctx *c) {
    orb(c, eng::F_0609CC50);
}
SH2_ENTRY void tvs_0609D042(sh2_ctx *c) {
    orb(c, eng::F_0609CC50);
}
SH2_ENTRY void tvs_0609D068(sh2_ctx *c) {
    orb(c, eng::F_0609CC82);
}
SH2_ENTRY void tvs_0609D070(sh2_ctx *c) {
    orb(c, eng::F_0609CC82);
}
SH2_ENTRY void tvs_0609D076(sh2_ctx *c) {
    orb(c, eng::F_0609CC82);
}
// 0609D080: R12, R13 and R14 popped, return.
SH2_ENTRY void tvs_0609D080(sh2_ctx *c) {
    pop_saves(c, tvs::SAVES_0609D080);
    RTS(c);
}
