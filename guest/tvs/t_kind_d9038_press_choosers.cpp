// Fighter kind D9038's press chooser (guard and the four plain button moves) and its two sequence-move
// choosers: VS.BIN's kind 9B480 choosers 0x3D8 lower, held in bodies.inc. Listed entries that lie
// between the held bodies' points resume the chooser at the start of the step that holds them, with the
// frame and registers that step expects (the press chooser: PR and the held word's local, R4 the
// fighter; the sequence choosers: their saves and stack longs, R14 the fighter, R13 = 0, R12 = 1, R10 or
// the third long the changed buttons). The exits are the same code as shared leaves: the local dropped
// and PR popped with R0 = 1 (0609EFB4, 0609F03A) or R0 = 0 (0609F040), R0 = 1 and return (0609F008,
// 0609F02C), R10, R12, R13 and R14 popped (0609F21E), R14 popped (0609F304). 0609F148 (and 0609F178, the
// same code) is the result 1 with the stack locals dropped, on to the common exit.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_0609EBC8(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609EC74(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_0609EE50(sh2_ctx *, const sh2_reloc *, uint32_t);
void vs_060A5098(sh2_ctx *c);
void vs_060A509E(sh2_ctx *c);
void vs_06092A9C(sh2_ctx *c);
void m_0krnl_06016652(sh2_ctx *c);
void tvs_0609F21E(sh2_ctx *c);

namespace {

void press(sh2_ctx *c, uint32_t at) {
    eng_0609EBC8(c, &tvs_reloc, at);
}
void sequence_a(sh2_ctx *c, uint32_t at) {
    eng_0609EC74(c, &tvs_reloc, at);
}
void sequence_b(sh2_ctx *c, uint32_t at) {
    eng_0609EE50(c, &tvs_reloc, at);
}

}  // namespace

SH2_SAME(0x0609EFB4, vs_060A5098)
SH2_ENTRY void tvs_0609EFEE(sh2_ctx *c) {
    press(c, eng::F_0609EC14);
}
SH2_ENTRY void tvs_0609EFF6(sh2_ctx *c) {
    press(c, eng::F_0609EC1C);
}
SH2_ENTRY void tvs_0609F004(sh2_ctx *c) {
    press(c, eng::F_0609EC24);
}
SH2_SAME(0x0609F008, m_0krnl_06016652)
SH2_ENTRY void tvs_0609F02A(sh2_ctx *c) {
    press(c, eng::F_0609EC44);
}
SH2_SAME(0x0609F02C, m_0krnl_06016652)
SH2_SAME(0x0609F03A, vs_060A5098)
SH2_SAME(0x0609F040, vs_060A509E)
SH2_ENTRY void tvs_0609F056(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EC7C);
}
SH2_ENTRY void tvs_0609F058(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EC7C);
}
SH2_ENTRY void tvs_0609F06E(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EC94);
}
SH2_ENTRY void tvs_0609F076(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EC94);
}
SH2_ENTRY void tvs_0609F080(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EC94);
}
SH2_ENTRY void tvs_0609F094(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ECBA);
}
SH2_ENTRY void tvs_0609F09C(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ECC0);
}
SH2_ENTRY void tvs_0609F0A2(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ECC0);
}
SH2_ENTRY void tvs_0609F0D8(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ECF0);
}
SH2_ENTRY void tvs_0609F0DC(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ECF0);
}
SH2_ENTRY void tvs_0609F0E4(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ECF0);
}
SH2_ENTRY void tvs_0609F120(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ECF0);
}
SH2_ENTRY void tvs_0609F138(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ED58);
}
SH2_ENTRY void tvs_0609F148(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ECE4);
}
SH2_ENTRY void tvs_0609F14A(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ED62);
}
SH2_ENTRY void tvs_0609F156(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ED7A);
}
SH2_ENTRY void tvs_0609F15A(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ED7A);
}
SH2_SAME(0x0609F178, tvs_0609F148)
SH2_ENTRY void tvs_0609F180(sh2_ctx *c) {
    sequence_a(c, eng::F_0609ED90);
}
SH2_ENTRY void tvs_0609F18C(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EDAC);
}
SH2_ENTRY void tvs_0609F18E(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EDAC);
}
SH2_ENTRY void tvs_0609F194(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EDAC);
}
SH2_ENTRY void tvs_0609F1A8(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EDAC);
}
SH2_ENTRY void tvs_0609F1C6(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EDDE);
}
SH2_ENTRY void tvs_0609F1D0(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EDF4);
}
SH2_ENTRY void tvs_0609F1D2(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EDF4);
}
SH2_ENTRY void tvs_0609F1E8(sh2_ctx *c) {
    sequence_a(c, eng::F_0609EE00);
}
SH2_SAME(0x0609F21E, tvs_0609F21E)
SH2_ENTRY void tvs_0609F25A(sh2_ctx *c) {
    sequence_b(c, eng::F_0609EE74);
}
SH2_ENTRY void tvs_0609F25E(sh2_ctx *c) {
    sequence_b(c, eng::F_0609EE84);
}
SH2_ENTRY void tvs_0609F260(sh2_ctx *c) {
    sequence_b(c, eng::F_0609EE84);
}
SH2_ENTRY void tvs_0609F29A(sh2_ctx *c) {
    sequence_b(c, eng::F_0609EEC0);
}
SH2_ENTRY void tvs_0609F2DC(sh2_ctx *c) {
    sequence_b(c, eng::F_0609EEFC);
}
SH2_ENTRY void tvs_0609F2E4(sh2_ctx *c) {
    sequence_b(c, eng::F_0609EEFC);
}
SH2_ENTRY void tvs_0609F2FC(sh2_ctx *c) {
    sequence_b(c, eng::F_0609EF22);
}
SH2_SAME(0x0609F304, vs_06092A9C)
