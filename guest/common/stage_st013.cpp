// Routines of ST013.BIN's first character kind that other stage overlays hold with the same code, each
// under its model's name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "runtime/sh2_unit.h"

// 0609AA4C: the kind's set-up: its parameter block and a scale of 1.0 (R0 = 164, R2 = 0x100, R3 = the
// block are left as the guest leaves them).
void st013_0609AA4C(sh2_ctx *c) {
    c->r[3] = stg::PARAMS_0609370C;
    c->r[2] = 0x100;
    c->r[0] = act::SCALE;
    wr32(c->r[4] + act::PARAMS, c->r[3]);
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// 0609AE6C: motion mode 27, the dash: X moves by the speed it had at entry from animation frame 3 on;
// from frame 11 on the speed falls by the X acceleration and stays 0 once it would go negative; action
// 18 once the animation ends.
void st013_0609AE6C(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    const uint32_t v = rd32(a + act::VX);
    const uint32_t frame = rd8(a + act::FRAME);
    if (frame > 2) {
        const uint32_t x = rd32(a + act::X);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
    }
    if (frame > 10) {
        const uint32_t nv = rd32(a + act::VX) + rd32(a + act::AX);
        wr32(a + act::VX, (int32_t)nv < 0 ? 0u : nv);
    }
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, stg::F_0606AA36);
    RTS(c);
}
