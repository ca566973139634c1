// ST013.BIN's second stage kind's motion mode 27, the airborne shot, written once against ST013.BIN's
// addresses for the stages that hold the kind (ST222.BIN's kind B, 0x50 lower): a ballistic path with
// the effect object's description filled every frame and one object ahead of the actor on the first tick
// of each of the steps 1 to 4 (the stage's own spawner), landing on the floor.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t D = game::SPAWN_REQUEST;

// The landing test and the exit of the shot.
void shot_end(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    c->r[4] = a;
    const bool landed = (int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR);
    pop_saves(c, st013::SAVES_0609CACE);
    if (landed) GJUMP(c, game::F_0606ACC0);
    RTS(c);
}

}  // namespace

// 0609CACE: motion mode 27 of actor R4 (R14 = the actor). The inner entries run with the frame pushed and
// R4 = the description: 0609CB42 from the description's +46 on (R1 = the actor's +174), 0609CB72 from
// the shot's position on (R3 = the actor's X, MACL = (2 x facing - 1) x the effective X scale).
SH2_BODY(stg_0609CACE, st013::F_0609CACE, st013::F_0609CB42, st013::F_0609CB72)
void stg_0609CACE(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st013::F_0609CB42) goto depth_bias;
    if (entry == st013::F_0609CB72) goto position;
    push_saves(c, st013::SAVES_0609CACE);
    c->r[14] = c->r[4];
    {
        const uint32_t a = c->r[14];
        const uint32_t vx = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + vx : rd32(a + act::X) - vx);
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        wr32(D + 12, rd32(a + act::DEPTH));
        for (uint32_t off = 36; off >= 16; off -= 4) wr32(D + off, 0);
        wr16(D + 42, rd16(a + act::SCALE));
        wr8(D + 52, 0xFF);
        wr16(D + 50, rd16(a + act::COLOUR) | 0x1800u);
        wr8(D + 55, rd8(a + act::FACING));
        c->r[4] = D;
        c->r[1] = rd16(a + act::DEPTH_BIAS);
    }
depth_bias:
    wr16(c->r[4] + 46, c->r[1]);
    {
        const uint32_t a = c->r[14];
        const uint32_t step = rd8(a + act::FRAME);
        if (step < 1 || step > 4 || rd16(a + act::FRAME_TIMER) != 0) {
            shot_end(c);
            return;
        }
        c->macl = (2u * (uint32_t)rds8(a + act::FACING) - 1u) * (uint32_t)rds16(a + act::SCALE_X);
        c->r[3] = rd32(a + act::X);
    }
position : {
    const uint32_t a = c->r[14];
    wr32(D + 4, c->r[3] - (c->macl << 13));
    wr32(D + 8, rd32(a + act::HEIGHT) - ((uint32_t)rds16(a + act::SCALE_Y) << 13));
    wr16(D + 44, 0x140);
}
    c->r[4] = D;
    GCALL(c, img(m, st013::F_0609DD68), img(m, 0x0609CB9Eu));
    shot_end(c);
}
