// The stage's effect object: a 212-byte task that plays one animation of a sprite at a fixed place,
// scaled and turned, and frees itself once the animation has ended. The spawner builds it from a
// description record; the handler sets it up on its first free frame, then per frame scales, animates,
// places and draws it while it lies on the (widened) screen.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_link.h"
#include "runtime/sh2_unit.h"

namespace {

// The spawner's copies from the state block on, then R0 = the object.
void spawn_rest(sh2_ctx *c) {
    wr8(c->r[14] + obj::BEHAVIOUR, rd8(c->r[13] + 54));
    wr8(c->r[14] + obj::FACING, rd8(c->r[13] + 55));
    wr16(c->r[14] + obj::HEADING, rd16(c->r[13] + 44));
    wr16(c->r[14] + obj::DEPTH_BIAS, rd16(c->r[13] + 46));
    wr32(c->r[14] + obj::PARENT, rd32(c->r[13] + 0));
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
    wr16(c->r[14] + obj::COLOUR, rd16(c->r[13] + 50));
    wr32(c->r[14] + obj::X, rd32(c->r[13] + 4));
    wr32(c->r[14] + obj::HEIGHT, rd32(c->r[13] + 8));
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + 12));
    wr16(c->r[14] + obj::SCALE, rd16(c->r[13] + 42));
    for (uint32_t k = 0; k < 6; ++k) wr32(c->r[14] + obj::VX + 4 * k, rd32(c->r[13] + 16 + 4 * k));
    wr8(c->r[14] + obj::ANIMATION, rd8(c->r[13] + 52));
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
    const uint32_t a = c->r[14];
    if (rd8(a + obj::FACING) & 1) wr16(a + obj::FRAME_X, 0u - rd16(a + obj::FRAME_X));
    wr16(a + obj::FLIP, ((rd8(a + obj::FACING) ^ rd8(a + obj::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(a + obj::PATTERN, rd8(a + obj::FRAME_PATTERN));
    GCALL_ARGS(c, game::F_0606D2BC, 0x060A20F4u, c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    const uint32_t b = c->r[14];
    wr16(b + obj::DRAW_WORD, rd16(b + obj::COLOUR));
    const uint32_t heading = rd16(b + obj::HEADING);
    wr16(b + obj::ANGLE, rd8(b + obj::FACING) != 0 ? 0x400u - heading : heading);
    const int32_t w = sh2_wide_x, x = rds16(b + obj::SCREEN_X), y = rds16(b + obj::SCREEN_Y);
    if (x <= -64 - w || x >= 384 + w || y <= -64 - w || y >= 480) {
        handler_return(c);
        return;
    }
    c->r[4] = b + obj::DRAW;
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
        const uint32_t o = c->r[14];
        wr16(o + obj::DRAW_JOB, 1);
        wr32(o + obj::PATTERN_TABLE, rd32(game::COLOUR_DATA));
        wr16(o + obj::PATTERN, 0);
        wr32(o + obj::ANIM, rd32(game::COLOUR_DATA + 4));
        wr32(o + obj::BOXES, rd32(game::COLOUR_DATA + 8));
        wr16(o + obj::FRAME_TIMER, 0xFFFF);
        wr8(o + obj::FRAME_LEN, 8);
        for (uint32_t f : {obj::FRAME, obj::ANIM_END, obj::LAST_FRAME, obj::NUDGE_X, obj::NUDGE_Y})
            wr8(o + f, 0);
        wr16(o + obj::STRETCH_X, 0x0100);
        wr16(o + obj::STRETCH_Y, 0x0100);
        wr32(o + obj::FLOOR, 0);
        wr16(o + obj::STATE, 1);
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
