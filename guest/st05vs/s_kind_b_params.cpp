// Kind B's parameter block (a routine other stages hold with the same code) and its run action.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

void st05vs_0609E7E4(sh2_ctx *c);
SH2_SAME(0x0609E7E4, st05vs_0609E7E4)  // the kind's parameter block and scale 1.0

// 0609E7F2: the run: action 23 in motion mode 19, standing stance, X speed 5.0 along the facing and the
// carried speed cleared (by the shared tail 0609E818, which pops PR and R14).
SH2_ENTRY void st05vs_0609E7F2(sh2_ctx *c) {
    push_saves(c, st05vs::SAVES_0609E7F2);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609E7FCu);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609E802u);
    wr8(c->r[14] + act::ACTION, 23);
    wr8(c->r[14] + act::MOTION, 19);
    wr8(c->r[14] + act::CROUCH, 0);
    c->r[0] = act::VX;
    c->r[3] = 0x00050000u;
    c->r[4] = 0;
    GJUMP(c, st05vs::F_0609E818);
}
