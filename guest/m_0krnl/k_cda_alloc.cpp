// CD access layer: hands out and takes back the CD block's buffer partitions and filters, gives the
// drive to one owner at a time, and issues the one-shot commands (seek, play, sector information,
// filter read-back, file information from the block's file system, free buffer space, the start of
// the last session).
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {
uint32_t cdwork(void) {
    return rd32(k0::CDACC_WORK);
}
void leave(sh2_ctx *c, const sh2_saves &s, uint32_t frame = 0) {
    c->r[15] += frame;
    pop_saves(c, s);
    RTS(c);
}
constexpr uint32_t E_REFUSED = 0xFFFFFFFBu;  // -5
constexpr uint32_t E_RANGE = 0xFFFFFFFAu;    // -6
constexpr uint32_t E_NOTOUT = 0xFFFFFFF9u;   // -7
constexpr uint32_t E_OWNER = 0xFFFFFFF7u;    // -9
constexpr uint32_t E_CMD = 0xFFFFFFF6u;      // -10
constexpr uint32_t E_FS = 0xFFFFFFF5u;       // -11
constexpr uint32_t E_FLAG20 = 0xFFFFFFF3u;   // -13
constexpr uint32_t E_STATE7 = 0xFFFFFFF2u;   // -14

// The lowest free entry of the table at work + `table` handed out: [R4] = its number, R0 = 0; none
// free: [R4] = -1, R0 = `none`.
void hand_out(sh2_ctx *c, uint32_t table, uint32_t none) {
    c->r[1] = cdwork() + table;
    for (c->r[2] = 0; c->r[2] < 24; ++c->r[2])
        if (rd8(c->r[1] + c->r[2]) == 0) {
            wr8(c->r[1] + c->r[2], 1);
            wr32(c->r[4], c->r[2]);
            c->r[0] = 0;
            RTS(c);
        }
    wr32(c->r[4], 0xFFFFFFFFu);
    c->r[0] = none;
    RTS(c);
}
}  // namespace

// 06016E4E: hands out the lowest free buffer partition: [R4] = its number; R0 = 0, or -4 ([R4] = -1).
SH2_ENTRY void m_0krnl_06016E4E(sh2_ctx *c) {
    hand_out(c, 0, 0xFFFFFFFCu);
}
// 06016DE6: hands out the lowest free filter: [R4] = its number; R0 = 0, or -3 ([R4] = -1).
SH2_ENTRY void m_0krnl_06016DE6(sh2_ctx *c) {
    hand_out(c, 24, 0xFFFFFFFDu);
}

// 06016E20: takes filter R4 back (no command). R0 = 0, -6 (outside 0-23), -7 (not handed out).
SH2_ENTRY void m_0krnl_06016E20(sh2_ctx *c) {
    if (c->r[4] > 23) {
        c->r[0] = E_RANGE;
        RTS(c);
    }
    c->r[1] = cdwork() + 24 + c->r[4];
    if (rd8(c->r[1]) != 1) {
        c->r[0] = E_NOTOUT;
        RTS(c);
    }
    wr8(c->r[1], 0);
    c->r[0] = 0;
    RTS(c);
}

// 06016E7C: empties partition R4 (a deletion of all its sectors, the server run under a countdown
// until it is done) and takes it back. R0 = 0, -6, -7, -12 (the countdown reset the work area), -16
// (drive state 0x0A: the partition stays handed out).
SH2_ENTRY void m_0krnl_06016E7C(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06016E7C);
    c->r[14] = c->r[4];
    if (c->r[14] > 23) {
        c->r[0] = E_RANGE;
        leave(c, k0::SAVES_06016E7C);
        return;
    }
    if (rd8(cdwork() + c->r[14]) != 1) {
        c->r[0] = E_NOTOUT;
        leave(c, k0::SAVES_06016E7C);
        return;
    }
    c->r[5] = 0;
    c->r[6] = 0xFFFF;
    GCALL(c, k0::F_0601725A, 0x06016EA6u);
    c->r[4] = 0x30000;
    GCALL(c, k0::F_060178BE, 0x06016EAEu);
    for (;;) {
        GCALL(c, k0::F_060176F8, 0x06016EB4u);
        if (c->r[0] == 3) {
            c->r[0] = 0xFFFFFFF4u;
            break;
        }
        if (c->r[0] == 2) {
            c->r[0] = 0xFFFFFFF0u;
            break;
        }
        c->r[4] = c->r[14];
        GCALL(c, k0::F_060172B4, 0x06016ECAu);
        if (c->r[0] != 0) {
            c->r[4] = 0;
            GCALL(c, k0::F_060178BE, 0x06016ED6u);
            wr8(cdwork() + c->r[14], 0);
            c->r[0] = 0;
            break;
        }
    }
    leave(c, k0::SAVES_06016E7C);
}

// 06016F2A: the drive to a new owner: R0 = the owner number (one more than the last, 0 after a
// reset), or -5 while the drive is owned.
SH2_ENTRY void m_0krnl_06016F2A(sh2_ctx *c) {
    c->r[1] = cdwork();
    if (rd32(c->r[1] + 48) == 1) {
        c->r[0] = E_REFUSED;
        RTS(c);
    }
    wr32(c->r[1] + 48, 1);
    c->r[0] = rd32(c->r[1] + 56) + 1;
    if ((int32_t)c->r[0] < 0) c->r[0] = 0;
    wr32(c->r[1] + 56, c->r[0]);
    RTS(c);
}

// 06016F68: the drive back from owner number R4. R0 = 0, -7 (not owned), -9 (another owner).
SH2_ENTRY void m_0krnl_06016F68(sh2_ctx *c) {
    c->r[1] = cdwork();
    if (rd32(c->r[1] + 48) == 0) {
        c->r[0] = E_NOTOUT;
        RTS(c);
    }
    if (rd32(c->r[1] + 56) != c->r[4]) {
        c->r[0] = E_OWNER;
        RTS(c);
    }
    wr32(c->r[1] + 48, 0);
    c->r[0] = 0;
    RTS(c);
}

// 06016F8E: R0 = 1 when the drive is owned by owner number R4, else 0.
SH2_ENTRY void m_0krnl_06016F8E(sh2_ctx *c) {
    c->r[1] = cdwork();
    c->r[0] = rd32(c->r[1] + 48) != 0 && rd32(c->r[1] + 56) == c->r[4] ? 1 : 0;
    RTS(c);
}

namespace {
// Seek and play for owner number R5 with the record R4: refused with -9 for another number, -13
// while flag 0x0020 is set, -14 in drive state 7; the command's own result is not looked at.
// The frame: a drive status record.
void drive_move(sh2_ctx *c, bool play, uint32_t ret) {
    push_saves(c, k0::SAVES_06017338);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    if (c->r[5] != rd32(cdwork() + 56)) {
        c->r[0] = E_OWNER;
        leave(c, k0::SAVES_06017338, 12);
        return;
    }
    c->r[4] = c->r[15];
    GCALL(c, k0::F_060172DC, ret);
    if (c->r[0] & 0x0020) {
        c->r[0] = E_FLAG20;
        leave(c, k0::SAVES_06017338, 12);
        return;
    }
    if ((rd8(c->r[15]) & 0x0F) == 7) {
        c->r[0] = E_STATE7;
        leave(c, k0::SAVES_06017338, 12);
        return;
    }
    if (play) {
        c->r[4] = 0xFFEF;
        GCALL(c, k0::F_06013F88, ret + 0x1A);
        c->r[4] = c->r[14];
        GCALL(c, k0::F_06013E48, ret + 0x20);
    } else {
        c->r[4] = c->r[14];
        GCALL(c, k0::F_06013F06, ret + 0x1A);
    }
    c->r[0] = 0;
    leave(c, k0::SAVES_06017338, 12);
}
}  // namespace

// 06017338: seeks to the position record R4 for owner number R5. R0 = 0, -9, -13, -14.
SH2_ENTRY void m_0krnl_06017338(sh2_ctx *c) {
    drive_move(c, false, 0x0601734Eu);
}
// 060170F2: plays the play record R4 for owner number R5 (flag 0x0010 cleared first). R0 = 0, -9,
// -13, -14.
SH2_ENTRY void m_0krnl_060170F2(sh2_ctx *c) {
    drive_move(c, true, 0x06017108u);
}

namespace {
// The sector information (06017432 chain: PR pushed and the range test, the table test at
// 06017444, the command at 06017454).
enum info_step { INFO_RANGE, INFO_TABLE, INFO_COMMAND };
void sector_info(sh2_ctx *c, int pushed, info_step from) {
    push_saves(c, k0::SAVES_06017432, pushed);
    if (from <= INFO_RANGE && c->r[4] > 23) {
        c->r[0] = E_RANGE;
        leave(c, k0::SAVES_06017432);
        return;
    }
    if (from <= INFO_TABLE && rd8(cdwork() + c->r[4]) == 0) {
        c->r[0] = E_NOTOUT;
        leave(c, k0::SAVES_06017432);
        return;
    }
    GCALL(c, k0::F_0601ACF0, 0x0601745Au);
    if (c->r[0] != 0) {
        c->r[0] = E_CMD;
        leave(c, k0::SAVES_06017432);
        return;
    }
    GCALL(c, k0::F_06018356, 0x06017466u);
    c->r[0] = 0;
    leave(c, k0::SAVES_06017432);
}
}  // namespace

// 06017432: command 0x54: the information of sector R5 of partition R4 into R6. R0 = 0, -6, -7,
// -10.
SH2_ENTRY void m_0krnl_06017432(sh2_ctx *c) {
    sector_info(c, 0, INFO_RANGE);
}
SH2_ENTRY void m_0krnl_06017444(sh2_ctx *c) {
    sector_info(c, 1, INFO_TABLE);
}
SH2_ENTRY void m_0krnl_06017454(sh2_ctx *c) {
    sector_info(c, 1, INFO_COMMAND);
}

namespace {
// The filter read-back (06017050 chain: PR pushed, R4 and R6 kept in two stack words, command 0x45;
// command 0x43 at 0601706C; the refresh at 06017082).
enum readback_step { RB_MODE, RB_CONDITIONS, RB_DONE };
void filter_readback(sh2_ctx *c, readback_step from) {
    if (from == RB_MODE) {
        push_saves(c, k0::SAVES_06017050);
        c->r[15] -= 8;
        wr32(c->r[15], c->r[4]);
        wr32(c->r[15] + 4, c->r[6]);
        GCALL(c, k0::F_0601B54C, 0x06017064u);
        if (c->r[0] != 0) goto refused;
    }
    if (from <= RB_CONDITIONS) {
        c->r[4] = rd32(c->r[15]);
        c->r[5] = rd32(c->r[15] + 4);
        GCALL(c, k0::F_0601B48C, 0x06017076u);
        if (c->r[0] != 0) goto refused;
    }
    GCALL(c, k0::F_06018356, 0x06017086u);
    c->r[0] = 0;
    leave(c, k0::SAVES_06017050, 8);
    return;
refused:
    c->r[0] = E_CMD;
    leave(c, k0::SAVES_06017050, 8);
}
}  // namespace

// 06017050: the mode of filter R4 into [R5] (0x45) and its 6 conditions into R6 (0x43). R0 = 0, or
// -10.
SH2_ENTRY void m_0krnl_06017050(sh2_ctx *c) {
    filter_readback(c, RB_MODE);
}
SH2_ENTRY void m_0krnl_0601706C(sh2_ctx *c) {
    filter_readback(c, RB_CONDITIONS);
}
SH2_ENTRY void m_0krnl_06017082(sh2_ctx *c) {
    filter_readback(c, RB_DONE);
}

// 060175F8: the information of file number R4 into the record R5 from the block's file system (a
// directory read on filter 23 when R4 lies outside the current scope; bit 0 of byte +11 marks the
// last file of a directory). R0 = 0, or -11. The frame: the scope (first, count, end flag).
SH2_ENTRY void m_0krnl_060175F8(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060175F8);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[4] = c->r[15];
    c->r[5] = c->r[15] + 4;
    c->r[6] = c->r[15] + 8;
    GCALL(c, k0::F_0601B13C, 0x0601760Eu);
    if (c->r[0] != 0) goto fail;
    if ((int32_t)c->r[14] < (int32_t)rd32(c->r[15]) ||
        (int32_t)c->r[14] > (int32_t)(rd32(c->r[15]) + rd32(c->r[15] + 4) - 1)) {
        c->r[4] = 23;
        c->r[5] = c->r[14];
        GCALL(c, k0::F_0601B0F4, 0x0601762Cu);
        if (c->r[0] != 0) goto fail;
        do {
            c->r[4] = 0x200;
            GCALL(c, k0::F_060182AC, 0x06017636u);
        } while (c->r[0] == 0);
        c->r[4] = c->r[15];
        c->r[5] = c->r[15] + 4;
        c->r[6] = c->r[15] + 8;
        GCALL(c, k0::F_0601B13C, 0x06017646u);
        if (c->r[0] != 0) goto fail;
        if ((int32_t)c->r[14] < (int32_t)rd32(c->r[15]) ||
            (int32_t)c->r[14] > (int32_t)(rd32(c->r[15]) + rd32(c->r[15] + 4) - 1))
            goto fail;
    }
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, k0::F_0601B19E, 0x06017670u);
    if (c->r[0] != 0) goto fail;
    if (rd32(c->r[15] + 8) != 0 && rd32(c->r[15]) + rd32(c->r[15] + 4) == c->r[14] + 1)
        wr8(c->r[13] + 11, rd8(c->r[13] + 11) | 1);
    GCALL(c, k0::F_06018356, 0x06017698u);
    c->r[0] = 0;
    leave(c, k0::SAVES_060175F8, 12);
    return;
fail:
    c->r[0] = E_FS;
    leave(c, k0::SAVES_060175F8, 12);
}

// 060176C6: command 0x50: R0 = the free sectors of the CD buffer, or -10. The frame: the total,
// partition and free counts.
SH2_ENTRY void m_0krnl_060176C6(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06017432);
    c->r[15] -= 12;
    c->r[4] = c->r[15];
    c->r[5] = c->r[15] + 4;
    c->r[6] = c->r[15] + 8;
    GCALL(c, k0::F_0601AB74, 0x060176D6u);
    if (c->r[0] != 0) {
        c->r[0] = E_CMD;
        leave(c, k0::SAVES_06017432, 12);
        return;
    }
    GCALL(c, k0::F_06018356, 0x060176E2u);
    c->r[0] = rd32(c->r[15] + 8);
    leave(c, k0::SAVES_06017432, 12);
}

// 06016F04: R0 = the FAD at which the last session starts (two session reads; their results are not
// looked at). The frame: the session word.
SH2_ENTRY void m_0krnl_06016F04(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06017432);
    c->r[15] -= 4;
    c->r[4] = 0;
    c->r[5] = c->r[15];
    GCALL(c, k0::F_06013C68, 0x06016F10u);
    c->r[4] = rd8(c->r[15]);
    c->r[5] = c->r[15];
    GCALL(c, k0::F_06013C68, 0x06016F1Au);
    c->r[0] = rd32(c->r[15]) & 0x00FFFFFFu;
    leave(c, k0::SAVES_06017432, 4);
}

// 0601742C (also 060198DE): R0 = 1.
SH2_ENTRY void m_0krnl_0601742C(sh2_ctx *c) {
    c->r[0] = 1;
    RTS(c);
}
SH2_SAME(0x060198DE, m_0krnl_0601742C)
