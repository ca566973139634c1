// vrn library start-up and directory tables: the work area's start, the method table, making a
// table current and its file count, the root directory read (volume descriptor, root entry), the
// directory load, and the translations between names, ids, entries and frame addresses.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {
uint32_t work(void) {
    return rd32(k0::VRN_LIB);
}
bool table_current(void) {
    return rd32(work() + 160) != 0;
}
void leave_error(sh2_ctx *c, const sh2_saves &s, uint32_t code) {
    c->r[4] = code;
    pop_saves(c, s);
    GJUMP(c, k0::F_0601339C);
}
}  // namespace

// 06013154: the method table of the work area (read step, release, seek, position per access kind).
SH2_ENTRY void m_0krnl_06013154(sh2_ctx *c) {
    static const uint32_t rows[12] = {k0::F_0601860A, k0::F_0601873C, k0::F_06018822, k0::F_06018816,
                                      k0::F_06019890, k0::F_060198E4, k0::F_060198F6, k0::F_0601994A,
                                      k0::F_0601A2D8, k0::F_0601A33E, k0::F_0601A350, k0::F_0601A3A4};
    c->r[1] = work() + 4;
    for (uint32_t k = 0; k < 12; ++k) wr32(c->r[1] + 4 * k, rows[k]);
    RTS(c);
}

// 060131C8: the work area started for R4 handles (the error argument, the last error and the
// current table are kept).
SH2_ENTRY void m_0krnl_060131C8(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060131C8);
    c->r[14] = c->r[4];
    wr32(work(), c->r[14]);
    GCALL(c, k0::F_06013154, 0x060131D4u);
    c->r[1] = work();
    static const uint32_t cleared[7] = {148, 180, 168, 176, 172, 184, 196};
    for (uint32_t o : cleared) wr32(c->r[1] + o, 0);
    for (uint32_t k = 0; (int32_t)k < (int32_t)c->r[14]; ++k) wr32(c->r[1] + 3168 + 168 * k, 0);
    for (uint32_t k = 0; k < 5; ++k) {
        wr32(c->r[1] + 1080 + 4 * k, 0);
        wr32(c->r[1] + 1100 + 4 * k, 0);
    }
    pop_saves(c, k0::SAVES_060131C8);
    RTS(c);
}

// 0601324E: R0 = the file count of the table of record R4: up to and including the entry marked
// last, at most the capacity (a table without the mark counts its capacity).
SH2_ENTRY void m_0krnl_0601324E(sh2_ctx *c) {
    c->r[1] = rd32(c->r[4] + 4);
    c->r[2] = rd32(c->r[4] + 8);
    c->r[3] = rd32(c->r[4]) != 0 ? 24 : 12;
    for (c->r[0] = 0; (int32_t)c->r[0] < (int32_t)c->r[1]; ++c->r[0])
        if (rd8(c->r[2] + c->r[3] * c->r[0] + 11) & 1) {
            c->r[0] += 1;
            RTS(c);
        }
    RTS(c);
}

// 060125BC: makes the table of record R4 current (R4 = 0: none, -7 while one is current).
SH2_ENTRY void m_0krnl_060125BC(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060125BC);
    c->r[14] = c->r[4];
    if (c->r[14] != 0) {
        for (uint32_t k = 0; k < 12; k += 4) wr32(work() + 152 + k, rd32(c->r[14] + k));
        c->r[4] = c->r[14];
        GCALL(c, k0::F_0601324E, 0x060125D8u);
        wr32(work() + 164, c->r[0]);
        leave_error(c, k0::SAVES_060125BC, 0);
        return;
    }
    if (table_current()) {
        leave_error(c, k0::SAVES_060125BC, 0xFFFFFFF9u);
        return;
    }
    wr32(work() + 160, 0);
    wr32(work() + 164, 0);
    wr32(work() + 156, 0);
    leave_error(c, k0::SAVES_060125BC, 0);
}

// 06012610: R0 = the id of the name at R4 in the current name table; error(-8) without one, -9 when
// the name is not there.
SH2_ENTRY void m_0krnl_06012610(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060125BC);
    if (!table_current() || rd32(work() + 152) != 1) {
        leave_error(c, k0::SAVES_060125BC, 0xFFFFFFF8u);
        return;
    }
    c->r[5] = c->r[4];
    c->r[4] = rd32(work() + 160);
    c->r[6] = rd32(work() + 156);
    GCALL(c, k0::F_06018C22, 0x0601263Au);
    if ((int32_t)c->r[0] < 0) {
        leave_error(c, k0::SAVES_060125BC, 0xFFFFFFF7u);
        return;
    }
    c->r[14] = c->r[0];
    c->r[4] = 0;
    GCALL(c, k0::F_0601339C, 0x0601264Cu);
    c->r[0] = c->r[14];
    pop_saves(c, k0::SAVES_060125BC);
    RTS(c);
}

// 0601265E: R0 = the address of id R4's name in the current name table, or 0 (-8, -9 recorded).
SH2_ENTRY void m_0krnl_0601265E(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060125BC);
    c->r[14] = c->r[4];
    if (!table_current() || rd32(work() + 152) != 1)
        c->r[4] = 0xFFFFFFF8u;
    else if ((int32_t)c->r[14] < 0 || (int32_t)c->r[14] >= (int32_t)rd32(work() + 164))
        c->r[4] = 0xFFFFFFF7u;
    else
        c->r[4] = 0;
    c->r[13] = c->r[4] == 0 ? rd32(work() + 160) + 24 * c->r[14] + 12 : 0;
    GCALL(c, k0::F_0601339C, 0x06012692u);
    c->r[0] = c->r[13];
    pop_saves(c, k0::SAVES_060125BC);
    RTS(c);
}

// 060130DC: the first 12 bytes of id R4's entry to R5; error(-10) without a table or for an id out
// of range.
SH2_ENTRY void m_0krnl_060130DC(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060125BC);
    if (!table_current() || (int32_t)c->r[4] < 0 || (int32_t)c->r[4] >= (int32_t)rd32(work() + 164)) {
        leave_error(c, k0::SAVES_060125BC, 0xFFFFFFF6u);
        return;
    }
    c->r[14] = c->r[5];
    c->r[5] = rd32(work() + 160) + (rd32(work() + 152) == 1 ? 24 : 12) * c->r[4];
    c->r[4] = c->r[14];
    c->r[6] = 12;
    GCALL(c, k0::F_0601BF50, 0x06013110u);
    leave_error(c, k0::SAVES_060125BC, 0);
}

// 0601386A: R0 = the frame address of sector R5 of file id R4 (interleave unit and gap of its entry).
SH2_ENTRY void m_0krnl_0601386A(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601386A);
    c->r[15] -= 12;
    c->r[14] = c->r[5];
    c->r[5] = c->r[15];
    GCALL(c, k0::F_060130DC, 0x0601387Au);
    c->r[13] = rd8(c->r[15] + 8);
    if (c->r[13] == 0) {
        c->r[0] = rd32(c->r[15]) + c->r[14];
    } else {
        c->r[1] = c->r[14];
        c->r[0] = c->r[13];
        GCALL(c, k0::F_0601B6A0, 0x06013890u);
        sh2_mul_l(c, c->r[13] + rd8(c->r[15] + 9), c->r[0]);
        c->r[0] = rd32(c->r[15]) + c->macl;
    }
    c->r[15] += 12;
    pop_saves(c, k0::SAVES_0601386A);
    RTS(c);
}

// 06012518: loads directory file id R4 into the table of record R5 (not made current); R5 = 0: the
// CD block's directory change (-7 while a table is current).
SH2_ENTRY void m_0krnl_06012518(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06012518);
    c->r[14] = c->r[5];
    if (c->r[14] == 0) {
        if (table_current()) {
            leave_error(c, k0::SAVES_06012518, 0xFFFFFFF9u);
            return;
        }
        GCALL(c, k0::F_06018CD6, 0x06012534u);
        if ((int32_t)c->r[0] < 0) {
            leave_error(c, k0::SAVES_06012518, c->r[0]);
            return;
        }
        pop_saves(c, k0::SAVES_06012518);
        RTS(c);
    }
    GCALL(c, k0::F_060126C0, 0x06012548u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        c->r[0] = rd32(work() + 192);
        pop_saves(c, k0::SAVES_06012518);
        RTS(c);
    }
    c->r[4] = c->r[13];
    c->r[5] = c->r[6] = c->r[7] = 0;
    GCALL(c, k0::F_060128E4, 0x0601255Eu);
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    GCALL(c, k0::F_06018C00, 0x06012568u);
    c->r[14] = c->r[0];
    c->r[4] = c->r[13];
    GCALL(c, k0::F_06012750, 0x06012572u);
    c->r[0] = c->r[14];
    pop_saves(c, k0::SAVES_06012518);
    RTS(c);
}

// 06013534: the volume descriptor sector into the buffer R4 (through a handle on its frame address)
// and its signature checked: R0 = 0, -1 (short read or drive class 5), -2, -25, -3 (signature).
SH2_ENTRY void m_0krnl_06013534(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06013534);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[4] = 0;
    GCALL(c, k0::F_06018922, 0x06013546u);
    if (c->r[0] == 4 || c->r[0] == 5 || c->r[0] == 6) {
        c->r[0] = c->r[0] == 4 ? 0xFFFFFFFEu : c->r[0] == 5 ? 0xFFFFFFFFu : 0xFFFFFFE7u;
        goto out;
    }
    GCALL(c, k0::F_06016F04, 0x0601355Au);
    wr32(c->r[15], c->r[0] + 166);
    wr32(c->r[15] + 4, 2048);
    wr32(c->r[15] + 8, 0);
    GCALL(c, k0::F_060132C8, 0x0601356Eu);
    c->r[4] = c->r[0];
    c->r[5] = c->r[15];
    c->r[6] = 0;
    GCALL(c, k0::F_06013490, 0x0601357Au);
    c->r[13] = c->r[0];
    c->r[4] = c->r[13];
    c->r[5] = 1;
    c->r[6] = c->r[14];
    c->r[7] = 2048;
    GCALL(c, k0::F_06012A64, 0x06013588u);
    if (c->r[0] != 2048) {
        c->r[4] = c->r[13];
        GCALL(c, k0::F_06012750, 0x06013594u);
        c->r[0] = 0xFFFFFFFFu;
        goto out;
    }
    c->r[12] = rd32(work() + 192);
    if (c->r[12] == 0) {
        c->r[4] = c->r[14];
        c->r[5] = k0::VOLUME_SIGNATURE;
        c->r[6] = 6;
        GCALL(c, k0::F_0601BF1C, 0x060135B2u);
        if (c->r[0] != 0) c->r[12] = 0xFFFFFFFDu;
    }
    c->r[4] = c->r[13];
    GCALL(c, k0::F_06012750, 0x060135C0u);
    c->r[0] = c->r[12];
out:
    c->r[15] += 12;
    pop_saves(c, k0::SAVES_06013534);
    RTS(c);
}

// 0601360A: the root directory's 12-byte entry (R4) from the volume descriptor in the sector buffer.
SH2_ENTRY void m_0krnl_0601360A(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601360A);
    c->r[14] = c->r[4];
    if (!(rd32(work() + 196) & 1)) {
        c->r[0] = 0xFFFFFFFEu;
        goto out;
    }
    c->r[4] = work() + 1120;
    GCALL(c, k0::F_06013534, 0x06013622u);
    if (c->r[0] != 0) goto out;
    c->r[4] = c->r[14];
    c->r[5] = work() + 1120 + 162;
    c->r[6] = 4;
    GCALL(c, k0::F_0601BF50, 0x06013634u);
    wr32(c->r[14], rd32(c->r[14]) + 150);
    c->r[0] = 0xFFFFFFFDu;
    if ((int32_t)rd32(c->r[14]) < 166) goto out;
    c->r[4] = c->r[14] + 4;
    c->r[5] = work() + 1120 + 170;
    c->r[6] = 4;
    GCALL(c, k0::F_0601BF50, 0x06013652u);
    c->r[0] = 0xFFFFFFFDu;
    if ((int32_t)rd32(c->r[14] + 4) < 1) goto out;
    wr32(c->r[14] + 8, 0x00000080u);
    c->r[0] = 0;
out:
    pop_saves(c, k0::SAVES_0601360A);
    RTS(c);
}

// 060136B0: reads the root directory into the table of record R4 through a handle on the root entry.
SH2_ENTRY void m_0krnl_060136B0(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060136B0);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[4] = c->r[15];
    GCALL(c, k0::F_0601360A, 0x060136BEu);
    c->r[12] = c->r[0];
    c->r[13] = 0;
    if (c->r[12] == 0) {
        GCALL(c, k0::F_060132C8, 0x060136CAu);
        if (c->r[0] != 0) {
            c->r[4] = c->r[0];
            c->r[5] = c->r[15];
            c->r[6] = 0;
            GCALL(c, k0::F_06013490, 0x060136D6u);
            c->r[13] = c->r[0];
        }
    }
    if ((rd32(work() + 196) & 1) && c->r[13] == 0) {
        c->r[0] = c->r[12];
    } else {
        c->r[4] = c->r[13];
        c->r[5] = c->r[14];
        GCALL(c, k0::F_06018C00, 0x060136F2u);
        c->r[12] = c->r[0];
        if (c->r[13] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, k0::F_06012750, 0x060136FEu);
        }
        c->r[0] = c->r[12];
    }
    c->r[15] += 12;
    pop_saves(c, k0::SAVES_060136B0);
    RTS(c);
}

// 06012430: start-up: R4 handles (1-24), R5 the work area (4-aligned), R6 the directory info record.
// R0 = the entries read, or the error (-5, -21, -4 without the error routine). Without a record the
// library is started and -7 recorded.
SH2_ENTRY void m_0krnl_06012430(sh2_ctx *c) {
    if ((int32_t)c->r[4] < 1 || (int32_t)c->r[4] > 24) {
        c->r[0] = 0xFFFFFFFBu;
        RTS(c);
    }
    if (c->r[5] & 3) {
        c->r[0] = 0xFFFFFFEBu;
        RTS(c);
    }
    if (c->r[6] != 0 && (rd32(c->r[6]) > 1 || (int32_t)rd32(c->r[6] + 4) < 2 || rd32(c->r[6] + 8) == 0)) {
        c->r[0] = 0xFFFFFFFCu;
        RTS(c);
    }
    push_saves(c, k0::SAVES_06012430);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    c->r[4] = 0xFFFFF7FFu;
    c->r[5] = 0;
    GCALL(c, rd32(k0::BIOS_CHANGE_MASK), 0x06012474u);
    wr32(k0::VRN_LIB, c->r[13]);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_060131C8, 0x06012480u);
    c->r[4] = c->r[12] == 0 ? 1 : 0;
    GCALL(c, k0::F_060183EC, 0x0601248Au);
    if (c->r[12] == 0) {
        leave_error(c, k0::SAVES_06012430, 0xFFFFFFF9u);
        return;
    }
    GCALL(c, k0::F_060197EC, 0x06012494u);
    GCALL(c, k0::F_0601A20C, 0x06012498u);
    c->r[4] = c->r[12];
    GCALL(c, k0::F_060136B0, 0x060124A0u);
    if ((int32_t)c->r[0] <= 0) {
        leave_error(c, k0::SAVES_06012430, c->r[0]);
        return;
    }
    c->r[13] = c->r[0];
    c->r[4] = c->r[12];
    GCALL(c, k0::F_060125BC, 0x060124B0u);
    c->r[4] = 0;
    GCALL(c, k0::F_0601339C, 0x060124B8u);
    c->r[0] = c->r[13];
    pop_saves(c, k0::SAVES_06012430);
    RTS(c);
}
