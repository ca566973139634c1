// A shared epilogue that the versus-tag module and the character selection module hold at their own
// addresses: it pops R10, R12, R13 and R14 in this order and returns to PR; nothing else is touched.
// Modules that hold it enter it through an SH2_SAME row.
#include "runtime/sh2_unit.h"

// 0609F21E: R10, R12, R13, R14 from the guest stack (R15 += 16), then back to PR.
void tvs_0609F21E(sh2_ctx *c) {
    c->r[10] = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}
