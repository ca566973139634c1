// Motion modes 35 and 36 of the fighter kind of 060A5622 (tasks with a motion mode of their own): VS.BIN's
// kind 1424 routines 0x3D8 lower, held in bodies.inc. The listed entries that lie between the held bodies'
// points resume the routine at the start of the step that holds them, with the registers and the frame that
// step expects.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A2506(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A265E(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void run_060A2506(sh2_ctx *c, uint32_t at) {
    eng_060A2506(c, &tvs_reloc, at);
}
void run_060A265E(sh2_ctx *c, uint32_t at) {
    eng_060A265E(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060A294C(sh2_ctx *c) {
    run_060A2506(c, eng::F_060A2570);
}
SH2_ENTRY void tvs_060A2950(sh2_ctx *c) {
    run_060A2506(c, eng::F_060A2570);
}
SH2_ENTRY void tvs_060A29AE(sh2_ctx *c) {
    run_060A2506(c, eng::F_060A25D0);
}
SH2_ENTRY void tvs_060A29DA(sh2_ctx *c) {
    run_060A2506(c, eng::F_060A2600);
}
SH2_ENTRY void tvs_060A2A32(sh2_ctx *c) {
    run_060A2506(c, eng::F_060A264A);
}
SH2_ENTRY void tvs_060A2A50(sh2_ctx *c) {
    run_060A265E(c, eng::F_060A2672);
}
SH2_ENTRY void tvs_060A2AAC(sh2_ctx *c) {
    run_060A265E(c, eng::F_060A26C0);
}
SH2_ENTRY void tvs_060A2AC0(sh2_ctx *c) {
    run_060A265E(c, eng::F_060A26E0);
}
SH2_ENTRY void tvs_060A2B04(sh2_ctx *c) {
    run_060A265E(c, eng::F_060A2720);
}
SH2_ENTRY void tvs_060A2B52(sh2_ctx *c) {
    run_060A265E(c, eng::F_060A276A);
}
SH2_ENTRY void tvs_060A2B66(sh2_ctx *c) {
    run_060A265E(c, eng::F_060A2780);
}
SH2_ENTRY void tvs_060A2B84(sh2_ctx *c) {
    run_060A265E(c, eng::F_060A2780);
}
