// The own routines beside the held transformation and the held stationary kind: the start of the
// transform action and of the destroyed state, and the transforming kind's set-up (its parameter block
// and scale 1.0), each ending in a shared tail.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B898: the longword R4 at R14 + R0, then PR and R14 popped, return. 0609BB8A: the halfword R2 at
// R4 + R0 - 44, return.
SH2_SAME(0x0609B898, vs_0609B4B8)
SH2_SAME(0x0609BB8A, vs_060A142C)

namespace {

// An action start of the kind, R4 = the actor: the action fields and the motion longwords reset
// (returning 10 and 16 bytes past `at`), then (`stores`) the action, the motion mode, the crouch flag 0
// and +212 = 0 through the tail (R0 = 212, R4 = 0).
void start_action(sh2_ctx *c, uint32_t at, bool stores, uint8_t action, uint8_t motion) {
    if (stores) goto stores;
    push_saves(c, st193::SAVES_0609B874);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, at + 0x0Au);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, at + 0x10u);
stores:
    wr8(c->r[14] + act::ACTION, action);
    wr8(c->r[14] + act::MOTION, motion);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[0] = act::CARRY;
    c->r[4] = 0;
    vs_0609B4B8(c);
}

}  // namespace

// 0609B874: the transform action: action 68 in motion mode 26; 0609B884 its stores.
SH2_INNER(st193_transform_start, 0x0609B874u, 0x0609B884u)
void st193_transform_start(sh2_ctx *c, uint32_t e) {
    start_action(c, 0x0609B874u, e == 0x0609B884u, 68, 26);
}

// 0609BBBA: the stationary kind's destroyed state: action 114 in motion mode 17.
SH2_ENTRY void st193_0609BBBA(sh2_ctx *c) {
    start_action(c, 0x0609BBBAu, false, 114, 17);
}

// 0609BB82: R4 = the actor: the parameter block 0x0609418C, then scale 1.0 through the tail (R0 = 208,
// R2 = 256).
SH2_ENTRY void st193_0609BB82(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_0609418C);
    c->r[0] = act::PARAMS;
    c->r[2] = 0x100;
    vs_060A142C(c);
}
