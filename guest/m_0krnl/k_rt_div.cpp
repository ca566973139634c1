// Compiler run-time: division and remainder. Operands outside the calling convention: dividend in R1,
// divisor in R0, result in R0. Each routine is the compiler's straight run of DIV1 steps; the 32-bit
// ones are computed in closed form, so the quotient, the remainder, R1 and T, Q, M come out as the
// divide-step instructions leave them.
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

// The 32 steps ROTCL quotient, DIV1 divisor,remainder of the routines below, in closed form. The steps
// are a non-restoring division: step k shifts the next dividend bit into the partial remainder and
// subtracts the divisor when the remainder had the divisor's sign, else adds it; T gets 1 exactly when
// the new remainder has the divisor's sign (that is the quotient bit), Q the remainder's sign. So T
// after the last step is the quotient's bit 0, and the remainder register holds the true remainder
// when that bit is 1, else the true remainder less the divisor. The quotient register has taken the T
// that entered the first step, then the first 31 quotient bits.

// Unsigned (after DIV0U): the remainder register's value; T, Q and M as the last step leaves them.
inline uint32_t udiv_steps(sh2_ctx *c, uint32_t n, uint32_t d, uint32_t *quotient) {
    const uint32_t q = n / d, r = n % d, last = q & 1;
    *quotient = q;
    c->t = last;
    c->q = !last;
    c->m = 0;
    return last ? r : r - d;
}

// Signed (after the one's complement adjustment of a negative dividend and DIV0S): n is the dividend
// as the routine was entered. The quotient bits come out as the truncated quotient less the T of
// DIV0S (1 for operands of different signs), which the routines add back with ADDC; the remainder
// register is the low word of X - d * S, X the sign-extended adjusted dividend and S the digit sum
// (each quotient bit k stands for +2^k, each 0 for -2^k, the first digit taken from DIV0S's T
// inverted). Returns the remainder register; *bits = the 32 quotient bits (T after the last step is
// their bit 0, which both routines replace at once), *first = DIV0S's T.
inline uint32_t sdiv_steps(sh2_ctx *c, uint32_t n, uint32_t d, uint32_t *bits, uint32_t *first) {
    const bool neg = (int32_t)n < 0;
    const uint32_t t0 = (uint32_t)neg ^ (d >> 31);
    const uint32_t q =
        (int32_t)n == INT32_MIN && (int32_t)d == -1 ? 0x80000000u : (uint32_t)((int32_t)n / (int32_t)d);
    const uint32_t b = q - t0;
    // The final remainder is smaller than the divisor, so 64-bit arithmetic that wraps gives its
    // exact value.
    const uint64_t u = (uint64_t)(t0 ^ 1) << 31 | (b >> 1);
    const uint64_t digits = 2 * u - 0xFFFFFFFFu;
    const uint32_t adjusted = n - (uint32_t)neg;
    const uint64_t x = neg ? (uint64_t)adjusted - (1ull << 32) : (uint64_t)adjusted;
    const int64_t r = (int64_t)(x - (uint64_t)(int64_t)(int32_t)d * digits);
    *bits = b;
    *first = t0;
    c->q = r < 0;
    c->m = d >> 31;
    return (uint32_t)r;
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
    push_saves(c, k0::SAVES_0601B6A0, 1);
    c->r[2] = 0;
    // R3:R1 = the dividend in one's complement form, divided by R0.
    uint32_t bits, first;
    c->r[3] = sdiv_steps(c, c->r[1], c->r[0], &bits, &first);
    // The last ROTCL puts the 32 bits in R1 and DIV0S's T back into T; ADDC adds it.
    c->r[1] = bits;
    c->t = first;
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
    uint32_t bits, first;
    c->r[3] = sdiv_steps(c, c->r[1], c->r[0], &bits, &first);
    c->r[1] = first << 31 | bits >> 1;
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
    push_saves(c, k0::SAVES_0601B86C);
    c->r[4] = c->r[0];
    uint32_t q;
    c->r[3] = udiv_steps(c, c->r[1], c->r[4], &q);
    c->r[1] = q >> 1;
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
    uint32_t q;
    c->r[2] = udiv_steps(c, c->r[1], c->r[0], &q);
    // The last ROTCL completes the quotient and shifts out DIV0U's T.
    c->r[1] = q;
    c->t = 0;
    c->r[0] = c->r[1];
    pop_saves(c, k0::SAVES_0601BBE0);
    RTS(c);
}
