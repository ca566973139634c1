// The satellites' steering of one axis, shared by their motion modes: the speed at `v` moves toward the
// goal by the rate at `r` while inside the limit on that side (a speed at or past it stays); a position
// equal to the goal counts as past it.
#pragma once
#include <stdint.h>

#include "runtime/sh2_unit.h"

inline void st271_steer(uint32_t v, uint32_t r, uint32_t p, uint32_t goal, int32_t limit) {
    const int32_t sp = (int32_t)rd32(v);
    if ((int32_t)p < (int32_t)goal) {
        if (sp < limit) wr32(v, rd32(v) + rd32(r));
    } else if (sp > -limit) {
        wr32(v, rd32(v) - rd32(r));
    }
}
