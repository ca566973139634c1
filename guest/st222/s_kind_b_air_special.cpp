// Kind B's motion mode 27, the airborne special move: the jump's path under gravity, the effect object's
// description filled every frame and one object ahead of the actor on the first frame of steps 1 to 4,
// then the landing once the height reaches the floor.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t D = game::SPAWN_REQUEST;

int32_t s16_of(uint32_t a, uint32_t off) {
    return (int32_t)(int16_t)rd16(a + off);
}

}  // namespace

// 0609CA7E: R4 = the actor (R14).
SH2_ENTRY void st222_0609CA7E(sh2_ctx *c) {
    const sh2_saves &S = st222::SAVES_0609CA7E;
    push_saves(c, S);
    c->r[14] = c->r[4];
    {
        const uint32_t a = c->r[14], vx = rd32(a + act::VX);
        wr32(a + act::X, rd32(a + act::X) + (rd8(a + act::FACING) == 0 ? vx : 0u - vx));
        const uint32_t vh = rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT);
        wr32(a + act::VHEIGHT, vh);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + vh);
        wr32(D + 12, rd32(a + act::DEPTH));
        for (uint32_t off = 36; off >= 16; off -= 4) wr32(D + off, 0);
        wr16(D + 42, rd16(a + act::SCALE));
        wr8(D + 52, 255);
        wr16(D + 50, rd16(a + act::COLOUR) | 0x1800u);
        wr8(D + 55, rd8(a + act::FACING));
        wr16(D + 46, rd16(a + act::DEPTH_BIAS));
    }
    const uint32_t step = rd8(c->r[14] + act::FRAME);
    if (step >= 1 && step <= 4 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        const uint32_t a = c->r[14];
        const int32_t s = 2 * (int32_t)rds8(a + act::FACING) - 1;
        c->macl = (uint32_t)(s * s16_of(a, act::SCALE_X));
        wr32(D + 4, rd32(a + act::X) - (c->macl << 13));
        c->macl = (uint32_t)s16_of(a, act::SCALE_Y);
        wr32(D + 8, rd32(a + act::HEIGHT) - (c->macl << 13));
        wr16(D + 44, 320);
        GCALL_ARGS(c, st222::F_0609DD18, 0x0609CB52u, D);
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606ACC0);
    }
    pop_saves(c, S);
    RTS(c);
}
