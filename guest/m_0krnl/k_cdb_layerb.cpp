// CD layer B: the queued filter connections of the CD access layer, the interrupt-flag test and the
// bounded wait, the reset of the CD access work area, its copy of the drive status byte, the layer
// set-up for the vrn library, the CD block's directory selection and the memory-file chain test.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {
uint32_t cdwork(void) {
    return rd32(k0::CDACC_WORK);
}
}  // namespace

// 060182AC: R0 = 1 when any CD interrupt flag of the 16-bit mask R4 is set.
SH2_ENTRY void m_0krnl_060182AC(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060182AC);
    c->r[4] &= 0xFFFF;
    push(c, c->r[4]);
    GCALL(c, k0::F_06013F82, 0x060182BAu);
    c->r[4] = pop(c);
    c->r[0] = (c->r[0] & c->r[4]) != 0 ? 1 : 0;
    pop_saves(c, k0::SAVES_060182AC);
    RTS(c);
}

// 060182DC: the CD access work area reset (allocation flags 0-22 of both tables, owners, states).
SH2_ENTRY void m_0krnl_060182DC(sh2_ctx *c) {
    c->r[1] = cdwork();
    for (uint32_t i = 0; i < 23; ++i) {
        wr8(c->r[1] + i, 0);
        wr8(c->r[1] + 24 + i, 0);
    }
    static const uint32_t words[16][2] = {
        {48, 0},  {52, 0xFFFFFFFFu}, {56, 0xFFFFFFFFu}, {60, 0},  {76, 0},  {80, 0},  {84, 0},  {88, 0},
        {772, 0}, {780, 0},          {808, 0},          {824, 0}, {840, 0}, {864, 0}, {476, 0}, {480, 0}};
    for (auto &w : words) wr32(c->r[1] + w[0], w[1]);
    RTS(c);
}

// 06018356: the status byte of the kept drive status into the CD access work area (+64).
SH2_ENTRY void m_0krnl_06018356(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060182AC);
    c->r[15] -= 12;
    c->r[4] = c->r[15];
    GCALL(c, k0::F_06013ACC, 0x06018364u);
    wr8(cdwork() + 64, rd8(c->r[15]));
    c->r[15] += 12;
    pop_saves(c, k0::SAVES_060182AC);
    RTS(c);
}

// 06018390: waits (at most 24,372 reads) for CD interrupt flag 0x0400 and clears it: R0 = 0, or 1.
SH2_ENTRY void m_0krnl_06018390(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06018390);
    for (c->r[14] = 0; c->r[14] < 0x5F34; ++c->r[14]) {
        GCALL(c, k0::F_06013F82, 0x0601839Eu);
        if (c->r[0] & 0x0400) {
            c->r[4] = 0xFBFF;
            GCALL(c, k0::F_06013F88, 0x060183AAu);
            c->r[0] = 0;
            pop_saves(c, k0::SAVES_06018390);
            RTS(c);
        }
    }
    c->r[0] = 1;
    pop_saves(c, k0::SAVES_06018390);
    RTS(c);
}

// 06018112: issues the queued filter connections (command 0x46) until one fails; the rest move to
// the front of the queue. [R4] counts the issued ones. R0 = the entries left.
SH2_ENTRY void m_0krnl_06018112(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06018112);
    c->r[15] -= 4;
    wr32(c->r[15], c->r[4]);
    c->r[14] = cdwork();
    c->r[13] = c->r[14] + 484;
    for (c->r[12] = 0; (int32_t)c->r[12] < (int32_t)rd32(c->r[14] + 476); ++c->r[12]) {
        c->r[11] = c->r[13] + 12 * c->r[12];
        c->r[1] = rd32(c->r[11] + 4);
        c->r[2] = rd32(c->r[11] + 8);
        c->r[5] = (c->r[1] != 0xFFFFFFFEu ? 1 : 0) + (c->r[2] != 0xFFFFFFFEu ? 2 : 0);
        c->r[6] = c->r[1] != 0xFFFFFFFEu ? c->r[1] : 255;
        c->r[7] = c->r[2] != 0xFFFFFFFEu ? c->r[2] : 255;
        c->r[4] = rd32(c->r[11]);
        GCALL(c, k0::F_0601B59C, 0x06018168u);
        if (c->r[0] != 0) break;
        GCALL(c, k0::F_06018356, 0x06018172u);
        wr32(rd32(c->r[15]), rd32(rd32(c->r[15])) + 1);
    }
    c->r[1] = rd32(c->r[14] + 476);
    if ((int32_t)c->r[12] < (int32_t)c->r[1]) {
        c->r[2] = 0;
        for (uint32_t k = c->r[12]; (int32_t)k < (int32_t)c->r[1]; ++k, ++c->r[2])
            for (uint32_t w = 0; w < 12; w += 4)
                wr32(c->r[13] + 12 * c->r[2] + w, rd32(c->r[13] + 12 * k + w));
        wr32(c->r[14] + 476, c->r[2]);
    } else {
        wr32(c->r[14] + 476, 0);
    }
    c->r[4] = 0x40;
    GCALL(c, k0::F_060182AC, 0x060181C6u);
    if (c->r[0] != 0 && rd32(c->r[14] + 476) == 0) wr32(c->r[14] + 480, 0);
    c->r[0] = rd32(c->r[14] + 476);
    c->r[15] += 4;
    pop_saves(c, k0::SAVES_06018112);
    RTS(c);
}

// 060183EC: the CD access layer set up in the vrn work area (+204) with the directory flag R4;
// bit 0 of the vrn flag word on success. R0 = 0, or -23, -2, -3, -25, -1 for the layer's codes.
SH2_ENTRY void m_0krnl_060183EC(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060182AC);
    c->r[1] = rd32(k0::VRN_LIB);
    wr32(c->r[1] + 196, rd32(c->r[1] + 196) & ~1u);
    c->r[5] = c->r[4];
    c->r[4] = c->r[1] + 204;
    GCALL(c, k0::F_06016B98, 0x06018406u);
    if (c->r[0] == 0) {
        c->r[1] = rd32(k0::VRN_LIB);
        wr32(c->r[1] + 196, rd32(c->r[1] + 196) | 1);
    } else {
        switch ((int32_t)c->r[0]) {
        case -13: c->r[0] = 0xFFFFFFE9u; break;
        case -14: c->r[0] = 0xFFFFFFFEu; break;
        case -15: c->r[0] = 0xFFFFFFFDu; break;
        case -16: c->r[0] = 0xFFFFFFE7u; break;
        default: c->r[0] = 0xFFFFFFFFu; break;
        }
    }
    pop_saves(c, k0::SAVES_060182AC);
    RTS(c);
}

// 06018CD6: selects directory R4 (24-bit file number) of the CD block's file system on filter pair
// 23 and runs the layer's server until idle: R0 = the files in its scope, -7, or -1.
SH2_ENTRY void m_0krnl_06018CD6(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06018CD6);
    c->r[15] -= 8;
    wr32(c->r[15], c->r[4]);
    c->r[13] = k0::F_0601747C;
    c->r[14] = k0::F_060176F8;
    c->r[4] = 0x30000;
    GCALL(c, k0::F_060178BE, 0x06018CEEu);
    for (;;) {
        c->r[4] = rd32(c->r[15]);
        c->r[5] = 23;
        c->r[6] = c->r[15] + 4;
        GCALL(c, c->r[13], 0x06018CFAu);
        if (c->r[0] == 0xFFFFFFFBu) {
            c->r[0] = 0xFFFFFFF9u;
            goto out;
        }
        GCALL(c, c->r[14], 0x06018D00u);
        if (c->r[0] == 0) break;
    }
    GCALL(c, k0::F_060178C6, 0x06018D08u);
    c->r[0] = c->r[0] != 0 ? 0xFFFFFFFFu : rd32(c->r[15] + 4);
out:
    c->r[15] += 8;
    pop_saves(c, k0::SAVES_06018CD6);
    RTS(c);
}

// 06018CD0: the root directory (file number 0x00FFFFFF), then 06018CD6.
SH2_ENTRY void m_0krnl_06018CD0(sh2_ctx *c) {
    c->r[4] = 0x00FFFFFFu;
    GJUMP(c, k0::F_06018CD6);
}

// 060197EC: the memory files' transfer state cleared; R0 = 1 when a memory-file chain exists.
SH2_ENTRY void m_0krnl_060197EC(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060182AC);
    GCALL(c, k0::F_0601A798, 0x060197F4u);
    GCALL(c, k0::F_0601A8F8, 0x060197F8u);
    c->r[0] = c->r[0] != 0 ? 1 : 0;
    pop_saves(c, k0::SAVES_060182AC);
    RTS(c);
}
