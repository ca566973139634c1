// The stage fighter kind's motion mode 27, the airborne attack: the jump's arc moved here, a rotated
// sprite 32 pixels ahead and above on the first sub-step of the animation frames 1 to 4, the landing
// once the height reaches the floor.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_unit.h"

// 0609A282: R4 = the actor (R14).
SH2_ENTRY void st121_0609A282(sh2_ctx *c) {
    push_saves(c, st121::SAVES_0609A282);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::FACING) == 0)
        wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    else
        wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));

    // The sprite's description: the depth, no motion, the scale, the look, the facing and order.
    const uint32_t d = game::SPAWN_REQUEST;
    wr32(d + 12, rd32(a + act::DEPTH));
    for (uint32_t off = 16; off <= 36; off += 4) wr32(d + off, 0);
    wr16(d + 42, rd16(a + act::SCALE));
    wr8(d + 52, 0xFF);
    wr16(d + 50, rd16(a + act::COLOUR) | 0x1800u);
    wr8(d + 55, rd8(a + act::FACING));
    wr16(d + 46, rd16(a + act::DEPTH_BIAS));
    const uint32_t frame = rd8(a + act::FRAME);
    if (frame >= 1 && frame <= 4 && rd16(a + act::FRAME_TIMER) == 0) {
        c->macl = (uint32_t)((int32_t)rds16(a + act::SCALE_X) * 8192);
        c->r[0] = rd8(a + act::FACING) ? 0u - c->macl : c->macl;
        wr32(d + 4, rd32(a + act::X) + c->r[0]);
        c->macl = (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 8192);
        wr32(d + 8, rd32(a + act::HEIGHT) - c->macl);
        wr16(d + 44, 0x140);
        c->r[4] = d;
        GCALL(c, st121::F_0609B51C, 0x0609A35Cu);
    }
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
        c->r[4] = c->r[14];
        pop_saves(c, st121::SAVES_0609A282);
        GJUMP(c, game::F_0606ACC0);
    }
    pop_saves(c, st121::SAVES_0609A282);
    RTS(c);
}
