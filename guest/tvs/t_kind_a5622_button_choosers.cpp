// Fighter A's button chooser (060A5410) and sequence chooser (060A5482): VS.BIN's kind 1424 choosers
// 0x3D8 lower, held in bodies.inc. The listed entries that lie between the bodies' points resume the
// chooser at the start of the step that holds them, with the frame and registers that step expects (the
// button chooser: PR and the held word's local, R4 the fighter, R5 the new presses, R6 = 4, R7 = 1; the
// sequence chooser: R14, R13, R12 and PR pushed, R14 the fighter, R13 = 0, R12 = 1). Where that step's
// first point is the routine's start, the frame the entry finds is given back first and the routine runs
// from its head on the fighter in R14; where the step begins by loading a done flag's offset, R0 is
// loaded so and the routine goes on at its test. 060A545C, the button chooser's return of 1, is the same
// code as VS.BIN's.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/tvs/resume.h"
#include "runtime/sh2_unit.h"

void eng_060A5038(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_060A50AA(sh2_ctx *, const sh2_reloc *, uint32_t);
void vs_060A5098(sh2_ctx *c);

using tvs_rows::again;
using tvs_rows::resume;

namespace {

constexpr uint32_t done_flag(uint32_t slot) {
    return act::COMMANDS + 4u * slot + 2u;
}

// The button test with the new presses in R5.
void button(sh2_ctx *c) {
    resume(c, eng_060A5038, eng::F_060A504A);
}
// The sequence chooser from its head, its four saves given back.
void sequence_again(sh2_ctx *c) {
    again(c, eng_060A50AA, eng::F_060A50AA, eng::SAVES_060A50AA, 4, 0, true);
}
// Slot 8's step: the changed word read into R4, then its test.
void slot8(sh2_ctx *c) {
    c->r[0] = act::CHANGED;
    c->r[4] = (uint32_t)rds16(c->r[14] + c->r[0]);
    c->r[0] = done_flag(8);
    resume(c, eng_060A50AA, eng::F_060A50F6);
}
// A step that opens by loading its done flag's offset into R0, then its test at `at`.
void slot(sh2_ctx *c, uint32_t n, uint32_t at) {
    c->r[0] = done_flag(n);
    resume(c, eng_060A50AA, at);
}

}  // namespace

SH2_ENTRY void tvs_060A542E(sh2_ctx *c) {
    button(c);
}
SH2_ENTRY void tvs_060A5432(sh2_ctx *c) {
    button(c);
}
SH2_SAME(0x060A545C, vs_060A5098)
SH2_ENTRY void tvs_060A5498(sh2_ctx *c) {
    sequence_again(c);
}
SH2_ENTRY void tvs_060A54E6(sh2_ctx *c) {
    slot8(c);
}
SH2_ENTRY void tvs_060A5504(sh2_ctx *c) {
    resume(c, eng_060A50AA, eng::F_060A5110);
}
SH2_ENTRY void tvs_060A5534(sh2_ctx *c) {
    resume(c, eng_060A50AA, eng::F_060A5152);
}
SH2_ENTRY void tvs_060A553A(sh2_ctx *c) {
    slot(c, 10, eng::F_060A5166);
}
SH2_ENTRY void tvs_060A5584(sh2_ctx *c) {
    slot(c, 14, eng::F_060A519A);
}
