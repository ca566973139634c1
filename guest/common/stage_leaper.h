// The character kind that ST013.BIN (set-up 0609AA4C) and ST021.BIN hold at their own addresses with the
// same rules: the record work of its action setters, of its jump arc (motion mode 26) and of the child
// it throws (motion mode 28), as plain writes without guest calls, so each stage keeps its own calls,
// return points and entries.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

// One action setter: the carried speed kept first where `carry`, the action, the motion mode and the
// speeds it starts (STAGE_KEEP: not written), and its further stores.
constexpr uint32_t STAGE_KEEP = 0xEEEEEEEEu;
struct stage_setter {
    uint32_t entry;
    bool carry;
    uint8_t action, mode;
    uint32_t vx, vh, ax, ah;
    bool clears_carry, on_floor, clears_air, faces;
};

// The setter's stores after the restart and the clearing (`action` and `vx` as the caller has them).
inline void stage_setter_fields(uint32_t a, const stage_setter &k, uint32_t action, uint32_t vx) {
    if (k.on_floor) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::ACTION, action);
    wr8(a + act::MOTION, k.mode);
    wr8(a + act::CROUCH, 0);
    if (k.vx != STAGE_KEEP) wr32(a + act::VX, vx);
    if (k.vh != STAGE_KEEP) wr32(a + act::VHEIGHT, k.vh);
    if (k.ax != STAGE_KEEP) wr32(a + act::AX, k.ax);
    if (k.ah != STAGE_KEEP) wr32(a + act::AHEIGHT, k.ah);
    if (k.clears_carry) wr32(a + act::CARRY, 0);
    if (k.clears_air) wr8(a + act::AIR_JUMPS, 0);
}

// The jump arc while rising: the X speed run down by the X acceleration (0 once not positive), X moved
// by the new speed along the facing.
inline void stage_arc_rise(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    wr32(a + act::VX, (int32_t)v > 0 ? v + rd32(a + act::AX) : 0u);
    const uint32_t x = rd32(a + act::X), nv = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + nv : x - nv);
}

// The height step of the arc, then the one landing: at or below the floor on a waiting frame, the
// height back on the floor, the next frame, the landed count, and the spawn request of the landing
// effect at the actor. True when it landed (the caller jumps to the landing effect's spawner).
inline bool stage_arc_fall(uint32_t a) {
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR) || rd8(a + act::FRAME_LEN) != 255)
        return false;
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
    wr16(a + act::FRAME_TIMER, 0);
    wr8(a + act::PHASE, rd8(a + act::PHASE) + 1u);
    const uint32_t q = stg::SPAWN_REQUEST;
    wr32(q + 4, rd32(a + act::X));
    wr32(q + 8, rd32(a + act::HEIGHT));
    wr32(q + 12, rd32(a + act::DEPTH));
    wr16(q + 42, rd16(a + act::SCALE));
    wr8(q + 55, rd8(a + act::FACING));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS));
    return true;
}

// The thrown child o of actor a: kind 1, animation 10, step 35, colour word 0x1880 and its X `ahead` x
// scale in front of the actor (MACL = scale x ahead).
inline void stage_throw_head(sh2_ctx *c, uint32_t a, uint32_t o, uint32_t ahead) {
    wr8(o + obj::KIND, 1);
    wr8(o + obj::ANIMATION, 10);
    wr8(o + obj::STEP, 35);
    wr16(o + obj::COLOUR, 0x1880);
    c->macl = rds16(a + act::SCALE) * ahead;
    wr32(o + obj::X, rd32(a + act::X) - (2u * rds8(a + act::FACING) - 1u) * c->macl);
}
// Its height (scale x 14.0 above the actor: MACL), depth and speeds: the actor's X speed, the others
// `zero`.
inline void stage_throw_body(sh2_ctx *c, uint32_t a, uint32_t o, uint32_t zero) {
    c->macl = rds16(a + act::SCALE) * 0x3800u;
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr32(o + obj::VX, rd32(a + act::VX));
    wr32(o + obj::VDEPTH, zero);
    wr32(o + obj::VHEIGHT, zero);
}
// The rest but the side byte and the owner: the accelerations `zero`, the facing, the heading `turn`,
// the actor's depth bias, 1.5 times its scale, the lifetime 64 and the bit byte.
inline void stage_throw_tail(uint32_t a, uint32_t o, uint32_t zero, uint32_t turn) {
    const uint32_t s = rds16(a + act::SCALE);
    wr32(o + obj::ADEPTH, zero);
    wr32(o + obj::AHEIGHT, zero);
    wr32(o + obj::AX, zero);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::HEADING, turn);
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr16(o + obj::SCALE, s + (uint32_t)((int32_t)s / 2));
    wr16(o + obj::LIFE, 64);
    wr8(o + obj::BIT, rd8(a + act::BIT));
}
