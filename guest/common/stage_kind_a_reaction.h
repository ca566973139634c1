// The reaction step that kind A of the stage 05 overlays and ST05VS.BIN's kind B share, each with its
// own handler of reaction 184 and its own return point.
#pragma once
#include <stdint.h>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// Past the push of R14 and PR (`S`), R14 = the actor: in the knock-back actions 96 to 98 (when not
// `from_accel`; from_accel enters at the acceleration test) a negative X acceleration with a newly
// pressed 0x04 starts action 192 (its call returns to `ret`); then reaction 184 goes to `on_184` and
// every other value to GAME.BIN's reactions, both by a tail jump with R4 = the actor. `from_button`
// enters at the button test with R0 = the pressed word.
inline void stage_kind_a_reaction(sh2_ctx *c, const sh2_saves &S, uint32_t ret, uint32_t on_184,
                                  bool from_accel, bool from_button = false) {
    if (from_button) {
        if ((c->r[0] & 0x04u) != 0) GCALL_ARGS(c, game::F_0606B144, ret, c->r[14]);
        goto reaction;
    }
    if (!from_accel) {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action < 96 || action > 98) goto reaction;
    }
    if ((int32_t)rd32(c->r[14] + act::AX) < 0 && (rd16(c->r[14] + act::PRESSED) & 0x04u) != 0)
        GCALL_ARGS(c, game::F_0606B144, ret, c->r[14]);
reaction:
    c->r[4] = c->r[14];
    const uint32_t to = rd8(c->r[14] + act::REACTION) == 184 ? on_184 : game::F_06069540;
    pop_saves(c, S);
    GJUMP(c, to);
}
