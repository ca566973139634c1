// The motion routine of the stage's fighter kinds: the kind's own motion modes by number, GAME.BIN's
// motion step for any other, then the kind's check routine once more when +274 asks for it (and +274
// cleared). Frame: R14 and PR; R14 = the actor. The k-th mode's call returns 8 + 6k bytes past the
// routine's start, the motion step's with k = the number of modes, the checks' with one more. Only as the
// last statement of an entry.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_unit.h"

struct st121_motion_case {
    uint8_t mode;
    uint32_t routine;
};

template <size_t N>
inline void st121_kind_motion(sh2_ctx *c, uint32_t start, const st121_motion_case (&cases)[N],
                              uint32_t checks) {
    const auto ret = [start](size_t k) { return start + 8 + 6 * (uint32_t)k; };
    push_saves(c, st121::SAVES_0609B9A2);
    c->r[14] = c->r[4];
    size_t k = 0;
    while (k < N && cases[k].mode != rd8(c->r[14] + act::MOTION)) ++k;
    if (k < N)
        GCALL_ARGS(c, cases[k].routine, ret(k), c->r[14]);
    else
        GCALL_ARGS(c, game::F_0606943C, ret(N), c->r[14]);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, checks, ret(N + 1), c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st121::SAVES_0609B9A2);
    RTS(c);
}
