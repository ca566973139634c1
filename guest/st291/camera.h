// The camera's framing list as this stage's routines append to it.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

namespace st291 {

// One point appended to the camera's lists. The lists hold 32 points: at 32 or more none of the point is
// written and the count stays (the guest would write over the camera's own position).
inline void camera_point(uint32_t x, uint32_t h, uint32_t z) {
    const uint32_t n = rd8(game::CAMERA + cam::COUNT);
    if (n >= 32) return;
    wr32(game::CAMERA + cam::POINT_X + 4 * n, x);
    wr32(game::CAMERA + cam::POINT_H + 4 * n, h);
    wr32(game::CAMERA + cam::POINT_Z + 4 * n, z);
    wr8(game::CAMERA + cam::COUNT, n + 1);
}

}  // namespace st291
