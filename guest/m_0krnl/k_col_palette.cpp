// Palette colours over arrays of RGB555 words (red 0-4, green 5-9, blue 10-14, bit 15 a flag): a
// clamped shift of each component, a blend of two arrays by a weight out of 256, and the copy of an
// 8 KiB work area from low to high work RAM.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 0600D692: R4 = {s16 red, green, blue offsets (8-bit units), s16 count, u32 source, u32 dest}.
// The offsets sit in place as 6-bit two's-complement fields (DR in R11, DG in R12, DB in R13); a
// component that leaves its field clamps to R8, R9, R10 (0 for a negative offset, else the field's
// maximum). R14 counts; R0 = the last word's red part and T = 1 on exit.
SH2_ENTRY void m_0krnl_0600D692(sh2_ctx *c) {
    push_saves(c, k0::SAVES_0600D692);
    uint32_t dr = rds16(c->r[4] + 0), dg = rds16(c->r[4] + 2), db = rds16(c->r[4] + 4);
    c->r[8] = (int32_t)dr < 0 ? 0 : 0x1Fu;
    c->r[9] = (int32_t)dg < 0 ? 0 : 0x3E0u;
    c->r[10] = (int32_t)db < 0 ? 0 : 0x7C00u;
    c->r[11] = (dr >> 3) & 0x3Fu;
    c->r[12] = (dg << 2) & 0x7E0u;
    c->r[13] = (db << 7) & 0xFC00u;
    c->r[14] = rds16(c->r[4] + 6);
    c->r[5] = rd32(c->r[4] + 8);
    c->r[6] = rd32(c->r[4] + 12);
    do {
        c->r[7] = rds16(c->r[5]);
        c->r[5] += 2;
        c->r[1] = (c->r[7] & 0x3E0u) + c->r[12];
        c->r[1] = (c->r[1] & 0x400u) ? c->r[9] : c->r[1] & 0x3E0u;
        c->r[0] = (c->r[7] & 0x1Fu) + c->r[11];
        c->r[0] = (c->r[0] & 0x20u) ? c->r[8] : c->r[0] & 0x1Fu;
        c->r[2] = sx16((c->r[7] & 0x7C00u) + c->r[13]);
        c->r[2] = (int32_t)c->r[2] < 0 ? c->r[10] : c->r[2] & 0x7C00u;
        wr16(c->r[6], c->r[1] | c->r[0] | c->r[2]);
        c->r[6] += 2;
        c->r[14] -= 1;
        c->t = c->r[14] == 0;
    } while (!c->t);
    pop_saves(c, k0::SAVES_0600D692);
    RTS(c);
}

// 0600D600 .. 0600D60E: the push chain (R8 .. R14, one entry each, then PR) and the blend body.
// R4 = {s16 weight of B out of 256 (clamped to 0..256), s16 count, u32 A, u32 B, u32 dest}. Each
// component moves from A towards B by (difference x weight) >> 8, the shift logical and the green and
// blue terms masked to their fields; bit 15 of A is dropped. R8 = weight, R9..R11 = the masks,
// R12 = A, R13 = B, R14 = the destination, R7 counts; MACL holds the last product.
static void blend(sh2_ctx *c, int pushed) {
    push_saves(c, k0::SAVES_0600D600, pushed);
    c->r[8] = rds16(c->r[4] + 0);
    if ((int32_t)c->r[8] < 0)
        c->r[8] = 0;
    else if ((int32_t)c->r[8] > 256)
        c->r[8] = 256;
    c->r[7] = rds16(c->r[4] + 2);
    c->r[12] = rd32(c->r[4] + 4);
    c->r[13] = rd32(c->r[4] + 8);
    c->r[14] = rd32(c->r[4] + 12);
    c->r[9] = 0x1Fu;
    c->r[10] = 0x3E0u;
    c->r[11] = 0x7C00u;
    do {
        c->r[1] = rds16(c->r[12]);  // a
        c->r[12] += 2;
        c->r[2] = rds16(c->r[13]);  // b
        c->r[13] += 2;
        sh2_muls_w(c, (c->r[2] & c->r[9]) - (c->r[1] & c->r[9]), c->r[8]);
        c->r[3] = c->macl >> 8;
        sh2_muls_w(c, (c->r[2] & c->r[10]) - (c->r[1] & c->r[10]), c->r[8]);
        c->r[5] = (c->macl >> 8) & c->r[10];
        sh2_muls_w(c, (c->r[2] & c->r[11]) - (c->r[1] & c->r[11]), c->r[8]);
        c->r[6] = (c->macl >> 8) & c->r[11];
        c->r[0] =
            (c->r[1] & c->r[11]) + (c->r[1] & c->r[10]) + (c->r[1] & c->r[9]) + c->r[3] + c->r[5] + c->r[6];
        wr16(c->r[14], c->r[0]);
        c->r[14] += 2;
        c->r[7] -= 1;
        c->t = c->r[7] == 0;
    } while (!c->t);
    pop_saves(c, k0::SAVES_0600D600);
    RTS(c);
}
SH2_ENTRY void m_0krnl_0600D600(sh2_ctx *c) {
    blend(c, 0);
}
SH2_ENTRY void m_0krnl_0600D602(sh2_ctx *c) {
    blend(c, 1);
}
SH2_ENTRY void m_0krnl_0600D604(sh2_ctx *c) {
    blend(c, 2);
}
SH2_ENTRY void m_0krnl_0600D606(sh2_ctx *c) {
    blend(c, 3);
}
SH2_ENTRY void m_0krnl_0600D608(sh2_ctx *c) {
    blend(c, 4);
}
SH2_ENTRY void m_0krnl_0600D60A(sh2_ctx *c) {
    blend(c, 5);
}
SH2_ENTRY void m_0krnl_0600D60C(sh2_ctx *c) {
    blend(c, 6);
}
SH2_ENTRY void m_0krnl_0600D60E(sh2_ctx *c) {
    blend(c, 7);
}

// 0600D5DC: the 8192 bytes at 0x002C0000 to 0x060E0000, two byte moves a pass, ascending; R1 and R2
// the pointers, R3 the passes left.
SH2_ENTRY void m_0krnl_0600D5DC(sh2_ctx *c) {
    c->r[1] = k0::COPY_SRC;
    c->r[2] = k0::COPY_DST;
    for (c->r[3] = 4096; c->r[3] != 0; --c->r[3]) {
        c->r[0] = rds8(c->r[1]);
        wr8(c->r[2], c->r[0]);
        c->r[0] = rds8(c->r[1] + 1);
        wr8(c->r[2] + 1, c->r[0]);
        c->r[1] += 2;
        c->r[2] += 2;
    }
    c->t = 1;
    RTS(c);
}
