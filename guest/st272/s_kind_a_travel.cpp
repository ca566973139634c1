// The first own kind's travel motions: the spark run, which every fourth tick throws a spark to either
// side and ends standing (the checks asked to run again at once), and the debris run, which every frame
// sounds and throws a piece ahead of the actor and ends falling. Both move the actor along its facing by
// its X speed, which its acceleration changes each frame.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = game::SPAWN_REQUEST;

// The move along the facing and the speed's change.
void travel(uint32_t a) {
    if (rd8(a + act::FACING) != 0)
        wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
    else
        wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
}

// 2 x facing - 1 of the actor's signed facing byte.
uint32_t side(uint32_t facing) {
    return 2 * facing - 1;
}

}  // namespace

// 0609AB3C: the spark run, R4 = the actor. 0609AC00: its end test, T = the animation ended.
SH2_INNER(st272_sparks, 0x0609AB3Cu, 0x0609AC00u)
void st272_sparks(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609AC00u) goto end_test;
    push_saves(c, st272::SAVES_0609AB3C);
    c->r[14] = c->r[4];
    c->r[1] = rds16(c->r[14] + act::FRAME_TIMER);
    c->r[0] = 4;
    GCALL(c, k0::F_0601B7A4, 0x0609AB4Cu);
    if (c->r[0] == 0) {
        const uint32_t a = c->r[14];
        uint32_t s = side((uint32_t)rds8(a + act::FACING));
        wr32(REQ + 4, rd32(a + act::X) + s * (uint32_t)rds16(a + act::SCALE) * 0x1400u);
        wr32(REQ + 8, rd32(a + act::HEIGHT));
        wr32(REQ + 12, rd32(a + act::DEPTH));
        wr16(REQ + 50, 0x1840);
        wr16(REQ + 42, rd16(a + act::SCALE));
        wr8(REQ + 55, rd8(a + act::FACING));
        wr16(REQ + 46, rd16(a + act::DEPTH_BIAS));
        c->r[4] = REQ;
        GCALL(c, game::F_060783EC, 0x0609AB9Cu);
        s = side((uint32_t)rds8(c->r[14] + act::FACING));
        wr32(REQ + 4, rd32(c->r[14] + act::X) - s * (uint32_t)rds16(c->r[14] + act::SCALE) * 0x1400u);
        c->r[4] = REQ;
        GCALL(c, game::F_060783EC, 0x0609ABD8u);
    }
    travel(c->r[14]);
    c->t = rd8(c->r[14] + act::ANIM_END) == 1;
end_test:
    if (c->t) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606AA00, 0x0609AC08u);
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
    }
    pop_saves(c, st272::SAVES_0609AB3C);
    RTS(c);
}

// 0609AC1E: the debris run, R4 = the actor. 0609AC66: its request, spawn and move (R4 = the request,
// R0 = the X display scale's offset, R2 = the facing byte).
SH2_INNER(st272_debris, 0x0609AC1Eu, 0x0609AC66u)
void st272_debris(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609AC66u) goto request;
    push_saves(c, st272::SAVES_0609AC1E);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st272::SAVES_0609AC1E);
        GJUMP(c, game::F_0606AD8C);
    }
    c->r[4] = 54;
    GCALL(c, k0::F_060082B4, 0x0609AC3Cu);
    c->r[4] = REQ;
    c->r[0] = act::SCALE_X;
    c->r[2] = (uint32_t)rds8(c->r[14] + act::FACING);
request : {
    const uint32_t a = c->r[14], q = c->r[4];
    wr32(q + 4, rd32(a + act::X) - side(c->r[2]) * (uint32_t)rds16(a + c->r[0]) * 0x800u);
    wr32(q + 8, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x3400u);
    wr32(q + 12, rd32(a + act::DEPTH));
    wr32(q + 16, 0x10000);
    wr32(q + 20, 0x10000);
    wr32(q + 24, 0x10000);
    wr16(q + 42, rd16(a + act::SCALE));
    wr8(q + 52, 66);
    wr8(q + 54, 0);
    wr16(q + 50, 0x1840);
    wr8(q + 55, rd8(a + act::FACING));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1);
}
    GCALL(c, game::F_060787A4, 0x0609ACF0u);
    travel(c->r[14]);
    pop_saves(c, st272::SAVES_0609AC1E);
    RTS(c);
}
