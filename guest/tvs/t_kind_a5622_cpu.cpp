// Fighter A (the kind of 060A5622) played by the computer: its controller, attack choice and spacing.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

// Fighter A's computer controller: 060A59A4 is the free's tail once PR and R11 are popped, R12, R13 and
// R14 popped, on to the routine in R3 (the kernel's free) with R4 as found.
SH2_ENTRY void tvs_060A59A4(sh2_ctx *c) {
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

// Fighter A's computer attack choice: VS.BIN's attack chooser 0x3D8 lower, held in bodies.inc. The
// listed entries that lie elsewhere than the held body's points resume the routine at the start of the
// step that holds them, with the registers and the frame that step expects (R14 to R8 and PR pushed,
// then the three locals: |dy|, the direction bit toward the opponent, that bit OR 0x20; R14 the fighter,
// R13 the opponent, R12 = |dx|, R8 = 128.0, R9 = 1, R10 = 4, R11 the turn toward the opponent). 060A5DDC
// is the end's last piece: R14 popped, back to PR.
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

// Fighter A's computer spacing routine: VS.BIN's steering of kind 1424 0x3D8 lower, held in bodies.inc.
// 060A5EDC, a listed entry between the held body's points, resumes the routine at the start of the step
// that holds it (the depth bit, R14 to R9 and PR pushed, R14 the fighter, R13 the opponent, R12, R11
// and R9 the distances). 060A5FA4 is the press's tail (R13 and R14 popped, on to the turn in R3) and
// 060A5FAE the common end (R10 to R14 popped, back to PR).
void eng_060A5A08(sh2_ctx *, const sh2_reloc *, uint32_t);
void vs_0609D480(sh2_ctx *c);
void tvs_0609C618(sh2_ctx *c);

SH2_ENTRY void tvs_060A5EDC(sh2_ctx *c) {
    eng_060A5A08(c, &tvs_reloc, eng::F_060A5AFC);
}
SH2_SAME(0x060A5FA4, vs_0609D480)
SH2_SAME(0x060A5FAE, tvs_0609C618)
