// File records of the vrn library: the open of a disc file and of a memory file, the start of a read
// request, the geometry report, the sector size an attribute implies, the interleave mapping, and
// the directory-table indexing routines.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 060189F4: R0 = the sector size of attribute R4: 2352 (CD-DA), 0 (both XA forms), 2324 (form 2),
// else 2048.
SH2_ENTRY void m_0krnl_060189F4(sh2_ctx *c) {
    c->r[1] = c->r[4] & 0xFF;
    if (c->r[1] & 0x40)
        c->r[0] = 2352;
    else if ((c->r[1] & 0x18) == 0x18)
        c->r[0] = 0;
    else if (c->r[1] & 0x10)
        c->r[0] = 2324;
    else
        c->r[0] = 2048;
    RTS(c);
}

// 06018490: opens a disc file into the file record R4 from the directory entry R5 (or, with R5 = 0,
// from the CD block's file information for id R6). R0 = 1 when the access part was prepared.
// R14 = the file record, R13 = the entry, R12 = the size.
SH2_ENTRY void m_0krnl_06018490(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06018490);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    wr32(c->r[14], c->r[6]);
    if (c->r[13] != 0) {
        c->r[12] = rd32(c->r[13] + 4);
        wr32(c->r[14] + 4, rd32(c->r[13]));
        wr32(c->r[14] + 8, c->r[12]);
        for (uint32_t k = 0; k < 4; ++k) wr8(c->r[14] + 12 + k, rd8(c->r[13] + 8 + k));
    } else {
        c->r[4] = c->r[6];
        c->r[5] = c->r[14] + 4;
        GCALL(c, k0::F_060175F8, 0x060184C0u);
        if (c->r[0] != 0) {
            c->r[0] = 0;
            pop_saves(c, k0::SAVES_06018490);
            RTS(c);
        }
        c->r[12] = rd32(c->r[14] + 8);
    }
    c->r[4] = rd8(c->r[14] + 15);
    GCALL(c, k0::F_060189F4, 0x060184D2u);
    wr32(c->r[14] + 16, c->r[0]);
    wr32(c->r[14] + 20, (c->r[12] + 2047) >> 11);
    if (rd32(c->r[14] + 16) != 0) {
        c->r[1] = c->r[12];
        c->r[0] = 2048;
        GCALL(c, k0::F_0601B7A4, 0x060184EAu);
        c->r[1] = 2048 - c->r[0];
        c->r[0] = 2048;
        GCALL(c, k0::F_0601B7A4, 0x060184F4u);
        wr32(c->r[14] + 24, c->r[0]);
    } else {
        wr32(c->r[14] + 24, 0);
    }
    c->r[4] = c->r[14];
    GCALL(c, k0::F_0601665C, 0x06018506u);
    if (c->r[0] != 0) {
        wr32(c->r[14] + 76, 0);
        wr32(c->r[14] + 80, 0);
        wr32(c->r[14] + 88, 0);
        wr32(c->r[14] + 84, 0);
        wr32(c->r[14] + 92, 0x7FFFFFFFu);
        c->r[0] = 1;
    }
    pop_saves(c, k0::SAVES_06018490);
    RTS(c);
}

// 0601980A: opens the memory file of entry R5 (id R6) into the file record R4 (sector size 2048).
SH2_ENTRY void m_0krnl_0601980A(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601980A);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = rd32(c->r[13] + 4);
    wr32(c->r[14], c->r[6]);
    wr32(c->r[14] + 4, 0);
    wr32(c->r[14] + 8, c->r[12]);
    wr8(c->r[14] + 12, rd8(c->r[13] + 8));
    wr8(c->r[14] + 13, rd8(c->r[13] + 9));
    wr8(c->r[14] + 14, 0);
    wr8(c->r[14] + 15, rd8(c->r[13] + 11));
    wr32(c->r[14] + 16, 2048);
    wr32(c->r[14] + 20, (c->r[12] + 2047) >> 11);
    c->r[1] = c->r[12];
    c->r[0] = 2048;
    GCALL(c, k0::F_0601B7A4, 0x06019840u);
    c->r[1] = 2048 - c->r[0];
    c->r[0] = 2048;
    GCALL(c, k0::F_0601B7A4, 0x0601984Au);
    wr32(c->r[14] + 24, c->r[0]);
    c->r[4] = c->r[14];
    c->r[5] = rd32(c->r[13]);
    GCALL(c, k0::F_0601A7A8, 0x06019856u);
    wr32(c->r[14] + 76, 0);
    wr32(c->r[14] + 88, 0);
    wr32(c->r[14] + 84, 0);
    wr32(c->r[14] + 92, 0x7FFFFFFFu);
    pop_saves(c, k0::SAVES_0601980A);
    RTS(c);
}

// 0601855E: a read request of R5 sectors: +84 = R5, +88 = the sectors already waiting in the file's
// buffer partition (at least 0) less the access part's word +36.
SH2_ENTRY void m_0krnl_0601855E(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601855E);
    c->r[14] = c->r[4];
    wr32(c->r[14] + 84, c->r[5]);
    c->r[5] = 0x7FFFFFFFu;
    c->r[6] = 0;
    GCALL(c, k0::F_06016760, 0x06018572u);
    if ((int32_t)c->r[0] < 0) c->r[0] = 0;
    wr32(c->r[14] + 88, c->r[0] - rd32(c->r[14] + 64));
    pop_saves(c, k0::SAVES_0601855E);
    RTS(c);
}

// 06018594: the geometry of the file record R4 to the non-zero destinations R5 (id), R6 (FAD), R7
// (sector size) and the stack words (sector count, bytes used in the last sector, file number,
// attribute), written in the order id, FAD, file number, sector size, count, attribute, bytes used.
SH2_ENTRY void m_0krnl_06018594(sh2_ctx *c) {
    uint32_t sp = c->r[15];
    if (c->r[5]) wr32(c->r[5], rd32(c->r[4]));
    if (c->r[6]) wr32(c->r[6], rd32(c->r[4] + 4));
    if (rd32(sp + 8)) wr32(rd32(sp + 8), rds8(c->r[4] + 14));
    if (c->r[7]) wr32(c->r[7], rd32(c->r[4] + 16));
    if (rd32(sp)) wr32(rd32(sp), rd32(c->r[4] + 20));
    if (rd32(sp + 12)) wr32(rd32(sp + 12), rds8(c->r[4] + 15));
    if (rd32(sp + 4))
        wr32(rd32(sp + 4), (rd8(c->r[4] + 15) & 0x18) == 0x18 ? 0 : rd32(c->r[4] + 16) - rd32(c->r[4] + 24));
    RTS(c);
}

// 060188D8: the physical sector offset of logical sector R5: (n / unit) x (unit + gap) + n % unit,
// or n when the file is not interleaved. MACL and PR saved.
SH2_ENTRY void m_0krnl_060188D8(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060188D8);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = rd8(c->r[14] + 12);
    if (c->r[12] == 0) {
        c->r[0] = c->r[13];
    } else {
        c->r[1] = c->r[13];
        c->r[0] = c->r[12];
        GCALL(c, k0::F_0601B6A0, 0x060188F4u);
        sh2_mul_l(c, c->r[0], c->r[12] + rd8(c->r[14] + 13));
        c->r[11] = c->macl;
        c->r[1] = c->r[13];
        c->r[0] = c->r[12];
        GCALL(c, k0::F_0601B7A4, 0x06018906u);
        c->r[0] += c->r[11];
    }
    pop_saves(c, k0::SAVES_060188D8);
    RTS(c);
}

// Directory-table indexing: the address or the attribute byte of entry R4 of the table R5.
SH2_ENTRY void m_0krnl_06018C84(sh2_ctx *c) {
    c->r[0] = c->r[5] + 12 * c->r[4];
    RTS(c);
}
SH2_ENTRY void m_0krnl_06018C94(sh2_ctx *c) {
    c->r[0] = c->r[5] + 24 * c->r[4];
    RTS(c);
}
SH2_ENTRY void m_0krnl_06018CA6(sh2_ctx *c) {
    c->r[0] = rd8(c->r[5] + 12 * c->r[4] + 11);
    RTS(c);
}
SH2_ENTRY void m_0krnl_06018CBA(sh2_ctx *c) {
    c->r[0] = rd8(c->r[5] + 24 * c->r[4] + 11);
    RTS(c);
}
