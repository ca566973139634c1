// Fighter B (kinds 55 and 57) at TVS.BIN's addresses: the basic-move chooser, the four command-move
// choosers and the input routine are VS.BIN's bodies 0x3D8 lower, held in bodies.inc. The listed
// entries that lie between the bodies' points resume the routine at the start of the step that holds
// them, with the registers and the frame that step expects; where that step is the routine's start, the
// frame the entry finds (and a chooser's locals below it) is given back first and the routine runs from
// its head on the object (R4, or R14 once the routine holds it there). The choosers' shared ends are
// the leaves of the same code.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/tvs/resume.h"
#include "runtime/sh2_unit.h"

void eng_060A808A(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A823C(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A83C2(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A84A2(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A873C(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A87F4(sh2_ctx *, const sh2_reloc *, uint32_t);

using tvs_rows::again;
using tvs_rows::resume;

SH2_ENTRY void tvs_060A8468(sh2_ctx *c) {
    again(c, eng_060A808A, eng::F_060A808A, eng::SAVES_06085EC6, 1, 0, false);
}
SH2_ENTRY void tvs_060A8474(sh2_ctx *c) {
    again(c, eng_060A808A, eng::F_060A808A, eng::SAVES_06085EC6, 1, 0, false);
}
SH2_ENTRY void tvs_060A84DC(sh2_ctx *c) {
    resume(c, eng_060A808A, eng::F_060A80EC);
}
SH2_ENTRY void tvs_060A856A(sh2_ctx *c) {
    resume(c, eng_060A808A, eng::F_060A80EC);
}
SH2_ENTRY void tvs_060A8574(sh2_ctx *c) {
    resume(c, eng_060A808A, eng::F_060A80EC);
}
SH2_ENTRY void tvs_060A85B8(sh2_ctx *c) {
    resume(c, eng_060A808A, eng::F_060A81C4);
}
SH2_ENTRY void tvs_060A8634(sh2_ctx *c) {
    again(c, eng_060A823C, eng::F_060A823C, eng::SAVES_0609EAF2, 5, 4, true);
}
SH2_ENTRY void tvs_060A863A(sh2_ctx *c) {
    again(c, eng_060A823C, eng::F_060A823C, eng::SAVES_0609EAF2, 5, 4, true);
}
SH2_ENTRY void tvs_060A86A2(sh2_ctx *c) {
    resume(c, eng_060A823C, eng::F_060A82BC);
}
SH2_SAME(0x060A86BA, vs_0609EAF2)
SH2_ENTRY void tvs_060A86C0(sh2_ctx *c) {
    resume(c, eng_060A823C, eng::F_060A82BC);
}
SH2_ENTRY void tvs_060A86D6(sh2_ctx *c) {
    resume(c, eng_060A823C, eng::F_060A82BC);
}
SH2_SAME(0x060A86D8, vs_0609EAF2)
SH2_ENTRY void tvs_060A870E(sh2_ctx *c) {
    resume(c, eng_060A823C, eng::F_060A8328);
}
SH2_ENTRY void tvs_060A8714(sh2_ctx *c) {
    resume(c, eng_060A823C, eng::F_060A8328);
}
SH2_ENTRY void tvs_060A8724(sh2_ctx *c) {
    resume(c, eng_060A823C, eng::F_060A8328);
}
SH2_ENTRY void tvs_060A877C(sh2_ctx *c) {
    resume(c, eng_060A823C, eng::F_060A8396);
}
SH2_ENTRY void tvs_060A87B0(sh2_ctx *c) {
    again(c, eng_060A83C2, eng::F_060A83C2, eng::SAVES_060A50AA, 4, 0, true);
}
SH2_SAME(0x060A87CC, vs_060A0A28)
SH2_ENTRY void tvs_060A8826(sh2_ctx *c) {
    again(c, eng_060A83C2, eng::F_060A83C2, eng::SAVES_060A50AA, 4, 0, true);
}
SH2_ENTRY void tvs_060A88E4(sh2_ctx *c) {
    resume(c, eng_060A84A2, eng::F_060A84FC);
}
SH2_ENTRY void tvs_060A8924(sh2_ctx *c) {
    resume(c, eng_060A84A2, eng::F_060A84FC);
}
SH2_ENTRY void tvs_060A8986(sh2_ctx *c) {
    resume(c, eng_060A84A2, eng::F_060A8574);
}
SH2_ENTRY void tvs_060A89D6(sh2_ctx *c) {
    resume(c, eng_060A84A2, eng::F_060A85B8);
}
SH2_ENTRY void tvs_060A89FE(sh2_ctx *c) {
    resume(c, eng_060A84A2, eng::F_060A860E);
}
SH2_ENTRY void tvs_060A8A38(sh2_ctx *c) {
    resume(c, eng_060A84A2, eng::F_060A860E);
}
SH2_ENTRY void tvs_060A8A74(sh2_ctx *c) {
    resume(c, eng_060A84A2, eng::F_060A860E);
}
SH2_ENTRY void tvs_060A8A94(sh2_ctx *c) {
    resume(c, eng_060A84A2, eng::F_060A86BA);
}
SH2_ENTRY void tvs_060A8ADE(sh2_ctx *c) {
    resume(c, eng_060A84A2, eng::F_060A86D8);
}
SH2_SAME(0x060A8AEA, vs_0609A4E8)
SH2_ENTRY void tvs_060A8B44(sh2_ctx *c) {
    resume(c, eng_060A873C, eng::F_060A874A);
}
SH2_SAME(0x060A8B58, tvs_06094344)
SH2_ENTRY void tvs_060A8BF0(sh2_ctx *c) {
    again(c, eng_060A87F4, eng::F_060A87F4, eng::SAVES_060A51E8, 2, 0, true);
}
