// Routines of the third area's overlay that other stage overlays hold with the same code, each under
// its model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

// 0609C14C: the set-up hook of the second stage kind: its parameter block and a scale of 1.5.
void st013_0609C14C(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, stg::PARAMS_06093BCC);
    wr16(c->r[4] + act::SCALE, 0x0180);
    RTS(c);
}

// 0609C15A: the second kind's action 184 in motion mode 2 for actor R4, standing on the floor with no
// carried speed.
void st013_0609C15A(sh2_ctx *c) {
    push_saves(c, stg::SAVES_0609C15A);
    c->r[14] = c->r[4];
    GCALL(c, stg::F_0606C5F0, 0x0609C166u);
    c->r[4] = c->r[14];
    GCALL(c, stg::F_0606C612, 0x0609C16Eu);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 184);
    wr8(a + act::MOTION, 2);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, stg::SAVES_0609C15A);
    RTS(c);
}
