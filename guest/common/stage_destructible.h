// Record work of the stages' destructible fixed objects (a kind that crackles with bolts and sparks as it
// loses vitality, then throws debris and one shot in its defeat): plain writes without guest calls, so
// each stage's routine keeps its own calls, registers, return points and entries.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

// The spawn request q's X (+4) and height (+8) from actor a: l across the facing and h up, both in the
// sprite's scaled units.
inline uint32_t stage_spark_x(uint32_t a, uint32_t l) {
    const uint32_t sign = 2u * rds8(a + act::FACING) - 1u;
    return rd32(a + act::X) - ((sign * l * rds16(a + act::SCALE_X)) << 8);
}
inline uint32_t stage_spark_height(uint32_t a, uint32_t h) {
    return rd32(a + act::HEIGHT) - ((h * rds16(a + act::SCALE_Y)) << 8);
}

// The debris request q past its height: the depth, the three speeds 0xC000, the scale, action 66 and
// byte +54 = zero.
inline void stage_debris_fields(uint32_t q, uint32_t a, uint32_t zero) {
    wr32(q + 12, rd32(a + act::DEPTH));
    wr32(q + 24, 0xC000u);
    wr32(q + 20, 0xC000u);
    wr32(q + 16, 0xC000u);
    wr16(q + 42, rd16(a + act::SCALE));
    wr8(q + 52, 66);
    wr8(q + 54, zero);
}

// The defeat shot s of actor a past its colour: its place (its X and height, then its depth) and two
// speeds (zero); past its X speed: the
// other speeds, its size from a's scale, its life; past its facing: its draw order, scale, bit, side
// and owner.
inline void stage_shot_top(uint32_t s, uint32_t a) {
    wr32(s + obj::X, rd32(a + act::X));
    wr32(s + obj::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x4800u);
}
inline void stage_shot_depth(uint32_t s, uint32_t a, uint32_t zero) {
    wr32(s + obj::DEPTH, rd32(a + act::DEPTH));
    wr32(s + obj::VDEPTH, zero);
    wr32(s + obj::VHEIGHT, zero);
}
inline void stage_shot_place(uint32_t s, uint32_t a, uint32_t zero) {
    stage_shot_top(s, a);
    stage_shot_depth(s, a, zero);
}
inline void stage_shot_motion(uint32_t s, uint32_t a, uint32_t zero) {
    wr32(s + obj::AHEIGHT, zero);
    wr32(s + obj::AX, zero);
    wr32(s + obj::ADEPTH, (uint32_t)(((int32_t)rds16(a + act::SCALE) * 32) / 256));
    wr16(s + obj::LIFE, 0x40);
}
inline void stage_shot_owner(uint32_t s, uint32_t a) {
    wr16(s + obj::DEPTH_BIAS, rds16(a + act::DEPTH_BIAS) + 1);
    wr16(s + obj::SCALE, rd16(a + act::SCALE));
    wr8(s + obj::BIT, rd8(a + act::BIT));
    wr8(s + obj::SAVED_SIDE, 0xFE);
    wr32(s + obj::PARENT, a);
}
