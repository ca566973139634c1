// The stage's effect object: a 212-byte task that plays one animation of a sprite at a fixed place,
// scaled and turned, and frees itself once the animation has ended. The spawner builds it from a
// description record; the handler sets it up on its first free frame, then per frame scales, animates,
// places and draws it while it lies on the (widened) screen.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_effect.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

// The spawner's copies from the state block on, then R0 = the object.
void spawn_rest(sh2_ctx *c) {
    stage_effect_copy_rest(c->r[14], c->r[13]);
    c->r[0] = c->r[14];
    pop_saves(c, st052::SAVES_060A21C0);
    RTS(c);
}

// The spawner past the allocation (R13 = the description, R14 = the object or 0).
void spawn_fill(sh2_ctx *c) {
    if (c->r[14] == 0) {
        c->r[0] = 0;
        pop_saves(c, st052::SAVES_060A21C0);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A21E6u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A21EEu, c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A21F6u, c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A21FEu, c->r[14] + obj::POS);
    stage_effect_copy(c->r[14], c->r[13]);
    spawn_rest(c);
}

void handler_return(sh2_ctx *c) {
    pop_saves(c, st052::SAVES_060A1FC0);
    RTS(c);
}

// The playing frame: sizes, animation, frame, placement, screen test and the draw as a tail call.
void play(sh2_ctx *c) {
    const uint32_t o = c->r[14];
    c->macl = (uint32_t)((int32_t)rds16(o + obj::STRETCH_X) * (int32_t)rds16(o + obj::SCALE));
    GDIVIDE(c, c->macl, 256u, 0x060A2070u);
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    GDIVIDE(c, c->macl, 256u, 0x060A2088u);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, 0x060A209Cu, c->r[14] + obj::ANIM);
        if (rd8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            handler_return(c);
            return;
        }
    }
    GCALL_ARGS(c, game::F_0606D6DE, 0x060A20B8u, c->r[14] + obj::ANIM);
    stage_effect_frame(c->r[14]);
    GCALL_ARGS(c, game::F_0606D2BC, 0x060A20F4u, c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    if (!stage_effect_placed(c->r[14])) {
        handler_return(c);
        return;
    }
    c->r[4] = c->r[14] + obj::DRAW;
    pop_saves(c, st052::SAVES_060A1FC0);
    GJUMP(c, k0::F_0600F0A8);
}

}  // namespace

// 060A21C0: the spawner, R4 = the description record; R0 = the new effect object or 0.
SH2_ENTRY void st052_060A21C0(sh2_ctx *c) {
    push_saves(c, st052::SAVES_060A21C0);
    c->r[13] = c->r[4];
    GNEW_TASK(c, 0xD4u, 0xB0u, 0x210u, st052::F_060A1FC0, 0x060A21D2u, 0x060A21DCu);
    c->r[14] = c->r[0];
    spawn_fill(c);
}
SH2_ENTRY void st052_060A21DE(sh2_ctx *c) {
    spawn_fill(c);
}
SH2_ENTRY void st052_060A2252(sh2_ctx *c) {
    spawn_rest(c);
}

// 060A1FC0: the effect object's handler, R4 = the object.
SH2_ENTRY void st052_060A1FC0(sh2_ctx *c) {
    push_saves(c, st052::SAVES_060A1FC0);
    c->r[14] = c->r[4];
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0: {
        if (rd8(k0::STORY_PAUSE) != 0) break;
        GCALL_ARGS(c, k0::F_06005C04, 0x060A1FEEu, c->r[14] + obj::DRAW);
        stage_effect_start(c->r[14], game::COLOUR_DATA);
        stage_effect_start_end(c->r[14]);
        wr16(c->r[14] + obj::STATE, 1);
        play(c);
        return;
    }
    case 1: play(c); return;
    case 2: wr16(c->r[14] + obj::STATE, 3); break;
    case 3:
        wr16(c->r[14] + obj::PATTERN, 0);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x060A2196u, c->r[14] + obj::DRAW);
        c->r[4] = c->r[14];
        pop_saves(c, st052::SAVES_060A1FC0);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    handler_return(c);
}
