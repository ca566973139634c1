// The hunting step of the stage characters' computer controls, a control record R14 over its actor R13:
// the target drawn again when its countdown has run out (a random opponent, the countdown a random number
// AND 0x4FF), the approach input while there is a target, and the nearest opponent stored. Each control
// keeps its own return points; the steps return false when a callee did not come back to its return
// point (the routine then returns at once).
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

struct stage_hunt_returns {
    uint32_t target, random, approach;
};

// Control record fields: the target, the nearest opponent and the target's countdown.
constexpr uint32_t STAGE_HUNT_TARGET = 12, STAGE_HUNT_NEAREST = 16, STAGE_HUNT_TIMER = 24;

// The countdown and the target, then the approach.
inline bool stage_cpu_retarget(sh2_ctx *c, const stage_hunt_returns &r) {
    if ((int16_t)rd16(c->r[14] + STAGE_HUNT_TIMER) > 0) {
        wr16(c->r[14] + STAGE_HUNT_TIMER, rd16(c->r[14] + STAGE_HUNT_TIMER) - 1);
    } else {
        c->r[4] = c->r[13];
        GCALL_BOOL(c, game::F_0606ECF2, r.target);
        wr32(c->r[14] + STAGE_HUNT_TARGET, c->r[0]);
        GCALL_BOOL(c, k0::F_06012336, r.random);
        wr16(c->r[14] + STAGE_HUNT_TIMER, c->r[0] & 0x04FFu);
    }
    if (rd32(c->r[14] + STAGE_HUNT_TARGET) != 0) {
        c->r[4] = c->r[14];
        GCALL_BOOL(c, game::F_0606C70E, r.approach);
    }
    return true;
}

// The nearest opponent of the actor R13 stored in the record R14 and left in R0.
inline bool stage_cpu_nearest(sh2_ctx *c, uint32_t ret) {
    c->r[4] = c->r[13];
    GCALL_BOOL(c, game::F_0606EA28, ret);
    wr32(c->r[14] + STAGE_HUNT_NEAREST, c->r[0]);
    return true;
}
