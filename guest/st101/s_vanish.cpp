// The vanishing-effect sprite object: a 212-byte task that plays one animation of a sprite at a fixed place,
// scaled and turned, and frees itself once the animation has ended. The spawner builds it from an effect
// request; the handler sets it up on its first free frame, then per frame scales, animates, places and
// draws it while it lies on the (widened) screen.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_effect.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st101/st101.h"
#include "runtime/sh2_unit.h"

namespace {

void handler_return(sh2_ctx *c) {
    pop_saves(c, st101::SAVES_0609E4FC);
    RTS(c);
}

// The draw once placed: a tail call of the drawer while the object lies in the widened screen.
void draw_if_visible(sh2_ctx *c, bool visible) {
    if (!visible) {
        handler_return(c);
        return;
    }
    c->r[4] = c->r[14] + obj::DRAW;
    pop_saves(c, st101::SAVES_0609E4FC);
    GJUMP(c, k0::F_0600F0A8);
}

// The playing frame: sizes, animation, frame, placement, screen test and the draw as a tail call.
void play(sh2_ctx *c) {
    const uint32_t o = c->r[14];
    c->macl = (uint32_t)((int32_t)rds16(o + obj::STRETCH_X) * (int32_t)rds16(o + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, 0x0609E586u);
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    c->r[1] = c->macl;
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, 0x0609E59Eu);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, 0x0609E5B0u, c->r[14] + obj::ANIM);
        if (rd8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            handler_return(c);
            return;
        }
    }
    GCALL_ARGS(c, game::F_0606D6DE, 0x0609E5CCu, c->r[14] + obj::ANIM);
    stage_effect_frame(c->r[14]);
    GCALL_ARGS(c, game::F_0606D2BC, 0x0609E610u, c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    draw_if_visible(c, stage_effect_placed(c->r[14]));
}

}  // namespace

// 0609E6BE: the spawner, R4 = the effect request; R0 = the new effect object or 0. R13 = the request,
// R14 = the object.
SH2_ENTRY void st101_0609E6BE(sh2_ctx *c) {
    push_saves(c, st101::SAVES_0609E6BE);
    c->r[13] = c->r[4];
    GNEW_TASK(c, 0xD4u, 0xB0u, 0x210u, st101::F_0609E4FC, 0x0609E6CCu, 0x0609E6D6u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        c->r[0] = 0;
        pop_saves(c, st101::SAVES_0609E6BE);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609E6E0u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609E6E8u, c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609E6F0u, c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609E6F8u, c->r[14] + obj::POS);
    stage_effect_copy(c->r[14], c->r[13]);
    stage_effect_copy_rest(c->r[14], c->r[13]);
    c->r[0] = c->r[14];
    pop_saves(c, st101::SAVES_0609E6BE);
    RTS(c);
}

// 0609E4FC: the vanishing effect's handler, R4 = the object; R14 = it, R13 = 0, R12 = 256.
SH2_ENTRY void st101_0609E4FC(sh2_ctx *c) {
    push_saves(c, st101::SAVES_0609E4FC);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 256;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) break;
        GCALL_ARGS(c, k0::F_06005C04, 0x0609E52Cu, c->r[14] + obj::DRAW);
        stage_effect_start(c->r[14], game::EFFECT_LOOK);
        stage_effect_start_end(c->r[14]);
        wr16(c->r[14] + obj::STATE, 1);
        play(c);
        return;
    case 1: play(c); return;
    case 2: wr16(c->r[14] + obj::STATE, 3); break;
    case 3:
        wr16(c->r[14] + obj::PATTERN, c->r[13]);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x0609E6B2u, c->r[14] + obj::DRAW);
        c->r[4] = c->r[14];
        pop_saves(c, st101::SAVES_0609E4FC);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    handler_return(c);
}

// 0609D5C0: the end of the vanishing effect's request (R5 = the request, R0 = 46, R3 = its word +46): the
// word stored, then the spawner with R4 = the request.
SH2_ENTRY void st101_0609D5C0(sh2_ctx *c) {
    wr16(c->r[5] + c->r[0], c->r[3]);
    c->r[4] = c->r[5];
    GJUMP(c, st101::F_0609E6BE);
}
