// Behaviour steps of the effect and large objects that several modules hold at their own addresses
// with the same code: plain motion leaves that read and write only the record in R4.
#include "runtime/sh2_unit.h"

namespace {

// X along the facing: the velocity +136 is added when +187 is 0, subtracted otherwise.
void along_facing(uint32_t a) {
    if (rd8(a + 187) != 0) wr32(a + 124, rd32(a + 124) - rd32(a + 136));
    else wr32(a + 124, rd32(a + 124) + rd32(a + 136));
}
void height_depth(uint32_t a) {
    wr32(a + 128, rd32(a + 128) + rd32(a + 140));
    wr32(a + 132, rd32(a + 132) + rd32(a + 144));
}
// The countdown +180: the record ends once it has gone negative, else it counts down.
void countdown(uint32_t a) {
    if ((int16_t)rd16(a + 180) < 0) wr16(a + 2, 2);
    else wr16(a + 180, rd16(a + 180) - 1);
}

}  // namespace

// 060772F4: accelerated motion of effect object R4; it ends with its animation.
void vs_060772F4(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    for (uint32_t o = 136; o <= 144; o += 4) wr32(a + o, rd32(a + o) + rd32(a + o + 12));
    along_facing(a);
    height_depth(a);
    if (rd8(a + 88) != 0) wr16(a + 2, 2);
    RTS(c);
}

// 06077614: falling piece R4: gravity on Y, X for either facing; it ends below its floor +120.
void vs_06077614(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(a + 140, rd32(a + 140) + rd32(a + 152));
    wr32(a + 124, rd32(a + 124) + rd32(a + 136));
    height_depth(a);
    if ((int32_t)rd32(a + 120) < (int32_t)rd32(a + 128)) wr16(a + 2, 2);
    RTS(c);
}

// 06077A84: fixed frame (the low byte of +156) at constant velocity, with the countdown +180.
void vs_06077A84(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr16(a + 84, 0);
    wr8(a + 87, rd8(a + 159));
    along_facing(a);
    height_depth(a);
    countdown(a);
    RTS(c);
}
