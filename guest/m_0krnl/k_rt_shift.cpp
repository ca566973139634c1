// Compiler run-time shifts: by a count in R1 (the count picks an entry of a shift ladder through a
// byte table of the kernel image, read at every use) and by constant counts. Value in R0, result in
// R0; only R0, R1 and T change. The ladder entries the tables can select are run natively here; a
// table byte that selects anything else is jumped to like any computed jump.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

enum shift_kind { SHL, SHLR, SHAR };

// The count a ladder entry shifts by, or -1 when the address is not an entry of that ladder. The left
// and logical ladders share one layout: runs of single-bit shifts ahead of the shifts by 8 and 16.
int plain_ladder_count(uint32_t entry, uint32_t base) {
    int32_t o = (int32_t)(entry - base);
    if (o < 0 || o > 108 || (o & 1)) return -1;
    if (o <= 14) return 7 - o / 2;
    if (o >= 18 && o <= 32) return 8 + (32 - o) / 2;
    if (o >= 38 && o <= 52) return 16 + (52 - o) / 2;
    if (o >= 58 && o <= 64) return 24 + (64 - o) / 2;
    switch (o) {
    case 72: return 28;
    case 86: return 29;
    case 98: return 30;
    case 108: return 31;
    }
    return -1;
}
int arith_ladder_count(uint32_t entry) {
    int32_t o = (int32_t)(entry - k0::SHAR_LADDER);
    if (o >= -50 && o <= -4 && !(o & 1)) return (-4 - o) / 2;
    static const int32_t blocks[8] = {0, 12, 34, 54, 72, 88, 102, 114};
    for (int k = 0; k < 8; ++k)
        if (o == blocks[k]) return 24 + k;
    return -1;
}

uint32_t bit(uint32_t v, int n) {
    return v >> n & 1;
}

// Left or logical: the single-bit shifts come first (T = the last bit out), then the shifts by 8 and
// 16, which leave T. Counts 28 to 31 have blocks of their own: 28 leaves T, 29 to 31 set it as the
// constant-count routines of the same counts do.
void plain_ladder(sh2_ctx *c, shift_kind kind, int n) {
    uint32_t v = c->r[0];
    if (n >= 29) {
        c->t = kind == SHL ? bit(v, 31 - n) : bit(v, n);
    } else if (n != 28) {
        for (int k = 0; k < n % 8; ++k) v = kind == SHL ? sh2_shll(c, v) : sh2_shlr(c, v);
        n -= n % 8;
    }
    c->r[0] = kind == SHL ? v << n : v >> n;
}

// Arithmetic: 0 to 23 single-bit shifts; 24 to 31 (negative values only) the value rotated left by
// 32 - n with the sign positions filled from a mask in R1, and for 31 all bits from the sign.
void arith_ladder(sh2_ctx *c, int n) {
    if (n < 24) {
        for (int k = 0; k < n; ++k) c->r[0] = sh2_shar(c, c->r[0]);
        return;
    }
    if (n == 31) {
        c->r[0] = sh2_shll(c, c->r[0]);
        c->r[0] = sh2_subc(c, c->r[0], c->r[0]);
        return;
    }
    if (n == 24) {
        c->r[0] >>= 24;
    } else {
        for (int k = 0; k < 32 - n; ++k) c->r[0] = sh2_rotl(c, c->r[0]);
    }
    c->r[1] = 0xFFFFFFFFu << (31 - n);
    c->r[0] |= c->r[1];
}

// The computed jump into a ladder with R2 on the stack: a ladder entry is run here, ending with the
// pop of R2; any other target is jumped to.
void ladder_jump(sh2_ctx *c, shift_kind kind) {
    int n = kind == SHAR ? arith_ladder_count(c->r[1])
                         : plain_ladder_count(c->r[1], kind == SHL ? k0::SHL_LADDER : k0::SHLR_LADDER);
    if (n < 0) GJUMP(c, c->r[1]);
    if (kind == SHAR)
        arith_ladder(c, n);
    else
        plain_ladder(c, kind, n);
    c->r[2] = pop(c);
    RTS(c);
}

// Steps 1 to 3 of the left and logical shifts: false when the routine has ended (negative count:
// R0 unchanged, T = 0; count 32 or more: R0 = 0, T = 1).
bool count_in_range(sh2_ctx *c) {
    push(c, c->r[2]);
    c->t = (int32_t)c->r[1] >= 0;
    c->r[2] = 32;
    if (!c->t) {
        c->r[2] = pop(c);
        return false;
    }
    c->t = c->r[1] >= c->r[2];
    if (c->t) {
        c->r[0] = 0;
        c->r[2] = pop(c);
        return false;
    }
    return true;
}

void select_and_jump(sh2_ctx *c, uint32_t table, uint32_t base, shift_kind kind) {
    c->r[2] = rds8(table + c->r[1]);
    c->r[1] = base + c->r[2];
    ladder_jump(c, kind);
}

// A ladder entry entered directly (R2 on the stack).
void ladder_entry(sh2_ctx *c, shift_kind kind, uint32_t entry) {
    int n = kind == SHAR ? arith_ladder_count(entry)
                         : plain_ladder_count(entry, kind == SHL ? k0::SHL_LADDER : k0::SHLR_LADDER);
    if (kind == SHAR)
        arith_ladder(c, n);
    else
        plain_ladder(c, kind, n);
    c->r[2] = pop(c);
    RTS(c);
}

// Constant counts. tbit: the input bit T ends with, -1 when T is left alone.
void shift_const(sh2_ctx *c, shift_kind kind, int n, int tbit) {
    uint32_t v = c->r[0];
    if (tbit >= 0) c->t = bit(v, tbit);
    c->r[0] = kind == SHL ? v << n : kind == SHLR ? v >> n : shar(v, (unsigned)n);
    RTS(c);
}

}  // namespace

// 0601B944: R0 <<= R1. R1 ends as the ladder entry used.
SH2_ENTRY void m_0krnl_0601B944(sh2_ctx *c) {
    if (!count_in_range(c)) RTS(c);
    select_and_jump(c, k0::SHL_TABLE, k0::SHL_LADDER, SHL);
}

// 0601BA04: R0 >>= R1, arithmetic. A non-negative value shifted by 9 or more goes through the
// logical shift's second half; a count of 32 or more gives 0 or -1 with T = the sign.
SH2_ENTRY void m_0krnl_0601BA04(sh2_ctx *c) {
    push(c, c->r[2]);
    c->t = (int32_t)c->r[1] >= 0;
    c->r[2] = 32;
    if (!c->t) {
        c->r[2] = pop(c);
        RTS(c);
    }
    c->t = c->r[1] >= c->r[2];
    if (c->t) {
        c->r[0] = sh2_shll(c, c->r[0]);
        c->r[0] = sh2_subc(c, c->r[0], c->r[0]);  // 0 or -1 from the sign, T = the sign
        c->r[2] = pop(c);
        RTS(c);
    }
    c->t = (int32_t)c->r[0] >= 0;
    if (c->t) {
        c->r[2] = 8;
        c->t = (int32_t)c->r[1] > (int32_t)c->r[2];
        if (c->t) GJUMP(c, k0::F_0601BB28);
    }
    select_and_jump(c, k0::SHAR_TABLE, k0::SHAR_LADDER, SHAR);
}

// 0601BB1C: R0 >>= R1, logical.
SH2_ENTRY void m_0krnl_0601BB1C(sh2_ctx *c) {
    if (!count_in_range(c)) RTS(c);
    select_and_jump(c, k0::SHLR_TABLE, k0::SHLR_LADDER, SHLR);
}

// 0601BB28: the logical shift's second half, R2 on the stack and 0 <= R1 <= 31.
SH2_ENTRY void m_0krnl_0601BB28(sh2_ctx *c) {
    select_and_jump(c, k0::SHLR_TABLE, k0::SHLR_LADDER, SHLR);
}

// Ladder entries reached by branches (R2 on the stack).
SH2_ENTRY void m_0krnl_0601B96E(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B96Eu);
}
SH2_ENTRY void m_0krnl_0601BA7C(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA7Cu);
}
SH2_ENTRY void m_0krnl_0601BA7E(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA7Eu);
}
SH2_ENTRY void m_0krnl_0601BA82(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA82u);
}
SH2_ENTRY void m_0krnl_0601BB46(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB46u);
}
SH2_ENTRY void m_0krnl_0601BB5C(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB5Cu);
}
SH2_ENTRY void m_0krnl_0601BB5E(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB5Eu);
}

// Constant-count shifts.
SH2_ENTRY void m_0krnl_0601BDD4(sh2_ctx *c) {
    shift_const(c, SHL, 6, -1);
}
SH2_ENTRY void m_0krnl_0601BDDC(sh2_ctx *c) {
    shift_const(c, SHL, 7, 25);
}
SH2_ENTRY void m_0krnl_0601BDE6(sh2_ctx *c) {
    shift_const(c, SHL, 14, -1);
}
SH2_ENTRY void m_0krnl_0601BDF0(sh2_ctx *c) {
    shift_const(c, SHL, 15, 25);
}
SH2_ENTRY void m_0krnl_0601BDFC(sh2_ctx *c) {
    shift_const(c, SHL, 22, -1);
}
SH2_ENTRY void m_0krnl_0601BE06(sh2_ctx *c) {
    shift_const(c, SHL, 23, 25);
}
SH2_ENTRY void m_0krnl_0601BE12(sh2_ctx *c) {
    shift_const(c, SHL, 27, 29);
}
SH2_ENTRY void m_0krnl_0601BE1C(sh2_ctx *c) {
    shift_const(c, SHL, 28, -1);
}
SH2_ENTRY void m_0krnl_0601BE26(sh2_ctx *c) {
    shift_const(c, SHL, 29, 2);
}
SH2_ENTRY void m_0krnl_0601BE30(sh2_ctx *c) {
    shift_const(c, SHL, 30, 1);
}
SH2_ENTRY void m_0krnl_0601BE38(sh2_ctx *c) {
    shift_const(c, SHL, 31, 0);
}
SH2_ENTRY void m_0krnl_0601BE3E(sh2_ctx *c) {
    shift_const(c, SHLR, 6, -1);
}
SH2_ENTRY void m_0krnl_0601BE46(sh2_ctx *c) {
    shift_const(c, SHLR, 7, 6);
}
SH2_ENTRY void m_0krnl_0601BE50(sh2_ctx *c) {
    shift_const(c, SHLR, 14, -1);
}
SH2_ENTRY void m_0krnl_0601BE5A(sh2_ctx *c) {
    shift_const(c, SHLR, 15, 6);
}
SH2_ENTRY void m_0krnl_0601BE66(sh2_ctx *c) {
    shift_const(c, SHLR, 22, -1);
}
SH2_ENTRY void m_0krnl_0601BE70(sh2_ctx *c) {
    shift_const(c, SHLR, 23, 6);
}
SH2_ENTRY void m_0krnl_0601BE7C(sh2_ctx *c) {
    shift_const(c, SHLR, 28, -1);
}
SH2_ENTRY void m_0krnl_0601BE86(sh2_ctx *c) {
    shift_const(c, SHLR, 27, 2);
}
SH2_ENTRY void m_0krnl_0601BE90(sh2_ctx *c) {
    shift_const(c, SHLR, 29, 29);
}
SH2_ENTRY void m_0krnl_0601BE9A(sh2_ctx *c) {
    shift_const(c, SHLR, 30, 30);
}
SH2_ENTRY void m_0krnl_0601BEA2(sh2_ctx *c) {
    shift_const(c, SHLR, 31, 31);
}
SH2_ENTRY void m_0krnl_0601BEA8(sh2_ctx *c) {
    shift_const(c, SHAR, 23, 6);
}
// 0601BEBC: by 7, then the same as 0601BECA (T = bit 7 of the value shifted by 7).
SH2_ENTRY void m_0krnl_0601BEBC(sh2_ctx *c) {
    shift_const(c, SHAR, 15, 14);
}
SH2_ENTRY void m_0krnl_0601BECA(sh2_ctx *c) {
    shift_const(c, SHAR, 8, 7);
}
SH2_ENTRY void m_0krnl_0601BEDC(sh2_ctx *c) {
    shift_const(c, SHAR, 28, 3);
}
SH2_ENTRY void m_0krnl_0601BEEC(sh2_ctx *c) {
    shift_const(c, SHAR, 29, 29);
}
// 0601BEF8: the negative tail of 0601BEEC, R0 rotated left by one: R0 = (R0 >> 30) | 0xFFFFFFFC.
SH2_ENTRY void m_0krnl_0601BEF8(sh2_ctx *c) {
    c->t = bit(c->r[0], 30);
    c->r[0] = c->r[0] >> 30 | 0xFFFFFFFCu;
    RTS(c);
}
SH2_ENTRY void m_0krnl_0601BF02(sh2_ctx *c) {
    shift_const(c, SHAR, 30, 30);
}
// 0601BF0C: the negative tail of 0601BF02, R0 rotated left by one: R0 = (R0 >> 31) | 0xFFFFFFFE.
SH2_ENTRY void m_0krnl_0601BF0C(sh2_ctx *c) {
    c->t = bit(c->r[0], 31);
    c->r[0] = c->r[0] >> 31 | 0xFFFFFFFEu;
    RTS(c);
}
SH2_ENTRY void m_0krnl_0601BF14(sh2_ctx *c) {
    shift_const(c, SHAR, 31, 31);
}
