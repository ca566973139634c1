// Record work that the moves of ST043.BIN's characters share (no guest calls), ST043.BIN's own units and the
// held bodies of its type B character (guest/common/stage_held_st043_type_b_*.cpp): the step along the
// facing, the fall under gravity and the burst pair's spawn request. Internal to the units that
// include it.
#pragma once
#include <stdint.h>

#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

namespace {

// X along the facing by the X speed (+ for facing 0, - otherwise).
inline void move_step_x(uint32_t a) {
    const uint32_t vx = rd32(a + act::VX), x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + vx : x - vx);
}
// The height speed by its acceleration, then the height by the new speed; the new speed.
inline uint32_t move_fall(uint32_t a) {
    const uint32_t vh = rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT);
    wr32(a + act::VHEIGHT, vh);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + vh);
    return vh;
}
// The first object of a burst pair from actor `a`: `ahead` in front and `up` above at unit scale,
// at rest, action 17, one drawing order behind the actor. `from` = 1 starts at the depth (the position
// written already), 2 at the drawing order (the rest written).
inline void move_burst_request(uint32_t a, uint32_t ahead, uint32_t up, int from = 0) {
    const uint32_t s = game::SPAWN_REQUEST;
    if (from < 1) {
        const uint32_t dir = 2u * rd8(a + act::FACING) - 1u, scale = (uint32_t)rds16(a + act::SCALE);
        wr32(s + 4, rd32(a + act::X) - dir * scale * ahead);
        wr32(s + 8, rd32(a + act::HEIGHT) - scale * up);
    }
    if (from < 2) {
        wr32(s + 12, rd32(a + act::DEPTH));
        for (uint32_t off : {36u, 32u, 28u, 24u, 20u, 16u}) wr32(s + off, 0);
        wr16(s + 42, rd16(a + act::SCALE));
        wr8(s + 52, 17);
        wr8(s + 54, 0);
        wr16(s + 50, 0x1850);
        wr8(s + 55, rd8(a + act::FACING));
    }
    wr16(s + 46, rd16(a + act::DEPTH_BIAS) - 1);
}

}  // namespace
