// The ground attack check of the stage kind A: the call of the chosen attack setter, and for the one
// attack that places a box, the box request handed to GAME.BIN's box service after it.
#pragma once
#include <stdint.h>

#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// R14 = the actor; `boxed` is the setter followed by the box of `words`. ret: the return points of the
// setter, of the boxed setter and of the box service. False when a callee ended elsewhere.
inline bool kind_attack_call(sh2_ctx *c, uint32_t setter, uint32_t boxed, const uint16_t (&words)[9],
                             const uint32_t (&ret)[3]) {
    c->r[4] = c->r[14];
    if (setter != boxed) {
        GCALL_BOOL(c, setter, ret[0]);
        return true;
    }
    GCALL_BOOL(c, boxed, ret[1]);
    stage_box_template(game::BOX_REQUEST, words);
    c->r[4] = c->r[14];
    c->r[5] = game::BOX_REQUEST;
    GCALL_BOOL(c, game::F_0606E0E0, ret[2]);
    return true;
}
