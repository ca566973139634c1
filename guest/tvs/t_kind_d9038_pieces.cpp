// Fighter kind D9038's listed entries that are short pieces of its routines: the finishing pieces of its
// action starters and the closing pieces of its motion modes.
#include "runtime/sh2_unit.h"

// Fighter kind D9038's action starters end in short pieces that are entries of their own; those with
// the shape of VS.BIN's pieces are alias rows of them, the one VS.BIN lacks is a leaf here.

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

// The closing pieces of fighter kind D9038's motion modes 28, 31, 32 and 33 that TVS.BIN's table enters
// on their own: the same code as VS.BIN's leaves, entered by a jump with the routine's last saves still
// on the guest stack.
// 0609C656 (mode 28's end path): R13 and R14 popped, on to the standing setter in R2.
SH2_SAME(0x0609C656, vs_0609C27E)
// 0609D27C (mode 31), 0609D6C4 (mode 32), 0609D85A (mode 33): R14 popped, on through R3 with PR as found.
SH2_SAME(0x0609D27C, vs_0609A572)
SH2_SAME(0x0609D6C4, vs_0609A572)
SH2_SAME(0x0609D85A, vs_0609A572)
// 0609D5BC (mode 31), 0609D6CE (mode 32): R14 popped, back to PR.
SH2_SAME(0x0609D5BC, vs_06092A9C)
SH2_SAME(0x0609D6CE, vs_06092A9C)
