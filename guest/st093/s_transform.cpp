// The transforming actor's setter: action 68 in motion mode 26, the transformation (ST032.BIN's, held
// 0x13B8 lower: reloc.inc, bodies.inc).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_unit.h"

// 060A3270: R4 = the actor: the action fields reset and the motion longs cleared, then action 68, motion
// mode 26, the posture 0 and no carried speed.
SH2_ENTRY void st093_060A3270(sh2_ctx *c) {
    push_saves(c, st093::SAVES_060A3270);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A327Au, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x060A3282u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 68);
    wr8(c->r[14] + act::MOTION, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + act::CARRY, 0);
    pop_saves(c, st093::SAVES_060A3270);
    RTS(c);
}
