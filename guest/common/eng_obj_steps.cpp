// Behaviour steps of the effect and large objects that several modules hold at their own addresses
// with the same code: plain motion leaves that read and write only the record in R4.
#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

namespace {

// X along the facing: the velocity +136 is added when +187 is 0, subtracted otherwise.
void along_facing(uint32_t a) {
    if (rd8(a + obj::FACING) != 0)
        wr32(a + obj::X, rd32(a + obj::X) - rd32(a + obj::VX));
    else
        wr32(a + obj::X, rd32(a + obj::X) + rd32(a + obj::VX));
}
void height_depth(uint32_t a) {
    wr32(a + obj::HEIGHT, rd32(a + obj::HEIGHT) + rd32(a + obj::VHEIGHT));
    wr32(a + obj::DEPTH, rd32(a + obj::DEPTH) + rd32(a + obj::VDEPTH));
}
// The countdown +180: the record ends once it has gone negative, else it counts down.
void countdown(uint32_t a) {
    if ((int16_t)rd16(a + obj::COUNTER) < 0)
        wr16(a + obj::STATE, 2);
    else
        wr16(a + obj::COUNTER, rd16(a + obj::COUNTER) - 1);
}

}  // namespace

// The position step of the accelerated motion below: X along the facing, height and depth; the record
// R4 ends with its animation. TVS.BIN enters it on its own (R0 = 144).
void eng_flight_position(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    along_facing(a);
    height_depth(a);
    if (rd8(a + obj::ANIM_END) != 0) wr16(a + obj::STATE, 2);
    RTS(c);
}

// 060772F4: accelerated motion of effect object R4; it ends with its animation.
void vs_060772F4(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    for (uint32_t o = 136; o <= 144; o += 4) wr32(a + o, rd32(a + o) + rd32(a + o + 12));
    eng_flight_position(c);
}

// 06077614: falling piece R4: gravity on Y, X for either facing; it ends below its floor +120.
void vs_06077614(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(a + obj::VHEIGHT, rd32(a + obj::VHEIGHT) + rd32(a + obj::AHEIGHT));
    wr32(a + obj::X, rd32(a + obj::X) + rd32(a + obj::VX));
    height_depth(a);
    if ((int32_t)rd32(a + obj::FLOOR) < (int32_t)rd32(a + obj::HEIGHT)) wr16(a + obj::STATE, 2);
    RTS(c);
}

// 06077A84: fixed frame (the low byte of +156) at constant velocity, with the countdown +180.
void vs_06077A84(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr16(a + obj::FRAME_TIMER, 0);
    wr8(a + obj::FRAME, rd8(a + 159));
    along_facing(a);
    height_depth(a);
    countdown(a);
    RTS(c);
}

// 06077420: effect object R4 attached to its parent +8 until its animation ends or the parent ends
// (state 2 or more) or is freed; the velocities serve as the offsets from the parent.
void vs_06077420(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    const uint32_t p = rd32(a + obj::PARENT);
    if (rd8(a + obj::ANIM_END) == 0 && rd16(p + 2) <= 1 && rd16(p + 0) != 0) {
        for (uint32_t o = 124; o <= 132; o += 4) wr32(a + o, rd32(p + o) + rd32(a + o + 12));
    } else {
        wr16(a + obj::STATE, 2);
    }
    RTS(c);
}

// 06079CAE: large-object step 3: rides on its owner +8 (alive or not) at the offsets +136..+144 and
// takes the owner's byte +261; it ends with its animation.
void vs_06079CAE(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    const uint32_t o = rd32(a + obj::PARENT);
    wr8(a + obj::SAVED_SIDE, rd8(o + obj::SAVED_SIDE));
    for (uint32_t k = 124; k <= 132; k += 4) wr32(a + k, rd32(o + k) + rd32(a + k + 12));
    if (rd8(a + obj::ANIM_END) != 0) wr16(a + obj::STATE, 2);
    RTS(c);
}

namespace {
// The model object's lifetime +182 and growth +158 per frame; the VS form also clears the priority +44.
void model_step(sh2_ctx *c, bool priority) {
    const uint32_t a = c->r[4];
    wr16(a + obj::LIFE, rd16(a + obj::LIFE) - 1);
    if ((int16_t)rd16(a + obj::LIFE) < 0) {
        wr16(a + obj::STATE, 2);
        RTS(c);
    }
    if (priority) wr16(a + 44, 0);
    wr16(a + obj::SCALE, rd16(a + obj::SCALE) + rd16(a + 158));
    along_facing(a);
    height_depth(a);
    RTS(c);
}
}  // namespace

// 0607BFCC: model object step 27: counts its lifetime down, grows and moves.
void vs_0607BFCC(sh2_ctx *c) {
    model_step(c, true);
}
// 0607C408: model object step 28, the same without the priority.
void tvs_0607C408(sh2_ctx *c) {
    model_step(c, false);
}

// 0607C67A: large-object step 59: no boxes, a fixed frame (the low byte of +156) whose clock never
// starts a new frame, constant velocity and the countdown +180.
void vs_0607C67A(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr8(a + obj::BOX_MASK, 0);
    wr16(a + obj::FRAME_TIMER, 1);
    wr8(a + obj::FRAME, rd8(a + 159));
    along_facing(a);
    height_depth(a);
    countdown(a);
    RTS(c);
}
