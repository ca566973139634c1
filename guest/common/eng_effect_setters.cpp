// Two leaves in the row of empty routines after the beam's code: each makes the object R4 an effect
// of kind 1 (byte +196), leaving the 1 in a different scratch register.
#include "runtime/sh2_unit.h"

// 0607F97C: byte +196 of R4 = 1; R0 = 196, R3 = 1.
void vs_0607F97C(sh2_ctx *c) {
    c->r[0] = 196;
    c->r[3] = 1;
    wr8(c->r[4] + c->r[0], c->r[3]);
    RTS(c);
}

// 0607F984: byte +196 of R4 = 1; R0 = 196, R2 = 1.
void vs_0607F984(sh2_ctx *c) {
    c->r[0] = 196;
    c->r[2] = 1;
    wr8(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}
