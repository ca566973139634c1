// Fighter kind D8FF8's listed entries that are the ends of its routines: the epilogues and tail jumps of
// its control routines, choosers, move decision and motion modes.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// Fighter kind D8FF8: the listed entries of its control routines, choosers and move decision that are
// their ends (epilogues and tail jumps). Each pops what is left of its routine's frame at that point
// and returns, or jumps on.
namespace {

// R14 the last save left: popped, back to PR.
void pop_r14_return(sh2_ctx *c) {
    c->r[14] = pop(c);
    RTS(c);
}
// R14 popped, on to the routine in R3 (the jump's delay slot holds the pop).
void pop_r14_jump_r3(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}
// The sequence-move chooser's epilogue with its locals released: PR, R12, R13, R14 popped.
void sequence_epilogue(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_0606FE9C);
    RTS(c);
}

}  // namespace

// 0609A8C2: the command routine's epilogue (R13 and PR already popped).
SH2_ENTRY void tvs_0609A8C2(sh2_ctx *c) {
    pop_r14_return(c);
}
// 0609AC1E: the ground attack chooser's epilogue: PR, R11, R12, R13, R14 popped (the direction word
// already released).
SH2_ENTRY void tvs_0609AC1E(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_06067AF8);
    RTS(c);
}
SH2_ENTRY void tvs_0609ADA8(sh2_ctx *c) {
    sequence_epilogue(c);
}
SH2_ENTRY void tvs_0609ADFA(sh2_ctx *c) {
    sequence_epilogue(c);
}
SH2_ENTRY void tvs_0609AE52(sh2_ctx *c) {
    sequence_epilogue(c);
}
// 0609B036: the input step's end: T = (R0 == 0), PR and R14 popped.
SH2_ENTRY void tvs_0609B036(sh2_ctx *c) {
    c->t = c->r[0] == 0;
    pop_saves(c, vs::SAVES_06085142);
    RTS(c);
}
// 0609B122: the first per-frame routine's tail call of the kind's own reaction (R14 the fighter).
SH2_ENTRY void tvs_0609B122(sh2_ctx *c) {
    c->r[4] = c->r[14];
    pop_saves(c, vs::SAVES_06085142);
    GJUMP(c, tvs::F_06099236);
}
// 0609B134 and its delay slot 0609B136: R14 popped, on to the routine in R3.
SH2_ENTRY void tvs_0609B134(sh2_ctx *c) {
    pop_r14_jump_r3(c);
}
SH2_ENTRY void tvs_0609B136(sh2_ctx *c) {
    pop_r14_jump_r3(c);
}
// 0609B832: the move decision's epilogue (the long, R8..R13 and PR already popped).
SH2_ENTRY void tvs_0609B832(sh2_ctx *c) {
    pop_r14_return(c);
}

// Closing pieces of fighter kind D8FF8's motion modes 30, 32 and 33 that TVS.BIN enters at their own
// addresses, with the mode's frame still on the guest stack.
// 06099A68: mode 30's shared exit (PR already popped): R14 popped, on through R3.
SH2_ENTRY void tvs_06099A68(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

// 06099EB8: mode 32's last pops from R8 (MACL, PR and the local word already gone): R8 to R14, back to PR.
SH2_ENTRY void tvs_06099EB8(sh2_ctx *c) {
    c->r[8] = pop(c);
    c->r[9] = pop(c);
    for (int r = 10; r <= 14; ++r) c->r[r] = pop(c);
    RTS(c);
}

// 06099EBC: the same from R10: R10 to R14, back to PR.
SH2_ENTRY void tvs_06099EBC(sh2_ctx *c) {
    for (int r = 10; r <= 14; ++r) c->r[r] = pop(c);
    RTS(c);
}

// 0609A85E: mode 33's return slot entered on its own: R14 popped, then on into the next routine, the
// kind's command routine at 0609A860, with the registers as they are.
SH2_ENTRY void tvs_0609A85E(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, 0x0609A860u);
}

// Fighter kind D8FF8's entries that hold the code of a shared routine at their own address.
// Mode 32's epilogue: R12, R13 and R14 popped, then back to PR.
SH2_SAME(0x06099EC0, demo_0606285C)
