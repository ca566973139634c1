// Routines of ST12VS.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// 0609E3AE: the byte in R0 zero-extended, then GAME.BIN's reaction dispatcher with R4 unchanged.
void st12vs_0609E3AE(sh2_ctx *c) {
    c->r[0] &= 0xFFu;
    GJUMP(c, game::F_06069540);
}
