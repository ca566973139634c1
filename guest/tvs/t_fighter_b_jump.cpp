// Fighter B (kind bytes 55 and 57): the jump handler with its effect bursts, VS.BIN's routines 0x3D8 lower
// held in bodies.inc. The listed entries that lie between the held bodies' entry points resume the routine at
// the start of the step that holds them (the body's nearest entry at or before the address), with the
// registers and the frame that step expects.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A66C0(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void run_060A66C0(sh2_ctx *c, uint32_t at) {
    eng_060A66C0(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060A6AAA(sh2_ctx *c) {
    run_060A66C0(c, eng::F_060A66C0);
}
SH2_ENTRY void tvs_060A6AAC(sh2_ctx *c) {
    run_060A66C0(c, eng::F_060A66C0);
}
SH2_ENTRY void tvs_060A6AB8(sh2_ctx *c) {
    run_060A66C0(c, eng::F_060A66C0);
}
SH2_ENTRY void tvs_060A6AE8(sh2_ctx *c) {
    run_060A66C0(c, eng::F_060A6700);
}
SH2_ENTRY void tvs_060A6B6A(sh2_ctx *c) {
    run_060A66C0(c, eng::F_060A6766);
}
SH2_ENTRY void tvs_060A6BCC(sh2_ctx *c) {
    run_060A66C0(c, eng::F_060A67EA);
}
SH2_ENTRY void tvs_060A6BD2(sh2_ctx *c) {
    run_060A66C0(c, eng::F_060A67EA);
}
SH2_ENTRY void tvs_060A6C0A(sh2_ctx *c) {
    run_060A66C0(c, eng::F_060A67FC);
}
SH2_ENTRY void tvs_060A6C84(sh2_ctx *c) {
    run_060A66C0(c, eng::F_060A6888);
}
SH2_ENTRY void tvs_060A6CE2(sh2_ctx *c) {
    run_060A66C0(c, eng::F_060A68FE);
}
SH2_ENTRY void tvs_060A6D0C(sh2_ctx *c) {
    run_060A66C0(c, eng::F_060A6910);
}
