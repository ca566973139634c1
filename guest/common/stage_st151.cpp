// Routines of ST151.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// 06099EC8: a movement check's tail (R4 = the actor, R5 = its held word, R14 = its action, the check's
// caller's R14 on the stack): R0 = R14; walking (action 22) with no direction bit held, R14 popped and
// the stand by a jump; else R14 popped and the return.
void st151_06099EC8(sh2_ctx *c) {
    c->r[0] = c->r[14];
    const bool stand = c->r[14] == 22 && (c->r[5] & 0xF0u) == 0;
    c->r[14] = pop(c);
    if (stand) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

// 0609BCDC: a character kind's set-up, R4 = the actor: its parameter block and a size of 1.5.
void st151_0609BCDC(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_0609388C);
    wr16(c->r[4] + act::SCALE, 0x0180);
    RTS(c);
}
