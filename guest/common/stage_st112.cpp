// Routines of ST112.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// 0609FAF8: the end of a computer-control task past its close-range step: R4 = the record R14, the frame
// (PR, R12, R13, R14) popped, then GAME.BIN's guard reaction by a tail jump.
void st112_0609FAF8(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, 13, 12, SH2_PR};
    c->r[4] = c->r[14];
    pop_saves(c, SAVES);
    GJUMP(c, game::F_0606CBF8);
}
