// Routines of ST193.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// 0609AD60: the ground movement check's exit into the guard (action 40): R2 = the guard's starter, the
// saved R14 popped, then the starter through R2 with R4 = the actor, which returns to the check's caller.
void st193_0609AD60(sh2_ctx *c) {
    c->r[2] = game::F_0606ADC4;
    c->r[14] = pop(c);
    GJUMP(c, c->r[2]);
}
