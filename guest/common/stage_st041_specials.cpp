// The exit of ST041.BIN's special-move check, which another stage runs at its own address with the same
// code.
#include "guest/st041/st041.h"
#include "runtime/sh2_unit.h"

// 0609B552: R0 = R12 (1: a move started), the check's 16 bytes of locals dropped, PR, R12, R13 and R14
// popped, return.
void st041_0609B552(sh2_ctx *c) {
    c->r[0] = c->r[12];
    c->r[15] += 16;
    pop_saves(c, st041::SAVES_0609B43C);
    RTS(c);
}
