// The transforming kind's own routines beside its held transformation: the start of the transform
// action, and the kind's set-up (its parameter block and scale 1.0), each ending in a shared tail.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void vs_0609B4B8(sh2_ctx *c);
void vs_060A142C(sh2_ctx *c);

// 0609B898: the longword R4 at R14 + R0, then PR and R14 popped, return. 0609BB8A: the halfword R2 at
// R4 + R0 - 44, return.
SH2_SAME(0x0609B898, vs_0609B4B8)
SH2_SAME(0x0609BB8A, vs_060A142C)

// 0609B874: R4 = the actor: the action fields and the motion longwords reset, then (0609B884) action 68
// in motion mode 26, the crouch flag 0 and +212 = 0 through the tail (R0 = 212, R4 = 0).
SH2_INNER(st193_transform_start, 0x0609B874u, 0x0609B884u)
void st193_transform_start(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609B884u) goto stores;
    push_saves(c, st193::SAVES_0609B874);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609B87Eu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609B884u);
stores:
    wr8(c->r[14] + act::ACTION, 68);
    wr8(c->r[14] + act::MOTION, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[0] = act::CARRY;
    c->r[4] = 0;
    vs_0609B4B8(c);
}

// 0609BB82: R4 = the actor: the parameter block 0x0609418C, then scale 1.0 through the tail (R0 = 208,
// R2 = 256).
SH2_ENTRY void st193_0609BB82(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, st193::PARAMS_0609418C);
    c->r[0] = act::PARAMS;
    c->r[2] = 0x100;
    vs_060A142C(c);
}
