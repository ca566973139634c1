// Routines of ST242.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// 060A1248: the set-up of the shapeshifter for actor R4: its parameter block, scale 1.0.
void st242_060A1248(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_0609400C);
    wr16(c->r[4] + act::SCALE, 0x100);
    RTS(c);
}

// 060A2112: a motion mode, R4 = the actor: once the animation has ended, the fall when above the floor,
// else the landing on it; otherwise X by the horizontal speed along the facing and the height by the
// vertical speed.
void st242_060A2112(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rds8(a + act::ANIM_END) == 1) {
        if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR)) GJUMP(c, game::F_0606AD8C);
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        GJUMP(c, game::F_0606ACC0);
    }
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) != 0 ? x - v : x + v);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    RTS(c);
}

// 060A2798: the end of the shapeshifter's first command check: the used slot's flag at R14 + R0 := R13,
// R0 = 1, its three words dropped, R14, R13, R12 and PR popped.
void st242_060A2798(sh2_ctx *c) {
    static constexpr sh2_saves FRAME{14, 13, 12, SH2_PR};
    wr8(c->r[14] + c->r[0], c->r[13]);
    c->r[0] = 1;
    c->r[15] += 12;
    pop_saves(c, FRAME);
    RTS(c);
}
