// Routines of ST05VS.BIN that other stage overlays hold with the same code, each under its model's
// name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

// 0609E7E4: the parameter block of actor R4's kind (GAME.BIN data at 0x0609404C) and scale 1.0.
void st05vs_0609E7E4(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, stg::PARAMS_0609404C);
    wr16(c->r[4] + act::SCALE, 0x0100);
    RTS(c);
}
