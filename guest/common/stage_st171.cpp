// Routines of ST171.BIN that other stage overlays hold with the same code (the set-up of a kind whose
// parameter block lies in GAME.BIN), each under its model's name; every holder enters it through an
// SH2_SAME row.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

// 0609F410: the set-up of a kind for actor R4: its parameter block, scale 1.0.
void st171_0609F410(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, stg::PARAMS_0609408C);
    wr16(c->r[4] + act::SCALE, 0x0100);
    RTS(c);
}
