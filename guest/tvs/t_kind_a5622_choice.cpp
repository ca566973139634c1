// Fighter A's computer attack choice: VS.BIN's attack chooser 0x3D8 lower, held in bodies.inc. The
// listed entries that lie elsewhere than the held body's points resume the routine at the start of the
// step that holds them, with the registers and the frame that step expects (R14 to R8 and PR pushed,
// then the three locals: |dy|, the direction bit toward the opponent, that bit OR 0x20; R14 the fighter,
// R13 the opponent, R12 = |dx|, R8 = 128.0, R9 = 1, R10 = 4, R11 the turn toward the opponent). 060A5DDC
// is the end's last piece: R14 popped, back to PR.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_060A55E2(sh2_ctx *, const sh2_reloc *, uint32_t);

namespace {

void choice(sh2_ctx *c, uint32_t at) {
    eng_060A55E2(c, &tvs_reloc, at);
}

}  // namespace

SH2_ENTRY void tvs_060A5A7C(sh2_ctx *c) {
    choice(c, eng::F_060A56A2);
}
SH2_ENTRY void tvs_060A5AB2(sh2_ctx *c) {
    choice(c, eng::F_060A56A2);
}
SH2_ENTRY void tvs_060A5AFC(sh2_ctx *c) {
    choice(c, eng::F_060A56A2);
}
SH2_ENTRY void tvs_060A5B84(sh2_ctx *c) {
    choice(c, eng::F_060A56A2);
}
SH2_ENTRY void tvs_060A5B9E(sh2_ctx *c) {
    choice(c, eng::F_060A56A2);
}
SH2_ENTRY void tvs_060A5BB2(sh2_ctx *c) {
    choice(c, eng::F_060A56A2);
}
SH2_ENTRY void tvs_060A5C1A(sh2_ctx *c) {
    choice(c, eng::F_060A56A2);
}
SH2_ENTRY void tvs_060A5C84(sh2_ctx *c) {
    choice(c, eng::F_060A58A0);
}
SH2_ENTRY void tvs_060A5C9C(sh2_ctx *c) {
    choice(c, eng::F_060A58A0);
}
SH2_ENTRY void tvs_060A5CB4(sh2_ctx *c) {
    choice(c, eng::F_060A58C8);
}
SH2_ENTRY void tvs_060A5CB8(sh2_ctx *c) {
    choice(c, eng::F_060A58C8);
}
SH2_ENTRY void tvs_060A5CC6(sh2_ctx *c) {
    choice(c, eng::F_060A58C8);
}
SH2_ENTRY void tvs_060A5CCC(sh2_ctx *c) {
    choice(c, eng::F_060A58C8);
}
SH2_ENTRY void tvs_060A5CDC(sh2_ctx *c) {
    choice(c, eng::F_060A58C8);
}
SH2_ENTRY void tvs_060A5CF0(sh2_ctx *c) {
    choice(c, eng::F_060A5906);
}
SH2_ENTRY void tvs_060A5D18(sh2_ctx *c) {
    choice(c, eng::F_060A5938);
}
SH2_ENTRY void tvs_060A5D4E(sh2_ctx *c) {
    choice(c, eng::F_060A5972);
}
SH2_ENTRY void tvs_060A5D5C(sh2_ctx *c) {
    choice(c, eng::F_060A5980);
}
SH2_ENTRY void tvs_060A5D72(sh2_ctx *c) {
    choice(c, eng::F_060A598A);
}
SH2_ENTRY void tvs_060A5D88(sh2_ctx *c) {
    choice(c, eng::F_060A59A4);
}
SH2_ENTRY void tvs_060A5D90(sh2_ctx *c) {
    choice(c, eng::F_060A59A4);
}
SH2_ENTRY void tvs_060A5DAC(sh2_ctx *c) {
    choice(c, eng::F_060A59A4);
}
SH2_ENTRY void tvs_060A5DBC(sh2_ctx *c) {
    choice(c, eng::F_060A59A4);
}
SH2_SAME(0x060A5DDC, vs_06092A9C)
