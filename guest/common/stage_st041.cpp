// Routines of the fourth area's first overlay that other stage overlays hold with the same code, each
// under its model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st041/st041.h"
#include "runtime/sh2_unit.h"

// 06099770: a starter's last stores (R14 = the actor, R14 and PR pushed; R0 = the floor's offset, R4 =
// the value): the long at R14 + R0 copied 8 bytes on (the height onto the floor), the posture byte and
// the carried speed = R4; PR and R14 popped.
void st041_06099770(sh2_ctx *c) {
    wr32(c->r[14] + c->r[0] + 8, rd32(c->r[14] + c->r[0]));
    wr8(c->r[14] + act::CROUCH, c->r[4]);
    wr32(c->r[14] + act::CARRY, c->r[4]);
    pop_saves(c, st041::SAVES_06099656);
    RTS(c);
}

// 0609AD0C: the tail of a dust request (R4 = the request, R14 = the actor, R14 and PR pushed): its +46
// from the actor's halfword at R14 + R0, PR and R14 popped, then the spawn by a tail jump.
void st041_0609AD0C(sh2_ctx *c) {
    wr16(c->r[4] + 46, rd16(c->r[14] + c->r[0]));
    pop_saves(c, st041::SAVES_06099656);
    GJUMP(c, game::F_06077FFC);
}

// 0609B0E4: a movement check's tail into action 44: R14 popped, then the setter by a tail jump.
void st041_0609B0E4(sh2_ctx *c) {
    pop_saves(c, st041::SAVES_0609B05E);
    GJUMP(c, game::F_0606AE7C);
}

// 0609B704: the reaction step's tail: R14 popped, then GAME.BIN's reactions by a tail jump through R3.
void st041_0609B704(sh2_ctx *c) {
    c->r[14] = pop(c);
    c->r[3] = game::F_06069540;
    GJUMP(c, c->r[3]);
}

// 0609B8FE: a computer decision's press for facing 0 (R14 = the actor, R13 = 1): command 18's completed
// byte = R13, the changed buttons R3 = 0x1000; the decision's two words dropped, its frame popped.
void st041_0609B8FE(sh2_ctx *c) {
    wr8(c->r[14] + act::COMMANDS + 4 * 18 + 2, c->r[13]);
    c->r[3] = 0x1000;
    wr16(c->r[14] + act::CHANGED, c->r[3]);
    c->r[15] += 8;
    pop_saves(c, st041::SAVES_0609B834);
    RTS(c);
}
