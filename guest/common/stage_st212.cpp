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

// 0609DEA8: a setter's end, entered with R14 = the actor, R14 and PR pushed: the byte R3 at R14 + R0
// (the action's offset), motion mode 31, stance 0 and the X speed 2.5; PR and R14 popped, return.
void st212_0609DEA8(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, SH2_PR};
    const uint32_t a = c->r[14];
    wr8(a + c->r[0], c->r[3]);
    wr8(a + 263, 31);
    wr8(a + 272, 0);
    wr32(a + 136, 0x00028000u);
    pop_saves(c, SAVES);
    RTS(c);
}
