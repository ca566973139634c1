// Record work of kind E's motion modes that ST031.BIN and ST052.BIN (0x68EC higher) each write at their
// own return points: the stores without guest calls between them, and the block clearers of a new
// object. The callers keep their own calls and return points.
#pragma once
#include <stdint.h>

#include <initializer_list>

#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

// The facing sign of actor a: -1 for facing 0, +1 for facing 1.
inline uint32_t stage_ke_facing_sign(uint32_t a) {
    return 2u * rds8(a + act::FACING) - 1u;
}

// Mode 28: the object in R14 (actor R13) at offset sign `side` (-1: behind the facing) with X speed
// vx; R11 = 32, R12 = 0.
inline void stage_ke_side_object(sh2_ctx *c, uint32_t side, uint32_t vx) {
    wr16(c->r[14] + 182, c->r[11]);
    wr8(c->r[14] + act::KIND, c->r[12]);
    wr8(c->r[14] + act::MOTION, 28);
    wr8(c->r[14] + act::BOX_PAT, 4);
    wr16(c->r[14] + act::COLOUR, 0x1850);
    const uint32_t d = stage_ke_facing_sign(c->r[13]) * (uint32_t)rds16(c->r[13] + act::SCALE_X) * 0x3000u;
    wr32(c->r[14] + act::X, rd32(c->r[13] + act::X) + side * d);
    wr32(c->r[14] + act::HEIGHT,
         rd32(c->r[13] + act::HEIGHT) - ((uint32_t)rds16(c->r[13] + act::SCALE_Y) << 14));
    wr32(c->r[14] + act::DEPTH, rd32(c->r[13] + act::DEPTH));
    wr32(c->r[14] + act::VX, vx);
    for (uint32_t o : {act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT}) wr32(c->r[14] + o, c->r[12]);
    wr32(c->r[14] + act::MOTION_WORD, c->r[11]);
    wr8(c->r[14] + act::FACING, rd8(c->r[13] + act::FACING));
    wr16(c->r[14] + act::SCALE, rd16(c->r[13] + act::SCALE));
}

// Mode 34: the held object p placed ahead of and above actor a (s = a's facing sign).
inline void stage_ke_hold_ahead(uint32_t p, uint32_t a, uint32_t s) {
    wr32(p + act::X, rd32(a + act::X) - s * (uint32_t)rds16(a + act::SCALE_X) * 0x1C00u);
    wr32(p + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x6200u);
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
}

// Mode 35: a ground object's fields from its height on (R13 = the object, R14 = the actor, R12 = 0).
inline void stage_ke_ground_fields(sh2_ctx *c) {
    wr32(c->r[13] + act::HEIGHT, c->r[12]);
    wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + act::DEPTH_BIAS, rds16(c->r[14] + act::DEPTH_BIAS) + 1);
    wr16(c->r[13] + act::SCALE, rd16(c->r[14] + act::SCALE));
    wr16(c->r[13] + act::MODE_TIMER, 32);
    wr16(c->r[13] + 176, c->r[12]);
    wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
}

// Mode 40: the released shot's fields past its size (R0 = the scale, R13 = the shot, R14 = the actor).
inline void stage_ke_shot_fields(sh2_ctx *c) {
    wr16(c->r[13] + act::SCALE, c->r[0]);
    wr16(c->r[13] + act::MODE_TIMER, 0x100);
    wr16(c->r[13] + 176, 0x180);
    wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + 8, c->r[14]);
}
