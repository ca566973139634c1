// vrn library handles: open (a free record set up for the file's access kind), close and the
// release of what a handle holds, seek and position through the work area's method table, the
// end-of-file test, the size and information queries, and the per-handle settings. error(c) is the
// error routine 0601339C, which records c and returns it.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {
uint32_t work(void) {
    return rd32(k0::VRN_LIB);
}
uint32_t method(uint32_t handle, uint32_t m) {
    return rd32(work() + 4 + 16 * rd32(handle + 40) + 4 * m);
}

// Ends the routine with error(code): a tail call of the error routine (PR as the frame gave it).
void leave_error(sh2_ctx *c, const sh2_saves &s, uint32_t code) {
    c->r[4] = code;
    pop_saves(c, s);
    GJUMP(c, k0::F_0601339C);
}
}  // namespace

// 060132C8: R0 = the first free handle record, now in use, or 0.
SH2_ENTRY void m_0krnl_060132C8(sh2_ctx *c) {
    c->r[1] = work();
    c->r[2] = c->r[1] + 3168;
    for (c->r[3] = 0; (int32_t)c->r[3] < (int32_t)rd32(c->r[1]); ++c->r[3], c->r[2] += 168)
        if (rd32(c->r[2]) == 0) {
            wr32(c->r[2], 1);
            c->r[0] = c->r[2];
            RTS(c);
        }
    c->r[0] = 0;
    RTS(c);
}

// 0601330C: the handle record R4 is free again.
SH2_ENTRY void m_0krnl_0601330C(sh2_ctx *c) {
    wr32(c->r[4], 0);
    RTS(c);
}

// 06013490: sets the handle R4 up for the table entry R5 (or none) and id R6 by the entry's access
// kind (attribute bits 1-2); R0 = R4, or 0 when the open failed.
SH2_ENTRY void m_0krnl_06013490(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06013490);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    c->r[0] = 0;
    if (c->r[14] == 0) goto out;
    c->r[4] = c->r[14] + 108;
    GCALL(c, k0::F_06019954, 0x060134A8u);
    c->r[4] = c->r[14] + 12;
    c->r[5] = c->r[13];
    c->r[6] = c->r[12];
    c->r[1] = c->r[13] ? rd8(c->r[13] + 11) & 6 : 0;
    if (c->r[1] == 4) {
        GCALL(c, k0::F_0601980A, 0x060134C2u);
        c->r[0] = 1;
    } else if (c->r[1] == 2) {
        GCALL(c, k0::F_0601A236, 0x060134CEu);
    } else {
        GCALL(c, k0::F_06018490, 0x060134D8u);
    }
    if (c->r[0] != 0) {
        wr32(c->r[14] + 4, 0);
        wr32(c->r[14] + 8, 0);
        c->r[0] = c->r[14];
    }
out:
    pop_saves(c, k0::SAVES_06013490);
    RTS(c);
}

// 060126C0: opens file id R4: R0 = the handle, or 0 (error -10 or -19 recorded).
SH2_ENTRY void m_0krnl_060126C0(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060126C0);
    c->r[14] = c->r[4];
    c->r[12] = work();
    if (rd32(c->r[12] + 160) != 0 &&
        ((int32_t)c->r[14] < 0 || (int32_t)c->r[14] >= (int32_t)rd32(c->r[12] + 164))) {
        c->r[4] = 0xFFFFFFF6u;
        GCALL(c, k0::F_0601339C, 0x060126E0u);
        c->r[0] = 0;
        goto out;
    }
    GCALL(c, k0::F_060132C8, 0x060126E8u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        c->r[4] = 0xFFFFFFEDu;
        GCALL(c, k0::F_0601339C, 0x060126F4u);
        c->r[0] = 0;
        goto out;
    }
    c->r[12] = work();
    c->r[5] = rd32(c->r[12] + 160) == 0   ? 0
              : rd32(c->r[12] + 152) != 0 ? rd32(c->r[12] + 160) + 24 * c->r[14]
                                          : rd32(c->r[12] + 160) + 12 * c->r[14];
    c->r[4] = c->r[13];
    c->r[6] = c->r[14];
    GCALL(c, k0::F_06013490, 0x06012718u);
    if (c->r[0] == 0) {
        wr32(c->r[13], 0);
        c->r[4] = 0xFFFFFFF6u;
        GCALL(c, k0::F_0601339C, 0x06012726u);
        c->r[0] = 0;
        goto out;
    }
    c->r[4] = 0;
    GCALL(c, k0::F_0601339C, 0x0601272Eu);
    c->r[0] = c->r[13];
out:
    pop_saves(c, k0::SAVES_060126C0);
    RTS(c);
}

// 06013312: releases the CD and the transfer layer where the handle R4 holds them.
SH2_ENTRY void m_0krnl_06013312(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06013312);
    c->r[14] = c->r[4];
    c->r[13] = work();
    if (rd32(c->r[13] + 168) == c->r[14] || rd32(c->r[13] + 168) == 0) {
        wr32(c->r[13] + 168, 0);
        c->r[4] = c->r[14] + 12;
        c->r[5] = 1;
        GCALL(c, method(c->r[14], 1), 0x06013330u);
        wr32(c->r[14] + 12 + 80, 0);
        wr32(c->r[14] + 12 + 88, 0);
    }
    if (rd32(work() + 180) == c->r[14]) {
        wr32(work() + 180, 0);
        c->r[4] = c->r[14];
        c->r[5] = 0xFFFFFFFFu;
        pop_saves(c, k0::SAVES_06013312);
        GJUMP(c, k0::F_060199C6);
    }
    pop_saves(c, k0::SAVES_06013312);
    RTS(c);
}

// 06013958: the handle R4 off the active list and freed, then its access kind's release.
SH2_ENTRY void m_0krnl_06013958(sh2_ctx *c) {
    if (c->r[4] == 0) RTS(c);
    push_saves(c, k0::SAVES_06013312);
    c->r[14] = c->r[4];
    GCALL(c, k0::F_06013436, 0x06013968u);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_0601330C, 0x06013970u);
    c->r[1] = rd32(c->r[14] + 40);
    c->r[4] = c->r[14] + 40;
    pop_saves(c, k0::SAVES_06013312);
    if (c->r[1] == 0) GJUMP(c, k0::F_06016748);
    if (c->r[1] == 2) GJUMP(c, k0::F_0601A3AE);
    RTS(c);
}

// 06012750: closes the handle R4 (nothing for 0); R0 = error(0).
SH2_ENTRY void m_0krnl_06012750(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06013312);
    c->r[14] = c->r[4];
    if (c->r[14] != 0) {
        GCALL(c, k0::F_06013312, 0x0601275Eu);
        c->r[4] = c->r[14];
        GCALL(c, k0::F_06013958, 0x06012764u);
    }
    leave_error(c, k0::SAVES_06013312, 0);
}

// 06012814: R0 = the sector position of the handle R4 (method 3), or error(-11).
SH2_ENTRY void m_0krnl_06012814(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06013312);
    c->r[14] = c->r[4];
    if (c->r[14] == 0) {
        leave_error(c, k0::SAVES_06013312, 0xFFFFFFF5u);
        return;
    }
    c->r[4] = c->r[14] + 12;
    GCALL(c, method(c->r[14], 3), 0x06012830u);
    c->r[13] = c->r[0];
    c->r[4] = 0;
    GCALL(c, k0::F_0601339C, 0x0601283Au);
    c->r[0] = c->r[13];
    pop_saves(c, k0::SAVES_06013312);
    RTS(c);
}

namespace {
// The size query's copy into the three words at R5, R6, R7 (each when not 0).
void size_words(uint32_t fr, uint32_t a5, uint32_t a6, uint32_t a7) {
    uint32_t sector = (rd8(fr + 15) & 0x18) == 0x18 ? 0 : rd32(fr + 16);
    if (a5) wr32(a5, sector);
    if (a6) wr32(a6, rd32(fr + 20));
    if (a7) wr32(a7, rd32(fr + 16) - rd32(fr + 24));
}
}  // namespace

// 060128E4: the sector size, sector count and bytes used in the last sector of handle R4 to the
// words at R5, R6, R7 (each when not 0); R0 = 0 (handle 0 records -11, then 0).
SH2_ENTRY void m_0krnl_060128E4(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06013312);
    if (c->r[4] == 0) {
        c->r[4] = 0xFFFFFFF5u;
        GCALL(c, k0::F_0601339C, 0x060128F6u);
    } else {
        size_words(c->r[4] + 12, c->r[5], c->r[6], c->r[7]);
    }
    leave_error(c, k0::SAVES_06013312, 0);
}

// 06012948: the file id, byte +14, the size in bytes and the attribute (bits 1-2 cleared) of handle
// R4 to R5, R6, R7, [R15] (each when not 0); R0 = 0.
SH2_ENTRY void m_0krnl_06012948(sh2_ctx *c) {
    uint32_t attr_dest = rd32(c->r[15]);
    push_saves(c, k0::SAVES_06013312);
    if (c->r[4] == 0) {
        c->r[4] = 0xFFFFFFF5u;
        GCALL(c, k0::F_0601339C, 0x0601295Cu);
    } else {
        uint32_t fr = c->r[4] + 12;
        if (c->r[5]) wr32(c->r[5], rd32(fr));
        if (c->r[6]) wr32(c->r[6], rd8(fr + 14));
        if (attr_dest) wr32(attr_dest, rd8(fr + 15) & ~6u);
        if (c->r[7]) wr32(c->r[7], (rd32(fr + 20) - 1) * 2048 + rd32(fr + 16) - rd32(fr + 24));
    }
    leave_error(c, k0::SAVES_06013312, 0);
}

// 06013900: the file record R4's id, FAD, sector size, count, bytes used, byte +14 and attribute to
// R5, R6, R7, [R15], [R15 + 4], [R15 + 8], [R15 + 12] (each when not 0).
SH2_ENTRY void m_0krnl_06013900(sh2_ctx *c) {
    const uint32_t v[7] = {rd32(c->r[4]),
                           rd32(c->r[4] + 4),
                           rd32(c->r[4] + 16),
                           rd32(c->r[4] + 20),
                           rd32(c->r[4] + 16) - rd32(c->r[4] + 24),
                           rd8(c->r[4] + 14),
                           rd8(c->r[4] + 15)};
    const uint32_t d[7] = {c->r[5],
                           c->r[6],
                           c->r[7],
                           rd32(c->r[15]),
                           rd32(c->r[15] + 4),
                           rd32(c->r[15] + 8),
                           rd32(c->r[15] + 12)};
    for (int k = 0; k < 7; ++k)
        if (d[k]) wr32(d[k], v[k]);
    RTS(c);
}

// 0601276C: seeks the handle R4 to offset R5 from origin R6 (0 start, 1 current, 2 end); R0 = the new
// position, or error(-11 / -12 / -13). The frame keeps the sector count in a stack word.
SH2_ENTRY void m_0krnl_0601276C(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601276C);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    if (c->r[14] == 0) {
        leave_error(c, k0::SAVES_0601276C, 0xFFFFFFF5u);
        return;
    }
    c->r[11] = rd32(c->r[14] + 12 + 20);  // the sector count, as the size query gives it
    if (c->r[12] == 0) {
        c->r[10] = c->r[13];
    } else if (c->r[12] == 1) {
        c->r[4] = c->r[14] + 12;
        GCALL(c, method(c->r[14], 3), 0x0601279Eu);
        c->r[10] = c->r[13] + c->r[0];
    } else if (c->r[12] == 2) {
        c->r[10] = c->r[13] + c->r[11];
    } else {
        leave_error(c, k0::SAVES_0601276C, 0xFFFFFFF3u);
        return;
    }
    if ((int32_t)c->r[10] < 0 || (int32_t)c->r[10] > (int32_t)c->r[11]) {
        leave_error(c, k0::SAVES_0601276C, 0xFFFFFFF4u);
        return;
    }
    c->r[4] = c->r[14] + 12;
    c->r[5] = c->r[10];
    GCALL(c, method(c->r[14], 2), 0x060127DAu);
    c->r[10] = c->r[0];
    c->r[4] = 0;
    GCALL(c, k0::F_0601339C, 0x060127E4u);
    c->r[0] = c->r[10];
    pop_saves(c, k0::SAVES_0601276C);
    RTS(c);
}

namespace {
// The end-of-file test's body (06012852 chain: R14, then PR and two stack words; R14 = the handle).
void eof_body(sh2_ctx *c) {
    if (c->r[14] == 0) {
        c->r[4] = 0xFFFFFFF5u;
        GCALL(c, k0::F_0601339C, 0x06012862u);
        c->r[15] += 8;
        pop_saves(c, k0::SAVES_06012852);
        RTS(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06012814, 0x06012872u);
    wr32(c->r[15], c->r[0]);
    wr32(c->r[15] + 4, rd32(c->r[14] + 12 + 20));
    c->r[4] = 0;
    GCALL(c, k0::F_0601339C, 0x06012884u);
    c->r[0] = (int32_t)rd32(c->r[15]) >= (int32_t)rd32(c->r[15] + 4) ? 1 : 0;
    c->r[15] += 8;
    pop_saves(c, k0::SAVES_06012852);
    RTS(c);
}
void eof_entry(sh2_ctx *c, int pushed) {
    push_saves(c, k0::SAVES_06012852, pushed);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    eof_body(c);
}
}  // namespace

// 06012852: R0 = 1 when the handle R4 is at or past its last sector, else 0; error(-11) for 0.
SH2_ENTRY void m_0krnl_06012852(sh2_ctx *c) {
    eof_entry(c, 0);
}
SH2_ENTRY void m_0krnl_06012854(sh2_ctx *c) {
    eof_entry(c, 1);
}
SH2_ENTRY void m_0krnl_0601286A(sh2_ctx *c) {
    eof_body(c);
}

// 0601289A: R0 = the sectors that R5 bytes need in handle R4's sector size (0 for size 0).
SH2_ENTRY void m_0krnl_0601289A(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06013312);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    if (c->r[14] == 0) {
        leave_error(c, k0::SAVES_06013312, 0xFFFFFFF5u);
        return;
    }
    c->r[1] = (rd8(c->r[14] + 12 + 15) & 0x18) == 0x18 ? 0 : rd32(c->r[14] + 12 + 16);
    if (c->r[1] == 0) {
        c->r[0] = 0;
        pop_saves(c, k0::SAVES_06013312);
        RTS(c);
    }
    push(c, c->r[1]);
    c->r[4] = 0;
    GCALL(c, k0::F_0601339C, 0x060128C8u);
    c->r[0] = pop(c);
    c->r[1] = c->r[13] + c->r[0] - 1;
    GCALL(c, k0::F_0601BBE0, 0x060128D4u);
    pop_saves(c, k0::SAVES_06013312);
    RTS(c);
}

namespace {
// The settings: -11 for handle 0, -17 (not recorded) for a CD-DA file (attribute bit 6).
enum setting { READ_MODE, READ_LIMIT, XFER_SETTING, XFER_PIECE };
void set_value(sh2_ctx *c, setting s, uint32_t ret) {
    push_saves(c, k0::SAVES_06013312);
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    if (c->r[14] == 0) {
        leave_error(c, k0::SAVES_06013312, 0xFFFFFFF5u);
        return;
    }
    if (rd8(c->r[14] + 12 + 15) & 0x40) {
        c->r[0] = 0xFFFFFFEFu;
        pop_saves(c, k0::SAVES_06013312);
        RTS(c);
    }
    if (s == READ_MODE || s == READ_LIMIT) {
        uint32_t a = c->r[14] + 12 + (s == READ_MODE ? 76 : 92);
        c->r[0] = rd32(a);
        wr32(a, c->r[13]);
    } else {
        if (s == XFER_SETTING) wr32(c->r[14] + 164, c->r[13]);
        c->r[4] = c->r[14] + 108;
        c->r[5] = c->r[13];
        GCALL(c, s == XFER_SETTING ? k0::F_0601998A : k0::F_060199B4, ret);
    }
    c->r[13] = c->r[0];
    c->r[4] = 0;
    GCALL(c, k0::F_0601339C, ret + 8);
    c->r[0] = c->r[13];
    pop_saves(c, k0::SAVES_06013312);
    RTS(c);
}
}  // namespace

SH2_ENTRY void m_0krnl_06012EEC(sh2_ctx *c) {
    set_value(c, READ_MODE, 0x06012F20u);
}
SH2_ENTRY void m_0krnl_06012FA2(sh2_ctx *c) {
    set_value(c, READ_LIMIT, 0x06012FD6u);
}
SH2_ENTRY void m_0krnl_06012F44(sh2_ctx *c) {
    set_value(c, XFER_SETTING, 0x06012F7Cu);
}
SH2_ENTRY void m_0krnl_06012FFE(sh2_ctx *c) {
    set_value(c, XFER_PIECE, 0x06013032u);
}

// 060139A4: R0 = the read mode of handle R4 (no checks).
SH2_ENTRY void m_0krnl_060139A4(sh2_ctx *c) {
    c->r[0] = rd32(c->r[4] + 12 + 76);
    RTS(c);
}

// 06013052: moves the CD to the disc file handle R4's position and makes it the CD owner; R0 =
// error(0) or error(the CD layer's code).
SH2_ENTRY void m_0krnl_06013052(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06013312);
    c->r[14] = c->r[4];
    if (c->r[14] == 0) {
        leave_error(c, k0::SAVES_06013312, 0xFFFFFFF5u);
        return;
    }
    if (rd32(c->r[14] + 40) != 0) {
        leave_error(c, k0::SAVES_06013312, 0);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06012814, 0x0601306Cu);
    c->r[4] = c->r[14] + 12;
    c->r[5] = c->r[0];
    GCALL(c, k0::F_0601883C, 0x06013076u);
    if (c->r[0] != 0) {
        leave_error(c, k0::SAVES_06013312, c->r[0]);
        return;
    }
    wr32(work() + 168, c->r[14]);
    leave_error(c, k0::SAVES_06013312, 0);
}
