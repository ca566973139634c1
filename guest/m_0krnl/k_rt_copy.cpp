// Compiler run-time: the longword block copy (R0 bytes from R2 to R1, small counts through a copy
// ladder selected by a table of the kernel image), the byte block copy and the string copy (R1 to
// R0, longword-wise when both addresses are aligned).
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

// The copy ladder from `entry` on (R3 on the stack): each entry copies the longword at its offset,
// highest first, and falls into the next; the end pops R3.
void copy_ladder(sh2_ctx *c, uint32_t entry) {
    for (uint32_t e = entry; e < k0::COPY_LADDER_END; e += 4) {
        uint32_t off = 60 - (e - k0::COPY_LADDER);
        c->r[0] = rd32(c->r[2] + off);
        wr32(c->r[1] + off, c->r[0]);
    }
    c->r[3] = pop(c);
    RTS(c);
}

bool is_ladder_entry(uint32_t a) {
    return a >= k0::COPY_LADDER && a <= k0::COPY_LADDER_END && ((a - k0::COPY_LADDER) & 3) == 0;
}

// Longword-wise string copy (R3, R4 on the stack): whole longwords while they hold no zero byte,
// then the bytes of the last one up to its zero.
void string_copy_words(sh2_ctx *c) {
    push(c, c->r[5]);
    push(c, c->r[6]);
    c->r[3] = c->r[0];
    c->r[4] = rd32(c->r[1]);
    c->r[1] += 4;
    c->r[6] = 0;
    for (;;) {
        c->t = sh2_cmp_str(c->r[4], c->r[6]);
        if (c->t) break;
        c->r[5] = rd32(c->r[1]);
        c->r[1] += 4;
        wr32(c->r[0], c->r[4]);
        c->r[0] += 4;
        c->r[4] = c->r[5];
    }
    c->r[1] -= 4;
    c->r[6] = c->r[0];
    for (int k = 0; k < 3; ++k) {
        c->r[0] = rds8(c->r[1]);
        c->r[1] += 1;
        wr8(c->r[6] + k, c->r[0]);
        c->t = c->r[0] == 0;
        if (c->t) break;
    }
    if (!c->t) {
        c->r[0] = rds8(c->r[1]);
        c->r[1] += 1;
        wr8(c->r[6] + 3, c->r[0]);
    }
    c->r[6] = pop(c);
    c->r[0] = c->r[3];
    c->r[5] = pop(c);
    c->r[4] = pop(c);
    c->r[3] = pop(c);
    RTS(c);
}

}  // namespace

// 0601BC88: floor(R0 / 4) longwords from R2 to R1. Up to 64 bytes through the ladder (descending;
// R1, R2 kept, T = 1); more in ascending pairs (R1 advanced, R0 = the source longword after the range,
// T = 0; the loop reads that longword without storing it).
SH2_ENTRY void m_0krnl_0601BC88(sh2_ctx *c) {
    push(c, c->r[3]);
    c->r[3] = 64;
    c->t = c->r[3] >= c->r[0];
    if (c->t) {
        c->r[3] = k0::COPY_TABLE;
        c->r[3] = rd32(c->r[3] + c->r[0]);
        if (!is_ladder_entry(c->r[3])) GJUMP(c, c->r[3]);
        copy_ladder(c, c->r[3]);
        return;
    }
    push(c, c->r[2]);
    c->r[3] = c->r[2] + c->r[0];
    for (;;) {
        c->r[0] = rd32(c->r[2]);
        c->r[2] += 4;
        c->t = c->r[3] >= c->r[2];
        if (!c->t) break;
        wr32(c->r[1], c->r[0]);
        c->r[0] = rd32(c->r[2]);
        c->r[2] += 4;
        c->t = c->r[3] >= c->r[2];
        if (!c->t) break;
        wr32(c->r[1] + 4, c->r[0]);
        c->r[1] += 8;
    }
    c->r[2] = pop(c);
    c->r[3] = pop(c);
    RTS(c);
}

// 0601BC9E-0601BCDA: the copy-ladder entries; 0601BCDE: its end.
static void ladder_at(sh2_ctx *c, uint32_t e) {
    copy_ladder(c, e);
}
SH2_ENTRY void m_0krnl_0601BC9E(sh2_ctx *c) {
    ladder_at(c, 0x0601BC9Eu);
}
SH2_ENTRY void m_0krnl_0601BCA2(sh2_ctx *c) {
    ladder_at(c, 0x0601BCA2u);
}
SH2_ENTRY void m_0krnl_0601BCA6(sh2_ctx *c) {
    ladder_at(c, 0x0601BCA6u);
}
SH2_ENTRY void m_0krnl_0601BCAA(sh2_ctx *c) {
    ladder_at(c, 0x0601BCAAu);
}
SH2_ENTRY void m_0krnl_0601BCAE(sh2_ctx *c) {
    ladder_at(c, 0x0601BCAEu);
}
SH2_ENTRY void m_0krnl_0601BCB2(sh2_ctx *c) {
    ladder_at(c, 0x0601BCB2u);
}
SH2_ENTRY void m_0krnl_0601BCB6(sh2_ctx *c) {
    ladder_at(c, 0x0601BCB6u);
}
SH2_ENTRY void m_0krnl_0601BCBA(sh2_ctx *c) {
    ladder_at(c, 0x0601BCBAu);
}
SH2_ENTRY void m_0krnl_0601BCBE(sh2_ctx *c) {
    ladder_at(c, 0x0601BCBEu);
}
SH2_ENTRY void m_0krnl_0601BCC2(sh2_ctx *c) {
    ladder_at(c, 0x0601BCC2u);
}
SH2_ENTRY void m_0krnl_0601BCC6(sh2_ctx *c) {
    ladder_at(c, 0x0601BCC6u);
}
SH2_ENTRY void m_0krnl_0601BCCA(sh2_ctx *c) {
    ladder_at(c, 0x0601BCCAu);
}
SH2_ENTRY void m_0krnl_0601BCCE(sh2_ctx *c) {
    ladder_at(c, 0x0601BCCEu);
}
SH2_ENTRY void m_0krnl_0601BCD2(sh2_ctx *c) {
    ladder_at(c, 0x0601BCD2u);
}
SH2_ENTRY void m_0krnl_0601BCD6(sh2_ctx *c) {
    ladder_at(c, 0x0601BCD6u);
}
SH2_ENTRY void m_0krnl_0601BCDA(sh2_ctx *c) {
    ladder_at(c, 0x0601BCDAu);
}
SH2_ENTRY void m_0krnl_0601BCDE(sh2_ctx *c) {
    ladder_at(c, 0x0601BCDEu);
}

// 0601BD48: R0 bytes from R2 to R1 in ascending order, any alignment. R0 = the last byte copied
// (sign-extended), R1 = destination + 4 x floor(count / 4), T = 1 for a count of 0, else 0.
SH2_ENTRY void m_0krnl_0601BD48(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601BD48);
    c->t = c->r[0] == 0;
    if (!c->t) {
        c->r[4] = c->r[2] + c->r[0];
        for (;;) {
            int k = 0;
            for (; k < 4; ++k) {
                c->r[0] = rds8(c->r[2]);
                c->r[2] += 1;
                wr8(c->r[1] + k, c->r[0]);
                c->t = c->r[4] > c->r[2];
                if (!c->t) break;
            }
            if (k == 4 || k == 3) c->r[1] += 4;
            if (!c->t) break;
        }
    }
    pop_saves(c, k0::SAVES_0601BD48);
    RTS(c);
}

// 0601BD80: the zero-terminated string at R1 to R0; R0 = the destination, R1 = just past the source's
// zero. Both addresses aligned: longword-wise at 0601BFB0.
SH2_ENTRY void m_0krnl_0601BD80(sh2_ctx *c) {
    push(c, c->r[3]);
    push(c, c->r[4]);
    c->r[4] = c->r[0] & 3;
    c->r[3] = (c->r[0] | c->r[1]) & 3;
    c->t = c->r[3] == 0;
    if (c->t) {
        c->r[3] = k0::F_0601BFB0;
        GJUMP(c, c->r[3]);
    }
    c->r[4] = c->r[0];
    c->r[3] = c->r[0];
    for (;;) {
        int k = 0;
        for (; k < 4; ++k) {
            c->r[0] = rds8(c->r[1]);
            c->r[1] += 1;
            wr8(c->r[3] + k, c->r[0]);
            c->t = c->r[0] == 0;
            if (c->t) break;
        }
        if (k < 4) break;
        c->r[3] += 4;
    }
    c->r[0] = c->r[4];
    c->r[4] = pop(c);
    c->r[3] = pop(c);
    RTS(c);
}

// 0601BFAC: the string copy for operands known to be aligned: R3, R4 pushed, then 0601BFB0.
SH2_ENTRY void m_0krnl_0601BFAC(sh2_ctx *c) {
    push(c, c->r[3]);
    push(c, c->r[4]);
    string_copy_words(c);
}

// 0601BFB0: the longword-wise string copy, R3 and R4 already pushed (it pops them).
SH2_ENTRY void m_0krnl_0601BFB0(sh2_ctx *c) {
    string_copy_words(c);
}
