// Standard library routines of the kernel (arguments in R4-R6, result in R0): absolute value, string
// copy, memory compare, move and fill, bounded string compare and copy; and the short entries after
// them that no code calls. Counts are unsigned. Where a loop ends on its count, the count compare
// leaves T = 1.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 0601BBBC: R0 = |R4| (0x80000000 stays), T = (R4 > 0).
SH2_ENTRY void m_0krnl_0601BBBC(sh2_ctx *c) {
    c->t = (int32_t)c->r[4] > 0;
    c->r[0] = c->t ? c->r[4] : 0 - c->r[4];
    RTS(c);
}

// 0601BBCC: string copy R5 to R4 through the run-time copy; R0 = R4, R3 = the run-time's address.
SH2_ENTRY void m_0krnl_0601BBCC(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601BBCC);
    c->r[3] = k0::F_0601BD80;
    c->r[0] = c->r[4];
    c->r[1] = c->r[5];
    GCALL(c, c->r[3], 0x0601BBD6u);
    pop_saves(c, k0::SAVES_0601BBCC);
    RTS(c);
}

// 0601BF1C: compares R6 bytes at R4 and R5; R0 = 0 or the difference of the first differing bytes as
// unsigned values. R4 ends as the count of equal bytes, R5 at the byte compared last, R7 past it in
// the first area.
SH2_ENTRY void m_0krnl_0601BF1C(sh2_ctx *c) {
    c->t = c->r[6] == 0;
    c->r[7] = c->r[4];
    if (c->t) {
        c->r[0] = 0;
        RTS(c);
    }
    c->r[3] = 0;
    c->r[4] = 0;
    for (;;) {
        c->r[3] = rds8(c->r[7]);
        c->r[7] += 1;
        c->r[2] = rds8(c->r[5]);
        c->r[5] += 1;
        c->t = c->r[3] == c->r[2];
        if (!c->t) break;
        c->r[4] += 1;
        c->t = c->r[4] >= c->r[6];
        if (c->t) break;
    }
    c->r[0] = rd8(c->r[7] - 1);
    c->r[5] -= 1;
    c->r[3] = rd8(c->r[5]);
    c->r[0] -= c->r[3];
    RTS(c);
}

// 0601BF50: moves R6 bytes from R5 to R4, ascending when the destination is below the source, else
// descending, so overlapping areas come out right; R0 = R4. R4 = R5 copies nothing.
SH2_ENTRY void m_0krnl_0601BF50(sh2_ctx *c) {
    c->t = c->r[4] == c->r[5];
    if (c->t) {
        c->r[0] = c->r[4];
        RTS(c);
    }
    c->r[7] = 0;
    if (c->r[4] < c->r[5]) {
        c->r[1] = c->r[4];
        c->r[0] = c->r[5];
        c->r[5] = 0;
        while (!(c->t = c->r[5] >= c->r[6])) {
            c->r[3] = rd8(c->r[0]);
            c->r[0] += 1;
            c->r[5] += 1;
            wr8(c->r[1], c->r[3]);
            c->r[1] += 1;
        }
    } else {
        c->r[1] = c->r[4] + c->r[6];
        c->r[0] = c->r[5] + c->r[6];
        c->r[5] = 0;
        while (!(c->t = c->r[5] >= c->r[6])) {
            c->r[0] -= 1;
            c->r[3] = rd8(c->r[0]);
            c->r[5] += 1;
            c->r[1] -= 1;
            wr8(c->r[1], c->r[3]);
        }
    }
    c->r[0] = c->r[4];
    RTS(c);
}

// 0601BF94: R6 bytes at R4 get the low byte of R5; R0 = R4, R3 = 0, R7 = R6.
SH2_ENTRY void m_0krnl_0601BF94(sh2_ctx *c) {
    c->r[7] = 0;
    c->r[3] = 0;
    c->t = c->r[6] == 0;
    c->r[0] = c->r[4];
    while (!(c->t = c->r[7] >= c->r[6])) {
        c->r[7] += 1;
        wr8(c->r[0], c->r[5]);
        c->r[0] += 1;
    }
    c->r[0] = c->r[4];
    RTS(c);
}

// 0601C014: compares the strings at R4 and R5 over at most R6 characters; R0 = 0 or the difference of
// the first differing characters as unsigned values. R5 ends as the characters passed.
SH2_ENTRY void m_0krnl_0601C014(sh2_ctx *c) {
    c->t = c->r[6] == 0;
    c->r[7] = c->r[5];
    if (c->t) {
        c->r[0] = 0;
        RTS(c);
    }
    c->r[5] = 0;
    c->r[3] = 0;
    for (;;) {
        c->r[3] = rds8(c->r[4]);
        c->r[4] += 1;
        c->r[2] = rds8(c->r[7]);
        c->r[7] += 1;
        c->t = c->r[3] == c->r[2];
        if (!c->t) break;
        c->t = c->r[3] == 0;
        if (c->t) break;
        c->r[5] += 1;
        c->t = c->r[5] >= c->r[6];
        if (c->t) break;
    }
    c->r[0] = rd8(c->r[4] - 1);
    c->r[7] -= 1;
    c->r[3] = rd8(c->r[7]);
    c->r[0] -= c->r[3];
    RTS(c);
}

// 0601C054: copies at most R6 bytes of the string at R5 to R4 and fills the rest of the R6 with
// zeros; a source of R6 characters or more leaves no terminating zero. R0 = R4, R1 = the source
// position reached, R5 = R6, R7 = R4 + R6.
SH2_ENTRY void m_0krnl_0601C054(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601C054);
    c->r[7] = c->r[4];
    c->r[1] = c->r[5];
    c->r[13] = 0;
    c->r[5] = 0;
    c->t = c->r[6] == 0;
    while (!(c->t = c->r[5] >= c->r[6])) {
        c->r[3] = rds8(c->r[1]);
        if (c->r[3] == 0) {
            while (!(c->t = c->r[5] >= c->r[6])) {
                wr8(c->r[7], c->r[13]);
                c->r[5] += 1;
                c->r[7] += 1;
            }
            break;
        }
        wr8(c->r[7], c->r[3]);
        c->r[1] += 1;
        c->r[7] += 1;
        c->r[5] += 1;
    }
    c->r[0] = c->r[4];
    pop_saves(c, k0::SAVES_0601C054);
    RTS(c);
}

// The entries after the library routines (no code calls them): each does what its halfwords do as
// instructions and returns.
SH2_ENTRY void m_0krnl_0601C258(sh2_ctx *c) {
    c->r[0] = c->mach;
    c->r[0] = rds8(c->r[0] + c->r[0]);
    RTS(c);
}
SH2_ENTRY void m_0krnl_0601C260(sh2_ctx *c) {
    c->r[0] = c->mach;
    c->r[0] = rds16(c->r[0] + c->r[0]);
    RTS(c);
}
SH2_ENTRY void m_0krnl_0601C304(sh2_ctx *c) {
    c->r[0] = c->mach;
    RTS(c);
}
SH2_SAME(0x0601C30C, m_0krnl_0601C304)
SH2_SAME(0x0601C314, m_0krnl_0601C304)
SH2_ENTRY void m_0krnl_0601C32C(sh2_ctx *c) {
    c->r[0] = rds8(c->r[0] + c->r[0]);
    RTS(c);
}
SH2_SAME(0x0601C334, m_0krnl_0601C32C)
SH2_SAME(0x0601C33E, m_0krnl_0601C32C)
SH2_ENTRY void m_0krnl_0601C346(sh2_ctx *c) {
    c->r[0] = rds16(c->r[0] + c->r[0]);
    RTS(c);
}
SH2_ENTRY void m_0krnl_0601C34E(sh2_ctx *c) {
    c->r[0] = rd32(c->r[0] + c->r[0]);
    RTS(c);
}
SH2_ENTRY void m_0krnl_0601C356(sh2_ctx *c) {
    sh2_mac_l(c, 0, 0);
    RTS(c);
}
SH2_SAME(0x0601C35E, m_0krnl_0601C356)
SH2_SAME(0x0601C366, m_0krnl_0601C356)
SH2_ENTRY void m_0krnl_0601C386(sh2_ctx *c) {
    c->r[0] = c->gbr;
    RTS(c);
}
SH2_SAME(0x0601C38E, m_0krnl_0601C386)
SH2_SAME(0x0601C396, m_0krnl_0601C386)
SH2_ENTRY void m_0krnl_0601C3C6(sh2_ctx *c) {
    c->r[0] = rds8(c->r[0] + c->r[0]);
    c->r[0] = rds8(c->r[0] + c->r[0]);
    RTS(c);
}
