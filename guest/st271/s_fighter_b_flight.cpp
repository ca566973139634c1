// Fighter B's steerable flight (its motion routine 060A3AA4): on every tick of animation frame 3 sound
// 54, a particle thrown in a random direction, the height speed steered by the held 0x10 (up) and 0x20
// (down) in steps of 0.5 within 4.0, the move, and a contact that moves the animation on; the fighter
// kept on its floor; at the animation's end GAME.BIN's landing on the floor, the fall above it.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

}  // namespace

// 060A3AA4: the flight of actor R4 (from fighter B's motion table). 060A3B30: the particle's last fields
// (R4 = the description, R0 = 55, R13 = 0, R14 the fighter), then the rest of frame 3's work.
SH2_INNER(st271_fighter_b_flight, st271::F_060A3AA4, 0x060A3B30u)
void st271_fighter_b_flight(sh2_ctx *c, uint32_t entry) {
    const sh2_saves &S = st271::SAVES_060A3AA4;
    if (entry == 0x060A3B30u) goto last_fields;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    if (rd8(c->r[14] + act::FRAME) == 3) {
        GCALL_ARGS(c, k0::F_060082B4, 0x060A3AB6u, 0x36);
        {
            const uint32_t f = c->r[14];
            const uint32_t s = 2 * (uint32_t)(int32_t)rds8(f + act::FACING) - 1;
            wr32(SPAWN + 4, rd32(f + act::X) - s * (uint32_t)(int32_t)rds16(f + act::SCALE_X) * 2048);
            wr32(SPAWN + 8, rd32(f + act::HEIGHT) - (uint32_t)(int32_t)rds16(f + act::SCALE_Y) * 0x3000);
            wr32(SPAWN + 12, rd32(f + act::DEPTH));
            wr32(SPAWN + 24, 0x00010000);
            wr32(SPAWN + 20, 0x00010000);
            wr32(SPAWN + 16, 0x00010000);
            wr16(SPAWN + 42, rd16(f + act::SCALE) * 2);
            wr8(SPAWN + 52, 0x42);
            wr8(SPAWN + 54, c->r[13]);
            wr16(SPAWN + 50, 0x1840);
        }
        c->r[4] = SPAWN;
        c->r[0] = 55;
    last_fields:
        wr8(c->r[4] + c->r[0], rd8(c->r[14] + act::FACING));
        wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
        GCALL_ARGS(c, game::F_060787A4, 0x060A3B3Eu, SPAWN);
        {
            const uint32_t f = c->r[14];
            const uint32_t held = rd16(f + act::HELD);
            if ((held & 0x0010u) && (int32_t)rd32(f + act::VHEIGHT) > -0x40000)
                wr32(f + act::VHEIGHT, rd32(f + act::VHEIGHT) - 0x8000);
            if ((held & 0x0020u) && (int32_t)rd32(f + act::VHEIGHT) < 0x40000)
                wr32(f + act::VHEIGHT, rd32(f + act::VHEIGHT) + 0x8000);
            const uint32_t vx = rd32(f + act::VX);
            wr32(f + act::X, rds8(f + act::FACING) == 0 ? rd32(f + act::X) + vx : rd32(f + act::X) - vx);
            wr32(f + act::HEIGHT, rd32(f + act::HEIGHT) + rd32(f + act::VHEIGHT));
            if (rd8(f + act::CONTACTS) & 0x07u) {
                wr16(f + act::FRAME_TIMER, 0);
                wr8(f + act::FRAME, rd8(f + act::FRAME) + 1);
            }
        }
    }
    {
        const uint32_t f = c->r[14];
        if ((int32_t)rd32(f + act::HEIGHT) >= (int32_t)rd32(f + act::FLOOR))
            wr32(f + act::HEIGHT, rd32(f + act::FLOOR));
        if (rds8(f + act::ANIM_END) != 1) {
            pop_saves(c, S);
            RTS(c);
            return;
        }
        uint32_t to = game::F_0606AD8C;
        if ((int32_t)rd32(f + act::HEIGHT) >= (int32_t)rd32(f + act::FLOOR)) {
            wr32(f + act::HEIGHT, rd32(f + act::FLOOR));
            to = game::F_0606ACC0;
        }
        c->r[4] = f;
        pop_saves(c, S);
        GJUMP(c, to);
    }
}
