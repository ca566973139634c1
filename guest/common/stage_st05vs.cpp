// Routines of ST05VS.BIN that other stage overlays hold with the same code, each under its model's
// name; every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

namespace {

// X moved by the X speed along the facing.
void along_facing(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    const uint32_t x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}

}  // namespace

// 0609EAD0: a motion mode: standing once the animation ends, else X moves on frame 2.
void st05vs_0609EAD0(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    if (rd8(a + act::FRAME) == 2) along_facing(a);
    RTS(c);
}

// 0609EB06: a motion mode: standing once the animation ends, else the X speed by the frame (4.0 on
// frames 0 and 1, 2.0 on 2, 0 on 3, kept later) and X moved by it.
void st05vs_0609EB06(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    switch (rd8(a + act::FRAME)) {
    case 0:
    case 1: wr32(a + act::VX, 0x40000u); break;
    case 2: wr32(a + act::VX, 0x20000u); break;
    case 3: wr32(a + act::VX, 0); break;
    default: break;
    }
    along_facing(a);
    RTS(c);
}

// 0609EB6C: a motion mode: standing once the animation ends, else a shake of strength 8 for 64 frames
// on the first tick of frame 2.
void st05vs_0609EB6C(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    if (rd8(a + act::FRAME) == 2 && rd16(a + act::FRAME_TIMER) == 0) {
        c->r[4] = game::SHAKE;
        c->r[5] = 8;
        c->r[6] = 64;
        GJUMP(c, game::F_0606F06C);
    }
    RTS(c);
}
