// Motion modes 34 and 37 of the fighter kind of 060A5622 (the tasks that follow the fighter): VS.BIN's kind
// 1424 routines 0x3D8 lower, held in bodies.inc. The listed entries that lie between the held bodies'
// points resume the routine at the start of the step that holds them, with the registers and the frame that
// step expects.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A23C0(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A27B0(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void run_060A23C0(sh2_ctx *c, uint32_t at) {
    eng_060A23C0(c, &tvs_reloc, at);
}
void run_060A27B0(sh2_ctx *c, uint32_t at) {
    eng_060A27B0(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060A27E2(sh2_ctx *c) {
    run_060A23C0(c, eng::F_060A23DC);
}
SH2_ENTRY void tvs_060A27E4(sh2_ctx *c) {
    run_060A23C0(c, eng::F_060A23DC);
}
SH2_ENTRY void tvs_060A2834(sh2_ctx *c) {
    run_060A23C0(c, eng::F_060A2458);
}
SH2_ENTRY void tvs_060A283C(sh2_ctx *c) {
    run_060A23C0(c, eng::F_060A245E);
}
SH2_ENTRY void tvs_060A28C0(sh2_ctx *c) {
    run_060A23C0(c, eng::F_060A24E2);
}
SH2_ENTRY void tvs_060A2B8E(sh2_ctx *c) {
    run_060A27B0(c, eng::F_060A27B0);
}
SH2_ENTRY void tvs_060A2C60(sh2_ctx *c) {
    run_060A27B0(c, eng::F_060A283C);
}
SH2_ENTRY void tvs_060A2C64(sh2_ctx *c) {
    run_060A27B0(c, eng::F_060A283C);
}
SH2_ENTRY void tvs_060A2C7C(sh2_ctx *c) {
    run_060A27B0(c, eng::F_060A283C);
}
SH2_ENTRY void tvs_060A2C80(sh2_ctx *c) {
    run_060A27B0(c, eng::F_060A283C);
}
SH2_ENTRY void tvs_060A2C84(sh2_ctx *c) {
    run_060A27B0(c, eng::F_060A283C);
}
SH2_ENTRY void tvs_060A2C88(sh2_ctx *c) {
    run_060A27B0(c, eng::F_060A283C);
}
SH2_ENTRY void tvs_060A2CA0(sh2_ctx *c) {
    run_060A27B0(c, eng::F_060A28C0);
}
SH2_ENTRY void tvs_060A2CC8(sh2_ctx *c) {
    run_060A27B0(c, eng::F_060A28D8);
}
SH2_ENTRY void tvs_060A2D08(sh2_ctx *c) {
    run_060A27B0(c, eng::F_060A292C);
}
SH2_ENTRY void tvs_060A2D5C(sh2_ctx *c) {
    run_060A27B0(c, eng::F_060A293A);
}
