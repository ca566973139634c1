// Routines of ST171.BIN that other stage overlays hold with the same code (the set-up of a kind whose
// parameter block lies in GAME.BIN), each under its model's name; every holder enters it through an
// SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// 0609F410: the set-up of a kind for actor R4: its parameter block, scale 1.0.
void st171_0609F410(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_0609408C);
    wr16(c->r[4] + act::SCALE, 0x0100);
    RTS(c);
}

// 0609FBEC: motion mode 28, the steered flight of actor R4: from animation frame 2 up to the frame in
// +156, held 0x0010 lowers the height speed by 0.5 a frame while above -4.0 and 0x0020 raises it while
// below 4.0, and the actor moves by its speeds (X along the facing); in every frame a height at or below
// the floor is put on the floor; at the animation's end the fall above the floor, else the landing on it.
// `sinking`: entered at the test of the height speed's lower limit (held 0x0020 in a steered frame).
void stage_st171_steered(sh2_ctx *c, bool sinking) {
    const uint32_t a = c->r[4];
    if (!sinking) {
        const uint32_t frame = rd8(a + act::FRAME);
        if (frame < 2 || (int32_t)frame > (int32_t)rd32(a + act::MOTION_WORD)) goto floor;
        if ((rd16(a + act::HELD) & 0x0010u) && (int32_t)rd32(a + act::VHEIGHT) > (int32_t)0xFFFC0000u)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) - 0x8000u);
        if ((rd16(a + act::HELD) & 0x0020u) == 0) goto move;
    }
    if ((int32_t)rd32(a + act::VHEIGHT) < 0x40000) wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + 0x8000u);
move : {
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) != 0 ? x - v : x + v);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
}
floor:
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR))
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    if (rd8(a + act::ANIM_END) != 1) {
        RTS(c);
        return;
    }
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR)) GJUMP(c, game::F_0606AD8C);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    GJUMP(c, game::F_0606ACC0);
}

void st171_0609FBEC(sh2_ctx *c) {
    stage_st171_steered(c, false);
}
