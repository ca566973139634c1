// The move choosers of the fighter kind of 060A5622 (fighter A) at TVS.BIN's addresses.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/tvs/resume.h"
#include "runtime/sh2_unit.h"

// The basic-move chooser and the command-move chooser's head of the fighter kind of 060A5622: VS.BIN's kind
// 1424 choosers 0x3D8 lower. The basic-move chooser is held in bodies.inc; the listed entries that lie
// between its points resume the routine at the start of the step that holds them, with the registers and
// the frame that step expects. The command-move chooser runs VS.BIN's body with the box request's last word
// +22 = 8 (VS.BIN stores 0 there).
void eng_060A4CBC(sh2_ctx *, const sh2_reloc *, uint32_t);
void eng_kind1424_command(sh2_ctx *, const sh2_reloc *, uint32_t, uint32_t);

namespace {

void run_060A4CBC(sh2_ctx *c, uint32_t at) {
    eng_060A4CBC(c, &tvs_reloc, at);
}
void command(sh2_ctx *c, uint32_t at) {
    eng_kind1424_command(c, &tvs_reloc, at, 8);
}

}  // namespace

SH2_ENTRY void tvs_060A5098(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4CBC);
}
SH2_ENTRY void tvs_060A509E(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4CBC);
}
SH2_ENTRY void tvs_060A50F6(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4CBC);
}
SH2_ENTRY void tvs_060A5110(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4D22);
}
SH2_ENTRY void tvs_060A513A(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4D22);
}
SH2_ENTRY void tvs_060A514A(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4D22);
}
SH2_ENTRY void tvs_060A5152(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4D22);
}
SH2_ENTRY void tvs_060A5166(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4D84);
}
SH2_ENTRY void tvs_060A516C(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4D84);
}
SH2_ENTRY void tvs_060A516E(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4D84);
}
SH2_ENTRY void tvs_060A5184(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4DA6);
}
SH2_ENTRY void tvs_060A5186(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4DA6);
}
SH2_ENTRY void tvs_060A519A(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4DA6);
}
SH2_ENTRY void tvs_060A51F0(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4DA6);
}
SH2_ENTRY void tvs_060A5200(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4E1C);
}
SH2_ENTRY void tvs_060A520E(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4E1C);
}
SH2_ENTRY void tvs_060A523C(sh2_ctx *c) {
    run_060A4CBC(c, eng::F_060A4E1C);
}
// 060A523E: the shared return, R14 popped.
SH2_ENTRY void tvs_060A523E(sh2_ctx *c) {
    c->r[14] = pop(c);
    RTS(c);
}
SH2_ENTRY void tvs_060A5242(sh2_ctx *c) {
    command(c, eng::F_060A4E6A);
}
// 060A5244: R14 pushed by the head; R13 pushed and R14 = R4 here, then on with the rest of the set-up.
SH2_ENTRY void tvs_060A5244(sh2_ctx *c) {
    push(c, c->r[13]);
    c->r[14] = c->r[4];
    command(c, eng::F_060A4E70);
}

// Fighter A's button chooser (060A5410) and sequence chooser (060A5482): VS.BIN's kind 1424 choosers
// 0x3D8 lower, held in bodies.inc. The listed entries that lie between the bodies' points resume the
// chooser at the start of the step that holds them, with the frame and registers that step expects (the
// button chooser: PR and the held word's local, R4 the fighter, R5 the new presses, R6 = 4, R7 = 1; the
// sequence chooser: R14, R13, R12 and PR pushed, R14 the fighter, R13 = 0, R12 = 1). Where that step's
// first point is the routine's start, the frame the entry finds is given back first and the routine runs
// from its head on the fighter in R14; where the step begins by loading a done flag's offset, R0 is
// loaded so and the routine goes on at its test. 060A545C, the button chooser's return of 1, is the same
// code as VS.BIN's.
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

// The listed inner entries of the command-move chooser of the fighter kind of 060A5622 (its head is
// 060A5242): VS.BIN's kind 1424 command chooser 0x3D8 lower, run under TVS.BIN's map with the box
// request's last word +22 = 8, as its head runs it. The listed entries that lie between the routine's
// points resume it at the start of the step that holds them, with the frame (R14 to R10 and PR pushed,
// the direction bits in the 4-byte local), R14 the fighter, R13 = 0 and the registers that step expects.
// Where that step's first point is the routine's start, the frame is given back first and the routine
// runs from its head on the fighter in R14; a step whose first point is a branch on T or a call through
// R3 is given the T or R3 its predecessor leaves on the way into it.

namespace {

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
