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
// 16, which leave T. Counts 28 to 31 have blocks of their own, each ending with T = a bit a shift moved
// out, which bit not being fixed: 28 as the run of 25 to 27 goes on (its single-bit shifts ahead of the
// shifts by 8 and 16: bit 28 out of a left shift, bit 3 out of a logical one); 29 to 31 as the
// constant-count routines of the same counts, which shift in as many instructions, leave it (the last
// bit their rotations move out: bits 2, 1, 0 of a left shift, bits 29, 30, 31 of a logical one).
void plain_ladder(sh2_ctx *c, shift_kind kind, int n) {
    uint32_t v = c->r[0];
    if (n >= 29) {
        c->t = kind == SHL ? bit(v, 31 - n) : bit(v, n);
    } else if (n == 28) {
        c->t = kind == SHL ? bit(v, 28) : bit(v, 3);
    } else {
        for (int k = 0; k < n % 8; ++k) v = kind == SHL ? sh2_shll(c, v) : sh2_shlr(c, v);
        n -= n % 8;
    }
    c->r[0] = kind == SHL ? v << n : v >> n;
}

// Arithmetic: 0 to 23 single-bit shifts (T = the last bit out; 0 moves none and keeps T); 24 to 31
// (negative values only) the value rotated left by 32 - n with the sign positions filled from a mask in
// R1 (T = the last bit the rotations move out, bit n; 24 is a plain shift by 16 and 8, which keeps T as
// the left and logical counts 24 do), and for 31 all bits from the sign (T = the sign, shifted out
// first).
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

// Every ladder entry a count table can select, entered directly with R2 on the stack: the left shift's
// (0601B96E to 0601B9DA), the arithmetic shift's (0601BA50 to 0601BAF4) and the logical shift's
// (0601BB46 to 0601BBB2), each shifting by its place in its ladder, then R2 popped and the return.
SH2_ENTRY void m_0krnl_0601B96E(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B96Eu);
}
SH2_ENTRY void m_0krnl_0601B970(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B970u);
}
SH2_ENTRY void m_0krnl_0601B972(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B972u);
}
SH2_ENTRY void m_0krnl_0601B974(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B974u);
}
SH2_ENTRY void m_0krnl_0601B976(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B976u);
}
SH2_ENTRY void m_0krnl_0601B978(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B978u);
}
SH2_ENTRY void m_0krnl_0601B97A(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B97Au);
}
SH2_ENTRY void m_0krnl_0601B97C(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B97Cu);
}
SH2_ENTRY void m_0krnl_0601B980(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B980u);
}
SH2_ENTRY void m_0krnl_0601B982(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B982u);
}
SH2_ENTRY void m_0krnl_0601B984(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B984u);
}
SH2_ENTRY void m_0krnl_0601B986(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B986u);
}
SH2_ENTRY void m_0krnl_0601B988(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B988u);
}
SH2_ENTRY void m_0krnl_0601B98A(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B98Au);
}
SH2_ENTRY void m_0krnl_0601B98C(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B98Cu);
}
SH2_ENTRY void m_0krnl_0601B98E(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B98Eu);
}
SH2_ENTRY void m_0krnl_0601B994(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B994u);
}
SH2_ENTRY void m_0krnl_0601B996(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B996u);
}
SH2_ENTRY void m_0krnl_0601B998(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B998u);
}
SH2_ENTRY void m_0krnl_0601B99A(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B99Au);
}
SH2_ENTRY void m_0krnl_0601B99C(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B99Cu);
}
SH2_ENTRY void m_0krnl_0601B99E(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B99Eu);
}
SH2_ENTRY void m_0krnl_0601B9A0(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B9A0u);
}
SH2_ENTRY void m_0krnl_0601B9A2(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B9A2u);
}
SH2_ENTRY void m_0krnl_0601B9A8(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B9A8u);
}
SH2_ENTRY void m_0krnl_0601B9AA(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B9AAu);
}
SH2_ENTRY void m_0krnl_0601B9AC(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B9ACu);
}
SH2_ENTRY void m_0krnl_0601B9AE(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B9AEu);
}
// 0601B9B6 (count 28), 0601B9C4, 0601B9D0, 0601B9DA (29 to 31): blocks of their own; T as plain_ladder
// chooses it (bit 28; bits 2, 1, 0).
SH2_ENTRY void m_0krnl_0601B9B6(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B9B6u);
}
SH2_ENTRY void m_0krnl_0601B9C4(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B9C4u);
}
SH2_ENTRY void m_0krnl_0601B9D0(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B9D0u);
}
SH2_ENTRY void m_0krnl_0601B9DA(sh2_ctx *c) {
    ladder_entry(c, SHL, 0x0601B9DAu);
}
SH2_ENTRY void m_0krnl_0601BA50(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA50u);
}
SH2_ENTRY void m_0krnl_0601BA52(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA52u);
}
SH2_ENTRY void m_0krnl_0601BA54(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA54u);
}
SH2_ENTRY void m_0krnl_0601BA56(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA56u);
}
SH2_ENTRY void m_0krnl_0601BA58(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA58u);
}
SH2_ENTRY void m_0krnl_0601BA5A(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA5Au);
}
SH2_ENTRY void m_0krnl_0601BA5C(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA5Cu);
}
SH2_ENTRY void m_0krnl_0601BA5E(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA5Eu);
}
SH2_ENTRY void m_0krnl_0601BA60(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA60u);
}
SH2_ENTRY void m_0krnl_0601BA62(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA62u);
}
SH2_ENTRY void m_0krnl_0601BA64(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA64u);
}
SH2_ENTRY void m_0krnl_0601BA66(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA66u);
}
SH2_ENTRY void m_0krnl_0601BA68(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA68u);
}
SH2_ENTRY void m_0krnl_0601BA6A(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA6Au);
}
SH2_ENTRY void m_0krnl_0601BA6C(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA6Cu);
}
SH2_ENTRY void m_0krnl_0601BA6E(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA6Eu);
}
SH2_ENTRY void m_0krnl_0601BA70(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA70u);
}
SH2_ENTRY void m_0krnl_0601BA72(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA72u);
}
SH2_ENTRY void m_0krnl_0601BA74(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA74u);
}
SH2_ENTRY void m_0krnl_0601BA76(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA76u);
}
SH2_ENTRY void m_0krnl_0601BA78(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA78u);
}
SH2_ENTRY void m_0krnl_0601BA7A(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA7Au);
}
SH2_ENTRY void m_0krnl_0601BA7C(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA7Cu);
}
SH2_ENTRY void m_0krnl_0601BA7E(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA7Eu);
}
// 0601BA82 to 0601BAF4: the blocks for 24 to 31; T as arith_ladder chooses it.
SH2_ENTRY void m_0krnl_0601BA82(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA82u);
}
SH2_ENTRY void m_0krnl_0601BA8E(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BA8Eu);
}
SH2_ENTRY void m_0krnl_0601BAA4(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BAA4u);
}
SH2_ENTRY void m_0krnl_0601BAB8(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BAB8u);
}
SH2_ENTRY void m_0krnl_0601BACA(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BACAu);
}
SH2_ENTRY void m_0krnl_0601BADA(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BADAu);
}
SH2_ENTRY void m_0krnl_0601BAE8(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BAE8u);
}
SH2_ENTRY void m_0krnl_0601BAF4(sh2_ctx *c) {
    ladder_entry(c, SHAR, 0x0601BAF4u);
}
SH2_ENTRY void m_0krnl_0601BB46(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB46u);
}
SH2_ENTRY void m_0krnl_0601BB48(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB48u);
}
SH2_ENTRY void m_0krnl_0601BB4A(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB4Au);
}
SH2_ENTRY void m_0krnl_0601BB4C(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB4Cu);
}
SH2_ENTRY void m_0krnl_0601BB4E(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB4Eu);
}
SH2_ENTRY void m_0krnl_0601BB50(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB50u);
}
SH2_ENTRY void m_0krnl_0601BB52(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB52u);
}
SH2_ENTRY void m_0krnl_0601BB54(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB54u);
}
SH2_ENTRY void m_0krnl_0601BB58(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB58u);
}
SH2_ENTRY void m_0krnl_0601BB5A(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB5Au);
}
SH2_ENTRY void m_0krnl_0601BB5C(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB5Cu);
}
SH2_ENTRY void m_0krnl_0601BB5E(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB5Eu);
}
SH2_ENTRY void m_0krnl_0601BB60(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB60u);
}
SH2_ENTRY void m_0krnl_0601BB62(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB62u);
}
SH2_ENTRY void m_0krnl_0601BB64(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB64u);
}
SH2_ENTRY void m_0krnl_0601BB66(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB66u);
}
SH2_ENTRY void m_0krnl_0601BB6C(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB6Cu);
}
SH2_ENTRY void m_0krnl_0601BB6E(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB6Eu);
}
SH2_ENTRY void m_0krnl_0601BB70(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB70u);
}
SH2_ENTRY void m_0krnl_0601BB72(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB72u);
}
SH2_ENTRY void m_0krnl_0601BB74(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB74u);
}
SH2_ENTRY void m_0krnl_0601BB76(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB76u);
}
SH2_ENTRY void m_0krnl_0601BB78(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB78u);
}
SH2_ENTRY void m_0krnl_0601BB7A(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB7Au);
}
SH2_ENTRY void m_0krnl_0601BB80(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB80u);
}
SH2_ENTRY void m_0krnl_0601BB82(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB82u);
}
SH2_ENTRY void m_0krnl_0601BB84(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB84u);
}
SH2_ENTRY void m_0krnl_0601BB86(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB86u);
}
// 0601BB8E (count 28), 0601BB9C, 0601BBA8, 0601BBB2 (29 to 31): blocks of their own; T as plain_ladder
// chooses it (bit 3; bits 29, 30, 31).
SH2_ENTRY void m_0krnl_0601BB8E(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB8Eu);
}
SH2_ENTRY void m_0krnl_0601BB9C(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BB9Cu);
}
SH2_ENTRY void m_0krnl_0601BBA8(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BBA8u);
}
SH2_ENTRY void m_0krnl_0601BBB2(sh2_ctx *c) {
    ladder_entry(c, SHLR, 0x0601BBB2u);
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
