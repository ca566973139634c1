// The stage's effect object: a 212-byte task made from the spawn description that plays one animation
// of its owner's sprite set, moving by its speeds, scaled and mirrored, and frees itself once the
// animation has ended. The handler sets it up on its first free frame, then per frame scales, animates,
// moves, places and draws it while it lies on the (widened) screen.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_effect.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_link.h"
#include "runtime/sh2_unit.h"

// 0609E416: the spawner, R4 = the spawn description; R0 = the new effect object, or 0 when no task
// records were free (the description is left as the caller filled it).
SH2_ENTRY void st043_0609E416(sh2_ctx *c) {
    push_saves(c, st043::SAVES_0609E416);
    c->r[13] = c->r[4];
    GNEW_TASK(c, 212, 176, 528, st043::F_0609E22C, 0x0609E428u, 0x0609E436u);
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        GCALL_ARGS(c, game::F_0606CCFC, 0x0609E444u, c->r[14]);
        GCALL_ARGS(c, game::F_0606CD04, 0x0609E44Cu, c->r[14] + obj::ANIM);
        GCALL_ARGS(c, game::F_0606CD3A, 0x0609E454u, c->r[14] + obj::BOXES);
        GCALL_ARGS(c, game::F_0606CD5C, 0x0609E45Cu, c->r[14] + obj::POS);
        stage_effect_copy(c->r[14], c->r[13]);
        stage_effect_copy_rest(c->r[14], c->r[13]);
    }
    c->r[0] = c->r[14];
    pop_saves(c, st043::SAVES_0609E416);
    RTS(c);
}

namespace {

enum effect_from : uint32_t {
    // 0609E22C: the handler, R4 = the object: set-up, running, the last frame and the free.
    E_TOP = 0x0609E22Cu,
    // 0609E36E: after the frame's load (R0 = 187, R14 = the object, the frame pushed): the flips, the
    // placement, the angle and the draw.
    E_FLIP = 0x0609E36Eu,
    // 0609E3AE: the mirrored angle (R0 = 38, R4 = the turning angle +176, R14 = the object, the frame
    // pushed), then the screen test and the draw.
    E_MIRROR_ANGLE = 0x0609E3AEu,
};

void effect_return(sh2_ctx *c) {
    pop_saves(c, st043::SAVES_0609E22C);
    RTS(c);
}

// The screen test of the placed sprite: drawn (a tail call of the kernel's draw) inside the window
// widened by sh2_wide_x, else the frame's plain return.
void effect_draw(sh2_ctx *c) {
    const uint32_t o = c->r[14];
    const int32_t x = rds16(o + obj::SCREEN_X), y = rds16(o + obj::SCREEN_Y), lo = -64 - sh2_wide_x;
    if (lo < x && x < 384 + sh2_wide_x && lo < y && y < 480) {
        c->r[4] = o + obj::DRAW;
        pop_saves(c, st043::SAVES_0609E22C);
        GJUMP(c, k0::F_0600F0A8);
    }
    effect_return(c);
}

}  // namespace

SH2_INNER(st043_effect, 0x0609E22Cu, 0x0609E36Eu, 0x0609E3AEu)
void st043_effect(sh2_ctx *c, uint32_t from) {
    uint32_t o;
    switch (from) {
    case E_TOP: break;
    case E_FLIP: goto flip;
    case E_MIRROR_ANGLE: goto mirror_angle;
    }
    push_saves(c, st043::SAVES_0609E22C);
    c->r[14] = c->r[4];
    c->r[12] = 0x100;
    c->r[13] = 0;
    o = c->r[14];
    switch (rd16(o + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) {
            effect_return(c);
            return;
        }
        GCALL_ARGS(c, k0::F_06005C04, 0x0609E25Au, c->r[14] + obj::DRAW);
        o = c->r[14];
        {
            const uint32_t owner = rd32(o + obj::PARENT);
            wr16(o + obj::DRAW_JOB, 1);
            wr32(o + obj::PATTERN_TABLE, rd32(owner + obj::PATTERN_TABLE));
            wr16(o + obj::PATTERN, c->r[13]);
            wr32(o + obj::ANIM, rd32(owner + obj::ANIM));
            wr32(o + obj::BOXES, rd32(owner + obj::BOXES));
        }
        wr16(o + obj::FRAME_TIMER, 0xFFFF);
        wr8(o + obj::FRAME_LEN, 8);
        for (uint32_t f : {obj::FRAME, obj::ANIM_END, obj::LAST_FRAME, obj::NUDGE_X, obj::NUDGE_Y})
            wr8(o + f, c->r[13]);
        wr16(o + obj::STRETCH_X, c->r[12]);
        wr16(o + obj::STRETCH_Y, c->r[12]);
        wr32(o + obj::FLOOR, c->r[13]);
        wr16(o + obj::STATE, 1);
        break;
    case 1: break;
    case 2:
        wr16(o + obj::STATE, 3);
        effect_return(c);
        return;
    case 3:
        wr16(o + obj::PATTERN, c->r[13]);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x0609E2DAu, c->r[14] + obj::DRAW);
        c->r[4] = c->r[14];
        pop_saves(c, st043::SAVES_0609E22C);
        GJUMP(c, k0::F_060093FA);
    default: effect_return(c); return;
    }
    // The running step: the scaled sizes, the animation and the motion unless updates are held.
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) * (int32_t)rds16(c->r[14] + obj::STRETCH_X));
    GDIVIDE(c, c->macl, c->r[12], 0x0609E2F6u);
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) * (int32_t)rds16(c->r[14] + obj::STRETCH_Y));
    GDIVIDE(c, c->macl, c->r[12], 0x0609E30Au);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, 0x0609E31Au, c->r[14] + obj::ANIM);
        o = c->r[14];
        if (rds8(o + obj::ANIM_END) == 1) {
            wr16(o + obj::STATE, 3);
            effect_return(c);
            return;
        }
        const uint32_t vx = rd32(o + obj::VX);
        wr32(o + obj::X, rd8(o + obj::FACING) != 0 ? rd32(o + obj::X) - vx : rd32(o + obj::X) + vx);
        wr32(o + obj::HEIGHT, rd32(o + obj::HEIGHT) + rd32(o + obj::VHEIGHT));
        wr32(o + obj::DEPTH, rd32(o + obj::DEPTH) + rd32(o + obj::VDEPTH));
    }
    GCALL_ARGS(c, game::F_0606D6DE, 0x0609E36Au, c->r[14] + obj::ANIM);
    c->r[0] = obj::FACING;
flip:
    // R0 = the facing's offset: the frame's X offset mirrored, the flip bits and the frame's pattern.
    o = c->r[14];
    if (rd8(o + c->r[0]) & 1u) wr16(o + obj::FRAME_X, 0u - rd16(o + obj::FRAME_X));
    wr16(o + obj::FLIP, ((rd8(o + obj::FACING) ^ rd8(o + obj::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(o + obj::PATTERN, rd8(o + obj::FRAME_PATTERN));
    GCALL_ARGS(c, game::F_0606D2BC, 0x0609E39Au, c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    o = c->r[14];
    wr16(o + obj::DRAW_WORD, rd16(o + obj::COLOUR));
    c->r[4] = rd16(o + obj::HEADING);
    c->r[0] = obj::ANGLE;
    if (rd8(o + obj::FACING) == 0) {
        wr16(o + c->r[0], c->r[4]);
        effect_draw(c);
        return;
    }
mirror_angle:
    // R0 = the angle's offset, R4 = the turning angle: mirrored for a facing that is not 0.
    wr16(c->r[14] + c->r[0], 0x400u - c->r[4]);
    effect_draw(c);
}
