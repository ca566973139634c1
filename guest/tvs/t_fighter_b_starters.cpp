// Fighter B (kinds 55 and 57) at TVS.BIN's addresses: the set-up, the action starters and the retiring
// handler are VS.BIN's bodies 0x3D8 lower, held in bodies.inc. TVS.BIN's listing names further entries
// inside them: those that lie between the bodies' points resume the routine at the start of the step
// that holds them, with the registers and the frame that step expects. Where that step is the
// routine's start, the frame the entry finds is given back first (a short starter pushes R14 and PR
// again from the same stack, with the same words), so the routine runs from its head on the object in
// R4, or in R14 once the routine has taken it there. The starters' shared ends are the leaves of the
// same code.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/tvs/resume.h"
#include "runtime/sh2_unit.h"

void eng_060A5ED8(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A5F08(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A5F9E(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A5FD2(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A603C(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A60D2(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A6104(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A6178(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A61E0(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A6320(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A6352(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A6384(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A63BE(sh2_ctx *, const sh2_reloc *, uint32_t);

using tvs_rows::again;
using tvs_rows::resume;

SH2_ENTRY void tvs_060A62BC(sh2_ctx *c) {
    resume(c, eng_060A5ED8, eng::F_060A5EDC);
}
SH2_ENTRY void tvs_060A62E4(sh2_ctx *c) {
    again(c, eng_060A5F08, eng::F_060A5F08, eng::SAVES_06085142, 2, 0, false);
}
SH2_SAME(0x060A630E, vs_06092A9C)
SH2_ENTRY void tvs_060A6310(sh2_ctx *c) {
    resume(c, eng_060A5F08, eng::F_060A5F1C);
}
SH2_ENTRY void tvs_060A6378(sh2_ctx *c) {
    again(c, eng_060A5F9E, eng::F_060A5F9E, eng::SAVES_06085142, 1, 0, false);
}
SH2_ENTRY void tvs_060A637E(sh2_ctx *c) {
    resume(c, eng_060A5F9E, eng::F_060A5FA4);
}
SH2_ENTRY void tvs_060A63D8(sh2_ctx *c) {
    resume(c, eng_060A5FD2, eng::F_060A5FF8);
}
SH2_ENTRY void tvs_060A641E(sh2_ctx *c) {
    again(c, eng_060A603C, eng::F_060A603C, eng::SAVES_06085142, 2, 0, true);
}
SH2_ENTRY void tvs_060A64AC(sh2_ctx *c) {
    again(c, eng_060A60D2, eng::F_060A60D2, eng::SAVES_06085142, 1, 0, false);
}
SH2_ENTRY void tvs_060A64C4(sh2_ctx *c) {
    again(c, eng_060A60D2, eng::F_060A60D2, eng::SAVES_06085142, 2, 0, true);
}
SH2_ENTRY void tvs_060A64D4(sh2_ctx *c) {
    again(c, eng_060A60D2, eng::F_060A60D2, eng::SAVES_06085142, 2, 0, true);
}
SH2_ENTRY void tvs_060A64EA(sh2_ctx *c) {
    resume(c, eng_060A6104, eng::F_060A610A);
}
SH2_SAME(0x060A6528, vs_060A1724)
SH2_ENTRY void tvs_060A6566(sh2_ctx *c) {
    resume(c, eng_060A6178, eng::F_060A617E);
}
SH2_ENTRY void tvs_060A6574(sh2_ctx *c) {
    resume(c, eng_060A6178, eng::F_060A617E);
}
SH2_SAME(0x060A65B4, vs_06092A9C)
SH2_ENTRY void tvs_060A65E0(sh2_ctx *c) {
    again(c, eng_060A61E0, eng::F_060A61E0, eng::SAVES_06085142, 2, 0, true);
}
SH2_SAME(0x060A6690, vs_06092A9C)
SH2_ENTRY void tvs_060A6700(sh2_ctx *c) {
    again(c, eng_060A6320, eng::F_060A6320, eng::SAVES_06085142, 2, 0, false);
}
SH2_ENTRY void tvs_060A6716(sh2_ctx *c) {
    again(c, eng_060A6320, eng::F_060A6320, eng::SAVES_06085142, 2, 0, true);
}
SH2_SAME(0x060A6720, vs_0609B87A)
SH2_ENTRY void tvs_060A6742(sh2_ctx *c) {
    again(c, eng_060A6352, eng::F_060A6352, eng::SAVES_06085142, 2, 0, true);
}
SH2_ENTRY void tvs_060A6766(sh2_ctx *c) {
    again(c, eng_060A6384, eng::F_060A6384, eng::SAVES_06085142, 2, 0, true);
}
SH2_ENTRY void tvs_060A67EA(sh2_ctx *c) {
    resume(c, eng_060A63BE, eng::F_060A640A);
}
SH2_ENTRY void tvs_060A67FC(sh2_ctx *c) {
    resume(c, eng_060A63BE, eng::F_060A641E);
}
SH2_ENTRY void tvs_060A6846(sh2_ctx *c) {
    resume(c, eng_060A63BE, eng::F_060A641E);
}
SH2_ENTRY void tvs_060A6888(sh2_ctx *c) {
    resume(c, eng_060A63BE, eng::F_060A64AC);
}
SH2_ENTRY void tvs_060A68D2(sh2_ctx *c) {
    resume(c, eng_060A63BE, eng::F_060A64EA);
}
SH2_ENTRY void tvs_060A694A(sh2_ctx *c) {
    resume(c, eng_060A63BE, eng::F_060A6566);
}
SH2_ENTRY void tvs_060A6958(sh2_ctx *c) {
    resume(c, eng_060A63BE, eng::F_060A6574);
}
SH2_ENTRY void tvs_060A6986(sh2_ctx *c) {
    resume(c, eng_060A63BE, eng::F_060A6574);
}
SH2_ENTRY void tvs_060A69D2(sh2_ctx *c) {
    resume(c, eng_060A63BE, eng::F_060A65E0);
}
SH2_ENTRY void tvs_060A6A1E(sh2_ctx *c) {
    resume(c, eng_060A63BE, eng::F_060A65E0);
}
SH2_ENTRY void tvs_060A6A2A(sh2_ctx *c) {
    resume(c, eng_060A63BE, eng::F_060A65E0);
}
