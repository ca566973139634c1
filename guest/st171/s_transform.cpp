// The transformation's setter: the stage event puts an actor into action 68 in motion mode 26 (the
// transformation, ST032.BIN's fifth kind's held body under the second map).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st171/st171.h"
#include "runtime/sh2_unit.h"

// 0609EB68: R4 = the actor: the action fields and speeds reset, action 68, motion mode 26, the stance
// and the carried speed 0; R4 = 0 on return.
SH2_ENTRY void st171_0609EB68(sh2_ctx *c) {
    push_saves(c, st171::SAVES_0609EB68);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609EB72u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609EB7Au);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 68);
    wr8(a + act::MOTION, 26);
    c->r[4] = 0;
    wr8(a + act::CROUCH, c->r[4]);
    wr32(a + act::CARRY, c->r[4]);
    pop_saves(c, st171::SAVES_0609EB68);
    RTS(c);
}
