// Fighter kind D9038's motion mode 30 (action 162), the twin flash: VS.BIN's paired bursts routine 0x3D8
// lower, held in bodies.inc. The listed entries that lie between the held body's points resume the
// routine at the start of the step that holds them, with the registers and the frame that step expects
// (R14, R13, R12, PR, MACL; R13 the fighter, R14 the effect request, R12 = 0). 0609D0A6 is the end
// path's exit: the frame popped, on to standing with R4 the fighter; 0609D1EC lies in frame 5's first
// flash and ends, as that step does, in the type-1 spawner.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

void eng_0609CCB0(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void pair(sh2_ctx *c, uint32_t at) {
    eng_0609CCB0(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_0609D09C(sh2_ctx *c) {
    pair(c, eng::F_0609CCC0);
}
SH2_ENTRY void tvs_0609D09E(sh2_ctx *c) {
    pair(c, eng::F_0609CCC0);
}
SH2_ENTRY void tvs_0609D0A0(sh2_ctx *c) {
    pair(c, eng::F_0609CCC0);
}
SH2_ENTRY void tvs_0609D0A4(sh2_ctx *c) {
    pair(c, eng::F_0609CCC0);
}
// 0609D0A6: the animation's end: the frame popped, on to standing with R4 the fighter.
SH2_ENTRY void tvs_0609D0A6(sh2_ctx *c) {
    c->r[4] = c->r[13];
    pop_saves(c, eng::SAVES_06097930);
    GJUMP(c, tvs::F_0606BED0);
}
SH2_ENTRY void tvs_0609D0E2(sh2_ctx *c) {
    pair(c, eng::F_0609CCC0);
}
SH2_ENTRY void tvs_0609D0FA(sh2_ctx *c) {
    pair(c, eng::F_0609CD10);
}
SH2_ENTRY void tvs_0609D104(sh2_ctx *c) {
    pair(c, eng::F_0609CD10);
}
SH2_ENTRY void tvs_0609D10C(sh2_ctx *c) {
    pair(c, eng::F_0609CD10);
}
SH2_ENTRY void tvs_0609D12C(sh2_ctx *c) {
    pair(c, eng::F_0609CD50);
}
SH2_ENTRY void tvs_0609D162(sh2_ctx *c) {
    pair(c, eng::F_0609CD88);
}
SH2_ENTRY void tvs_0609D164(sh2_ctx *c) {
    pair(c, eng::F_0609CD88);
}
SH2_ENTRY void tvs_0609D16E(sh2_ctx *c) {
    pair(c, eng::F_0609CD94);
}
SH2_ENTRY void tvs_0609D18C(sh2_ctx *c) {
    pair(c, eng::F_0609CDA8);
}
SH2_ENTRY void tvs_0609D198(sh2_ctx *c) {
    pair(c, eng::F_0609CDBE);
}
SH2_ENTRY void tvs_0609D1A0(sh2_ctx *c) {
    pair(c, eng::F_0609CDBE);
}
SH2_ENTRY void tvs_0609D1B8(sh2_ctx *c) {
    pair(c, eng::F_0609CDD0);
}
SH2_ENTRY void tvs_0609D1CC(sh2_ctx *c) {
    pair(c, eng::F_0609CDEC);
}
SH2_ENTRY void tvs_0609D1DC(sh2_ctx *c) {
    pair(c, eng::F_0609CE00);
}
SH2_ENTRY void tvs_0609D1E2(sh2_ctx *c) {
    pair(c, eng::F_0609CE00);
}
SH2_ENTRY void tvs_0609D1EC(sh2_ctx *c) {
    pair(c, eng::F_0609CE0C);
}
