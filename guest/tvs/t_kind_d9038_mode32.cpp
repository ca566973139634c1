// Fighter kind D9038's motion mode 32 (action 168), the shaking flash: VS.BIN's placed object and shake
// routine 0x3D8 lower, held in bodies.inc. The listed entries that lie between the held body's points
// resume the routine at the start of the step that holds them, with the registers and the frame that
// step expects (R14, R13, PR, MACL; R13 the fighter, R14 the flash; 0609D5D0 and 0609D5FA with R14 and
// R13 pushed, the epilogue's entries with MACL popped).
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_0609D1E8(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void shake(sh2_ctx *c, uint32_t at) {
    eng_0609D1E8(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_0609D5D0(sh2_ctx *c) {
    shake(c, eng::F_0609D1EC);
}
SH2_ENTRY void tvs_0609D5FA(sh2_ctx *c) {
    shake(c, eng::F_0609D1EC);
}
SH2_ENTRY void tvs_0609D60C(sh2_ctx *c) {
    shake(c, eng::F_0609D22C);
}
SH2_ENTRY void tvs_0609D61E(sh2_ctx *c) {
    shake(c, eng::F_0609D244);
}
SH2_ENTRY void tvs_0609D634(sh2_ctx *c) {
    shake(c, eng::F_0609D254);
}
SH2_ENTRY void tvs_0609D646(sh2_ctx *c) {
    shake(c, eng::F_0609D254);
}
SH2_ENTRY void tvs_0609D686(sh2_ctx *c) {
    shake(c, eng::F_0609D2A4);
}
SH2_ENTRY void tvs_0609D688(sh2_ctx *c) {
    shake(c, eng::F_0609D2A4);
}
SH2_ENTRY void tvs_0609D696(sh2_ctx *c) {
    shake(c, eng::F_0609D2BC);
}
SH2_ENTRY void tvs_0609D6B4(sh2_ctx *c) {
    shake(c, eng::F_0609D2D8);
}
SH2_ENTRY void tvs_0609D6C8(sh2_ctx *c) {
    shake(c, eng::F_0609D2E6);
}
SH2_ENTRY void tvs_0609D6CC(sh2_ctx *c) {
    shake(c, eng::F_0609D2E6);
}
