// Fighter kind D8FF8's motion modes 28 (the steered flight) and 30 (the dash with after-images):
// VS.BIN's routines 0x3D8 lower, held in bodies.inc. The listed entries that lie between the bodies'
// points resume the routine at the start of the step that holds them, with the registers and the frame
// that step expects (mode 28: no frame, R4 the fighter and R0, R3, R5 and T as its step takes them;
// mode 30: R14 and PR pushed, R14 the fighter, R4 the effect request, R0 an offset).
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_06099594(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_06099670(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void mode28(sh2_ctx *c, uint32_t at) {
    eng_06099594(c, &tvs_reloc, at);
}
void mode30(sh2_ctx *c, uint32_t at) {
    eng_06099670(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_06099996(sh2_ctx *c) {
    mode28(c, eng::F_060995BA);
}
SH2_ENTRY void tvs_06099A26(sh2_ctx *c) {
    mode28(c, eng::F_0609964C);
}
SH2_ENTRY void tvs_06099A8A(sh2_ctx *c) {
    mode30(c, eng::F_060996A0);
}
SH2_ENTRY void tvs_06099A8E(sh2_ctx *c) {
    mode30(c, eng::F_060996A0);
}
SH2_ENTRY void tvs_06099A90(sh2_ctx *c) {
    mode30(c, eng::F_060996A0);
}
SH2_ENTRY void tvs_06099ACA(sh2_ctx *c) {
    mode30(c, eng::F_060996C2);
}
SH2_ENTRY void tvs_06099ACE(sh2_ctx *c) {
    mode30(c, eng::F_060996C2);
}
SH2_ENTRY void tvs_06099AD2(sh2_ctx *c) {
    mode30(c, eng::F_060996C2);
}
SH2_ENTRY void tvs_06099AE8(sh2_ctx *c) {
    mode30(c, eng::F_06099708);
}
SH2_ENTRY void tvs_06099AFC(sh2_ctx *c) {
    mode30(c, eng::F_06099708);
}
