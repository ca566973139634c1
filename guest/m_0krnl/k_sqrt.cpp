// The 16.16 square root by Newton's iteration on the on-chip divider.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06011554: R4 = a (signed 16.16); R0 = the root truncated to 16.16, 0 for a = 0, -1.0 for a < 0.
// R13 = a, R12 = the estimate x, R11 = the divide routine; each step x' = (a / x + x) / 2 (the
// quotient in 16.16, the halving truncated toward zero) while it keeps falling.
SH2_ENTRY void m_0krnl_06011554(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06011554);
    c->r[13] = c->r[4];
    c->r[11] = k0::F_060162B4;
    if ((int32_t)c->r[13] <= 0) {
        c->t = c->r[13] == 0;
        c->r[0] = c->t ? 0 : 0xFFFF0000u;
        pop_saves(c, k0::SAVES_06011554);
        RTS(c);
    }
    c->r[5] = c->r[13] > 0x10000u ? c->r[13] : 0x10000u;
    c->r[2] = 0x10000u;
    for (;;) {
        c->r[12] = c->r[5];
        c->r[4] = c->r[13];
        GCALL(c, c->r[11], 0x0601157Au);
        c->r[5] = c->r[0] + c->r[12];
        c->r[5] = shar(c->r[5] + (c->r[5] >> 31), 1);
        c->r[2] = 0;
        c->t = (int32_t)c->r[5] >= (int32_t)c->r[12];
        if (c->t) break;
    }
    c->r[0] = c->r[12];  // R5 keeps the last estimate computed
    pop_saves(c, k0::SAVES_06011554);
    RTS(c);
}
