// The fixed-point vector length sqrt(x^2 + y^2) in 16.16, on the fixed-point routines and the
// Newton square root.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// Large path, m (the integer part of the larger magnitude) in R8, ax in R14, ay in R13.
void veclen_large(sh2_ctx *c) {
    c->r[1] = c->r[14];
    c->r[0] = c->r[8];
    GCALL(c, k0::F_0601B6A0, 0x060115E8u);
    c->r[14] = c->r[0];  // xs = ax / m
    c->r[1] = c->r[13];
    c->r[0] = c->r[8];
    GCALL(c, k0::F_0601B6A0, 0x060115F0u);
    c->r[13] = c->r[0];  // ys = ay / m
    c->r[4] = c->r[14];
    c->r[5] = c->r[14];
    GCALL(c, c->r[12], 0x060115F8u);
    c->r[11] = c->r[0];
    c->r[4] = c->r[13];
    c->r[5] = c->r[13];
    GCALL(c, c->r[12], 0x06011600u);
    c->r[4] = c->r[11] + c->r[0];
    GCALL(c, k0::F_06011554, 0x06011606u);
    sh2_mul_l(c, c->r[8], c->r[0]);
    c->r[0] = c->macl;
    pop_saves(c, k0::SAVES_060115A6);
    RTS(c);
}

// Small path, both magnitudes at most 1.0: scaled by the reciprocal s of the larger one (R8), the
// root divided by s again in 060162B4, which returns to the caller.
void veclen_small(sh2_ctx *c) {
    c->r[4] = 0x10000;
    c->r[5] = c->r[11];
    GCALL(c, k0::F_060162B4, 0x06011616u);
    c->r[8] = c->r[0];
    c->r[4] = c->r[14];
    c->r[5] = c->r[8];
    GCALL(c, c->r[12], 0x0601161Eu);
    c->r[14] = c->r[0];  // xs
    c->r[4] = c->r[13];
    c->r[5] = c->r[8];
    GCALL(c, c->r[12], 0x06011626u);
    c->r[13] = c->r[0];  // ys
    c->r[4] = c->r[14];
    c->r[5] = c->r[14];
    GCALL(c, c->r[12], 0x0601162Eu);
    c->r[11] = c->r[0];
    c->r[4] = c->r[13];
    c->r[5] = c->r[13];
    GCALL(c, c->r[12], 0x06011636u);
    c->r[4] = c->r[11] + c->r[0];
    GCALL(c, k0::F_06011554, 0x0601163Cu);
    c->r[4] = c->r[0];
    c->r[5] = c->r[8];
    pop_saves(c, k0::SAVES_060115A6);
    GJUMP(c, k0::F_060162B4);
}

}  // namespace

// 060115A6: R4 = x, R5 = y (16.16); R0 = the length. R1 ends equal to MACH. Saves R14, R13, R12, R11,
// R8, PR, MACL; R12 = the fixed multiply throughout.
SH2_ENTRY void m_0krnl_060115A6(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060115A6);
    c->r[12] = k0::F_060162A0;
    c->r[14] = (int32_t)c->r[4] < 0 ? 0 - c->r[4] : c->r[4];                 // ax
    c->r[13] = (int32_t)c->r[5] < 0 ? 0 - c->r[5] : c->r[5];                 // ay
    c->r[11] = (int32_t)c->r[14] > (int32_t)c->r[13] ? c->r[14] : c->r[13];  // the larger
    c->t = (int32_t)c->r[14] > 0x10000;
    if (!c->t) c->t = (int32_t)c->r[13] > 0x10000;
    if (!c->t) {
        veclen_small(c);
        return;
    }
    c->r[4] = c->r[11];
    GCALL(c, k0::F_060162D0, 0x060115E0u);
    c->r[8] = c->r[0];
    veclen_large(c);
}
