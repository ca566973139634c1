// Transfer routines of the file-system library's transfer layer: per method a triple (prepare,
// start, wait) for the orix DMA level 0, the two on-chip DMA channels and a CPU copy, and the copy of
// the 0-3 bytes left after the longwords.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// Prepare and wait routines that only answer.
SH2_ENTRY void m_0krnl_06019D10(sh2_ctx *c) {
    c->r[0] = 1;
    RTS(c);
}
SH2_SAME(0x06019F54, m_0krnl_06019D10)
SH2_ENTRY void m_0krnl_06019FA0(sh2_ctx *c) {
    c->r[0] = 0;
    RTS(c);
}
SH2_ENTRY void m_0krnl_06019EF8(sh2_ctx *c) {
    c->r[4] = 0;
    c->r[0] = 1;
    RTS(c);
}
SH2_ENTRY void m_0krnl_06019F26(sh2_ctx *c) {
    c->r[4] = 1;
    c->r[0] = 1;
    RTS(c);
}

// 06019D14: R4 destination, R5 destination step, R6 source, R7 source step, stack: byte count. An orix
// DMA level 0 transfer from a 40-byte parameter record on the stack (start factor 7, both addresses
// loaded), its end interrupt hooked, then the destination's cache lines purged.
SH2_ENTRY void m_0krnl_06019D14(sh2_ctx *c) {
    if (c->r[4] == 0) RTS(c);
    push_saves(c, k0::SAVES_06019D14);
    c->r[15] -= 40;
    c->r[14] = c->r[4];
    c->r[13] = rd32(c->r[15] + 52);
    uint32_t d = c->r[14] & 0x0FFFFFFFu;
    uint32_t write_add = c->r[5] == 0 ? 0 : (d >= 0x05A00000u && d <= 0x05FDFFFFu) ? 1 : 2;
    const uint32_t rec[10] = {c->r[6], c->r[14], c->r[13], c->r[7] ? 0x100u : 0u, write_add, 7, 0, 0, 0, 3};
    for (uint32_t k = 0; k < 10; ++k) wr32(c->r[15] + 4 * k, rec[k]);
    c->r[4] = c->r[15];
    c->r[5] = 0;
    GCALL(c, k0::F_0601A4C0, 0x06019D62u);
    c->r[4] = 0;
    GCALL(c, k0::F_0601A520, 0x06019D6Au);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, k0::F_060163F8, 0x06019D74u);
    c->r[15] += 40;
    pop_saves(c, k0::SAVES_06019D14);
    RTS(c);
}

// 06019D8C: R0 = 1 while orix DMA level 0 is busy, else 0.
SH2_ENTRY void m_0krnl_06019D8C(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06019D8C);
    c->r[15] -= 4;
    c->r[4] = c->r[15];
    c->r[5] = 0;
    GCALL(c, k0::F_0601A5F0, 0x06019D9Au);
    c->r[0] = rd32(c->r[15]) == 1 ? 1 : 0;
    c->r[15] += 4;
    pop_saves(c, k0::SAVES_06019D8C);
    RTS(c);
}

namespace {

uint32_t mode_of(uint32_t step) {
    return (int32_t)step > 0 ? 1 : step == 0 ? 0 : 2;
}

// The on-chip starts: the start contract handed on to 06019DD0 with the channel first.
void onchip_start(sh2_ctx *c, uint32_t channel, uint32_t ret) {
    push_saves(c, k0::SAVES_06019EFC);
    c->r[15] -= 8;
    wr32(c->r[15], c->r[7]);
    wr32(c->r[15] + 4, rd32(c->r[15] + 12));
    c->r[7] = c->r[6];
    c->r[6] = c->r[5];
    c->r[5] = c->r[4];
    c->r[4] = channel;
    GCALL(c, k0::F_06019DD0, ret);
    c->r[15] += 8;
    pop_saves(c, k0::SAVES_06019EFC);
    RTS(c);
}

}  // namespace

SH2_ENTRY void m_0krnl_06019EFC(sh2_ctx *c) {
    onchip_start(c, 0, 0x06019F16u);
}
SH2_ENTRY void m_0krnl_06019F2A(sh2_ctx *c) {
    onchip_start(c, 1, 0x06019F44u);
}
SH2_ENTRY void m_0krnl_06019F22(sh2_ctx *c) {
    c->r[4] = 0;
    GJUMP(c, k0::F_06019EB0);
}
SH2_ENTRY void m_0krnl_06019F50(sh2_ctx *c) {
    c->r[4] = 1;
    GJUMP(c, k0::F_06019EB0);
}

// 06019DD0: R4 channel, R5 destination, R6 destination step, R7 source, stack: source step, byte
// count. The whole longwords by the channel (operation and set-up records on the stack: the
// operation record at R15, the set-up record at R15 + 12), the leftover words kept for the wait,
// the destination's cache lines purged. R14 channel, R13 destination, R12 its step, R11 source,
// R10 its step, R9 byte count.
SH2_ENTRY void m_0krnl_06019DD0(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06019DD0);
    c->r[15] -= 52;
    c->r[14] = c->r[4];
    c->r[13] = c->r[5];
    c->r[12] = c->r[6];
    c->r[11] = c->r[7];
    c->r[10] = rd32(c->r[15] + 88);
    c->r[9] = rd32(c->r[15] + 92);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06016576, 0x06019DEAu);
    wr32(c->r[15], 0);
    wr32(c->r[15] + 4, 1);
    wr32(c->r[15] + 8, 15);
    c->r[4] = c->r[15];
    GCALL(c, k0::F_06016428, 0x06019DFAu);
    {
        const uint32_t rec[9] = {c->r[11],          c->r[13], c->r[9] >> 2, mode_of(c->r[12]),
                                 mode_of(c->r[10]), 0x800,    0x200,        0};
        for (uint32_t k = 0; k < 8; ++k) wr32(c->r[15] + 12 + 4 * k, rec[k]);
        wr32(c->r[15] + 12 + 36, 0x2FF);
    }
    c->r[4] = c->r[15] + 12;
    c->r[5] = c->r[14];
    GCALL(c, k0::F_06016470, 0x06019E46u);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06016564, 0x06019E4Eu);
    wr32(k0::ONCHIP_LEFT_COUNT, c->r[9] & 3);
    sh2_mul_l(c, (c->r[9] >> 2) << 2, c->r[10]);
    wr32(k0::ONCHIP_LEFT_SOURCE, c->r[11] + c->macl);
    sh2_mul_l(c, (c->r[9] >> 2) << 2, c->r[12]);
    wr32(k0::ONCHIP_LEFT_DEST, c->r[13] + c->macl);
    c->r[4] = c->r[13];
    c->r[5] = c->r[9];
    GCALL(c, k0::F_060163F8, 0x06019E8Cu);
    c->r[15] += 52;
    pop_saves(c, k0::SAVES_06019DD0);
    RTS(c);
}

// 06019EB0: R0 = 1 while channel R4 moves; when it has ended the leftover bytes are copied, R0 = 0.
SH2_ENTRY void m_0krnl_06019EB0(sh2_ctx *c) {
    push_saves(c, k0::SAVES_06019D8C);
    GCALL(c, k0::F_060165A6, 0x06019EB8u);
    if (c->r[0] == 0) {
        c->r[0] = 1;
    } else {
        c->r[4] = rd32(k0::ONCHIP_LEFT_COUNT);
        c->r[5] = rd32(k0::ONCHIP_LEFT_DEST);
        c->r[6] = rd32(k0::ONCHIP_LEFT_SOURCE);
        GCALL(c, k0::F_0601A150, 0x06019ED2u);
        c->r[0] = 0;
    }
    pop_saves(c, k0::SAVES_06019D8C);
    RTS(c);
}

// 06019F58: the CPU copy of the start contract: longwords with the steps, then the leftover bytes
// through 0601A150. R14 destination, R13 source.
SH2_ENTRY void m_0krnl_06019F58(sh2_ctx *c) {
    if (c->r[4] == 0) RTS(c);
    push_saves(c, k0::SAVES_06019F58);
    c->r[14] = c->r[4];
    c->r[13] = c->r[6];
    c->r[2] = rd32(c->r[15] + 8);  // byte count
    for (c->r[3] = c->r[2] >> 2; c->r[3] != 0; --c->r[3]) {
        wr32(c->r[14], rd32(c->r[13]));
        c->r[14] += 4 * c->r[5];
        c->r[13] += 4 * c->r[7];
    }
    c->r[4] = c->r[2] & 3;
    c->r[5] = c->r[14];
    c->r[6] = c->r[13];
    pop_saves(c, k0::SAVES_06019F58);
    GJUMP(c, k0::F_0601A150);
}

// 0601A150: the first R4 bytes of the longword at R6 (read once) to R5, R5 + 1, ...; R7 ends at R5 +
// R4. Nothing for R4 <= 0.
SH2_ENTRY void m_0krnl_0601A150(sh2_ctx *c) {
    if ((int32_t)c->r[4] <= 0) RTS(c);
    c->r[15] -= 4;
    wr32(c->r[15], rd32(c->r[6]));
    for (c->r[7] = c->r[5]; c->r[7] < c->r[5] + c->r[4]; ++c->r[7])
        wr8(c->r[7], rd8(c->r[15] + (c->r[7] - c->r[5])));
    c->r[15] += 4;
    RTS(c);
}
