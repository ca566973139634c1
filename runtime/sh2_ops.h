// Multi-step arithmetic shared by the interpreter and translated code.
#pragma once
#include "runtime/sh2_types.h"

// One DIV1 Rm,Rn step. Inline: division routines run it 32 times in a row.
inline void sh2_div1(sh2_ctx *c, int n, int m) {
    uint32_t old_q = c->q;
    uint32_t divisor = c->r[m];  // read before Rn changes: n may equal m
    uint32_t rn = c->r[n];
    uint32_t top = rn >> 31;
    rn = rn << 1 | (c->t & 1);
    uint32_t before = rn;
    uint32_t out;  // borrow of the subtraction or carry of the addition
    if (old_q == c->m) {
        rn -= divisor;
        out = rn > before;
    } else {
        rn += divisor;
        out = rn < before;
    }
    c->q = (c->m ^ top ^ out) & 1;
    c->t = c->q == c->m;
    c->r[n] = rn;
}
// One MAC.L @Rm+,@Rn+ step (reads at Rn first, then Rm).
void sh2_mac_l(sh2_ctx *c, int n, int m);
// One MAC.W @Rm+,@Rn+ step.
void sh2_mac_w(sh2_ctx *c, int n, int m);
