// Small leaves of the actor engine that GAME.BIN, VS.BIN and TVS.BIN hold at their own addresses with
// the same code: the action reset, the speed clear and the facing from the pad. Each body carries its
// model routine's name; the modules list it with an SH2_SAME row.
#include "runtime/sh2_unit.h"

// 0606D6E8: action reset of actor R4: animation frame +87 = 0, frame timer +84 = -1, animation-end flag
// +88 = 0, contact word +228 = 0, bytes +281, +282 and +284 = 0 (+283 is left). R0 is left at 284,
// R3 at -1 and R5 at 0.
void vs_0606D6E8(sh2_ctx *c) {
    c->r[5] = 0;
    c->r[3] = 0xFFFFFFFFu;
    c->r[0] = 87;
    wr8(c->r[4] + c->r[0], c->r[5]);
    wr16(c->r[4] + 84, c->r[3]);
    c->r[0] = 88;
    wr8(c->r[4] + c->r[0], c->r[5]);
    wr32(c->r[4] + 228, c->r[5]);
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
