// Fighter kind D8FF8's motion mode 32 (action 222), the move with three spawned objects: VS.BIN's routine
// 0x3D8 lower, held in bodies.inc. The listed entries that lie between the body's points resume the
// routine at the start of the step that holds them, with the registers and the frame that step expects
// (R14-R8, PR, MACL and the local word pushed; R14 the fighter, R8 = 176, R9 the record count, R10 = 320,
// R11 the allocator, R12 = 528, R13 the object being filled).
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060997F2(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void mode32(sh2_ctx *c, uint32_t at) {
    eng_060997F2(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_06099BEC(sh2_ctx *c) {
    mode32(c, eng::F_060997F2);
}
SH2_ENTRY void tvs_06099BFC(sh2_ctx *c) {
    mode32(c, eng::F_060997F2);
}
SH2_ENTRY void tvs_06099C80(sh2_ctx *c) {
    mode32(c, eng::F_060998A2);
}
SH2_ENTRY void tvs_06099C92(sh2_ctx *c) {
    mode32(c, eng::F_060998AA);
}
SH2_ENTRY void tvs_06099C9A(sh2_ctx *c) {
    mode32(c, eng::F_060998AA);
}
SH2_ENTRY void tvs_06099CAA(sh2_ctx *c) {
    mode32(c, eng::F_060998AA);
}
SH2_ENTRY void tvs_06099CB4(sh2_ctx *c) {
    mode32(c, eng::F_060998D6);
}
SH2_ENTRY void tvs_06099CB8(sh2_ctx *c) {
    mode32(c, eng::F_060998D6);
}
SH2_ENTRY void tvs_06099CBC(sh2_ctx *c) {
    mode32(c, eng::F_060998D6);
}
SH2_ENTRY void tvs_06099CC8(sh2_ctx *c) {
    mode32(c, eng::F_060998D6);
}
SH2_ENTRY void tvs_06099CCC(sh2_ctx *c) {
    mode32(c, eng::F_060998D6);
}
SH2_ENTRY void tvs_06099CD0(sh2_ctx *c) {
    mode32(c, eng::F_060998D6);
}
SH2_ENTRY void tvs_06099CF0(sh2_ctx *c) {
    mode32(c, eng::F_0609990E);
}
SH2_ENTRY void tvs_06099CF4(sh2_ctx *c) {
    mode32(c, eng::F_0609990E);
}
SH2_ENTRY void tvs_06099D00(sh2_ctx *c) {
    mode32(c, eng::F_0609990E);
}
SH2_ENTRY void tvs_06099D14(sh2_ctx *c) {
    mode32(c, eng::F_0609992A);
}
SH2_ENTRY void tvs_06099D36(sh2_ctx *c) {
    mode32(c, eng::F_06099942);
}
SH2_ENTRY void tvs_06099D3C(sh2_ctx *c) {
    mode32(c, eng::F_06099942);
}
SH2_ENTRY void tvs_06099D44(sh2_ctx *c) {
    mode32(c, eng::F_06099942);
}
SH2_ENTRY void tvs_06099D58(sh2_ctx *c) {
    mode32(c, eng::F_06099974);
}
SH2_ENTRY void tvs_06099D76(sh2_ctx *c) {
    mode32(c, eng::F_06099996);
}
SH2_ENTRY void tvs_06099D7A(sh2_ctx *c) {
    mode32(c, eng::F_06099996);
}
SH2_ENTRY void tvs_06099D80(sh2_ctx *c) {
    mode32(c, eng::F_06099996);
}
SH2_ENTRY void tvs_06099D82(sh2_ctx *c) {
    mode32(c, eng::F_06099996);
}
SH2_ENTRY void tvs_06099D84(sh2_ctx *c) {
    mode32(c, eng::F_06099996);
}
SH2_ENTRY void tvs_06099D88(sh2_ctx *c) {
    mode32(c, eng::F_06099996);
}
SH2_ENTRY void tvs_06099D9C(sh2_ctx *c) {
    mode32(c, eng::F_06099996);
}
SH2_ENTRY void tvs_06099DA0(sh2_ctx *c) {
    mode32(c, eng::F_06099996);
}
SH2_ENTRY void tvs_06099DA8(sh2_ctx *c) {
    mode32(c, eng::F_06099996);
}
SH2_ENTRY void tvs_06099DF0(sh2_ctx *c) {
    mode32(c, eng::F_06099996);
}
SH2_ENTRY void tvs_06099DF4(sh2_ctx *c) {
    mode32(c, eng::F_06099996);
}
SH2_ENTRY void tvs_06099E08(sh2_ctx *c) {
    mode32(c, eng::F_06099A26);
}
SH2_ENTRY void tvs_06099E0E(sh2_ctx *c) {
    mode32(c, eng::F_06099A26);
}
SH2_ENTRY void tvs_06099E14(sh2_ctx *c) {
    mode32(c, eng::F_06099A26);
}
SH2_ENTRY void tvs_06099E18(sh2_ctx *c) {
    mode32(c, eng::F_06099A26);
}
SH2_ENTRY void tvs_06099E2A(sh2_ctx *c) {
    mode32(c, eng::F_06099A26);
}
SH2_ENTRY void tvs_06099E50(sh2_ctx *c) {
    mode32(c, eng::F_06099A68);
}
SH2_ENTRY void tvs_06099E56(sh2_ctx *c) {
    mode32(c, eng::F_06099A68);
}
SH2_ENTRY void tvs_06099E5E(sh2_ctx *c) {
    mode32(c, eng::F_06099A68);
}
SH2_ENTRY void tvs_06099E6C(sh2_ctx *c) {
    mode32(c, eng::F_06099A90);
}
SH2_ENTRY void tvs_06099E78(sh2_ctx *c) {
    mode32(c, eng::F_06099A98);
}
SH2_ENTRY void tvs_06099E7E(sh2_ctx *c) {
    mode32(c, eng::F_06099A98);
}
SH2_ENTRY void tvs_06099E86(sh2_ctx *c) {
    mode32(c, eng::F_06099A98);
}
