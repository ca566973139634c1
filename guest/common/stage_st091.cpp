// Routines of ST091.BIN that other stage overlays hold with the same code, each under its model's name;
// every holder enters it through an SH2_SAME row.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

// 0609C64E: a notice's last fields (R13 = the notice, R0 = the scale's offset, R2 = the scale 1.0, R12 =
// 0): the scale, the facing = R12, the word +174 = 4; the phased sub-task's frame popped.
void st091_notice_last(sh2_ctx *c) {
    static constexpr sh2_saves SAVES{14, 13, 12, 11, 10, 9, 8, SH2_PR};
    wr16(c->r[13] + c->r[0], c->r[2]);
    wr8(c->r[13] + 187, c->r[12]);
    wr16(c->r[13] + 174, 4);
    pop_saves(c, SAVES);
    RTS(c);
}

// 0609C624: the end of a notice's set-up (R13 = the notice, R14 = the actor, R3 = its height above the
// actor, R12 = 0; the notice's X written already): the height and depth from the actor, the speeds and
// accelerations = R12, then the last fields from 0609C64E.
void st091_0609C624(sh2_ctx *c) {
    wr32(c->r[13] + 128, rd32(c->r[14] + act::HEIGHT) + c->r[3]);
    wr32(c->r[13] + 132, rd32(c->r[14] + act::DEPTH));
    for (uint32_t off = 136; off <= 156; off += 4) wr32(c->r[13] + off, c->r[12]);
    c->r[0] = 164;
    c->r[2] = 0x0100;
    st091_notice_last(c);
}

// 0609E254: kind B's set-up: its parameter block and a scale of 1.0.
void st091_0609E254(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_0609414C);
    wr16(c->r[4] + act::SCALE, 0x0100);
    RTS(c);
}

// 0609E6A4: motion mode 26 (action 186) of actor R4: standing once the animation ends; a step forward on
// frames 0 and 1, the same step back on frame 3.
void st091_0609E6A4(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    if (rd8(a + act::FRAME) < 2) {
        const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
        wr32(a + act::X, rds8(a + act::FACING) == 0 ? x + v : x - v);
    }
    if (rd8(a + act::FRAME) == 3) {
        const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
        wr32(a + act::X, rds8(a + act::FACING) == 0 ? x - v : x + v);
    }
    RTS(c);
}
