// The first own kind's child launch: on the first tick of the animation's step 4 a 320-byte body of its
// own (GAME.BIN's thrown-body handler) launched forward at 8.0 at twice the actor's scale, for 64 frames;
// action 18 once the animation has ended (after the launch on the same frame).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_unit.h"

// 0609B1E8: R4 = the actor (kept in R13); the child in R14.
SH2_ENTRY void st272_0609B1E8(sh2_ctx *c) {
    push_saves(c, st272::SAVES_0609AFA6);
    c->r[13] = c->r[4];
    if (rd16(c->r[13] + act::FRAME_TIMER) != 0 || rd8(c->r[13] + act::FRAME) != 4) goto end_test;
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, 0x0609B20Cu);
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = game::LINE_SHOT_HANDLER;
    GCALL(c, k0::F_06009478, 0x0609B218u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto end_test;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609B224u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609B22Cu, c->r[14] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B234u, c->r[14] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609B23Cu, c->r[14] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609B244u, c->r[14] + obj::STATE_BLOCK);
    {
        const uint32_t a = c->r[13], o = c->r[14];
        const uint32_t s = 2 * (uint32_t)rds8(a + act::FACING) - 1;
        wr8(o + act::KIND, 0);
        wr8(o + act::ACTION, 66);
        wr8(o + act::MOTION, 0);
        wr16(o + act::COLOUR, 0x1850);
        wr32(o + act::X, rd32(a + act::X) - s * (uint32_t)rds16(a + act::SCALE) * 0x3800u);
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr32(o + act::VX, 0x00080000u);
        wr8(o + act::FRAME_LEN, 3);
        wr16(o + obj::LIFE, 64);
        wr16(o + act::SCALE, 2 * rd16(a + act::SCALE));
        for (uint32_t f = act::AX + 8; f >= act::VHEIGHT; f -= 4) wr32(o + f, 0);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    }
    GCALL_ARGS(c, game::F_0606F434, 0x0609B2D2u, c->r[13], c->r[14]);
end_test:
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, st272::SAVES_0609AFA6);
        GJUMP(c, game::F_0606AA36);
    }
    pop_saves(c, st272::SAVES_0609AFA6);
    RTS(c);
}
