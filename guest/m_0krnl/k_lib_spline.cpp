// Spline curves: a natural cubic spline through n control points (2-D or 3-D), parametrised by
// normalised chord length, sampled at m parameters evenly spaced from 0 to 1.0, with optional unit
// tangents. 16.16 fixed point throughout, every multiply and divide through the fixed-point
// routines (a zero divisor gives the divider's overflow value). The library finds its arrays through
// nine words that a call copies from the caller's workspace.
//
// Push chains: an entry inside a chain pushes the rest of the chain's registers (and does the
// chain's register moves from that point on), then runs the body.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

uint32_t lib(uint32_t word) {
    return rd32(word);
}
uint32_t at(uint32_t array, uint32_t i) {
    return rd32(array + 4 * i);
}
void set(uint32_t array, uint32_t i, uint32_t v) {
    wr32(array + 4 * i, v);
}

// ---- Fitting ---------------------------------------------------------------------------------

// Solve one coordinate: R14 = t, R13 = v, R12 = D, R11 = n; R10 = i, R9 = mu, R8 = r.
void solve_body(sh2_ctx *c) {
    set(c->r[12], 0, 0);
    set(c->r[12], c->r[11] - 1, 0);
    for (c->r[10] = 0; c->r[10] + 1 < c->r[11]; ++c->r[10]) {
        uint32_t i = c->r[10];
        set(lib(k0::SPL_INTERVALS), i, at(c->r[14], i + 1) - at(c->r[14], i));
        c->r[4] = at(c->r[13], i + 1) - at(c->r[13], i);
        c->r[5] = at(lib(k0::SPL_INTERVALS), i);
        GCALL(c, k0::F_060162B4, 0x060116D4u);
        set(lib(k0::SPL_SLOPES), c->r[10] + 1, c->r[0]);
    }
    c->r[9] = 0;
    c->r[8] = 0;
    for (c->r[10] = 1; c->r[10] + 1 < c->r[11]; ++c->r[10]) {
        if (c->r[10] == 1) {
            c->r[0] = 0;
        } else {
            c->r[4] = c->r[8];
            c->r[5] = c->r[9];
            GCALL(c, k0::F_060162A0, 0x06011714u);
        }
        {
            uint32_t i = c->r[10], B = lib(k0::SPL_SLOPES);
            c->r[8] = (at(B, i + 1) - at(B, i)) - c->r[0];
            set(c->r[12], i, c->r[8]);
            c->r[4] = at(lib(k0::SPL_INTERVALS), i - 1);
            c->r[5] = c->r[9];
        }
        GCALL(c, k0::F_060162A0, 0x0601173Cu);
        {
            uint32_t i = c->r[10];
            set(lib(k0::SPL_SLOPES), i, 2 * (at(c->r[14], i + 1) - at(c->r[14], i - 1)) - c->r[0]);
            if (i + 2 >= c->r[11]) continue;
            c->r[4] = at(lib(k0::SPL_INTERVALS), i);
            c->r[5] = at(lib(k0::SPL_SLOPES), i);
        }
        GCALL(c, k0::F_060162B4, 0x06011766u);
        c->r[9] = c->r[0];
    }
    for (c->r[10] = c->r[11] - 2; c->r[10] >= 1 && c->r[10] + 1 < c->r[11]; --c->r[10]) {
        c->r[4] = at(lib(k0::SPL_INTERVALS), c->r[10]);
        c->r[5] = at(c->r[12], c->r[10] + 1);
        GCALL(c, k0::F_060162A0, 0x06011792u);
        c->r[4] = at(c->r[12], c->r[10]) - c->r[0];
        c->r[5] = at(lib(k0::SPL_SLOPES), c->r[10]);
        GCALL(c, k0::F_060162B4, 0x060117A0u);
        set(c->r[12], c->r[10], c->r[0]);
    }
    pop_saves(c, k0::SAVES_06011698);
    RTS(c);
}

// 06011A88: 2-D fit. R14 = t, R13 = X, R12 = Y, R11 = i, R10 = X's D; stack: Y's D, n.
void fit_2d(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06011A88);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    c->r[10] = c->r[7];
    set(c->r[14], 0, 0);
    for (c->r[11] = 1; c->r[11] < rd32(c->r[15] + 36); ++c->r[11]) {
        c->r[4] = at(c->r[13], c->r[11]) - at(c->r[13], c->r[11] - 1);
        c->r[5] = at(c->r[12], c->r[11]) - at(c->r[12], c->r[11] - 1);
        GCALL(c, k0::F_060115A6, 0x06011AC0u);
        set(c->r[14], c->r[11], at(c->r[14], c->r[11] - 1) + c->r[0]);
    }
    for (c->r[11] = 1; c->r[11] < rd32(c->r[15] + 36); ++c->r[11]) {
        c->r[4] = at(c->r[14], c->r[11]);
        c->r[5] = at(c->r[14], rd32(c->r[15] + 36) - 1);
        GCALL(c, k0::F_060162B4, 0x06011AEEu);
        set(c->r[14], c->r[11], c->r[0]);
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[6] = c->r[10];
    c->r[7] = rd32(c->r[15] + 36);
    GCALL(c, k0::F_06011698, 0x06011B06u);
    c->r[4] = c->r[14];
    c->r[5] = c->r[12];
    c->r[6] = rd32(c->r[15] + 32);
    c->r[7] = rd32(c->r[15] + 36);
    pop_saves(c, k0::SAVES_06011A88);
    GJUMP(c, k0::F_06011698);
}

// 06011B38 chain and body 06011B50: 3-D fit. R14 = t, R8 = X, R13 = Y, R12 = Z, R11 = i; a 20-byte
// frame puts the stack arguments (X's, Y's, Z's D, n) at R15 + 52 ... 64; R0 = 64 and R2 = 1 from the
// chain's head.
void fit_3d(sh2_ctx *c, int from) {
    switch (from) {
    case 0:
        push(c, c->r[14]);
        c->r[0] = 64;
        c->r[2] = 1;
        [[fallthrough]];
    case 1:
        push(c, c->r[13]);
        c->r[14] = c->r[4];
        [[fallthrough]];
    case 2: push(c, c->r[12]); [[fallthrough]];
    case 3: push(c, c->r[11]); [[fallthrough]];
    case 4: push(c, c->r[10]); [[fallthrough]];
    case 5: push(c, c->r[9]); [[fallthrough]];
    case 6:
        push(c, c->r[8]);
        c->r[8] = c->r[5];
        [[fallthrough]];
    default: break;
    }
    push(c, c->pr);
    c->r[15] -= 20;
    c->r[13] = c->r[6];
    c->r[12] = c->r[7];
    set(c->r[14], 0, 0);
    for (c->r[11] = 1; c->r[11] < rd32(c->r[15] + 64); ++c->r[11]) {
        c->r[4] = at(c->r[8], c->r[11]) - at(c->r[8], c->r[11] - 1);
        c->r[5] = at(c->r[13], c->r[11]) - at(c->r[13], c->r[11] - 1);
        GCALL(c, k0::F_060115A6, 0x06011B7Au);
        c->r[4] = c->r[0];
        c->r[5] = at(c->r[12], c->r[11]) - at(c->r[12], c->r[11] - 1);
        GCALL(c, k0::F_060115A6, 0x06011B86u);
        set(c->r[14], c->r[11], at(c->r[14], c->r[11] - 1) + c->r[0]);
    }
    for (c->r[11] = 1; c->r[11] < rd32(c->r[15] + 64); ++c->r[11]) {
        c->r[4] = at(c->r[14], c->r[11]);
        c->r[5] = at(c->r[14], rd32(c->r[15] + 64) - 1);
        GCALL(c, k0::F_060162B4, 0x06011BAAu);
        set(c->r[14], c->r[11], c->r[0]);
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[8];
    c->r[6] = rd32(c->r[15] + 52);
    c->r[7] = rd32(c->r[15] + 64);
    GCALL(c, k0::F_06011698, 0x06011BC2u);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[6] = rd32(c->r[15] + 56);
    c->r[7] = rd32(c->r[15] + 64);
    GCALL(c, k0::F_06011698, 0x06011BD2u);
    c->r[4] = c->r[14];
    c->r[5] = c->r[12];
    c->r[6] = rd32(c->r[15] + 60);
    c->r[7] = rd32(c->r[15] + 64);
    c->r[15] += 20;
    pop_saves(c, k0::SAVES_06011B38);
    GJUMP(c, k0::F_06011698);
}

// ---- Evaluation ------------------------------------------------------------------------------

// The segment of s (R14) in t (R13) with the search start R3: R10 = k, R9 = dt, R8 = h.
void find_segment(sh2_ctx *c, uint32_t n) {
    uint32_t lo = c->r[3], hi = n - 1;
    while (lo < hi) {
        uint32_t mid = (lo + hi) >> 1;
        if ((int32_t)at(c->r[13], mid) < (int32_t)c->r[14])
            lo = mid + 1;
        else
            hi = mid;
    }
    c->r[3] = lo;
    c->r[10] = lo > 0 ? lo - 1 : 0;
    c->r[9] = c->r[14] - at(c->r[13], c->r[10]);
    c->r[8] = at(c->r[13], c->r[10] + 1) - at(c->r[13], c->r[10]);
}

// Value of one coordinate: R14 = s, R13 = t, R12 = v, R11 = D, R10 = k, R9 = dt, R8 = h; two frame
// words at R15 (q2, slope). R0 = the value.
void value_steps(sh2_ctx *c, uint32_t ret) {
    c->r[4] = at(c->r[11], c->r[10] + 1) - at(c->r[11], c->r[10]);
    c->r[5] = c->r[9];
    GCALL(c, k0::F_060162A0, ret);
    c->r[4] = c->r[0];
    c->r[5] = c->r[8];
    GCALL(c, k0::F_060162B4, ret + 6);
    c->r[4] = 3 * at(c->r[11], c->r[10]) + c->r[0];
    c->r[5] = c->r[9];
    GCALL(c, k0::F_060162A0, ret + 12);
    wr32(c->r[15], c->r[0]);
    c->r[4] = at(c->r[12], c->r[10] + 1) - at(c->r[12], c->r[10]);
    c->r[5] = c->r[8];
    GCALL(c, k0::F_060162B4, ret + 18);
    wr32(c->r[15] + 4, c->r[0]);
    c->r[4] = at(c->r[11], c->r[10] + 1) + 2 * at(c->r[11], c->r[10]);
    c->r[5] = c->r[8];
    GCALL(c, k0::F_060162A0, ret + 24);
    c->r[4] = rd32(c->r[15] + 4) + rd32(c->r[15]) - c->r[0];
    c->r[5] = c->r[9];
    GCALL(c, k0::F_060162A0, ret + 30);
    c->r[0] += at(c->r[12], c->r[10]);
    c->r[15] += 8;
    pop_saves(c, k0::SAVES_06011872);
    RTS(c);
}

// 06011872 chain and body 06011882: R4 = s, R5 = t, R6 = v, R7 = D, stack: n. R3 = the search
// start (0 from the head of the chain).
void value_entry(sh2_ctx *c, int pushed) {
    if (pushed == 0) c->r[3] = 0;
    push_saves(c, k0::SAVES_06011872, pushed > 0 ? pushed - 1 : 0);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    c->r[11] = c->r[7];
    find_segment(c, rd32(c->r[15] + 40));
    value_steps(c, 0x060118A2u);
}

// 06011954: value and derivative; R4-R7 as 06011872, stack: n, the derivative's address.
void value_derivative(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06011872);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    c->r[11] = c->r[7];
    c->r[3] = 0;
    find_segment(c, rd32(c->r[15] + 40));
    c->r[4] = at(c->r[11], c->r[10] + 1) - at(c->r[11], c->r[10]);
    c->r[5] = c->r[9];
    GCALL(c, k0::F_060162A0, 0x06011980u);
    c->r[4] = c->r[0];
    c->r[5] = c->r[8];
    GCALL(c, k0::F_060162B4, 0x06011986u);
    c->r[4] = 2 * at(c->r[11], c->r[10]) + c->r[0];
    c->r[5] = c->r[9];
    GCALL(c, k0::F_060162A0, 0x0601198Cu);
    wr32(c->r[15], c->r[0]);  // m
    c->r[4] = at(c->r[12], c->r[10] + 1) - at(c->r[12], c->r[10]);
    c->r[5] = c->r[8];
    GCALL(c, k0::F_060162B4, 0x06011992u);
    wr32(c->r[15] + 4, c->r[0]);  // slope
    c->r[4] = at(c->r[11], c->r[10] + 1) + 2 * at(c->r[11], c->r[10]);
    c->r[5] = c->r[8];
    GCALL(c, k0::F_060162A0, 0x06011998u);
    wr32(rd32(c->r[15] + 44), 3 * rd32(c->r[15]) + rd32(c->r[15] + 4) - c->r[0]);
    value_steps(c, 0x060119A4u);
}

}  // namespace

// 06011698: solves one coordinate's second derivatives / 6: R4 = t, R5 = v, R6 = D, R7 = n (>= 3).
SH2_ENTRY void m_0krnl_06011698(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06011698);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    c->r[11] = c->r[7];
    solve_body(c);
}

// 06011A88: 2-D fit: R4 = t, R5 = X, R6 = Y, R7 = X's D; stack: Y's D, n.
SH2_ENTRY void m_0krnl_06011A88(sh2_ctx *c) {
    fit_2d(c);
}

// 06011B38: 3-D fit: R4 = t, R5 = X, R6 = Y, R7 = Z; stack: X's, Y's, Z's D, n. A push chain.
SH2_ENTRY void m_0krnl_06011B38(sh2_ctx *c) {
    fit_3d(c, 0);
}
SH2_ENTRY void m_0krnl_06011B40(sh2_ctx *c) {
    fit_3d(c, 1);
}
SH2_ENTRY void m_0krnl_06011B44(sh2_ctx *c) {
    fit_3d(c, 2);
}
SH2_ENTRY void m_0krnl_06011B46(sh2_ctx *c) {
    fit_3d(c, 3);
}
SH2_ENTRY void m_0krnl_06011B48(sh2_ctx *c) {
    fit_3d(c, 4);
}
SH2_ENTRY void m_0krnl_06011B4A(sh2_ctx *c) {
    fit_3d(c, 5);
}
SH2_ENTRY void m_0krnl_06011B4C(sh2_ctx *c) {
    fit_3d(c, 6);
}
SH2_ENTRY void m_0krnl_06011B50(sh2_ctx *c) {
    fit_3d(c, 7);
}

// 06011872: R0 = S(s) of one coordinate. A push chain; its head sets the search start R3 = 0.
SH2_ENTRY void m_0krnl_06011872(sh2_ctx *c) {
    value_entry(c, 0);
}
SH2_ENTRY void m_0krnl_06011874(sh2_ctx *c) {
    value_entry(c, 1);
}
SH2_ENTRY void m_0krnl_06011876(sh2_ctx *c) {
    value_entry(c, 2);
}
SH2_ENTRY void m_0krnl_06011878(sh2_ctx *c) {
    value_entry(c, 3);
}
SH2_ENTRY void m_0krnl_0601187A(sh2_ctx *c) {
    value_entry(c, 4);
}
SH2_ENTRY void m_0krnl_0601187C(sh2_ctx *c) {
    value_entry(c, 5);
}
SH2_ENTRY void m_0krnl_0601187E(sh2_ctx *c) {
    value_entry(c, 6);
}
SH2_ENTRY void m_0krnl_06011880(sh2_ctx *c) {
    value_entry(c, 7);
}
SH2_ENTRY void m_0krnl_06011882(sh2_ctx *c) {
    value_entry(c, 8);
}

// 06011954: R0 = S(s); S'(s) stored at the address in the second stack word.
SH2_ENTRY void m_0krnl_06011954(sh2_ctx *c) {
    value_derivative(c);
}

// ---- Points ----------------------------------------------------------------------------------

namespace {

// 06011C18 chain (R14 = t, R13 = s, R12 = &x, R11 = &y) and body 06011C28: a one-word frame for n;
// the stack arguments X, Y, X's D, Y's D, n at R15 + 24 ... 40.
void point_2d(sh2_ctx *c, int from) {
    switch (from) {
    case 0:
        push(c, c->r[14]);
        c->r[14] = c->r[7];
        [[fallthrough]];
    case 1:
        push(c, c->r[13]);
        c->r[13] = c->r[4];
        [[fallthrough]];
    case 2:
        push(c, c->r[12]);
        c->r[12] = c->r[5];
        [[fallthrough]];
    case 3:
        push(c, c->r[11]);
        c->r[5] = c->r[14];
        [[fallthrough]];
    default: break;
    }
    push(c, c->pr);
    c->r[11] = c->r[6];
    c->r[15] -= 4;
    wr32(c->r[15], rd32(c->r[15] + 40));
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    c->r[6] = rd32(c->r[15] + 24);
    c->r[7] = rd32(c->r[15] + 32);
    GCALL(c, k0::F_06011872, 0x06011C3Au);
    wr32(c->r[12], c->r[0]);
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    c->r[6] = rd32(c->r[15] + 28);
    c->r[7] = rd32(c->r[15] + 36);
    GCALL(c, k0::F_06011872, 0x06011C4Cu);
    wr32(c->r[11], c->r[0]);
    c->r[15] += 4;
    pop_saves(c, k0::SAVES_06011C18);
    RTS(c);
}

// 06011C58: R14 = s, R13 = t, R12 = &x, R11 = &y, R10 = &tx, R9 = &ty, R8 = the length; a two-word
// frame (n, the derivative's address); stack arguments X, Y, X's D, Y's D, n, &tx, &ty at R15 + 40.
void point_tangent_2d(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06011C58);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[12] = c->r[5];
    c->r[11] = c->r[6];
    c->r[13] = c->r[7];
    c->r[10] = rd32(c->r[15] + 60);
    c->r[9] = rd32(c->r[15] + 64);
    wr32(c->r[15], rd32(c->r[15] + 56));
    wr32(c->r[15] + 4, c->r[10]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[6] = rd32(c->r[15] + 40);
    c->r[7] = rd32(c->r[15] + 48);
    GCALL(c, k0::F_06011954, 0x06011C80u);
    wr32(c->r[12], c->r[0]);
    wr32(c->r[15] + 4, c->r[9]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[6] = rd32(c->r[15] + 44);
    c->r[7] = rd32(c->r[15] + 52);
    GCALL(c, k0::F_06011954, 0x06011C94u);
    wr32(c->r[11], c->r[0]);
    c->r[4] = rd32(c->r[10]);
    c->r[5] = rd32(c->r[9]);
    GCALL(c, k0::F_060115A6, 0x06011C9Eu);
    c->r[8] = c->r[0];
    c->r[4] = rd32(c->r[10]);
    c->r[5] = c->r[8];
    GCALL(c, k0::F_060162B4, 0x06011CA8u);
    wr32(c->r[10], c->r[0]);
    c->r[4] = rd32(c->r[9]);
    c->r[5] = c->r[8];
    GCALL(c, k0::F_060162B4, 0x06011CB2u);
    wr32(c->r[9], c->r[0]);
    c->r[15] += 8;
    pop_saves(c, k0::SAVES_06011C58);
    RTS(c);
}

// 06011CC8 chain and body 06011CDC: R11 = s, R10 = &x, R8 = &y, R9 = &z, R12 = the value routine; a
// one-word frame for n; stack arguments t, X, Y, Z, X's D, Y's D, Z's D, n at R15 + 36 ... 64. The
// continuations 06011CE8, 06011CF6 and 06011D04 store one coordinate and go on.
void point_3d(sh2_ctx *c, int from) {
    switch (from) {
    case 0: push(c, c->r[14]); [[fallthrough]];
    case 1: push(c, c->r[13]); [[fallthrough]];
    case 2: push(c, c->r[12]); [[fallthrough]];
    case 3: push(c, c->r[11]); [[fallthrough]];
    case 4:
        push(c, c->r[10]);
        c->r[11] = c->r[4];
        [[fallthrough]];
    case 5:
        push(c, c->r[9]);
        c->r[10] = c->r[5];
        [[fallthrough]];
    case 6:
        push(c, c->r[8]);
        c->r[9] = c->r[7];
        [[fallthrough]];
    case 7:
        push(c, c->pr);
        c->r[8] = c->r[6];
        c->r[12] = k0::F_06011872;
        c->r[15] -= 4;
        wr32(c->r[15], rd32(c->r[15] + 64));
        c->r[4] = c->r[11];
        c->r[5] = rd32(c->r[15] + 36);
        c->r[6] = rd32(c->r[15] + 40);
        c->r[7] = rd32(c->r[15] + 52);
        GCALL(c, c->r[12], 0x06011CE8u);
        [[fallthrough]];
    case 8:
        wr32(c->r[10], c->r[0]);
        c->r[4] = c->r[11];
        c->r[5] = rd32(c->r[15] + 36);
        c->r[6] = rd32(c->r[15] + 44);
        c->r[7] = rd32(c->r[15] + 56);
        GCALL(c, c->r[12], 0x06011CF6u);
        [[fallthrough]];
    case 9:
        wr32(c->r[8], c->r[0]);
        c->r[4] = c->r[11];
        c->r[5] = rd32(c->r[15] + 36);
        c->r[6] = rd32(c->r[15] + 48);
        c->r[7] = rd32(c->r[15] + 60);
        GCALL(c, c->r[12], 0x06011D04u);
        [[fallthrough]];
    default:
        wr32(c->r[9], c->r[0]);
        c->r[15] += 4;
        pop_saves(c, k0::SAVES_06011CC8);
        RTS(c);
    }
}

// 06011D2C chain and body 06011D3A: R14 = s, R13 = &x, R12 = &y, R11 = &z, R10 = the length; a
// two-word frame (n, the derivative's address); stack arguments t, X, Y, Z, X's D, Y's D, Z's D, n,
// &tx, &ty, &tz at R15 + 40 ... 80. The continuations 06011D5C, 06011D7E and 06011D9E follow the
// value-and-derivative calls of x, y and z.
void point_tangent_3d(sh2_ctx *c, int from) {
    if (from <= 7) {
        push_saves(c, k0::SAVES_06011D2C, from);
        c->r[15] -= 8;
        c->r[14] = c->r[4];
        c->r[13] = c->r[5];
        c->r[12] = c->r[6];
        c->r[11] = c->r[7];
        wr32(c->r[15], rd32(c->r[15] + 68));
        wr32(c->r[15] + 4, rd32(c->r[15] + 72));
        c->r[4] = c->r[14];
        c->r[5] = rd32(c->r[15] + 40);
        c->r[6] = rd32(c->r[15] + 44);
        c->r[7] = rd32(c->r[15] + 56);
        GCALL(c, k0::F_06011954, 0x06011D5Cu);
    }
    if (from <= 8) {
        wr32(c->r[13], c->r[0]);
        wr32(c->r[15] + 4, rd32(c->r[15] + 76));
        c->r[4] = c->r[14];
        c->r[5] = rd32(c->r[15] + 40);
        c->r[6] = rd32(c->r[15] + 48);
        c->r[7] = rd32(c->r[15] + 60);
        GCALL(c, k0::F_06011954, 0x06011D7Eu);
    }
    if (from <= 9) {
        wr32(c->r[12], c->r[0]);
        wr32(c->r[15] + 4, rd32(c->r[15] + 80));
        c->r[4] = c->r[14];
        c->r[5] = rd32(c->r[15] + 40);
        c->r[6] = rd32(c->r[15] + 52);
        c->r[7] = rd32(c->r[15] + 64);
        GCALL(c, k0::F_06011954, 0x06011D9Eu);
    }
    wr32(c->r[11], c->r[0]);
    c->r[4] = rd32(rd32(c->r[15] + 72));
    c->r[5] = rd32(rd32(c->r[15] + 76));
    GCALL(c, k0::F_060115A6, 0x06011DAAu);
    c->r[4] = c->r[0];
    c->r[5] = rd32(rd32(c->r[15] + 80));
    GCALL(c, k0::F_060115A6, 0x06011DB4u);
    c->r[10] = c->r[0];
    for (c->r[9] = 72; c->r[9] <= 80; c->r[9] += 4) {
        c->r[4] = rd32(rd32(c->r[15] + c->r[9]));
        c->r[5] = c->r[10];
        GCALL(c, k0::F_060162B4, 0x06011DC2u);
        wr32(rd32(c->r[15] + c->r[9]), c->r[0]);
    }
    c->r[15] += 8;
    pop_saves(c, k0::SAVES_06011D2C);
    RTS(c);
}

}  // namespace

SH2_ENTRY void m_0krnl_06011C18(sh2_ctx *c) {
    point_2d(c, 0);
}
SH2_ENTRY void m_0krnl_06011C1C(sh2_ctx *c) {
    point_2d(c, 1);
}
SH2_ENTRY void m_0krnl_06011C20(sh2_ctx *c) {
    point_2d(c, 2);
}
SH2_ENTRY void m_0krnl_06011C24(sh2_ctx *c) {
    point_2d(c, 3);
}
SH2_ENTRY void m_0krnl_06011C28(sh2_ctx *c) {
    point_2d(c, 4);
}
SH2_ENTRY void m_0krnl_06011C58(sh2_ctx *c) {
    point_tangent_2d(c);
}
SH2_ENTRY void m_0krnl_06011CC8(sh2_ctx *c) {
    point_3d(c, 0);
}
SH2_ENTRY void m_0krnl_06011CCA(sh2_ctx *c) {
    point_3d(c, 1);
}
SH2_ENTRY void m_0krnl_06011CCC(sh2_ctx *c) {
    point_3d(c, 2);
}
SH2_ENTRY void m_0krnl_06011CCE(sh2_ctx *c) {
    point_3d(c, 3);
}
SH2_ENTRY void m_0krnl_06011CD0(sh2_ctx *c) {
    point_3d(c, 4);
}
SH2_ENTRY void m_0krnl_06011CD4(sh2_ctx *c) {
    point_3d(c, 5);
}
SH2_ENTRY void m_0krnl_06011CD8(sh2_ctx *c) {
    point_3d(c, 6);
}
SH2_ENTRY void m_0krnl_06011CDC(sh2_ctx *c) {
    point_3d(c, 7);
}
SH2_ENTRY void m_0krnl_06011CE8(sh2_ctx *c) {
    point_3d(c, 8);
}
SH2_ENTRY void m_0krnl_06011CF6(sh2_ctx *c) {
    point_3d(c, 9);
}
SH2_ENTRY void m_0krnl_06011D04(sh2_ctx *c) {
    point_3d(c, 10);
}
SH2_ENTRY void m_0krnl_06011D2C(sh2_ctx *c) {
    point_tangent_3d(c, 0);
}
SH2_ENTRY void m_0krnl_06011D2E(sh2_ctx *c) {
    point_tangent_3d(c, 1);
}
SH2_ENTRY void m_0krnl_06011D30(sh2_ctx *c) {
    point_tangent_3d(c, 2);
}
SH2_ENTRY void m_0krnl_06011D32(sh2_ctx *c) {
    point_tangent_3d(c, 3);
}
SH2_ENTRY void m_0krnl_06011D34(sh2_ctx *c) {
    point_tangent_3d(c, 4);
}
SH2_ENTRY void m_0krnl_06011D36(sh2_ctx *c) {
    point_tangent_3d(c, 5);
}
SH2_ENTRY void m_0krnl_06011D38(sh2_ctx *c) {
    point_tangent_3d(c, 6);
}
SH2_ENTRY void m_0krnl_06011D3A(sh2_ctx *c) {
    point_tangent_3d(c, 7);
}
SH2_ENTRY void m_0krnl_06011D5C(sh2_ctx *c) {
    point_tangent_3d(c, 8);
}
SH2_ENTRY void m_0krnl_06011D7E(sh2_ctx *c) {
    point_tangent_3d(c, 9);
}
SH2_ENTRY void m_0krnl_06011D9E(sh2_ctx *c) {
    point_tangent_3d(c, 10);
}

// ---- Checks and entry points -----------------------------------------------------------------

// 06011DF8: R0 = R5 (m) when R4 (n) >= 3 and m >= 2 (unsigned), else 0; R3 = the bound tested last.
SH2_ENTRY void m_0krnl_06011DF8(sh2_ctx *c) {
    c->r[3] = 3;
    if (c->r[4] < c->r[3]) {
        c->r[0] = 0;
        RTS(c);
    }
    c->r[3] = 2;
    if (c->r[5] < c->r[3]) {
        c->r[0] = 0;
        RTS(c);
    }
    c->r[0] = c->r[5];
    RTS(c);
}

// 06011E08: the tail of 06011DF8: R0 = R5.
SH2_ENTRY void m_0krnl_06011E08(sh2_ctx *c) {
    c->r[0] = c->r[5];
    RTS(c);
}

namespace {
// The nine library words from the workspace at R4 (+4 ... +36), their addresses read from the
// table at 06011E54; R0 = 1.
void copy_library_words(sh2_ctx *c) {
    for (uint32_t k = 0; k < 9; ++k) wr32(rd32(k0::SPL_WORD_TABLE + 4 * k), rd32(c->r[4] + 4 + 4 * k));
    c->r[0] = 1;
    RTS(c);
}
}  // namespace

// 06011E0E: when the capacity word at R4 is at least R5 (n, unsigned), the library words are taken
// from the workspace (06011E18), R0 = 1; else R0 = 0. R3 = the capacity.
SH2_ENTRY void m_0krnl_06011E0E(sh2_ctx *c) {
    c->r[3] = rd32(c->r[4]);
    if (c->r[3] < c->r[5]) {
        c->r[0] = 0;
        RTS(c);
    }
    copy_library_words(c);
}

// 06011E18: copies the workspace's words +4 ... +36 to the nine library words; R0 = 1.
SH2_ENTRY void m_0krnl_06011E18(sh2_ctx *c) {
    copy_library_words(c);
}

// 06011E54: the address table of 06011E18 run as code: nine byte stores of R0 at R6 + R0, R3 - 24,
// R4 + 60, then on into 06011E78.
SH2_ENTRY void m_0krnl_06011E54(sh2_ctx *c) {
    for (int k = 0; k < 9; ++k) wr8(c->r[6] + c->r[0], c->r[0]);
    c->r[3] -= 24;
    c->r[4] += 60;
    GJUMP(c, k0::F_06011E78);
}

namespace {

// The 2-D sampler (06011E78 points, 06011F80 points and tangents). After the chain: R14 = the
// control points, R13 = n, R10 = m; the body keeps R12 = the workspace, R8 = the output point,
// R9 = the output tangent, R11 = i; a 40-byte frame: the callees' stack arguments at +0 ... +24,
// m - 1 at +28, i << 16 at +32; the caller's stack arguments at R15 + 72.
// `stage`: 0 = the chain's head ... 7 = the body, 8 = the fit, 9 = the sampling loop.
void sampler_2d(sh2_ctx *c, bool tangents, int stage) {
    switch (stage) {
    case 0:
        push(c, c->r[14]);
        c->r[14] = c->r[5];
        [[fallthrough]];
    case 1:
        push(c, c->r[13]);
        c->r[5] = c->r[7];
        [[fallthrough]];
    case 2:
        push(c, c->r[12]);
        c->r[13] = c->r[6];
        [[fallthrough]];
    case 3: push(c, c->r[11]); [[fallthrough]];
    case 4: push(c, c->r[10]); [[fallthrough]];
    case 5:
        push(c, c->r[9]);
        c->r[10] = c->r[7];
        [[fallthrough]];
    case 6: push(c, c->r[8]); [[fallthrough]];
    case 7:
        push(c, c->pr);
        c->r[15] -= 40;
        c->r[12] = c->r[4];
        c->r[4] = c->r[13];
        c->r[5] = c->r[10];
        GCALL(c, k0::F_06011DF8, tangents ? 0x06011FA2u : 0x06011E9Au);
        if (c->r[0] == 0) break;
        c->r[4] = c->r[12];
        c->r[5] = c->r[13];
        GCALL(c, k0::F_06011E0E, tangents ? 0x06011FAEu : 0x06011EA6u);
        if (c->r[0] == 0) break;
        for (uint32_t i = 0; i < c->r[13]; ++i) {
            set(lib(k0::SPL_X), i, rd32(c->r[14] + 8 * i));
            set(lib(k0::SPL_Y), i, rd32(c->r[14] + 8 * i + 4));
        }
        [[fallthrough]];
    case 8:
        wr32(c->r[15], lib(k0::SPL_DY));
        wr32(c->r[15] + 4, c->r[13]);
        c->r[4] = lib(k0::SPL_PARAMS);
        c->r[5] = lib(k0::SPL_X);
        c->r[6] = lib(k0::SPL_Y);
        c->r[7] = lib(k0::SPL_DX);
        GCALL(c, k0::F_06011A88, tangents ? 0x06012008u : 0x06011F00u);
        wr32(c->r[15] + 28, c->r[10] - 1);
        c->r[11] = 0;
        c->r[8] = rd32(c->r[15] + 72);
        c->r[9] = rd32(c->r[15] + 76);
        [[fallthrough]];
    case 9:
        for (; c->r[11] < c->r[10]; ++c->r[11]) {
            c->r[4] = c->r[11];
            GCALL(c, k0::F_060162C8, tangents ? 0x06012052u : 0x06011F32u);
            wr32(c->r[15] + 32, c->r[0]);
            c->r[4] = rd32(c->r[15] + 28);
            GCALL(c, k0::F_060162C8, tangents ? 0x0601205Au : 0x06011F3Au);
            c->r[5] = c->r[0];
            c->r[4] = rd32(c->r[15] + 32);
            GCALL(c, k0::F_060162B4, tangents ? 0x06012062u : 0x06011F42u);
            c->r[4] = c->r[0];
            c->r[5] = c->r[8];
            c->r[6] = c->r[8] + 4;
            c->r[7] = lib(k0::SPL_PARAMS);
            wr32(c->r[15], lib(k0::SPL_X));
            wr32(c->r[15] + 4, lib(k0::SPL_Y));
            wr32(c->r[15] + 8, lib(k0::SPL_DX));
            wr32(c->r[15] + 12, lib(k0::SPL_DY));
            wr32(c->r[15] + 16, c->r[13]);
            if (tangents) {
                wr32(c->r[15] + 20, c->r[9]);
                wr32(c->r[15] + 24, c->r[9] + 4);
                GCALL(c, k0::F_06011C58, 0x0601208Au);
                c->r[9] += 8;
            } else {
                GCALL(c, k0::F_06011C18, 0x06011F6Au);
            }
            c->r[8] += 8;
        }
        c->r[0] = c->r[10];
        break;
    }
    c->r[15] += 40;
    pop_saves(c, k0::SAVES_06011E78);
    RTS(c);
}

// The 3-D sampler (0601209C points, 060121D8 points and tangents). After the chain: R14 = the
// workspace, R13 = n, R12 = 12 (the point size); the body keeps R11 = the control points (then the
// output tangents), R10 = m, R9 = i, R8 = the output points; MACL = i x 12. A 56-byte frame: the
// callees' stack arguments at +0 ... +40, m - 1 at +44, i << 16 at +48; the caller's stack
// arguments at R15 + 92.
void sampler_3d(sh2_ctx *c, bool tangents, int stage) {
    switch (stage) {
    case 0:
        push(c, c->r[14]);
        c->r[14] = c->r[4];
        [[fallthrough]];
    case 1:
        push(c, c->r[13]);
        c->r[13] = c->r[6];
        [[fallthrough]];
    case 2:
        push(c, c->r[12]);
        c->r[12] = 12;
        [[fallthrough]];
    case 3: push(c, c->r[11]); [[fallthrough]];
    case 4: push(c, c->r[10]); [[fallthrough]];
    case 5: push(c, c->r[9]); [[fallthrough]];
    case 6: push(c, c->r[8]); [[fallthrough]];
    case 7:
        push(c, c->pr);
        push(c, c->macl);
        c->r[15] -= 56;
        c->r[11] = c->r[5];
        c->r[10] = c->r[7];
        c->r[4] = c->r[13];
        c->r[5] = c->r[10];
        GCALL(c, k0::F_06011DF8, tangents ? 0x060121FAu : 0x060120BEu);
        if (c->r[0] == 0) break;
        c->r[4] = c->r[14];
        c->r[5] = c->r[13];
        GCALL(c, k0::F_06011E0E, tangents ? 0x06012206u : 0x060120CAu);
        if (c->r[0] == 0) break;
        for (c->r[9] = 0; c->r[9] < c->r[13]; ++c->r[9]) {
            sh2_mul_l(c, c->r[9], c->r[12]);
            set(lib(k0::SPL_X), c->r[9], rd32(c->r[11] + c->macl));
            set(lib(k0::SPL_Y), c->r[9], rd32(c->r[11] + c->macl + 4));
            set(lib(k0::SPL_Z), c->r[9], rd32(c->r[11] + c->macl + 8));
        }
        [[fallthrough]];
    case 8:
        wr32(c->r[15], lib(k0::SPL_DX));
        wr32(c->r[15] + 4, lib(k0::SPL_DY));
        wr32(c->r[15] + 8, lib(k0::SPL_DZ));
        wr32(c->r[15] + 12, c->r[13]);
        c->r[4] = lib(k0::SPL_PARAMS);
        c->r[5] = lib(k0::SPL_X);
        c->r[6] = lib(k0::SPL_Y);
        c->r[7] = lib(k0::SPL_Z);
        GCALL(c, k0::F_06011B38, tangents ? 0x0601226Cu : 0x06012130u);
        wr32(c->r[15] + 44, c->r[10] - 1);
        c->r[9] = 0;
        c->r[8] = rd32(c->r[15] + 92);
        c->r[11] = rd32(c->r[15] + 96);
        [[fallthrough]];
    case 9:
        for (; c->r[9] < c->r[10]; ++c->r[9]) {
            c->r[4] = c->r[9];
            GCALL(c, k0::F_060162C8, tangents ? 0x060122C2u : 0x0601216Au);
            wr32(c->r[15] + 48, c->r[0]);
            c->r[4] = rd32(c->r[15] + 44);
            GCALL(c, k0::F_060162C8, tangents ? 0x060122CAu : 0x06012172u);
            c->r[5] = c->r[0];
            c->r[4] = rd32(c->r[15] + 48);
            GCALL(c, k0::F_060162B4, tangents ? 0x060122D2u : 0x0601217Au);
            sh2_mul_l(c, c->r[9], c->r[12]);
            c->r[4] = c->r[0];
            c->r[5] = c->r[8] + c->macl;
            c->r[6] = c->r[5] + 4;
            c->r[7] = c->r[5] + 8;
            wr32(c->r[15], lib(k0::SPL_PARAMS));
            wr32(c->r[15] + 4, lib(k0::SPL_X));
            wr32(c->r[15] + 8, lib(k0::SPL_Y));
            wr32(c->r[15] + 12, lib(k0::SPL_Z));
            wr32(c->r[15] + 16, lib(k0::SPL_DX));
            wr32(c->r[15] + 20, lib(k0::SPL_DY));
            wr32(c->r[15] + 24, lib(k0::SPL_DZ));
            wr32(c->r[15] + 28, c->r[13]);
            if (tangents) {
                wr32(c->r[15] + 32, c->r[11] + c->macl);
                wr32(c->r[15] + 36, c->r[11] + c->macl + 4);
                wr32(c->r[15] + 40, c->r[11] + c->macl + 8);
                GCALL(c, k0::F_06011D2C, 0x06012316u);
            } else {
                GCALL(c, k0::F_06011CC8, 0x060121BEu);
            }
        }
        c->r[0] = c->r[10];
        break;
    }
    c->r[15] += 56;
    pop_saves(c, k0::SAVES_0601209C);
    RTS(c);
}

}  // namespace

// 06011E78: m 2-D points through n control points; R4 = the workspace, R5 = the control points,
// R6 = n, R7 = m, stack: the output points. R0 = m, or 0 when a check fails (nothing written).
SH2_ENTRY void m_0krnl_06011E78(sh2_ctx *c) {
    sampler_2d(c, false, 0);
}
SH2_ENTRY void m_0krnl_06011E7C(sh2_ctx *c) {
    sampler_2d(c, false, 1);
}
SH2_ENTRY void m_0krnl_06011E80(sh2_ctx *c) {
    sampler_2d(c, false, 2);
}
SH2_ENTRY void m_0krnl_06011E84(sh2_ctx *c) {
    sampler_2d(c, false, 3);
}
SH2_ENTRY void m_0krnl_06011E86(sh2_ctx *c) {
    sampler_2d(c, false, 4);
}
SH2_ENTRY void m_0krnl_06011E88(sh2_ctx *c) {
    sampler_2d(c, false, 5);
}
SH2_ENTRY void m_0krnl_06011E8C(sh2_ctx *c) {
    sampler_2d(c, false, 6);
}
SH2_ENTRY void m_0krnl_06011E8E(sh2_ctx *c) {
    sampler_2d(c, false, 7);
}
SH2_ENTRY void m_0krnl_06011EF2(sh2_ctx *c) {
    sampler_2d(c, false, 8);
}
SH2_ENTRY void m_0krnl_06011F2C(sh2_ctx *c) {
    sampler_2d(c, false, 9);
}

// 06011F80: the same with the unit tangents (second stack word: the output tangents).
SH2_ENTRY void m_0krnl_06011F80(sh2_ctx *c) {
    sampler_2d(c, true, 0);
}
SH2_ENTRY void m_0krnl_06011F84(sh2_ctx *c) {
    sampler_2d(c, true, 1);
}
SH2_ENTRY void m_0krnl_06011F88(sh2_ctx *c) {
    sampler_2d(c, true, 2);
}
SH2_ENTRY void m_0krnl_06011F8C(sh2_ctx *c) {
    sampler_2d(c, true, 3);
}
SH2_ENTRY void m_0krnl_06011F8E(sh2_ctx *c) {
    sampler_2d(c, true, 4);
}
SH2_ENTRY void m_0krnl_06011F90(sh2_ctx *c) {
    sampler_2d(c, true, 5);
}
SH2_ENTRY void m_0krnl_06011F94(sh2_ctx *c) {
    sampler_2d(c, true, 6);
}
SH2_ENTRY void m_0krnl_06011F96(sh2_ctx *c) {
    sampler_2d(c, true, 7);
}
SH2_ENTRY void m_0krnl_06011FFA(sh2_ctx *c) {
    sampler_2d(c, true, 8);
}
SH2_ENTRY void m_0krnl_0601204C(sh2_ctx *c) {
    sampler_2d(c, true, 9);
}

// 0601209C: m 3-D points; 060121D8: with the unit tangents.
SH2_ENTRY void m_0krnl_0601209C(sh2_ctx *c) {
    sampler_3d(c, false, 0);
}
SH2_ENTRY void m_0krnl_060120A0(sh2_ctx *c) {
    sampler_3d(c, false, 1);
}
SH2_ENTRY void m_0krnl_060120A4(sh2_ctx *c) {
    sampler_3d(c, false, 2);
}
SH2_ENTRY void m_0krnl_060120A8(sh2_ctx *c) {
    sampler_3d(c, false, 3);
}
SH2_ENTRY void m_0krnl_060120AA(sh2_ctx *c) {
    sampler_3d(c, false, 4);
}
SH2_ENTRY void m_0krnl_060120AC(sh2_ctx *c) {
    sampler_3d(c, false, 5);
}
SH2_ENTRY void m_0krnl_060120AE(sh2_ctx *c) {
    sampler_3d(c, false, 6);
}
SH2_ENTRY void m_0krnl_060120B0(sh2_ctx *c) {
    sampler_3d(c, false, 7);
}
SH2_ENTRY void m_0krnl_0601211A(sh2_ctx *c) {
    sampler_3d(c, false, 8);
}
SH2_ENTRY void m_0krnl_06012164(sh2_ctx *c) {
    sampler_3d(c, false, 9);
}
SH2_ENTRY void m_0krnl_060121D8(sh2_ctx *c) {
    sampler_3d(c, true, 0);
}
SH2_ENTRY void m_0krnl_060121DC(sh2_ctx *c) {
    sampler_3d(c, true, 1);
}
SH2_ENTRY void m_0krnl_060121E0(sh2_ctx *c) {
    sampler_3d(c, true, 2);
}
SH2_ENTRY void m_0krnl_060121E4(sh2_ctx *c) {
    sampler_3d(c, true, 3);
}
SH2_ENTRY void m_0krnl_060121E6(sh2_ctx *c) {
    sampler_3d(c, true, 4);
}
SH2_ENTRY void m_0krnl_060121E8(sh2_ctx *c) {
    sampler_3d(c, true, 5);
}
SH2_ENTRY void m_0krnl_060121EA(sh2_ctx *c) {
    sampler_3d(c, true, 6);
}
SH2_ENTRY void m_0krnl_060121EC(sh2_ctx *c) {
    sampler_3d(c, true, 7);
}
SH2_ENTRY void m_0krnl_06012256(sh2_ctx *c) {
    sampler_3d(c, true, 8);
}
SH2_ENTRY void m_0krnl_060122BC(sh2_ctx *c) {
    sampler_3d(c, true, 9);
}
