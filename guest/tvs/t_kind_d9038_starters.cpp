// Fighter kind D9038's action starters end in short pieces that are entries of their own; those with
// the shape of VS.BIN's pieces are alias rows of them, the one VS.BIN lacks is a leaf here.
#include "runtime/sh2_unit.h"

void vs_0609B7AC(sh2_ctx *c);
void vs_0609B592(sh2_ctx *c);
void vs_0609B58C(sh2_ctx *c);
void vs_0609B5F8(sh2_ctx *c);

// PR and R14 popped, return.
SH2_SAME(0x0609B892, vs_0609B7AC)
SH2_SAME(0x0609BA7A, vs_0609B7AC)
SH2_SAME(0x0609BBB4, vs_0609B7AC)
// R14 popped, return (a return with its delay slot).
SH2_SAME(0x0609B894, vs_0609B592)
SH2_SAME(0x0609BD20, vs_0609B592)
// R14 popped, on to R3 with PR as found.
SH2_SAME(0x0609B964, vs_0609B58C)
// PR and R14 popped, on to R3.
SH2_SAME(0x0609BA0C, vs_0609B5F8)

// 0609B9D4: the delay slot of the facing jump of the action-161 starter entered on its own: R14 popped
// there, then the refusal's closing (PR and R14 popped, return) that follows it.
SH2_ENTRY void tvs_0609B9D4(sh2_ctx *c) {
    c->r[14] = pop(c);
    c->pr = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}
