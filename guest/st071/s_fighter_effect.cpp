// The effect object of the fighter's volleys: the spawner fills a 212-byte object from GAME.BIN's
// spawn description; its handler sets the sprite up on the first frame without the hold, plays the
// animation once in place, draws it while it lies near the screen and frees it once it has ended.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609FBE4: R4 = the spawn description; R0 = the new object, or 0 when records 176 to 527 hold no run.
// R13 = the description and R14 = the object while it runs.
SH2_ENTRY void st071_0609FBE4(sh2_ctx *c) {
    const sh2_saves &S = st071::SAVES_0609FBE4;
    push_saves(c, S);
    c->r[13] = c->r[4];
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, 0x0609FBF4u);
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = st071::F_0609FA04;
    GCALL(c, k0::F_06009478, 0x0609FC00u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CCFC, 0x0609FC10u);
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, game::F_0606CD04, 0x0609FC18u);
    c->r[4] = c->r[14] + obj::BOXES;
    GCALL(c, game::F_0606CD3A, 0x0609FC20u);
    c->r[4] = c->r[14] + obj::POS;
    GCALL(c, game::F_0606CD5C, 0x0609FC28u);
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
    c->r[0] = o;
    wr32(o + obj::PARENT, rd32(d + 0));
    pop_saves(c, S);
    RTS(c);
}

namespace {

enum effect_entry : uint32_t {
    // 0609FA04: the per-frame handler of effect object R4.
    E_START = 0x0609FA04u,
    // 0609FAB8: the running step at the store of the X scale (R0 = the quotient, R1 = its offset).
    E_SCALE_Y = 0x0609FAB8u,
    // 0609FAF8: the running step after the frame load.
    E_LOADED = 0x0609FAF8u,
    // 0609FB2A: the running step at the pattern store (R0 = the pattern byte, R3 = the placement routine,
    // R5 and R6 its blocks).
    E_PATTERN = 0x0609FB2Au,
};

}  // namespace

// The handler: R14 = the object, R13 = 0, R12 = 0x100 throughout; the inner entries continue the
// running step at the store of the X scale, after the frame load and at the pattern store.
SH2_INNER(st071_effect_handler, 0x0609FA04u, 0x0609FAB8u, 0x0609FAF8u, 0x0609FB2Au)
void st071_effect_handler(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st071::SAVES_0609FA04;
    if (e == E_SCALE_Y) goto scale_y;
    if (e == E_LOADED) goto loaded;
    if (e == E_PATTERN) goto pattern;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 0x100;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0: {
        if (rd8(k0::STORY_PAUSE) != 0) goto leave;
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_06005C04, 0x0609FA58u);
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
        wr16(o + obj::STATE, 1);
        goto running;
    }
    case 1: goto running;
    case 2: wr16(c->r[14] + obj::STATE, 3); goto leave;
    case 3:
        wr16(c->r[14] + obj::PATTERN, c->r[13]);
        c->r[4] = c->r[14] + obj::DRAW;
        GCALL(c, k0::F_0600F0A8, 0x0609FBC8u);
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, k0::F_060093FA);
        return;
    default: goto leave;
    }
running:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_X) * (int32_t)rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, 0x0609FAB6u);
    c->r[1] = obj::SCALE_X;
scale_y:
    wr16(c->r[14] + c->r[1], c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, 0x0609FACEu);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        c->r[4] = c->r[14] + obj::ANIM;
        GCALL(c, game::F_0606D66E, 0x0609FAE4u);
        if (rd8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            goto leave;
        }
    }
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, game::F_0606D6DE, 0x0609FAF8u);
loaded : {
    const uint32_t o = c->r[14];
    if (rd8(o + obj::FACING) & 1) wr16(o + obj::FRAME_X, 0u - rd16(o + obj::FRAME_X));
    wr16(o + obj::FLIP, ((rd8(o + obj::FACING) ^ rd8(o + obj::FRAME_FLIP)) & 0xFFu) << 4);
    c->r[0] = rd8(o + obj::FRAME_PATTERN);
    c->r[3] = game::F_0606D2BC;
    c->r[5] = o + obj::POS;
    c->r[6] = o + obj::ANIM;
}
pattern:
    wr16(c->r[14] + obj::PATTERN, c->r[0] & 0xFFu);
    c->r[4] = c->r[14] + obj::DRAW;
    GCALL(c, c->r[3], 0x0609FB34u);
    {
        const uint32_t o = c->r[14];
        wr16(o + obj::DRAW_WORD, rd16(o + obj::COLOUR));
        wr16(o + obj::ANGLE,
             rd8(o + obj::FACING) == 0 ? rd16(o + obj::HEADING) : 0x400u - rd16(o + obj::HEADING));
        const int32_t x = rds16(o + obj::SCREEN_X), y = rds16(o + obj::SCREEN_Y), w = sh2_wide_x;
        if (x > -64 - w && x < 384 + w && y > -64 - w && y < 480) {
            c->r[4] = o + obj::DRAW;
            pop_saves(c, S);
            GJUMP(c, k0::F_0600F0A8);
            return;
        }
    }
leave:
    pop_saves(c, S);
    RTS(c);
}
