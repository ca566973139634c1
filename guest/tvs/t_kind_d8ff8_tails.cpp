// Fighter kind D8FF8: the listed entries of its control routines, choosers and move decision that are
// their ends (epilogues and tail jumps). Each pops what is left of its routine's frame at that point
// and returns, or jumps on.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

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
    pop_saves(c, eng::SAVES_0606FE9C);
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
    pop_saves(c, eng::SAVES_06067AF8);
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
    pop_saves(c, eng::SAVES_06085142);
    RTS(c);
}
// 0609B122: the first per-frame routine's tail call of the kind's own reaction (R14 the fighter).
SH2_ENTRY void tvs_0609B122(sh2_ctx *c) {
    c->r[4] = c->r[14];
    pop_saves(c, eng::SAVES_06085142);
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
