// Routines of ST211.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// 0609B4C0: the guard's exit of the ground movement choice: R14 popped, then the guard in stance (action
// 44) when R7 is not 0, else the guard (action 40), by a jump with R4 and PR as found.
void st211_0609B4C0(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, c->r[7] != 0 ? game::F_0606AE7C : game::F_0606ADC4);
}

// 0609C058: the end of an action setter, entered with R14 = the actor (R14 and PR pushed), R0 = the offset of
// a position field less 8 (120 for the height), R3 = its value, R4 = 0: the longword at R14 + R0 + 8 = R3,
// the byte +272 and the longword +212 = R4; then PR and R14 popped, return.
void st211_0609C058(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, SH2_PR};
    wr32(c->r[14] + c->r[0] + 8u, c->r[3]);
    c->r[0] = 272;
    wr8(c->r[14] + c->r[0], c->r[4]);
    c->r[0] = 212;
    wr32(c->r[14] + c->r[0], c->r[4]);
    pop_saves(c, SAVES);
    RTS(c);
}
