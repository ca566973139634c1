// The second stage kind's motion modes: mode 26 (action 71: sparks about the actor, at frame 34 the
// sound, the display ramp and an effect child, at the end the change to type 64); mode 27 (action 163)
// is another stage's throw, held.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st021/st021.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t PART = act::PART2;  // u32 the linked part record; 0 = none

}  // namespace

// 0609E110: motion mode 26 of actor R4.
SH2_ENTRY void st021_0609E110(sh2_ctx *c) {
    const sh2_saves &S = st021::SAVES_0609E110;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x6300);
        GCALL_ARGS(c, game::F_06063760, 0x0609E12Eu, 0, 0, 0);
        GCALL_ARGS(c, game::F_06063796, 0x0609E13Cu, 0, 120, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        c->r[13] = rd32(k0::STORY_SUBTASKS + 4 * rd8(c->r[14] + act::SLOT));
        if (c->r[13] != 0) {
            GCALL_ARGS(c, k0::F_060093FA, 0x0609E156u, c->r[13]);
            GCALL_ARGS(c, game::F_06061C5E, 0x0609E160u, c->r[14], 38);
        }
        GCALL_ARGS(c, k0::F_06005D28, 0x0609E16Au, c->r[14] + act::DRAW);
        wr8(c->r[14] + act::KIND, 64);
        c->r[1] = (uint32_t)(int32_t)rds16(game::KIND_B_COLOUR);
        wr16(c->r[14] + act::COLOUR, c->r[1]);
        wr16(c->r[14] + act::BASE_COLOUR, c->r[1]);
        wr16(c->r[14] + act::GAUGE_MAX, 0xFFFF);
        wr16(c->r[14] + act::POINTS_MAX, 0xFFFF);
        wr16(c->r[14] + act::STATE, c->r[12]);
        c->r[13] = rd32(c->r[14] + PART);
        if (c->r[13] != 0) {  // an actor without its part: nothing is done through the zero pointer
            GCALL_ARGS(c, k0::F_06005D28, 0x0609E196u, c->r[13] + act::DRAW);
            GCALL_ARGS(c, k0::F_060093FA, 0x0609E19Eu, c->r[13]);
        }
        wr32(c->r[14] + PART, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609E1AAu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609E1B2u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 71);
        wr8(c->r[14] + act::MOTION, 2);
        wr8(c->r[14] + act::CROUCH, c->r[12]);
        goto leave;
    }
    if (rd8(c->r[14] + act::FRAME) >= 1 && rd8(c->r[14] + act::FRAME) <= 33) {
        for (c->r[11] = 0; c->r[11] < 2; c->r[11] += 1) {
            GRANDOM(c, 0x0609E1DAu);
            GABS(c, c->r[0] & 0x0Fu, 0x0609E1E2u);
            if (c->r[0] != 0) continue;
            const uint32_t a = c->r[14], e = game::EFFECT_REQUEST;
            wr32(e + 0, rd32(a + act::X));
            wr32(e + 4, rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x3000));
            wr32(e + 8, rd32(a + act::DEPTH));
            wr32(e + 12, rd32(a + act::X));
            wr32(e + 16, rd32(a + act::HEIGHT));
            wr32(e + 20, rd32(a + act::DEPTH));
            wr16(e + 26, 4);
            GRANDOM_MOD_ABS(c, 6, 0x0609E222u, 0x0609E22Au, 0x0609E232u);
            wr16(game::EFFECT_REQUEST + 24, 81 + c->r[0]);
            GCALL_ARGS(c, game::F_0606F9C2, 0x0609E23Eu, game::EFFECT_REQUEST);
            GCALL_ARGS(c, game::F_0606F9C2, 0x0609E246u, game::EFFECT_REQUEST);
        }
    }
    if (rd8(c->r[14] + act::FRAME) == 34 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060082B4, 0x0609E26Au, 38);
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x6300);
        GCALL_ARGS(c, game::F_06063760, 0x0609E27Eu, 255, 255, 255);
        GCALL_ARGS(c, game::F_06063796, 0x0609E28Cu, 0, 120, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        GNEW_TASK(c, 212, 176, 528, game::F_06077D06, 0x0609E296u, 0x0609E2A0u);
        c->r[13] = c->r[0];
        if (c->r[13] == 0) goto leave;
        GCALL_ARGS(c, game::F_0606CCFC, 0x0609E2AAu, c->r[13]);
        GCALL_ARGS(c, game::F_0606CD04, 0x0609E2B2u, c->r[13] + act::ANIM);
        GCALL_ARGS(c, game::F_0606CD3A, 0x0609E2BAu, c->r[13] + act::BOXES);
        GCALL_ARGS(c, game::F_0606CD5C, 0x0609E2C2u, c->r[13] + act::POS);
        wr32(c->r[13] + act::X, rd32(c->r[14] + act::X));
        wr32(c->r[13] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
        c->r[0] = act::COLOUR;
        c->r[2] = 0x1850;
        GJUMP(c, st021::F_0609E3AE);
    }
leave:
    pop_saves(c, S);
    RTS(c);
}
// The child's closing fields from 0609E3AE: R0 = 160, R2 = its colour word, R12 = 0, R13 = the child.
SH2_ENTRY void st021_0609E3AE(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    wr16(o + c->r[0], c->r[2]);
    wr16(o + act::SCALE, rd16(a + act::SCALE) << 2);
    wr8(o + act::FACING, c->r[12]);
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1u);
    wr16(o + act::MODE_TIMER, 0x0100);
    pop_saves(c, st021::SAVES_0609E110);
    RTS(c);
}

// 0609E3DA: motion mode 27 (copies of the actor on frames 0 to 2, on frame 3 a child that flies ahead,
// standing at the end) is another stage's throw, held under the map reloc_throw.inc
// (guest/common/stage_held_st052_throw.cpp).
