// The SH-2 on-chip DMA controller: the operation register and channel set-up from records with an
// apply mask, channel start and stop, controller off, status reads; and the kernel's fire-and-poll
// longword copy on channel 0 (start, then a poll that purges the destination's cache lines).
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06016428: the operation register from the record at R4 {priority bits, master-enable bits, mask}:
// one read, one write. R0 kept.
SH2_ENTRY void m_0krnl_06016428(sh2_ctx *c) {
    c->r[6] = k0::DMAC_DMAOR;
    c->r[5] = rd32(c->r[6]);
    c->r[7] = rd32(c->r[4] + 8);
    if (c->r[7] & 1) c->r[5] = (c->r[5] & ~8u) | rd32(c->r[4]);
    if (c->r[7] & 8) c->r[5] = (c->r[5] & ~1u) | rd32(c->r[4] + 4);
    if (c->r[7] & 2) c->r[5] &= ~4u;
    if (c->r[7] & 4) c->r[5] &= ~2u;
    wr32(c->r[6], c->r[5]);
    RTS(c);
}

// 06016470: channel R5 from the set-up record at R4, the fields its mask (+36, read before each test)
// names; the control word is read once and written once, cycle-steal dual-address always.
SH2_ENTRY void m_0krnl_06016470(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06016470);
    c->r[3] = c->r[5] << 4;
    if (rd32(c->r[4] + 36) & 0x001) wr32(k0::DMAC_SAR0 + c->r[3], rd32(c->r[4]));
    if (rd32(c->r[4] + 36) & 0x002) wr32(k0::DMAC_SAR0 + 4 + c->r[3], rd32(c->r[4] + 4));
    if (rd32(c->r[4] + 36) & 0x004) wr32(k0::DMAC_SAR0 + 8 + c->r[3], rd32(c->r[4] + 8));
    c->r[7] = k0::DMAC_CHCR0 + (c->r[5] << 4);
    c->r[6] = rd32(c->r[7]);
    if (rd32(c->r[4] + 36) & 0x008) {
        c->r[6] &= 0xFFFF3FFFu;
        c->r[0] = rd32(c->r[4] + 12);
        GCALL(c, k0::F_0601BDE6, 0x060164D0u);
        c->r[6] |= c->r[0];
    }
    if (rd32(c->r[4] + 36) & 0x010) c->r[6] = (c->r[6] & 0xFFFFCFFFu) | rd32(c->r[4] + 16) << 12;
    if (rd32(c->r[4] + 36) & 0x020) c->r[6] = (c->r[6] & 0xFFFFF3FFu) | rd32(c->r[4] + 20);
    if (rd32(c->r[4] + 36) & 0x040) c->r[6] = (c->r[6] & 0xFFFFFDFFu) | rd32(c->r[4] + 24);
    c->r[6] &= 0xFFFFFFEFu;
    c->r[6] &= 0xFFFFFFF7u;
    if (rd32(c->r[4] + 36) & 0x080) c->r[6] = (c->r[6] & 0xFFFFFFFBu) | rd32(c->r[4] + 28);
    if (rd32(c->r[4] + 36) & 0x200) c->r[6] &= 0xFFFFFFFDu;
    wr32(c->r[7], c->r[6]);
    if (rd32(c->r[4] + 36) & 0x100) wr8(k0::DMAC_DRCR0 + c->r[5], rd32(c->r[4] + 32));
    pop_saves(c, k0::SAVES_06016470);
    RTS(c);
}

namespace {
// Channel R4's control word with bit 0 ORed in (R3 = 1) or ANDed out (R3 = -2).
void channel_enable(sh2_ctx *c, bool on) {
    c->r[5] = k0::DMAC_CHCR0 + (c->r[4] << 4);
    c->r[3] = on ? 1u : 0xFFFFFFFEu;
    c->r[4] = on ? rd32(c->r[5]) | c->r[3] : rd32(c->r[5]) & c->r[3];
    wr32(c->r[5], c->r[4]);
}
}  // namespace

// 06016564: starts channel R4. R5 = the control word's address, R4 = the value written, R3 = 1.
SH2_ENTRY void m_0krnl_06016564(sh2_ctx *c) {
    channel_enable(c, true);
    RTS(c);
}

// 06016576: stops channel R4 (R3 = -2).
SH2_ENTRY void m_0krnl_06016576(sh2_ctx *c) {
    channel_enable(c, false);
    RTS(c);
}

// 06016588: the controller off (master enable cleared). R5 = the register, R3 = -2, R4 = the value.
SH2_ENTRY void m_0krnl_06016588(sh2_ctx *c) {
    c->r[5] = k0::DMAC_DMAOR;
    c->r[3] = 0xFFFFFFFEu;
    c->r[4] = rd32(c->r[5]) & c->r[3];
    wr32(c->r[5], c->r[4]);
    RTS(c);
}

// 06016594: the status record at R4 = {address-error flag (4 or 0), NMI flag (2 or 0)} from one read.
SH2_ENTRY void m_0krnl_06016594(sh2_ctx *c) {
    c->r[5] = rd32(k0::DMAC_DMAOR);
    c->r[3] = c->r[5] & 4;
    wr32(c->r[4], c->r[3]);
    c->r[2] = 2;
    c->r[5] &= c->r[2];
    wr32(c->r[4] + 4, c->r[5]);
    RTS(c);
}

// 060165A6: R0 = channel R4's transfer-end flag (2 or 0); R4 = its whole control word.
SH2_ENTRY void m_0krnl_060165A6(sh2_ctx *c) {
    c->r[0] = c->r[4] << 4;
    c->r[4] = rd32(k0::DMAC_CHCR0 + c->r[0]);
    c->r[0] = c->r[4] & 2;
    RTS(c);
}

// 06012350: copies R6 longwords from R5 to R4 on channel 0 (auto request, both addresses
// incrementing). A 64-byte frame at R14: the operation record at +0, the channel set-up record at
// +12, the count, destination and source at +52, +56, +60. The destination and the byte length are
// kept for the poll.
SH2_ENTRY void m_0krnl_06012350(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06012350);
    c->r[15] -= 64;
    c->r[14] = c->r[15];
    wr32(c->r[14] + 52, c->r[6]);
    wr32(c->r[14] + 56, c->r[4]);
    wr32(c->r[14] + 60, c->r[5]);
    c->r[4] = 0;
    GCALL(c, k0::F_06016576, 0x06012364u);
    wr32(c->r[14] + 0, 0);
    wr32(c->r[14] + 4, 1);
    wr32(c->r[14] + 8, 0xF);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06016428, 0x06012374u);
    wr32(c->r[14] + 12, rd32(c->r[14] + 60));
    wr32(c->r[14] + 16, rd32(c->r[14] + 56));
    wr32(c->r[14] + 20, rd32(c->r[14] + 52));
    wr32(c->r[14] + 24, 1);
    wr32(c->r[14] + 28, 1);
    wr32(c->r[14] + 32, 0x800);
    wr32(c->r[14] + 36, 0x200);
    wr32(c->r[14] + 40, 0);
    wr32(c->r[14] + 48, 0x2FF);
    c->r[4] = c->r[14] + 12;
    c->r[5] = 0;
    GCALL(c, k0::F_06016470, 0x060123A2u);
    c->r[4] = 0;
    GCALL(c, k0::F_06016564, 0x060123A8u);
    wr32(k0::DMA_LAST_DEST, rd32(c->r[14] + 56));
    wr32(k0::DMA_LAST_LENGTH, rd32(c->r[14] + 52) << 2);
    c->r[15] = c->r[14] + 64;
    pop_saves(c, k0::SAVES_06012350);
    RTS(c);
}

// 060123D8: R0 = 1 on an address error of the controller, 2 while channel 0 runs, else 0 after the
// destination's cache lines are purged.
SH2_ENTRY void m_0krnl_060123D8(sh2_ctx *c) {
    push_saves(c, k0::SAVES_060123D8);
    c->r[15] -= 8;
    c->r[4] = c->r[15];
    GCALL(c, k0::F_06016594, 0x060123E2u);
    if (rd32(c->r[15]) == 4) {
        c->r[0] = 1;
    } else {
        c->r[4] = 0;
        GCALL(c, k0::F_060165A6, 0x060123EEu);
        if (c->r[0] == 0) {
            c->r[0] = 2;
        } else {
            c->r[4] = rd32(k0::DMA_LAST_DEST);
            c->r[5] = rd32(k0::DMA_LAST_LENGTH);
            GCALL(c, k0::F_060163F8, 0x060123FEu);
            c->r[0] = 0;
        }
    }
    c->r[15] += 8;
    pop_saves(c, k0::SAVES_060123D8);
    RTS(c);
}
