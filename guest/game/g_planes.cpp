// Background plane set-up: the zfx2 register shadow words of line scrolling, the two plane_records
// and their line tables, and the layer parts from the stage's layer definitions.
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06063B4C: layer part R4 from layer definition R5: +16, +0, +6, +4, +8, +10 in this order.
SH2_ENTRY void game_06063B4C(sh2_ctx *c) {
    wr32(c->r[4] + 16, rd32(c->r[5] + 0));
    wr16(c->r[4] + 0, rd16(c->r[5] + 6));
    wr16(c->r[4] + 6, 0);
    wr16(c->r[4] + 4, 0);
    wr16(c->r[4] + 8, rd16(c->r[5] + 8));
    wr16(c->r[4] + 10, rd16(c->r[5] + 10));
    RTS(c);
}

// 06063B64: the two plane_records from the layer definitions R4, R5 (plane 0) and R6, R7 (plane 1);
// the last part through a jump. R14 = R5, R13 = R6, R12 = R7.
SH2_ENTRY void game_06063B64(sh2_ctx *c) {
    push_saves(c, game::SAVES_06063B64);
    c->r[14] = c->r[5];
    c->r[13] = c->r[6];
    c->r[12] = c->r[7];
    wr16(game::PLANE0 + 4, rd16(c->r[4] + 4));
    wr16(game::PLANE1 + 4, rd16(c->r[13] + 4));
    c->r[5] = c->r[4];
    c->r[4] = game::PLANE0 + 8;
    GCALL(c, game::F_06063B4C, 0x06063B80u);
    c->r[4] = game::PLANE0 + 28;
    c->r[5] = c->r[14];
    GCALL(c, game::F_06063B4C, 0x06063B8Au);
    c->r[4] = game::PLANE1 + 8;
    c->r[5] = c->r[13];
    GCALL(c, game::F_06063B4C, 0x06063B94u);
    c->r[4] = game::PLANE1 + 28;
    c->r[5] = c->r[12];
    pop_saves(c, game::SAVES_06063B64);
    GJUMP(c, game::F_06063B4C);
}

// 06063BAC: line scrolling on for both layers with the line-scroll control word R4; the planes' line
// tables recorded and cleared.
SH2_ENTRY void game_06063BAC(sh2_ctx *c) {
    const uint32_t s = k0::ZFX2_SHADOW;
    wr16(s + 0x98, 0x0101);
    wr16(s + 0x9A, c->r[4]);
    wr32(s + 0xA4, 0x12F3D800u);
    wr32(s + 0xA0, 0x12F3D800u);
    wr32(s + 0x84, 0);
    wr32(s + 0x80, 0);
    wr32(s + 0x74, 0);
    wr32(s + 0x70, 0);
    wr32(game::PLANE0, rd32(s + 0x13C));
    wr32(game::PLANE1, rd32(s + 0x14C));
    c->r[1] = rd32(game::PLANE0);
    c->r[2] = rd32(game::PLANE1);
    c->r[0] = 0;
    for (uint32_t i = 0; i < 2048; i += 2) {
        wr32(c->r[2] + 4 * i, c->r[0]);
        wr32(c->r[1] + 4 * i, c->r[0]);
        wr32(c->r[2] + 4 * (i + 1), c->r[0]);
        wr32(c->r[1] + 4 * (i + 1), c->r[0]);
    }
    RTS(c);
}

// 06063C20: line scrolling off: zoom and line-scroll control words = 0.
SH2_ENTRY void game_06063C20(sh2_ctx *c) {
    wr16(k0::ZFX2_SHADOW + 0x98, 0);
    wr16(k0::ZFX2_SHADOW + 0x9A, 0);
    RTS(c);
}
