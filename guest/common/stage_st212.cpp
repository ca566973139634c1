// Routines of ST212.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "runtime/sh2_unit.h"

// 0609D718: a check routine's common end: R0 = its low byte sign-extended, T = (R0 == 0); PR and R14
// popped, return.
void st212_0609D718(sh2_ctx *c) {
    c->r[0] = (uint32_t)(int32_t)(int8_t)(c->r[0] & 0xFFu);
    c->t = c->r[0] == 0;
    c->pr = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}

void st071_060A1796(sh2_ctx *c);  // the local word dropped, PR and R8 to R14 popped (stage_st071.cpp)

// 0609C24C: a control decision's end: the halfword R3 at the actor R14 + R0, then the decision's frame
// dropped (its local word, PR and R8 to R14), return.
void st212_0609C24C(sh2_ctx *c) {
    wr16(c->r[14] + c->r[0], c->r[3]);
    st071_060A1796(c);
}
