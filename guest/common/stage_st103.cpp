// Routines of ST103.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "runtime/sh2_unit.h"

// 0609EAF2: the common exit of the scene's actor command step, on the step's frame (the scene record at
// [R15+28], the slot at [R15+32], then the caller's PR and R8): R0 = the slot's command byte
// (sign-extended), R3 = the slot; the 44-byte frame released.
void st103_0609EAF2(sh2_ctx *c) {
    const uint32_t sp = c->r[15];
    c->r[0] = (uint32_t)rds8(rd32(sp + 28) + rd32(sp + 32) + 12);
    c->r[3] = rd32(sp + 32);
    c->pr = rd32(sp + 36);
    c->r[8] = rd32(sp + 40);
    c->r[15] = sp + 44;
    RTS(c);
}

// 0609EAF0: a command's exit with its successor: the low byte of R0 at R2 (the slot's command byte),
// then the common exit (0609EAF2, the next instruction).
void st103_0609EAF0(sh2_ctx *c) {
    wr8(c->r[2], c->r[0]);
    st103_0609EAF2(c);
}
