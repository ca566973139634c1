// Compiler run-time: division and remainder. Operands outside the calling convention: dividend in R1,
// divisor in R0, result in R0. Each routine is the compiler's straight run of DIV1 steps, so the
// quotient, the remainder, R1 and T, Q, M come out as the divide-step instructions leave them.
// A zero divisor stores the error code in the run-time error word and gives 0 with T = 1.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// The zero-divisor exit: R2 is on the stack. `addr_in_r1` picks which of the two loads stays in R1
// (the error word's address or the code); T is left as the zero test set it (1).
inline void divide_by_zero(sh2_ctx *c, bool addr_in_r1) {
    if (addr_in_r1) {
        c->r[1] = k0::RT_ERROR;
        c->r[2] = k0::RT_ERROR_ZERO_DIVIDE;
        wr32(c->r[1], c->r[2]);
    } else {
        c->r[1] = k0::RT_ERROR_ZERO_DIVIDE;
        c->r[2] = k0::RT_ERROR;
        wr32(c->r[2], c->r[1]);
    }
    c->r[0] = 0;
    c->r[2] = pop(c);
}

// 32 steps: ROTCL quotient, DIV1 divisor,remainder.
inline void div_steps32(sh2_ctx *c, int quo, int rem, int divisor) {
#pragma GCC unroll 32
    for (int k = 0; k < 32; ++k) {
        c->r[quo] = sh2_rotcl(c, c->r[quo]);
        sh2_div1(c, rem, divisor);
    }
}

}  // namespace

// 0601B6A0: R0 = R1 / R0 (signed, truncated toward zero); R1 = the quotient too; T, Q, M as the steps
// leave them (T = 1 only for a zero quotient of operands of different signs). R2, R3 pushed.
SH2_ENTRY void m_0krnl_0601B6A0(sh2_ctx *c) {
    c->t = c->r[0] == 0;
    push(c, c->r[2]);
    if (c->t) {
        divide_by_zero(c, true);
        RTS(c);
    }
    push(c, c->r[3]);
    c->r[2] = 0;
    c->r[3] = (int32_t)c->r[1] < 0 ? 0xFFFFFFFFu : 0;
    c->r[1] -= c->r[3] & 1;  // the one's complement form of a negative dividend
    sh2_div0s(c, c->r[0], c->r[3]);
    div_steps32(c, 1, 3, 0);
    c->r[1] = sh2_rotcl(c, c->r[1]);
    c->r[1] = sh2_addc(c, c->r[1], c->r[2]);
    c->r[0] = c->r[1];
    pop_saves(c, k0::SAVES_0601B6A0);
    RTS(c);
}

// 0601B754: R0 = (s16)R1 / (s16)R0 as a 32-bit value (-32768 / -1 = +32768); R1 = the working value
// of the sixteenth step. A divisor whose low half is 0 counts as zero (the tail at 0601B792).
SH2_ENTRY void m_0krnl_0601B754(sh2_ctx *c) {
    c->r[0] = sx16(c->r[0]);
    c->t = c->r[0] == 0;
    push(c, c->r[2]);
    if (c->t) GJUMP(c, k0::F_0601B792);
    c->r[1] = sx16(c->r[1]);
    c->r[2] = 0;
    if ((int32_t)c->r[1] < 0) c->r[1] -= 1;
    c->r[0] <<= 16;
    sh2_div0s(c, c->r[0], c->r[1]);
#pragma GCC unroll 16
    for (int k = 0; k < 16; ++k) sh2_div1(c, 1, 0);
    c->r[0] = sx16(c->r[1]);
    c->r[0] = sh2_rotcl(c, c->r[0]);
    c->r[0] = sh2_addc(c, c->r[0], c->r[2]);
    pop_saves(c, k0::SAVES_0601B754);
    RTS(c);
}

// 0601B792: the zero-divisor tail of 0601B754, R2 on the stack: R1 = the error code, R0 = 0.
SH2_ENTRY void m_0krnl_0601B792(sh2_ctx *c) {
    divide_by_zero(c, false);
    RTS(c);
}

// 0601B7A4: R0 = R1 % R0 (signed, the sign of the dividend); R1 = the working value of the steps.
// R2, R3, R4 pushed.
SH2_ENTRY void m_0krnl_0601B7A4(sh2_ctx *c) {
    c->t = c->r[0] == 0;
    push(c, c->r[2]);
    if (c->t) {
        divide_by_zero(c, true);
        RTS(c);
    }
    push(c, c->r[3]);
    c->r[2] = 0;
    push(c, c->r[4]);
    c->r[4] = c->r[1] >> 31;
    c->r[3] = 0 - c->r[4];
    c->r[1] -= c->r[4];
    sh2_div0s(c, c->r[0], c->r[3]);
    div_steps32(c, 1, 3, 0);
    sh2_div0s(c, c->r[2], c->r[3]);
    if (c->q == c->r[4]) {
        c->t = 0;
    } else {
        // One more step on the partial remainder: DIV0S R0,R3, SHAR R3 (bit 0 into T), DIV1 R0,R3.
        sh2_div0s(c, c->r[0], c->r[3]);
        c->r[3] = sh2_shar(c, c->r[3]);
        sh2_div1(c, 3, 0);
    }
    c->r[3] += c->r[4];
    c->r[0] = c->r[3];
    pop_saves(c, k0::SAVES_0601B7A4);
    RTS(c);
}

// 0601B86C: R0 = R1 % R0 (unsigned); R1 = the working value. R3, R4 pushed (R2 only on a zero divisor).
SH2_ENTRY void m_0krnl_0601B86C(sh2_ctx *c) {
    c->t = c->r[0] == 0;
    if (c->t) {
        push(c, c->r[2]);
        divide_by_zero(c, true);
        RTS(c);
    }
    push(c, c->r[3]);
    c->r[3] = 0;
    push(c, c->r[4]);
    c->r[4] = c->r[0];
    sh2_div0u(c);
    div_steps32(c, 1, 3, 4);
    c->r[0] = c->t ? c->r[3] : c->r[0] + c->r[3];  // a negative partial remainder gets the divisor back
    pop_saves(c, k0::SAVES_0601B86C);
    RTS(c);
}

// 0601BBE0: R0 = R1 / R0 (unsigned); R1 = the quotient too, T = 0. R2 pushed.
SH2_ENTRY void m_0krnl_0601BBE0(sh2_ctx *c) {
    c->t = c->r[0] == 0;
    push(c, c->r[2]);
    if (c->t) {
        divide_by_zero(c, false);
        RTS(c);
    }
    c->r[2] = 0;
    sh2_div0u(c);
    div_steps32(c, 1, 2, 0);
    c->r[1] = sh2_rotcl(c, c->r[1]);
    c->r[0] = c->r[1];
    pop_saves(c, k0::SAVES_0601BBE0);
    RTS(c);
}
