// The type-57 companion's steering step, shared by its hover, volley and strike modes: no guest calls.
#pragma once
#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

namespace k57 {

constexpr uint32_t LIMIT = 0x20000u;       // the speed beyond which the steering adds no more
constexpr uint32_t AZ = act::MOTION_WORD;  // s32 the companion's z steering acceleration

// One axis of the steering step on the companion R14 at its new position: below the aim the speed
// grows by the axis acceleration while it is under +2.0, at or past the aim it falls by it while it is
// over -2.0 (one step may overshoot the limit); stored only when it changed. R4 = the speed.
inline void steer_axis(sh2_ctx *c, uint32_t pos, uint32_t aim, uint32_t speed, uint32_t accel) {
    const uint32_t p = rd32(c->r[14] + pos);
    c->r[4] = rd32(c->r[14] + speed);
    if ((int32_t)p < (int32_t)aim) {
        if ((int32_t)c->r[4] >= (int32_t)LIMIT) return;
        c->r[4] += rd32(c->r[14] + accel);
    } else {
        if ((int32_t)c->r[4] <= -(int32_t)LIMIT) return;
        c->r[4] -= rd32(c->r[14] + accel);
    }
    wr32(c->r[14] + speed, c->r[4]);
}

// The companion R14 moved by its speeds, x, then y, then z.
inline void integrate(sh2_ctx *c) {
    for (uint32_t k = 0; k < 3; ++k)
        wr32(c->r[14] + act::X + 4 * k, rd32(c->r[14] + act::X + 4 * k) + rd32(c->r[14] + act::VX + 4 * k));
}

// The aim's height over a record at height y with parameter height h at distance d, `above` higher
// still: y - (h / 2 + d / 8) - above, both divisions toward zero.
inline uint32_t aim_height(uint32_t y, uint32_t h, uint32_t d, uint32_t above) {
    return y - ((uint32_t)((int32_t)h / 2) + (uint32_t)((int32_t)d / 8)) - above;
}

}  // namespace k57
