// Routines of ST153.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st153/st153.h"
#include "runtime/sh2_unit.h"

// 0609C660: the set-up of a character kind for actor R4: its parameter block and the scale 1.0.
void st153_0609C660(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_060939CC);
    wr16(c->r[4] + act::SCALE, 0x0100);
    RTS(c);
}

// 0609C97C: a straight descent of actor R4 (a motion mode): the height by the height speed; on or below
// the floor the landing, by a jump.
void st153_0609C97C(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) GJUMP(c, game::F_0606ACC0);
    RTS(c);
}

// 0609B864: a routine's head: R14 pushed, then the routine at 0609B866 of the holder.
void st153_0609B864(sh2_ctx *c) {
    push(c, c->r[14]);
    GJUMP(c, st153::F_0609B866);
}
