// The shared tail of ST251.BIN's check routines, which another stage runs at its own address with the
// same code.
#include "runtime/sh2_unit.h"

// 0609BC5C: the end of a check routine, entered with R0 = the check flags and R14 the actor: R4 = R14
// when flag 0x08 is set (nothing is called); then PR and R14 popped, return, R0 kept.
void st251_0609BC5C(sh2_ctx *c) {
    if ((c->r[0] & 0x08u) != 0) c->r[4] = c->r[14];
    c->pr = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}
