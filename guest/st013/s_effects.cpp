// The stage's effect objects: the spawner fills a 212-byte object from GAME.BIN's spawn description and
// installs the handler, which sets the sprite up on the first frame without freeze, plays the
// animation in place, draws it while it lies near the screen and frees the object once it has ended.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st013/st013.h"
#include "runtime/sh2_unit.h"

// 0609DD68: R4 = the spawn description; R0 = the new object, or 0 when records 176 to 527 hold no run.
// R13 = the description and R14 = the object while it runs.
SH2_ENTRY void st013_0609DD68(sh2_ctx *c) {
    push_saves(c, st013::SAVES_0609DD68);
    c->r[13] = c->r[4];
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, 0x0609DD78u);
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = st013::F_0609DB88;
    GCALL(c, k0::F_06009478, 0x0609DD86u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        pop_saves(c, st013::SAVES_0609DD68);
        RTS(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CCFC, 0x0609DD94u);
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, game::F_0606CD04, 0x0609DD9Cu);
    c->r[4] = c->r[14] + obj::BOXES;
    GCALL(c, game::F_0606CD3A, 0x0609DDA4u);
    c->r[4] = c->r[14] + obj::POS;
    GCALL(c, game::F_0606CD5C, 0x0609DDACu);
    const uint32_t o = c->r[14], d = c->r[13];
    wr16(o + obj::COLOUR, rd16(d + 50));
    wr32(o + obj::X, rd32(d + 4));
    wr32(o + obj::HEIGHT, rd32(d + 8));
    wr32(o + obj::DEPTH, rd32(d + 12));
    wr16(o + obj::SCALE, rd16(d + 42));
    for (uint32_t i = 0; i < 6; ++i) wr32(o + obj::VX + 4 * i, rd32(d + 16 + 4 * i));
    wr8(o + obj::ANIMATION, rd8(d + 52));
    wr8(o + obj::BEHAVIOUR, rd8(d + 54));
    wr8(o + obj::FACING, rd8(d + 55));
    wr16(o + obj::HEADING, rd16(d + 44));
    wr16(o + obj::DEPTH_BIAS, rd16(d + 46));
    wr32(o + obj::PARENT, rd32(d + 0));
    c->r[0] = o;
    pop_saves(c, st013::SAVES_0609DD68);
    RTS(c);
}

namespace {

// The running frame from the frame load on: mirror, flip, pattern, placement, draw word, angle and
// the visibility test, drawn through a tail call.
void effect_place(sh2_ctx *c) {
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, game::F_0606D6DE, 0x0609DC7Au);
    const uint32_t o = c->r[14];
    if (rd8(o + obj::FACING) & 1) wr16(o + obj::FRAME_X, 0u - rd16(o + obj::FRAME_X));
    wr16(o + obj::FLIP, ((rd8(o + obj::FACING) ^ rd8(o + obj::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(o + obj::PATTERN, rd8(o + obj::FRAME_PATTERN));
    c->r[4] = o + obj::DRAW;
    c->r[5] = o + obj::POS;
    c->r[6] = o + obj::ANIM;
    GCALL(c, game::F_0606D2BC, 0x0609DCB6u);
    const uint32_t a = c->r[14];
    wr16(a + obj::DRAW_WORD, rd16(a + obj::COLOUR));
    wr16(a + obj::ANGLE,
         rd8(a + obj::FACING) == 0 ? rd16(a + obj::HEADING) : 0x400u - rd16(a + obj::HEADING));
    const int32_t x = rds16(a + obj::SCREEN_X), y = rds16(a + obj::SCREEN_Y), w = sh2_wide_x;
    c->r[4] = a + obj::DRAW;
    pop_saves(c, st013::SAVES_0609DB88);
    if (x > -64 - w && x < 384 + w && y > -64 && y < 480) GJUMP(c, k0::F_0600F0A8);
    RTS(c);
}

// State 1: the effective scales, the tick (unless frozen) and the end test, then the placement.
void effect_frame(sh2_ctx *c) {
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_X) * (int32_t)rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, 0x0609DC22u);
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, 0x0609DC36u);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        c->r[4] = c->r[14] + obj::ANIM;
        GCALL(c, game::F_0606D66E, 0x0609DC4Cu);
        if (rd8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            pop_saves(c, st013::SAVES_0609DB88);
            RTS(c);
        }
    }
    effect_place(c);
}

}  // namespace

// 0609DB88: the per-frame handler of effect object R4. R14 = the object, R12 = 0x100, R13 = 0.
SH2_ENTRY void st013_0609DB88(sh2_ctx *c) {
    push_saves(c, st013::SAVES_0609DB88);
    c->r[14] = c->r[4];
    c->r[12] = 0x100;
    c->r[13] = 0;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0: {
        if (rd8(k0::STORY_PAUSE) != 0) break;
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_06005C04, 0x0609DBB6u);
        const uint32_t o = c->r[14];
        wr16(o + obj::DRAW_JOB, 1);
        wr32(o + obj::PATTERN_TABLE, rd32(game::SPRITES));
        wr16(o + obj::PATTERN, c->r[13]);
        wr32(o + obj::ANIM, rd32(game::SPRITES + 4));
        wr32(o + obj::BOXES, rd32(game::SPRITES + 8));
        wr16(o + obj::FRAME_TIMER, 0xFFFF);
        wr8(o + obj::FRAME_LEN, 8);
        wr8(o + obj::FRAME, c->r[13]);
        wr8(o + obj::ANIM_END, c->r[13]);
        wr8(o + obj::LAST_FRAME, c->r[13]);
        wr8(o + obj::NUDGE_X, c->r[13]);
        wr8(o + obj::NUDGE_Y, c->r[13]);
        wr16(o + obj::STRETCH_X, c->r[12]);
        wr16(o + obj::STRETCH_Y, c->r[12]);
        wr32(o + obj::FLOOR, c->r[13]);
        wr16(o + obj::STATE, rd16(o + obj::STATE) + 1);
        effect_frame(c);
        return;
    }
    case 1: effect_frame(c); return;
    case 2: wr16(c->r[14] + obj::STATE, 3); break;
    case 3:
        wr16(c->r[14] + obj::PATTERN, c->r[13]);
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_0600F0A8, 0x0609DD4Eu);
        c->r[4] = c->r[14];
        pop_saves(c, st013::SAVES_0609DB88);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    pop_saves(c, st013::SAVES_0609DB88);
    RTS(c);
}
