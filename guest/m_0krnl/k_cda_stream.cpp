// CD access layer file streams: a buffer partition and a filter of the CD block per disc file (the
// filter in mode 1 with the file number as its first condition, its accepted sectors connected to
// the partition). Open and close, the filter change, the count and size of the waiting sectors,
// the position and its moves (sectors no longer wanted are dropped), the transfer of a run of
// sectors, the drive's connection, seek and hold for the stream. B is the access block (the file
// record), S its CD stream record at B + 28.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {
void leave(sh2_ctx *c, const sh2_saves &s, uint32_t frame = 0) {
    c->r[15] += frame;
    pop_saves(c, s);
    RTS(c);
}
uint32_t xfer_record(void) {
    return rd32(k0::VRN_LIB) + 1080;
}
}  // namespace

// 06016652 (also 06019D10, 06019F54): R0 = 1.
SH2_ENTRY void m_0krnl_06016652(sh2_ctx *c) {
    c->r[0] = 1;
    RTS(c);
}
// 06016810 (also 06016AB0, 06019FA0): R0 = 0.
SH2_ENTRY void m_0krnl_06016810(sh2_ctx *c) {
    c->r[0] = 0;
    RTS(c);
}
SH2_SAME(0x06016AB0, m_0krnl_06016810)

// 0601665C: opens the stream of block R4: the stream record set up, a partition and a filter handed
// out, the filter's set-up (mode 1, the file number as first condition, no range) and its
// connection to the partition queued and the server run until idle. R0 = 1, or 0 (what was handed
// out stays). The frame: the set-up's stack argument, the 6 conditions, the number word.
SH2_ENTRY void m_0krnl_0601665C(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601665C);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[13] = c->r[4] + 28;
    wr32(c->r[13], 0);
    wr32(c->r[13] + 24, 1);
    wr8(c->r[15] + 4, rd8(c->r[14] + 14));
    for (uint32_t k = 1; k < 6; ++k) wr8(c->r[15] + 4 + k, 0);
    c->r[0] = 6;
    c->r[1] = c->r[13] + 16;
    c->r[2] = c->r[15] + 4;
    GCALL(c, k0::F_0601BD48, 0x06016690u);
    wr32(c->r[13] + 28, 0xFFFFFFFFu);
    wr32(c->r[13] + 36, 0);
    wr32(c->r[13] + 32, 0);
    wr32(c->r[13] + 44, 0);
    wr32(c->r[13] + 40, 0);
    c->r[4] = c->r[15] + 12;
    GCALL(c, k0::F_06016E4E, 0x060166AAu);
    if (c->r[0] != 0) goto failed;
    wr32(c->r[13] + 4, rd32(c->r[15] + 12));
    c->r[4] = c->r[15] + 12;
    GCALL(c, k0::F_06016DE6, 0x060166BAu);
    if (c->r[0] != 0) {
        c->r[4] = rd32(c->r[13] + 4);
        GCALL(c, k0::F_06016E7C, 0x060166C6u);
        goto failed;
    }
    wr32(c->r[13] + 12, rd32(c->r[15] + 12));
    wr32(c->r[15], 0);
    c->r[4] = rd32(c->r[13] + 12);
    c->r[5] = 1;
    c->r[6] = c->r[15] + 4;
    c->r[7] = 0;
    GCALL(c, k0::F_06016FB4, 0x060166E2u);
    if (c->r[0] != 0) goto failed;
    c->r[4] = rd32(c->r[13] + 12);
    c->r[5] = rd32(c->r[13] + 4);
    c->r[6] = 255;
    GCALL(c, k0::F_06017500, 0x060166F4u);
    if (c->r[0] != 0) goto failed;
    GCALL(c, k0::F_060178C6, 0x060166FCu);
    c->r[0] = c->r[0] == 0 ? 1 : 0;
    leave(c, k0::SAVES_0601665C, 16);
    return;
failed:
    c->r[0] = 0;
    leave(c, k0::SAVES_0601665C, 16);
}

// 06016748: closes the stream R4: the partition emptied and taken back, then the filter taken back
// (R0 = its result).
SH2_ENTRY void m_0krnl_06016748(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06016748);
    c->r[14] = c->r[4];
    c->r[4] = rd32(c->r[14] + 4);
    GCALL(c, k0::F_06016E7C, 0x06016754u);
    c->r[4] = rd32(c->r[14] + 12);
    pop_saves(c, k0::SAVES_06016748);
    GJUMP(c, k0::F_06016E20);
}

namespace {
// The filter change (0601681C chain: R14, then PR with R4 copied to R14; 0601684A the tail that
// pops both and jumps to the server's wait).
void filter_change(sh2_ctx *c, int pushed) {
    push_saves(c, k0::SAVES_06016748, pushed);
    c->r[14] = c->r[4];
    wr32(c->r[14] + 24, c->r[5]);
    for (uint32_t k = 0; k < 6; ++k) wr8(c->r[14] + 16 + k, rd8(c->r[6] + k));
    push(c, 0);
    c->r[4] = rd32(c->r[14] + 12);
    c->r[7] = 0;
    GCALL(c, k0::F_06016FB4, 0x06016840u);
    c->r[15] += 4;
    if (c->r[0] != 0) {
        leave(c, k0::SAVES_06016748);
        return;
    }
    pop_saves(c, k0::SAVES_06016748);
    GJUMP(c, k0::F_060178C6);
}
}  // namespace

// 0601681C: the stream R4's filter to mode R5 and the 6 conditions at R6, queued and waited for:
// R0 = the queue's refusal, or the wait's result.
SH2_ENTRY void m_0krnl_0601681C(sh2_ctx *c) {
    filter_change(c, 0);
}
SH2_ENTRY void m_0krnl_06016820(sh2_ctx *c) {
    filter_change(c, 1);
}
SH2_ENTRY void m_0krnl_0601684A(sh2_ctx *c) {
    pop_saves(c, k0::SAVES_06016748);
    GJUMP(c, k0::F_060178C6);
}

// 06016858: every sector of the stream R4's partition deleted and waited for: R0 = the wait's result.
SH2_ENTRY void m_0krnl_06016858(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06016858);
    c->r[4] = rd32(c->r[4] + 4);
    c->r[5] = 0;
    c->r[6] = 0xFFFF;
    GCALL(c, k0::F_0601725A, 0x06016864u);
    pop_saves(c, k0::SAVES_06016858);
    GJUMP(c, k0::F_060178C6);
}

// 06016870: R0 = the stream R4's position (the first sector still in the partition + those taken).
SH2_ENTRY void m_0krnl_06016870(sh2_ctx *c) {
    c->r[0] = rd32(c->r[4] + 32) + rd32(c->r[4] + 36);
    RTS(c);
}

namespace {
// The correction of the byte size [size_at] for the file's last sector: when the stream position
// plus `count` waiting sectors reach the file's sector count, count > 0 and the last sector is not
// full, the size loses the part of that sector beyond the end. The geometry comes from 06018594
// into the frame words at +20 (sector size), +24 (count) and +28 (bytes used); its argument words
// are the frame's first four. R14 = B, R13 = the size's address, R12 = the count (registers, as the
// call between keeps them).
void geometry_args(sh2_ctx *c) {
    wr32(c->r[15], c->r[15] + 24);
    wr32(c->r[15] + 4, c->r[15] + 28);
    wr32(c->r[15] + 8, 0);
    wr32(c->r[15] + 12, 0);
    c->r[4] = c->r[14];
    c->r[5] = 0;
    c->r[6] = 0;
    c->r[7] = c->r[15] + 20;
}
void size_correction(sh2_ctx *c) {
    uint32_t s = c->r[14] + 28;
    if ((int32_t)(rd32(s + 32) + rd32(s + 36) + c->r[12]) >= (int32_t)rd32(c->r[15] + 24) &&
        (int32_t)c->r[12] > 0 && rd32(c->r[15] + 28) != 0)
        wr32(c->r[13], rd32(c->r[13]) - (rd32(c->r[15] + 20) - rd32(c->r[15] + 28)));
}
constexpr uint32_t GEO_FRAME = 36;  // four argument words, the count, three geometry words, a spare
}  // namespace

// 06016760: counts the sectors waiting in block R4's partition (at most R5) and, when R6 is not 0,
// their byte size into [R6] (less the part of the file's last sector beyond the end). R0 = the
// count, or 0 when the request failed.
SH2_ENTRY void m_0krnl_06016760(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06016760);
    c->r[15] -= GEO_FRAME;
    c->r[14] = c->r[4];
    c->r[13] = c->r[6];
    wr32(c->r[15], c->r[13]);
    c->r[4] = rd32(c->r[14] + 28 + 4);
    c->r[6] = c->r[5];
    c->r[5] = rd32(c->r[14] + 28 + 36);
    c->r[7] = c->r[15] + 16;
    GCALL(c, k0::F_06017154, 0x0601677Eu);
    if (c->r[0] != 0) goto failed;
    GCALL(c, k0::F_060178C6, 0x06016786u);
    if (c->r[0] != 0) goto failed;
    c->r[12] = rd32(c->r[15] + 16);
    if (c->r[13] != 0) {
        geometry_args(c);
        GCALL(c, k0::F_06018594, 0x060167A8u);
        size_correction(c);
    }
    c->r[0] = c->r[12];
    leave(c, k0::SAVES_06016760, GEO_FRAME);
    return;
failed:
    c->r[0] = 0;
    leave(c, k0::SAVES_06016760, GEO_FRAME);
}

// 0601688C: moves block R4's stream to sector R5 (negative: 0), relative to the position when R6 =
// 1. With read option 1 a move inside the partition's sectors only moves the count taken; with read
// option 0 the sectors before the new position are deleted; any other move empties the partition.
// R0 = the new position, or -1 when a request failed. The frame: the count's stack argument and
// the count.
SH2_ENTRY void m_0krnl_0601688C(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0601688C);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    c->r[13] = (int32_t)c->r[5] < 0 ? 0 : c->r[5];
    c->r[12] = c->r[6];
    c->r[4] = c->r[14] + 28;
    GCALL(c, k0::F_06016870, 0x060168A6u);
    c->r[11] = c->r[0];  // the current position
    if (c->r[12] != 1) {
        if (c->r[13] == c->r[11]) {
            c->r[0] = c->r[13];
            leave(c, k0::SAVES_0601688C, 8);
            return;
        }
        wr32(c->r[15], 0);
        c->r[4] = rd32(c->r[14] + 28 + 4);
        c->r[5] = 0;
        c->r[6] = 0xFFFF;
        c->r[7] = c->r[15] + 4;
        GCALL(c, k0::F_06017154, 0x060168C8u);
        if (c->r[0] != 0) goto failed;
        GCALL(c, k0::F_060178C6, 0x060168D0u);
        if (c->r[0] != 0) goto failed;
        c->r[10] = (int32_t)rd32(c->r[15] + 4) < 0 ? 0 : rd32(c->r[15] + 4);
    } else {
        c->r[10] = c->r[13];
        c->r[13] = c->r[11] + c->r[13];
    }
    c->r[1] = rd32(c->r[14] + 76);
    c->r[2] = rd32(c->r[14] + 28 + 32);
    if (c->r[1] == 1) {
        if ((int32_t)c->r[2] <= (int32_t)c->r[13] && (int32_t)c->r[13] <= (int32_t)(c->r[11] + 1)) {
            wr32(c->r[14] + 28 + 36, c->r[13] - c->r[2]);
        } else {
            c->r[4] = c->r[14] + 28;
            GCALL(c, k0::F_06016858, 0x06016912u);
            if (c->r[0] != 0) goto failed;
            wr32(c->r[14] + 28 + 32, c->r[13]);
            wr32(c->r[14] + 28 + 36, 0);
        }
    } else if (c->r[1] == 0) {
        if ((int32_t)c->r[2] <= (int32_t)c->r[13] && (int32_t)c->r[13] < (int32_t)c->r[11])
            c->r[10] = c->r[13] - c->r[2];
        if ((int32_t)c->r[10] > 0) {
            c->r[4] = rd32(c->r[14] + 28 + 4);
            c->r[5] = 0;
            c->r[6] = c->r[10];
            GCALL(c, k0::F_0601725A, 0x0601694Au);
            GCALL(c, k0::F_060178C6, 0x0601694Eu);
            if (c->r[0] != 0) goto failed;
        }
        wr32(c->r[14] + 28 + 32, c->r[13]);
        wr32(c->r[14] + 28 + 36, 0);
    }
    c->r[4] = c->r[14] + 28;
    GCALL(c, k0::F_06016870, 0x06016962u);
    leave(c, k0::SAVES_0601688C, 8);
    return;
failed:
    c->r[0] = 0xFFFFFFFFu;
    leave(c, k0::SAVES_0601688C, 8);
}

// 0601698C: prepares the transfer of the sectors waiting in block R4's partition (at most R5): the
// vrn work area's transfer record gets the data port, the byte size (less the part of the file's
// last sector beyond the end) and the count, and becomes busy. R0 = the record, or 0 (busy, the
// request failed or no bytes).
SH2_ENTRY void m_0krnl_0601698C(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06016760);
    c->r[15] -= GEO_FRAME;
    c->r[14] = c->r[4];
    if (rd32(xfer_record() + 16) != 0) goto failed;
    c->r[13] = c->r[15] + 32;  // the byte size
    wr32(c->r[15], c->r[13]);
    c->r[4] = rd32(c->r[14] + 28 + 4);
    c->r[6] = c->r[5];
    c->r[5] = rd32(c->r[14] + 28 + 36);
    c->r[7] = c->r[15] + 16;
    GCALL(c, k0::F_06017154, 0x060169B6u);
    if (c->r[0] != 0) goto failed;
    GCALL(c, k0::F_060178C6, 0x060169BEu);
    if (c->r[0] != 0) goto failed;
    if ((int32_t)rd32(c->r[13]) < 1) goto failed;
    c->r[12] = rd32(c->r[15] + 16);
    geometry_args(c);
    GCALL(c, k0::F_06018594, 0x060169E2u);
    size_correction(c);
    GCALL(c, k0::F_06013F7C, 0x060169EAu);
    c->r[1] = xfer_record();
    wr32(c->r[1], c->r[0]);
    wr32(c->r[1] + 4, 0);
    wr32(c->r[1] + 8, rd32(c->r[13]));
    wr32(c->r[1] + 12, c->r[12]);
    wr32(c->r[1] + 16, 1);
    c->r[0] = c->r[1];
    leave(c, k0::SAVES_06016760, GEO_FRAME);
    return;
failed:
    c->r[0] = 0;
    leave(c, k0::SAVES_06016760, GEO_FRAME);
}

// 06016A62: the block delivers the transfer record R4's sectors of the stream R5 (the transfer lock
// stays with the partition). R0 = 1, or 0.
SH2_ENTRY void m_0krnl_06016A62(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06016858);
    c->r[6] = rd32(c->r[4] + 12);
    c->r[4] = rd32(c->r[5] + 4);
    c->r[5] = rd32(c->r[5] + 36);
    GCALL(c, k0::F_060171C0, 0x06016A74u);
    if (c->r[0] == 0) {
        GCALL(c, k0::F_060178C6, 0x06016A7Cu);
        c->r[0] = c->r[0] == 0 ? 1 : 0;
    } else {
        c->r[0] = 0;
    }
    leave(c, k0::SAVES_06016858);
}

// 06016AB4: ends the transfer of record R5 for block R4: the sector data ended, the stream moved on
// by R6 sectors (-1 = the record's count), the record free. R0 = the new position, or -1. The
// frame: the word count.
SH2_ENTRY void m_0krnl_06016AB4(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06016AB4);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    c->r[4] = c->r[15];
    GCALL(c, k0::F_06017214, 0x06016AC8u);
    if (c->r[12] == 0xFFFFFFFFu) c->r[12] = rd32(c->r[13] + 12);
    c->r[4] = c->r[14];
    c->r[5] = c->r[12];
    c->r[6] = 1;
    GCALL(c, k0::F_0601688C, 0x06016ADAu);
    wr32(c->r[13] + 16, 0);
    leave(c, k0::SAVES_06016AB4, 4);
}

// 06016AF0: seeks to the position record R5 as the stream R4's owner (tail call of the seek).
SH2_ENTRY void m_0krnl_06016AF0(sh2_ctx *c) {
    c->r[1] = rd32(c->r[4] + 28);
    c->r[4] = c->r[5];
    c->r[5] = c->r[1];
    GJUMP(c, k0::F_06017338);
}

namespace {
// The drive's connection (06016B04: R4 = the record with the filter at +12, R5 = the record with
// the owner number at +28; PR pushed; 06016B20 after the request, 06016B34 after the wait).
enum connect_step { CONNECT_START, CONNECT_REQUESTED, CONNECT_WAITED };
void connect(sh2_ctx *c, int pushed, connect_step from) {
    push_saves(c, k0::SAVES_06016858, pushed);
    if (from == CONNECT_START) {
        c->r[4] = rd32(c->r[4] + 12);
        c->r[5] = rd32(c->r[5] + 28);
        GCALL(c, k0::F_06017092, 0x06016B1Eu);
    }
    if (from <= CONNECT_REQUESTED) {
        if (c->r[0] != 0) {
            c->r[0] = 0;
            leave(c, k0::SAVES_06016858);
            return;
        }
        GCALL(c, k0::F_060178C6, 0x06016B32u);
    }
    c->r[0] = c->r[0] == 0 ? 1 : 0;
    leave(c, k0::SAVES_06016858);
}
}  // namespace

// 06016B02: connects the drive to the stream R4's filter as its owner and waits: R0 = 1, or 0.
SH2_ENTRY void m_0krnl_06016B02(sh2_ctx *c) {
    c->r[5] = c->r[4];
    connect(c, 0, CONNECT_START);
}
SH2_ENTRY void m_0krnl_06016B04(sh2_ctx *c) {
    connect(c, 0, CONNECT_START);
}
SH2_ENTRY void m_0krnl_06016B20(sh2_ctx *c) {
    connect(c, 1, CONNECT_REQUESTED);
}
SH2_ENTRY void m_0krnl_06016B34(sh2_ctx *c) {
    connect(c, 1, CONNECT_WAITED);
}

// 06016B3E: takes the drive for the stream R4 (its owner number at +28): R0 = 1, or 0.
SH2_ENTRY void m_0krnl_06016B3E(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06016748);
    c->r[14] = c->r[4];
    GCALL(c, k0::F_06016F2A, 0x06016B48u);
    if ((int32_t)c->r[0] < 0) {
        c->r[0] = 0;
    } else {
        wr32(c->r[14] + 28, c->r[0]);
        c->r[0] = 1;
    }
    leave(c, k0::SAVES_06016748);
}

// 06016B76: R0 = 1 when the stream R4 owns the drive (tail call with its owner number).
SH2_ENTRY void m_0krnl_06016B76(sh2_ctx *c) {
    c->r[4] = rd32(c->r[4] + 28);
    GJUMP(c, k0::F_06016F8E);
}

// 06016B82: gives the drive back from the stream R4 (tail call with its owner number).
SH2_ENTRY void m_0krnl_06016B82(sh2_ctx *c) {
    c->r[4] = rd32(c->r[4] + 28);
    GJUMP(c, k0::F_06016F68);
}
