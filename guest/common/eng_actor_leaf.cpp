// Small leaves of the actor engine that GAME.BIN, VS.BIN and TVS.BIN hold at their own addresses with
// the same code: the action reset, the speed clear and the facing from the pad. Each body carries its
// model routine's name; the modules list it with an SH2_SAME row.
#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

// 0606D6E8: action reset of actor R4: animation frame +87 = 0, frame timer +84 = -1, animation-end flag
// +88 = 0, contact word +228 = 0, bytes +281, +282 and +284 = 0 (+283 is left). R0 is left at 284,
// R3 at -1 and R5 at 0.
void vs_0606D6E8(sh2_ctx *c) {
    c->r[5] = 0;
    c->r[3] = 0xFFFFFFFFu;
    c->r[0] = 87;
    wr8(c->r[4] + c->r[0], c->r[5]);
    wr16(c->r[4] + act::FRAME_TIMER, c->r[3]);
    c->r[0] = 88;
    wr8(c->r[4] + c->r[0], c->r[5]);
    wr32(c->r[4] + act::CONTACT, c->r[5]);
    c->r[0] = 281;
    wr8(c->r[4] + c->r[0], c->r[5]);
    c->r[0] = 282;
    wr8(c->r[4] + c->r[0], c->r[5]);
    c->r[0] = 284;
    wr8(c->r[4] + c->r[0], c->r[5]);
    RTS(c);
}

// 0606D70A: speed clear of actor R4: the longwords +136, +140, +144, +148, +152 and +156 = 0, in that
// order. R0 is left at 156 and R5 at 0.
void vs_0606D70A(sh2_ctx *c) {
    c->r[5] = 0;
    for (c->r[0] = 136; c->r[0] < 156; c->r[0] += 4) wr32(c->r[4] + c->r[0], c->r[5]);
    wr32(c->r[4] + c->r[0], c->r[5]);
    RTS(c);
}

// 0606D766: the facing +187 of actor R4 from its held pad word +418: bit 0x80 turns it to 0, then bit
// 0x40 to 1 (both held: 1; neither: unchanged). R0 is left at 187, R3 at 1 when the facing turned to 1
// and at the held word otherwise, R2 at 0 when bit 0x80 was held.
void vs_0606D766(sh2_ctx *c) {
    c->r[0] = 418;
    c->r[3] = rd16(c->r[4] + c->r[0]);
    c->r[0] = 187;
    if (c->r[3] & 0x80u) {
        c->r[2] = 0;
        wr8(c->r[4] + c->r[0], c->r[2]);
    }
    if (c->r[3] & 0x40u) {
        c->r[3] = 1;
        wr8(c->r[4] + c->r[0], c->r[3]);
    }
    RTS(c);
}

// 0606E766: frame advance of animation block R4: the timer +8 counts one step; unless the frame length
// +16 is 255 (hold), a timer that has reached the length (signed against the unsigned byte) restarts
// at 0 and the frame +11 moves on, back to 0 with the end flag +12 = 1 after the last frame (+13).
void vs_0606E766(sh2_ctx *c) {
    c->r[1] = rd16(c->r[4] + 8) + 1;
    wr16(c->r[4] + 8, c->r[1]);
    c->r[2] = rd8(c->r[4] + 16);
    c->r[3] = 255;
    if (c->r[2] == c->r[3]) RTS(c);
    c->r[1] = (uint32_t)rds16(c->r[4] + 8);
    if ((int32_t)c->r[1] < (int32_t)c->r[2]) RTS(c);
    c->r[3] = 0;
    wr16(c->r[4] + 8, c->r[3]);
    wr8(c->r[4] + 11, rd8(c->r[4] + 11) + 1);
    if (rd8(c->r[4] + 13) == 0) RTS(c);
    wr8(c->r[4] + 11, c->r[3]);
    c->r[3] = 1;
    wr8(c->r[4] + 12, c->r[3]);
    RTS(c);
}

// 0606DDF4: longwords +8 and +12 of record R4 = 0. R3 is left at 0.
void vs_0606DDF4(sh2_ctx *c) {
    c->r[3] = 0;
    wr32(c->r[4] + 8, c->r[3]);
    wr32(c->r[4] + 12, c->r[3]);
    RTS(c);
}

// 0606DDFC: animation block R4 cleared: longword +0, halfwords +4, +6, +8 and bytes +11 to +22 = 0
// (+10, the animation number, is left). R0 and R5 are left at 0.
void vs_0606DDFC(sh2_ctx *c) {
    c->r[0] = 0;
    c->r[5] = 0;
    wr32(c->r[4], c->r[0]);
    for (uint32_t off = 4; off <= 8; off += 2) wr16(c->r[4] + off, c->r[0]);
    for (uint32_t off = 11; off <= 22; ++off) wr8(c->r[4] + off, c->r[0]);
    RTS(c);
}

// 0606DE32: bytes +0 to +16 of the 17-byte block R4 = 0. R0 and R5 are left at 0.
void vs_0606DE32(sh2_ctx *c) {
    c->r[0] = 0;
    c->r[5] = 0;
    for (uint32_t off = 0; off <= 16; ++off) wr8(c->r[4] + off, c->r[0]);
    RTS(c);
}

// 0606DE54: position block R4 set up: longwords +0 and +16 to +36 = 0, halfwords +40 to +48 and +54 to
// +64 = 0, the stretch factors +50 and +52 = 0x100, bytes +66 to +69 = 0 (+4, +8, +12 are left).
// R3 and R5 are left at 0 and R6 at 0x100.
void vs_0606DE54(sh2_ctx *c) {
    c->r[3] = 0;
    c->r[5] = 0;
    c->r[6] = 0x100;
    wr32(c->r[4], c->r[5]);
    for (uint32_t off = 16; off <= 36; off += 4) wr32(c->r[4] + off, c->r[5]);
    for (uint32_t off = 40; off <= 48; off += 2) wr16(c->r[4] + off, c->r[3]);
    wr16(c->r[4] + 50, c->r[6]);
    wr16(c->r[4] + 52, c->r[6]);
    for (uint32_t off = 54; off <= 64; off += 2) wr16(c->r[4] + off, c->r[3]);
    for (uint32_t off = 66; off <= 69; ++off) wr8(c->r[4] + off, c->r[3]);
    RTS(c);
}

// 0606DEB0: the 90-byte state block R4 cleared: longwords +0 to +36, halfwords +40 to +56 and +60
// (not +58), bytes +62 to +89 = 0. R5 is left at 0.
void vs_0606DEB0(sh2_ctx *c) {
    c->r[5] = 0;
    for (uint32_t off = 0; off <= 36; off += 4) wr32(c->r[4] + off, c->r[5]);
    for (uint32_t off = 40; off <= 56; off += 2) wr16(c->r[4] + off, c->r[5]);
    wr16(c->r[4] + 60, c->r[5]);
    for (uint32_t off = 62; off <= 89; ++off) wr8(c->r[4] + off, c->r[5]);
    RTS(c);
}

// 06071150: placed object R4: when its placement task +8 is set, the kind +6 of entry s16 +84 of that
// task's placement table (its +8, 16-byte entries) = 0, so the entry is not placed again as the same
// kind; R0 = 0 then (else R0 is kept). R3 and R5 are overwritten.
void vs_06071150(sh2_ctx *c) {
    c->r[5] = rd32(c->r[4] + obj::PARENT);
    if (c->r[5] == 0) RTS(c);
    c->r[3] = rd32(c->r[5] + 8) + ((uint32_t)rds16(c->r[4] + obj::FRAME_TIMER) << 4);
    c->r[0] = 0;
    wr16(c->r[3] + 6, c->r[0]);
    RTS(c);
}
