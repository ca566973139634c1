// What the ground attack checks of the stage kinds A and C share: the call of the chosen attack setter,
// and for the one attack that places a box, the box request handed to GAME.BIN's box service after it.
#pragma once
#include <stdint.h>

#include "guest/common/stage_control.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

constexpr uint32_t KIND_BOX_REQUEST = 0x0609793Cu;  // GAME.BIN's box request record, read by the box service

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
    stage_box_template(KIND_BOX_REQUEST, words);
    c->r[4] = c->r[14];
    c->r[5] = KIND_BOX_REQUEST;
    GCALL_BOOL(c, game::F_0606E0E0, ret[2]);
    return true;
}

// The setters of a kind's ground attack check: the dash (slots 2 and 3), action 24 (slot 4), button 0x04
// with down alone, and with down among other directions buttons 0x01 and 0x04; the return points of the
// dash's two calls, of action 24's and of kind_attack_call's three.
struct kind_attack_setters {
    uint32_t dash, back, down, held_down_1, held_down_4;
    uint32_t ret[6];
};
// From the start: R4 = the actor; R0 = 1 when an action was started, else 0.
void kind_ground_attacks(sh2_ctx *c, const kind_attack_setters &k);
