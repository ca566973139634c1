// Fighter B (kind bytes 55 and 57): the decelerating glide that leaves trail objects and the three-stage
// dash, VS.BIN's routines 0x3D8 lower held in bodies.inc. The listed entries that lie between the held
// bodies' entry points resume the routine at the start of the step that holds them (the body's nearest entry
// at or before the address), with the registers and the frame that step expects.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A7510(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A7644(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void run_060A7510(sh2_ctx *c, uint32_t at) {
    eng_060A7510(c, &tvs_reloc, at);
}

void run_060A7644(sh2_ctx *c, uint32_t at) {
    eng_060A7644(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060A78F8(sh2_ctx *c) {
    run_060A7510(c, eng::F_060A7510);
}
SH2_ENTRY void tvs_060A7964(sh2_ctx *c) {
    run_060A7510(c, eng::F_060A754A);
}
SH2_ENTRY void tvs_060A796C(sh2_ctx *c) {
    run_060A7510(c, eng::F_060A754A);
}
SH2_ENTRY void tvs_060A79E6(sh2_ctx *c) {
    run_060A7510(c, eng::F_060A7600);
}
SH2_ENTRY void tvs_060A7A2C(sh2_ctx *c) {
    run_060A7644(c, eng::F_060A7644);
}
SH2_ENTRY void tvs_060A7A3C(sh2_ctx *c) {
    run_060A7644(c, eng::F_060A7644);
}
SH2_ENTRY void tvs_060A7AC8(sh2_ctx *c) {
    run_060A7644(c, eng::F_060A76C4);
}
