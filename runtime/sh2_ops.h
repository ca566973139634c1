// SH-2 arithmetic as the CPU defines it, written once: the interpreter's handlers and translated code
// both call these, so a translated routine and the interpreter that resumes it agree bit for bit.
//
// Everything is inline: the interpreter runs them on every instruction of their kind, and translated
// code calls them in its inner loops. Value forms take the operands and return the result, with T
// (and Q, MACH, MACL where the instruction sets them) written to the context; the forms that read or
// write guest memory, or whose two registers may be one (DIV1, MAC), take register numbers.
// T, Q, M and S are read as the 0 or 1 the context holds.
#pragma once
#include "runtime/sh2_mem.h"
#include "runtime/sh2_types.h"

// --- Sign and zero extension (EXTS.B, EXTS.W, EXTU.B, EXTU.W; the sign-extending loads) -------------
static inline uint32_t sh2_exts_b(uint32_t v) {
    return (uint32_t)(int32_t)(int8_t)(uint8_t)v;
}
static inline uint32_t sh2_exts_w(uint32_t v) {
    return (uint32_t)(int32_t)(int16_t)(uint16_t)v;
}
static inline uint32_t sh2_extu_b(uint32_t v) {
    return v & 0xFFu;
}
static inline uint32_t sh2_extu_w(uint32_t v) {
    return v & 0xFFFFu;
}

// --- Shifts and rotates by one, T = the bit shifted or rotated out ----------------------------------
static inline uint32_t sh2_shll(sh2_ctx *c, uint32_t v) {
    c->t = v >> 31;
    return v << 1;
}
static inline uint32_t sh2_shal(sh2_ctx *c, uint32_t v) {
    return sh2_shll(c, v);
}
static inline uint32_t sh2_shlr(sh2_ctx *c, uint32_t v) {
    c->t = v & 1;
    return v >> 1;
}
static inline uint32_t sh2_shar(sh2_ctx *c, uint32_t v) {
    c->t = v & 1;
    return (uint32_t)((int32_t)v >> 1);
}
static inline uint32_t sh2_rotl(sh2_ctx *c, uint32_t v) {
    c->t = v >> 31;
    return v << 1 | v >> 31;
}
static inline uint32_t sh2_rotr(sh2_ctx *c, uint32_t v) {
    c->t = v & 1;
    return v >> 1 | v << 31;
}
// Through T: the old T comes in at the other end.
static inline uint32_t sh2_rotcl(sh2_ctx *c, uint32_t v) {
    uint32_t out = v >> 31;
    v = v << 1 | c->t;
    c->t = out;
    return v;
}
static inline uint32_t sh2_rotcr(sh2_ctx *c, uint32_t v) {
    uint32_t out = v & 1;
    v = v >> 1 | c->t << 31;
    c->t = out;
    return v;
}
// SHLL2/8/16 and SHLR2/8/16 (T unchanged); n is 2, 8 or 16 there, any 0..31 here.
static inline uint32_t sh2_shll_n(uint32_t v, unsigned n) {
    return v << (n & 31);
}
static inline uint32_t sh2_shlr_n(uint32_t v, unsigned n) {
    return v >> (n & 31);
}
// n SHARs in a row, T of the last one not kept.
static inline uint32_t sh2_shar_n(uint32_t v, unsigned n) {
    return (uint32_t)((int32_t)v >> (n & 31));
}

// --- Add and subtract with carry/borrow through T ----------------------------------------------------
// ADDC Rm,Rn: Rn + Rm + T, T = carry out.
static inline uint32_t sh2_addc(sh2_ctx *c, uint32_t n, uint32_t m) {
    uint32_t tmp = n + m, r = tmp + c->t;
    c->t = (tmp < n) | (r < tmp);
    return r;
}
// SUBC Rm,Rn: Rn - Rm - T, T = borrow.
static inline uint32_t sh2_subc(sh2_ctx *c, uint32_t n, uint32_t m) {
    uint32_t tmp = n - m, r = tmp - c->t;
    c->t = (n < tmp) | (tmp < r);
    return r;
}
// NEGC Rm,Rn: 0 - Rm - T, T = borrow.
static inline uint32_t sh2_negc(sh2_ctx *c, uint32_t m) {
    uint32_t tmp = 0 - m, r = tmp - c->t;
    c->t = (0 < tmp) | (tmp < r);
    return r;
}

// --- Multiplies --------------------------------------------------------------------------------------
static inline uint64_t sh2_mac64(const sh2_ctx *c) {
    return (uint64_t)c->mach << 32 | c->macl;
}
static inline void sh2_set_mac64(sh2_ctx *c, uint64_t v) {
    c->mach = (uint32_t)(v >> 32);
    c->macl = (uint32_t)v;
}
static inline void sh2_clrmac(sh2_ctx *c) {
    c->mach = c->macl = 0;
}
// MULS.W / MULU.W: MACL = the signed / unsigned product of the low halves; MACH unchanged.
static inline void sh2_muls_w(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
}
static inline void sh2_mulu_w(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (a & 0xFFFFu) * (b & 0xFFFFu);
}
// MUL.L: MACL = the low 32 bits of the product.
static inline void sh2_mul_l(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = a * b;
}
// DMULS.L / DMULU.L: MACH:MACL = the signed / unsigned 64-bit product.
static inline void sh2_dmuls_l(sh2_ctx *c, uint32_t a, uint32_t b) {
    sh2_set_mac64(c, (uint64_t)((int64_t)(int32_t)a * (int64_t)(int32_t)b));
}
static inline void sh2_dmulu_l(sh2_ctx *c, uint32_t a, uint32_t b) {
    sh2_set_mac64(c, (uint64_t)a * b);
}

// --- Multiply and accumulate -------------------------------------------------------------------------
// The accumulate of MAC.L: with S = 0 the 64-bit sum wraps; with S = 1 MACH:MACL is a signed 48-bit
// value and the sum saturates at -2^47 and 2^47 - 1.
static inline void sh2_mac_l_add(sh2_ctx *c, int64_t product) {
    uint64_t acc = sh2_mac64(c);
    if (!c->s) {
        acc += (uint64_t)product;
    } else {
        const int64_t hi = ((int64_t)1 << 47) - 1, lo = -((int64_t)1 << 47);
        int64_t v = (int64_t)(acc << 16) >> 16;
        v += product;
        if (v > hi) v = hi;
        if (v < lo) v = lo;
        acc = (uint64_t)v;
    }
    sh2_set_mac64(c, acc);
}
// The accumulate of MAC.W: with S = 0 as MAC.L; with S = 1 MACL saturates at 32 bits and MACH is left
// alone (the SH-1's MACH bit 0 overflow flag is not an SH-2 behaviour).
static inline void sh2_mac_w_add(sh2_ctx *c, int64_t product) {
    if (!c->s) {
        sh2_set_mac64(c, sh2_mac64(c) + (uint64_t)product);
    } else {
        int64_t v = (int64_t)(int32_t)c->macl + product;
        if (v > INT32_MAX) v = INT32_MAX;
        if (v < INT32_MIN) v = INT32_MIN;
        c->macl = (uint32_t)(int32_t)v;
    }
}
// MAC.L @Rm+,@Rn+: reads the long at Rn (Rn += 4), then at Rm (Rm += 4); with n = m both reads use the
// one register, 4 bytes apart, and it grows by 8.
static inline void sh2_mac_l(sh2_ctx *c, int n, int m) {
    int64_t a = (int32_t)sh2_bus_rd32(c->r[n]);
    c->r[n] += 4;
    int64_t b = (int32_t)sh2_bus_rd32(c->r[m]);
    c->r[m] += 4;
    sh2_mac_l_add(c, a * b);
}
// MAC.W @Rm+,@Rn+: the same with signed words and steps of 2.
static inline void sh2_mac_w(sh2_ctx *c, int n, int m) {
    int64_t a = (int16_t)sh2_bus_rd16(c->r[n]);
    c->r[n] += 2;
    int64_t b = (int16_t)sh2_bus_rd16(c->r[m]);
    c->r[m] += 2;
    sh2_mac_w_add(c, a * b);
}

// --- Compare -----------------------------------------------------------------------------------------
// CMP/STR Rm,Rn: true when some byte of Rn equals the byte of Rm in the same position.
static inline uint32_t sh2_cmp_str(uint32_t n, uint32_t m) {
    uint32_t x = n ^ m;
    return (x & 0xFF000000u) == 0 || (x & 0x00FF0000u) == 0 || (x & 0x0000FF00u) == 0 || (x & 0xFFu) == 0;
}

// --- Division ----------------------------------------------------------------------------------------
// DIV0S Rm,Rn: Q = sign of Rn, M = sign of Rm, T = Q xor M.
static inline void sh2_div0s(sh2_ctx *c, uint32_t rm, uint32_t rn) {
    c->q = rn >> 31;
    c->m = rm >> 31;
    c->t = c->q ^ c->m;
}
// DIV0U: Q = M = T = 0.
static inline void sh2_div0u(sh2_ctx *c) {
    c->q = c->m = c->t = 0;
}
// One DIV1 Rm,Rn step: Rn = (Rn << 1 | T) minus Rm when the old Q equals M, else plus Rm; the new
// Q = M xor the old bit 31 of Rn xor the borrow or carry; T = (new Q == M). n may equal m.
static inline void sh2_div1(sh2_ctx *c, int n, int m) {
    uint32_t old_q = c->q;
    uint32_t divisor = c->r[m];  // read before Rn changes: n may equal m
    uint32_t rn = c->r[n];
    uint32_t top = rn >> 31;
    rn = rn << 1 | (c->t & 1);
    // Both results computed at 64 bits (bit 32: the borrow or the carry), then one chosen without a
    // branch: the choice follows the quotient bits, which no predictor guesses, and only the choice
    // waits for Q, so repeated steps overlap.
    const uint64_t diff = (uint64_t)rn - divisor, sum = (uint64_t)rn + divisor;
    const uint64_t pick = old_q == c->m ? diff : sum;
    rn = (uint32_t)pick;
    const uint32_t out = (uint32_t)(pick >> 32) & 1;
    c->q = (c->m ^ top ^ out) & 1;
    c->t = c->q == c->m;
    c->r[n] = rn;
}
