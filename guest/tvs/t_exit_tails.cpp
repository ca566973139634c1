// Routine ends of TVS.BIN entered by a jump at their own address, inside routines that TVS.BIN holds from
// VS.BIN's code 0x3D8 lower, where VS.BIN has no entry of its own.
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 0609AD2E: the end of kind 8C60's group A chooser (VS.BIN's 0609A8D8, held at 0609ACB0): the done byte
// R14 + R0 = R13, R0 = R12, the 12 bytes of locals released, PR and R12 to R14 popped, return.
SH2_ENTRY void tvs_0609AD2E(sh2_ctx *c) {
    wr8(c->r[14] + c->r[0], c->r[13]);
    c->r[0] = c->r[12];
    c->r[15] += 12;
    pop_saves(c, vs::SAVES_0606FE9C);
    RTS(c);
}

// 060A9D58: the end of the routine before fighter A's one-shot spawner (VS.BIN's 060A998E, held at
// 060A9D66): R14 popped, then MACL, PR and R12 to R14, return.
SH2_ENTRY void tvs_060A9D58(sh2_ctx *c) {
    c->r[14] = pop(c);
    pop_saves(c, vs::SAVES_0606E5E0);
    RTS(c);
}
