// The shooter's action-184 setter, which its held setters lack (its pending-reaction step runs the same
// code inline): standing on the floor in motion mode 2.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_unit.h"

void vs_060A5FAE(sh2_ctx *c);  // the stores of action 184, then PR and R14 popped

// 0609D24C: R4 = the shooter: the action fields reset and the speeds cleared, action 184, motion mode 2,
// the posture flag 0, the height set to the floor level and the carried speed 0.
SH2_ENTRY void st281_0609D24C(sh2_ctx *c) {
    push_saves(c, st281::SAVES_0609D24C);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606C5F0, 0x0609D256u);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606C612, 0x0609D25Eu);
    vs_060A5FAE(c);
}
