// ST05VS.BIN's set-up of its fighter kind P, which other stage overlays hold with the same code: the
// holders enter it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// 0609A034: the set-up of actor R4: kind P's parameter block, then a scale of 1.0. No registers saved.
void st05vs_0609A034(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_0609390C);
    wr16(c->r[4] + act::SCALE, 0x0100);
    RTS(c);
}
