// The charge-beam kind's one-shot sprite effect: a 212-byte task that plays one animation of GAME.BIN's
// effect sprites where it was spawned, scaled, mirrored and turned, and frees itself once the animation
// has ended. The handler sets it up on its first free frame and plays that frame at once; per frame it
// scales, animates (held while objects are frozen), places and draws it while it lies on the widened
// screen; the frame in which the animation ends draws nothing and the next one frees the record.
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

namespace {

enum fx_from : uint32_t {
    // 060A62F0: the state dispatch (R14 = the record, the frame pushed).
    F_STATE = 0x060A62F0u,
    // 060A6344: the set-up past the object record's defaults (R0 = 0, R4 = the art set).
    F_ART = 0x060A6344u,
    // 060A6352: the set-up of the animation block.
    F_ANIM = 0x060A6352u,
    // 060A6376: the set-up's end (R0 = 170): the second size factor, the motion base, state 1, then play.
    F_SETUP_END = 0x060A6376u,
    // 060A6384: state 1, playing.
    F_PLAY = 0x060A6384u,
    // 060A63AA: the second scale's division (R1 = the product, R3 = the division routine), then the rest.
    F_SCALE_Y = 0x060A63AAu,
    // 060A63BE: the animation's advance through R3, then the frame, the placement and the draw.
    F_ADVANCE = 0x060A63BEu,
    // 060A6414: after the placement: the draw word, the angle and the screen test.
    F_PLACED = 0x060A6414u,
    // 060A6446: the screen test's last bound (T = the screen Y lies below the widened top).
    F_LOW_Y = 0x060A6446u,
};

void fx_return(sh2_ctx *c) {
    pop_saves(c, st043::SAVES_060A62E4);
    RTS(c);
}

// The draw: the frame popped and a tail call of the kernel's object draw.
void fx_draw(sh2_ctx *c) {
    c->r[4] = c->r[14] + obj::DRAW;
    pop_saves(c, st043::SAVES_060A62E4);
    GJUMP(c, k0::F_0600F0A8);
}

}  // namespace

// The handler from `from` on; R14 = the record and the frame pushed (R12 = 256, R13 = 0 past the
// dispatch).
SH2_INNER(st043_fx, 0x060A62F0u, 0x060A6344u, 0x060A6352u, 0x060A6376u, 0x060A6384u, 0x060A63AAu, 0x060A63BEu,
          0x060A6414u, 0x060A6446u)
void st043_fx(sh2_ctx *c, uint32_t from) {
    switch (from) {
    case F_STATE: break;
    case F_ART: goto art;
    case F_ANIM: goto anim;
    case F_SETUP_END: goto setup_end;
    case F_PLAY: goto play;
    case F_SCALE_Y: goto scale_y;
    case F_ADVANCE: goto advance;
    case F_PLACED: goto placed;
    case F_LOW_Y: goto low_y;
    }
    c->r[12] = 0x100;
    c->r[13] = 0;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) return fx_return(c);
        GCALL_ARGS(c, k0::F_06005C04, 0x060A6334u, c->r[14] + obj::DRAW);
        wr16(c->r[14] + obj::DRAW_JOB, 1);
        wr32(c->r[14] + obj::PATTERN_TABLE, rd32(game::SPRITES));
        c->r[0] = 0;
        c->r[4] = game::SPRITES;
    art:
        // R0 = 0, R4 = the art set: the pattern, the animation table and the third word.
        wr16(c->r[14] + obj::PATTERN, c->r[0]);
        wr32(c->r[14] + obj::ANIM, rd32(c->r[4] + 4));
        wr32(c->r[14] + obj::BOXES, rd32(c->r[4] + 8));
    anim:
        wr16(c->r[14] + obj::FRAME_TIMER, 0xFFFF);
        wr8(c->r[14] + obj::FRAME_LEN, 8);
        for (uint32_t f : {obj::FRAME, obj::ANIM_END, obj::LAST_FRAME, obj::NUDGE_X, obj::NUDGE_Y})
            wr8(c->r[14] + f, c->r[13]);
        wr16(c->r[14] + obj::STRETCH_X, c->r[12]);
        c->r[0] = obj::STRETCH_X;
    setup_end:
        wr16(c->r[14] + obj::STRETCH_Y, c->r[12]);
        wr32(c->r[14] + obj::FLOOR, c->r[13]);
        wr16(c->r[14] + obj::STATE, 1);
        goto play;
    case 1: goto play;
    case 2: wr16(c->r[14] + obj::STATE, 3); return fx_return(c);
    case 3:
        wr16(c->r[14] + obj::PATTERN, 0);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x060A64A6u, c->r[14] + obj::DRAW);
        c->macl = pop(c);
        c->r[4] = c->r[14];
        c->pr = pop(c);
        c->r[12] = pop(c);
        c->r[13] = pop(c);
        c->r[14] = pop(c);
        GJUMP(c, k0::F_060093FA);
    default: return fx_return(c);
    }
play:
    // The placement scales: the scale word times each size factor, over 256.
    c->r[1] = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) * (int32_t)rds16(c->r[14] + obj::STRETCH_X));
    c->r[0] = c->r[12];
    GCALL(c, k0::F_0601B6A0, 0x060A639Au);
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->r[1] = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) * (int32_t)rds16(c->r[14] + obj::STRETCH_Y));
    c->r[3] = k0::F_0601B6A0;
scale_y:
    c->r[0] = c->r[12];
    GCALL(c, c->r[3], 0x060A63B0u);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) != 0) goto frame;
    c->r[3] = game::F_0606D66E;
advance:
    c->r[4] = c->r[14] + obj::ANIM;
    GCALL(c, c->r[3], 0x060A63C4u);
    if (rds8(c->r[14] + obj::ANIM_END) == 1) {
        wr16(c->r[14] + obj::STATE, 3);
        return fx_return(c);
    }
frame:
    GCALL_ARGS(c, game::F_0606D6DE, 0x060A63DAu, c->r[14] + obj::ANIM);
    stage_effect_frame(c->r[14]);
    GCALL_ARGS(c, game::F_0606D2BC, 0x060A6412u, c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
placed:
    if (stage_effect_placed(c->r[14])) return fx_draw(c);
    return fx_return(c);
low_y:
    // T = the screen Y lies below the widened top; the last bound is the bottom edge.
    if (c->t != 0 && (int32_t)rds16(c->r[14] + obj::SCREEN_Y) < 480) return fx_draw(c);
    fx_return(c);
}

// 060A62E4: the handler, R4 = the effect record.
SH2_ENTRY void st043_060A62E4(sh2_ctx *c) {
    push_saves(c, st043::SAVES_060A62E4);
    c->r[14] = c->r[4];
    st043_fx(c, F_STATE);
}
// 060A64AA: the end of state 3 with MACL popped: the rest of the frame popped, the record freed.
SH2_ENTRY void st043_060A64AA(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->pr = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, k0::F_060093FA);
}
