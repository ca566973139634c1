// Fighter B (kinds 55 and 57) at TVS.BIN's addresses: the action runner with the action-3 burst, the
// ground sparks and the motion-mode dispatch, and the first per-frame routine, VS.BIN's bodies 0x3D8
// lower, held in bodies.inc. The listed entries that lie between the bodies' points resume the routine
// at the start of the step that holds them, with the registers and the frame that step expects
// (R8 the sine, R9 the cosine, R10 = 256, R12 = 0, R13 the effect request, R14 the fighter, two scratch
// words below the frame); the start of the burst, whose step is the routine's own start, gives the frame
// back first and runs the routine from its head on the fighter in R14. 060A946C is the return point of
// the call of case 144: it goes on as every case does, with the re-run test.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/tvs/resume.h"
#include "runtime/sh2_unit.h"

void eng_060A87F4(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A885E(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A91A8(sh2_ctx *, const sh2_reloc *, uint32_t);

using tvs_rows::again;
using tvs_rows::resume;

SH2_ENTRY void tvs_060A8C0A(sh2_ctx *c) {
    resume(c, eng_060A87F4, eng::F_060A8826);
}
SH2_ENTRY void tvs_060A8C96(sh2_ctx *c) {
    again(c, eng_060A885E, eng::F_060A885E, eng::SAVES_060A885E, 9, 8, true);
}
SH2_ENTRY void tvs_060A8D56(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8924);
}
SH2_ENTRY void tvs_060A8D58(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8924);
}
SH2_ENTRY void tvs_060A8D70(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8986);
}
SH2_ENTRY void tvs_060A8DFC(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8986);
}
SH2_ENTRY void tvs_060A8E02(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8986);
}
SH2_ENTRY void tvs_060A8E2C(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8A38);
}
SH2_ENTRY void tvs_060A8E30(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8A38);
}
SH2_ENTRY void tvs_060A8E48(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8A38);
}
SH2_ENTRY void tvs_060A8EEA(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8B06);
}
SH2_ENTRY void tvs_060A8EF8(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8B06);
}
SH2_ENTRY void tvs_060A901A(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8C0A);
}
SH2_ENTRY void tvs_060A907C(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8C96);
}
SH2_ENTRY void tvs_060A90EA(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8C96);
}
SH2_ENTRY void tvs_060A91CE(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8D8E);
}
SH2_ENTRY void tvs_060A923C(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8E4C);
}
SH2_ENTRY void tvs_060A9256(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8E4C);
}
SH2_ENTRY void tvs_060A9294(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8E4C);
}
SH2_ENTRY void tvs_060A9308(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8E4C);
}
SH2_ENTRY void tvs_060A934E(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8E4C);
}
SH2_ENTRY void tvs_060A935C(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8E4C);
}
SH2_ENTRY void tvs_060A93BC(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8E4C);
}
SH2_ENTRY void tvs_060A93C8(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A8E4C);
}
SH2_ENTRY void tvs_060A946C(sh2_ctx *c) {
    resume(c, eng_060A885E, eng::F_060A9102);
}
SH2_ENTRY void tvs_060A95CA(sh2_ctx *c) {
    resume(c, eng_060A91A8, eng::F_060A91CE);
}
