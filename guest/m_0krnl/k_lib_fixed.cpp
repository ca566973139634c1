// Fixed-point routines on the SH-2's on-chip units (16.16 multiply, divide on the divider, the
// conversions, a three-term dot product, a 32-bit division that masks interrupts), and the cache
// control routines (initialise with a way mode, clear and enable, purge the lines of a range).
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 060162A0: R0 = bits 16-47 of R4 x R5 (signed 64-bit); R3 = bits 32-63; R1, R2 = MACH, MACL on
// entry, which are put back.
SH2_ENTRY void m_0krnl_060162A0(sh2_ctx *c) {
    c->r[1] = c->mach;
    c->r[2] = c->macl;
    sh2_dmuls_l(c, c->r[4], c->r[5]);
    c->r[3] = c->mach;
    c->r[0] = c->mach << 16 | c->macl >> 16;
    c->mach = c->r[1];
    c->macl = c->r[2];
    RTS(c);
}

// 060162B4: R0 = (R4 x 65536) / R5 as the divider delivers it (64/32, its overflow value on a zero
// divisor or a quotient outside 32 bits). R2 = R4 >> 16 (arithmetic), R4 = R4 << 16.
SH2_ENTRY void m_0krnl_060162B4(sh2_ctx *c) {
    c->r[0] = k0::DIVU_DVSR;
    c->r[2] = c->r[4] << 16 | c->r[4] >> 16;
    wr32(c->r[0], c->r[5]);
    c->r[2] = sx16(c->r[2]);
    wr32(c->r[0] + 0x10, c->r[2]);
    c->r[4] <<= 16;
    wr32(c->r[0] + 0x14, c->r[4]);
    c->r[0] = rd32(c->r[0] + 0x14);
    RTS(c);
}

// 060162C8: R0 = R4 << 16.
SH2_ENTRY void m_0krnl_060162C8(sh2_ctx *c) {
    c->r[0] = c->r[4] << 16;
    RTS(c);
}

// 060162D0: R0 = R4 >> 16 (arithmetic: the integer part, rounded toward minus infinity).
SH2_ENTRY void m_0krnl_060162D0(sh2_ctx *c) {
    c->r[0] = shar(c->r[4], 16);
    RTS(c);
}

// 060162D8: the dot product of the three 16.16 values at R4 and R5 (MAC.L steps, saturating when S
// is set): R0 = bits 16-47 of the sum, R3 = bits 32-63; R4, R5 advanced by 12; MACH, MACL put back.
SH2_ENTRY void m_0krnl_060162D8(sh2_ctx *c) {
    c->r[1] = c->mach;
    c->r[2] = c->macl;
    c->r[0] = 0;
    sh2_clrmac(c);
    for (int k = 0; k < 3; ++k) sh2_mac_l(c, 5, 4);
    c->r[3] = c->mach;
    c->r[0] = c->mach << 16 | c->macl >> 16;
    c->mach = c->r[1];
    c->macl = c->r[2];
    RTS(c);
}

// 060162F4: R0 = R1 = R1 / R0 on the divider (32/32) with interrupts masked; R2, R3 and SR kept.
SH2_ENTRY void m_0krnl_060162F4(sh2_ctx *c) {
    push(c, c->r[3]);
    c->r[3] = 0xFFFFFFF0u;
    push(c, sh2_get_sr(c));
    sh2_set_sr(c, c->r[3]);
    c->r[3] = k0::DIVU_DVSR;
    wr32(c->r[3], c->r[0]);
    wr32(c->r[3] + 4, c->r[1]);
    c->r[0] = rd32(c->r[3] + 0x14);
    sh2_set_sr(c, pop(c));
    c->r[3] = pop(c);
    c->r[1] = c->r[0];
    RTS(c);
}

namespace {

// One read-modify-write of the cache control byte through R0; R0 = the byte written.
void ccr_update(sh2_ctx *c, uint32_t and_mask, uint32_t or_bits) {
    c->r[0] = rd8(c->r[5]);
    c->r[0] = (c->r[0] & and_mask) | or_bits;
    wr8(c->r[5], c->r[0]);
}

// The address arrays of the four ways: each way selected in the control byte (bits 6-7), then its
// 64 lines written with R7 = 0, two per turn. `way`, `ptr` and `lines` name the registers used.
void clear_ways(sh2_ctx *c, int way, int ptr, int lines, int step, int limit, int keep, int array) {
    for (c->r[way] = 0; c->r[way] < c->r[limit]; c->r[way] += c->r[step]) {
        ccr_update(c, c->r[keep], c->r[way]);
        c->r[ptr] = c->r[array];
        for (c->r[lines] = 64; c->r[lines] != 0; c->r[lines] -= 2) {
            wr32(c->r[ptr], c->r[7]);
            wr32(c->r[ptr] + 16, c->r[7]);
            c->r[ptr] += 32;
        }
    }
}

// 06016318 and the push chain inside it: R13, R12, R11, R10, R9 saved.
void cache_init(sh2_ctx *c, int pushed) {
    push_saves(c, k0::SAVES_06016318, pushed);
    c->r[9] = 0x3F;
    c->r[10] = 0x40;
    c->r[11] = k0::CACHE_ADDRESS_ARRAY;
    c->r[12] = 0x100;
    c->r[7] = 0;
    c->r[5] = k0::CCR;
    ccr_update(c, 0xFE, 0);
    clear_ways(c, 13, 6, 1, 10, 12, 9, 11);
    c->r[4] &= 0xFF;
    ccr_update(c, 0xF7, c->r[4]);
    ccr_update(c, 0xFD, 0);
    ccr_update(c, 0xFB, 0);
    ccr_update(c, 0xFF, 1);
    pop_saves(c, k0::SAVES_06016318);
    RTS(c);
}

// 0601639C and the push chain inside it: R13, R12, R11, R10 saved.
void cache_clear(sh2_ctx *c, int pushed) {
    push_saves(c, k0::SAVES_0601639C, pushed);
    c->r[10] = 0x40;
    c->r[11] = 0x3F;
    c->r[12] = 0x100;
    c->r[13] = k0::CACHE_ADDRESS_ARRAY;
    c->r[7] = 0;
    c->r[5] = k0::CCR;
    ccr_update(c, 0xFE, 0);
    clear_ways(c, 1, 4, 6, 10, 12, 11, 13);
    ccr_update(c, 0xFF, 1);
    pop_saves(c, k0::SAVES_0601639C);
    RTS(c);
}

}  // namespace

// 06016318: cache off, the four ways' address arrays cleared, the mode's low byte ORed in (two-way
// bit), both fill-disable bits cleared, cache on; R0 = the last control byte written.
SH2_ENTRY void m_0krnl_06016318(sh2_ctx *c) {
    cache_init(c, 0);
}
SH2_ENTRY void m_0krnl_0601631A(sh2_ctx *c) {
    cache_init(c, 1);
}
SH2_ENTRY void m_0krnl_0601631C(sh2_ctx *c) {
    cache_init(c, 2);
}
SH2_ENTRY void m_0krnl_0601631E(sh2_ctx *c) {
    cache_init(c, 3);
}
SH2_ENTRY void m_0krnl_06016320(sh2_ctx *c) {
    cache_init(c, 4);
}

// 0601639C: cache off, the address arrays cleared, cache on (the other control bits kept).
SH2_ENTRY void m_0krnl_0601639C(sh2_ctx *c) {
    cache_clear(c, 0);
}
SH2_ENTRY void m_0krnl_0601639E(sh2_ctx *c) {
    cache_clear(c, 1);
}
SH2_ENTRY void m_0krnl_060163A0(sh2_ctx *c) {
    cache_clear(c, 2);
}
SH2_ENTRY void m_0krnl_060163A2(sh2_ctx *c) {
    cache_clear(c, 3);
}

// 060163F8: purges the cache lines from the line of R4 on: a 0 written at every 16 bytes of the
// associative-purge area from (R4 & 0x1FFFFFF0) | 0x40000000 up to that address + R5.
SH2_ENTRY void m_0krnl_060163F8(sh2_ctx *c) {
    c->r[2] = k0::CACHE_PURGE;
    c->r[3] = 0x1FFFFFF0u;
    c->r[4] = (c->r[4] & c->r[3]) | c->r[2];
    c->r[7] = c->r[4] + c->r[5];
    c->r[6] = 0;
    while (c->r[4] < c->r[7]) {
        wr32(c->r[4], c->r[6]);
        c->r[4] += 16;
    }
    RTS(c);
}
