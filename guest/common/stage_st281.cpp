// Routines of ST281.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// 0609A930: the shapeshifter's motion mode 30, R4 = the actor: on the moving frames (1 to +156) the
// climb steered by the held 0x0010 (up) and 0x0020 (down) within -4.0 .. 4.0 and the move along the
// facing; never below the floor; once the animation ends, the fall or the landing.
void st281_0609A930(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    const uint32_t frame = rd8(a + act::FRAME);
    if (frame >= 1 && (int32_t)rd32(a + act::MOTION_WORD) >= (int32_t)frame) {
        const uint32_t held = rd16(a + act::HELD);
        if ((held & 0x0010u) && (int32_t)rd32(a + act::VHEIGHT) > -0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) - 0x8000u);
        if ((held & 0x0020u) && (int32_t)rd32(a + act::VHEIGHT) < 0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + 0x8000u);
        const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) != 0 ? x - v : x + v);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    }
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR))
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    if (rds8(a + act::ANIM_END) != 1) RTS(c);
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR)) GJUMP(c, game::F_0606AD8C);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    GJUMP(c, game::F_0606ACC0);
}
