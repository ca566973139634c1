// What the stage's actor kinds A and B share: the body of their plain action entries and of their
// computer-control tasks, each entry with its own return points.
#pragma once
#include <stdint.h>

#include "guest/common/stage_leaper.h"
#include "runtime/sh2_types.h"

// An action entry from its start (R4 = the actor): the carried speed first where asked, the reset of
// the animation and of the speeds, then the stores of `k`; return points at 8 bytes per call from the
// entry's first, `ret`. A facing entry ends by a tail call of GAME.BIN's facing setter.
void kind_ab_set(sh2_ctx *c, const stage_setter &k, uint32_t ret);

// A control task: its return points (the reset, the random target, the draw, the steering, the nearest
// opponent), its decision routine and the decision's return point.
struct kind_ab_task {
    uint32_t reset, target, draw, steer, nearest;
    uint32_t decide, decided;
};
// From the start (R4 = the control record), or past the nearest-opponent search (`at_decision`: R14 =
// the control record, R13 = the actor, the saves pushed).
void kind_ab_control(sh2_ctx *c, const kind_ab_task &t, bool at_decision);
