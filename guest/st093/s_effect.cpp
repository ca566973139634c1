// The stage's effect object: a 212-byte task that plays one animation of a sprite at a fixed place,
// scaled and turned, and frees itself once the animation has ended. The spawner builds it from an effect
// request; the handler sets it up on its first free frame, then per frame scales, animates, places and
// draws it while it lies on the (widened) screen.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_effect.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st093/st093.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

void handler_return(sh2_ctx *c) {
    pop_saves(c, st093::SAVES_060A2F5E);
    RTS(c);
}

// The draw once placed: a tail call of the drawer while the object lies in the widened screen.
void draw_if_visible(sh2_ctx *c, bool visible) {
    if (!visible) {
        handler_return(c);
        return;
    }
    c->r[4] = c->r[14] + obj::DRAW;
    pop_saves(c, st093::SAVES_060A2F5E);
    GJUMP(c, k0::F_0600F0A8);
}

// The playing frame: sizes, animation, frame, placement, screen test and the draw as a tail call.
void play(sh2_ctx *c) {
    const uint32_t o = c->r[14];
    c->macl = (uint32_t)((int32_t)rds16(o + obj::STRETCH_X) * (int32_t)rds16(o + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, 0x060A2FE8u);
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, 0x060A3000u);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, 0x060A3012u, c->r[14] + obj::ANIM);
        if (rd8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            handler_return(c);
            return;
        }
    }
    GCALL_ARGS(c, game::F_0606D6DE, 0x060A302Eu, c->r[14] + obj::ANIM);
    stage_effect_frame(c->r[14]);
    GCALL_ARGS(c, game::F_0606D2BC, 0x060A3072u, c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    draw_if_visible(c, stage_effect_placed(c->r[14]));
}

}  // namespace

// 060A3164: the spawner, R4 = the effect request; R0 = the new effect object or 0. R13 = the request,
// R14 = the object.
SH2_ENTRY void st093_060A3164(sh2_ctx *c) {
    push_saves(c, st093::SAVES_060A3164);
    c->r[13] = c->r[4];
    GNEW_TASK(c, 0xD4u, 0xB0u, 0x210u, st093::F_060A2F5E, 0x060A3172u, 0x060A317Cu);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        c->r[0] = 0;
        pop_saves(c, st093::SAVES_060A3164);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A3186u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A318Eu, c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A3196u, c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A319Eu, c->r[14] + obj::POS);
    stage_effect_copy(c->r[14], c->r[13]);
    stage_effect_copy_rest(c->r[14], c->r[13]);
    c->r[0] = c->r[14];
    pop_saves(c, st093::SAVES_060A3164);
    RTS(c);
}

// 060A2F5E: the effect object's handler, R4 = the object; R14 = it, R13 = 0, R12 = 256. 060A30C8: the
// mirrored angle for a set facing, R4 = the requested angle, then the screen test and the draw.
SH2_INNER(st093_effect, 0x060A2F5Eu, 0x060A30C8u)
void st093_effect(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A30C8u) {
        wr16(c->r[14] + obj::ANGLE, 0x400u - c->r[4]);
        const int32_t w = sh2_wide_x, x = rds16(c->r[14] + obj::SCREEN_X),
                      y = rds16(c->r[14] + obj::SCREEN_Y);
        draw_if_visible(c, -64 - w < x && x < 384 + w && -64 - w < y && y < 480);
        return;
    }
    push_saves(c, st093::SAVES_060A2F5E);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 256;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) break;
        GCALL_ARGS(c, k0::F_06005C04, 0x060A2F8Eu, c->r[14] + obj::DRAW);
        stage_effect_start(c->r[14], game::EFFECT_LOOK_06095634);
        stage_effect_start_end(c->r[14]);
        wr16(c->r[14] + obj::STATE, 1);
        play(c);
        return;
    case 1: play(c); return;
    case 2: wr16(c->r[14] + obj::STATE, 3); break;
    case 3:
        wr16(c->r[14] + obj::PATTERN, c->r[13]);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x060A3114u, c->r[14] + obj::DRAW);
        c->r[4] = c->r[14];
        pop_saves(c, st093::SAVES_060A2F5E);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    handler_return(c);
}
