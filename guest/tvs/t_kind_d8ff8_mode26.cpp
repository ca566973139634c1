// Fighter kind D8FF8's motion mode 26 (action 64), the transformation: VS.BIN's change-over routine
// 0x3D8 higher, held in bodies.inc. The listed entries that lie between the body's points resume the
// routine at the start of the step that holds them, with the registers and the frame that step expects
// (R14, R13, R12, R11, R10, R9 and PR pushed; R14 the fighter, R12 = 0; R13 the partner object in the
// change-over's last steps; R9 the line routine, R10 the random, R11 the absolute value and R13 the line
// request in the line part; R3 the sound request at the burst).
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_06099194(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void mode26(sh2_ctx *c, uint32_t at) {
    eng_06099194(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_06099594(sh2_ctx *c) {
    mode26(c, eng::F_060991B4);
}
SH2_ENTRY void tvs_060995AA(sh2_ctx *c) {
    mode26(c, eng::F_060991C4);
}
SH2_ENTRY void tvs_060995BA(sh2_ctx *c) {
    mode26(c, eng::F_060991DA);
}
SH2_ENTRY void tvs_060995C0(sh2_ctx *c) {
    mode26(c, eng::F_060991E4);
}
SH2_ENTRY void tvs_060995DC(sh2_ctx *c) {
    mode26(c, eng::F_060991EE);
}
SH2_ENTRY void tvs_060995FC(sh2_ctx *c) {
    mode26(c, eng::F_06099216);
}
SH2_ENTRY void tvs_0609960E(sh2_ctx *c) {
    mode26(c, eng::F_06099232);
}
SH2_ENTRY void tvs_06099610(sh2_ctx *c) {
    mode26(c, eng::F_06099232);
}
SH2_ENTRY void tvs_0609961C(sh2_ctx *c) {
    mode26(c, eng::F_0609923A);
}
SH2_ENTRY void tvs_0609961E(sh2_ctx *c) {
    mode26(c, eng::F_0609923A);
}
SH2_ENTRY void tvs_0609962E(sh2_ctx *c) {
    mode26(c, eng::F_0609923A);
}
SH2_ENTRY void tvs_06099688(sh2_ctx *c) {
    mode26(c, eng::F_060992AA);
}
SH2_ENTRY void tvs_060996A0(sh2_ctx *c) {
    mode26(c, eng::F_060992AA);
}
SH2_ENTRY void tvs_060996C0(sh2_ctx *c) {
    mode26(c, eng::F_060992E6);
}
SH2_ENTRY void tvs_060996C2(sh2_ctx *c) {
    mode26(c, eng::F_060992E6);
}
SH2_ENTRY void tvs_06099708(sh2_ctx *c) {
    mode26(c, eng::F_06099314);
}
SH2_ENTRY void tvs_0609973C(sh2_ctx *c) {
    mode26(c, eng::F_06099314);
}
SH2_ENTRY void tvs_0609977C(sh2_ctx *c) {
    mode26(c, eng::F_060993A0);
}
