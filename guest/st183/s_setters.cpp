// Action setters of the stage's own.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B80C: action 68 in motion mode 26 for actor R4 (the scene's special action): the action fields
// reset, the speeds and accelerations cleared, the low posture and the carried speed 0; R4 = 0 on return.
// 0609B80E: the same with R14 already pushed (the fall-through from the push).
SH2_INNER(st183_action68, 0x0609B80Cu, 0x0609B80Eu)
void st183_action68(sh2_ctx *c, uint32_t e) {
    push_saves(c, st183::SAVES_0609B80C, e == 0x0609B80Eu ? 1 : 0);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609B816u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609B81Cu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 68);
    wr8(c->r[14] + act::MOTION, 26);
    c->r[4] = 0;
    wr8(c->r[14] + act::CROUCH, (uint8_t)c->r[4]);
    wr32(c->r[14] + act::CARRY, c->r[4]);
    pop_saves(c, st183::SAVES_0609B80C);
    RTS(c);
}
