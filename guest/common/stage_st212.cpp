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
