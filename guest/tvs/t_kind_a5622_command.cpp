// The listed inner entries of the command-move chooser of the fighter kind of 060A5622 (its head is
// 060A5242): VS.BIN's kind 1424 command chooser 0x3D8 lower, run under TVS.BIN's map with the box
// request's last word +22 = 8, as its head runs it. The listed entries that lie between the routine's
// points resume it at the start of the step that holds them, with the frame (R14 to R10 and PR pushed,
// the direction bits in the 4-byte local), R14 the fighter, R13 = 0 and the registers that step expects.
// Where that step's first point is the routine's start, the frame is given back first and the routine
// runs from its head on the fighter in R14; a step whose first point is a branch on T or a call through
// R3 is given the T or R3 its predecessor leaves on the way into it.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void eng_kind1424_command(sh2_ctx *, const sh2_reloc *, uint32_t, uint32_t);

namespace {

void command(sh2_ctx *c, uint32_t at) {
    eng_kind1424_command(c, &tvs_reloc, at, 8);
}
// From the head: the local dropped, PR and R10 to R14 popped, the fighter from R14 into R4.
void again(sh2_ctx *c) {
    const uint32_t object = c->r[14];
    c->r[15] += 4;
    for (int k = 5; k >= 0; --k) *sh2_save_reg(c, eng::SAVES_060A4E6A.code[k]) = pop(c);
    c->r[4] = object;
    command(c, eng::F_060A4E6A);
}
// Slot 3's call through R3, the dash starter loaded.
void slot3_call(sh2_ctx *c) {
    c->r[3] = img(&tvs_reloc, eng::F_060A1432);
    command(c, eng::F_060A4EDE);
}
// Slot 4's test, entered as the routing enters it (T clear: not action 24).
void slot4(sh2_ctx *c) {
    c->t = false;
    command(c, eng::F_060A4EEE);
}
// The box request step: R5 = 8, then the request filled and handed on.
void box(sh2_ctx *c) {
    c->r[5] = 8;
    command(c, eng::F_060A4F66);
}
// The gauge step, entered past the last press test (T set: bit 0x04 not newly pressed).
void gauge(sh2_ctx *c) {
    c->t = true;
    command(c, eng::F_060A5000);
}

}  // namespace

SH2_ENTRY void tvs_060A5274(sh2_ctx *c) {
    again(c);
}
SH2_ENTRY void tvs_060A5278(sh2_ctx *c) {
    again(c);
}
SH2_ENTRY void tvs_060A52B6(sh2_ctx *c) {
    command(c, eng::F_060A4EDE);
}
SH2_ENTRY void tvs_060A52BA(sh2_ctx *c) {
    slot3_call(c);
}
SH2_ENTRY void tvs_060A52CC(sh2_ctx *c) {
    slot4(c);
}
SH2_ENTRY void tvs_060A532A(sh2_ctx *c) {
    command(c, eng::F_060A4F3C);
}
SH2_ENTRY void tvs_060A5370(sh2_ctx *c) {
    box(c);
}
SH2_ENTRY void tvs_060A5384(sh2_ctx *c) {
    box(c);
}
SH2_ENTRY void tvs_060A53E8(sh2_ctx *c) {
    gauge(c);
}
