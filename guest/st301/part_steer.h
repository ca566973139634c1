// The part objects' steering step, which modes 0 to 4 share: the move by the speeds, then each speed
// changed by its rate toward the point (tx, ty, tz) while it lies inside +-limit (tested before the
// change, so a speed may pass the limit by one rate).
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "runtime/sh2_unit.h"

inline void st301_part_steer(uint32_t o, uint32_t tx, uint32_t ty, uint32_t tz, int32_t limit) {
    wr32(o + act::X, rd32(o + act::X) + rd32(o + act::VX));
    wr32(o + act::HEIGHT, rd32(o + act::HEIGHT) + rd32(o + act::VHEIGHT));
    wr32(o + act::DEPTH, rd32(o + act::DEPTH) + rd32(o + act::VDEPTH));
    const uint32_t aim[3] = {tx, ty, tz};
    for (uint32_t i = 0; i < 3; ++i) {
        const uint32_t p = rd32(o + act::X + 4 * i), sp = o + act::VX + 4 * i,
                       rate = rd32(o + act::AX + 4 * i);
        const int32_t sv = (int32_t)rd32(sp);
        if ((int32_t)p < (int32_t)aim[i]) {
            if (sv < limit) wr32(sp, (uint32_t)sv + rate);
        } else if (sv > -limit) {
            wr32(sp, (uint32_t)sv - rate);
        }
    }
}
