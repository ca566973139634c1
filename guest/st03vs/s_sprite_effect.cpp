// The stage's sprite effect object: a 212-byte task that plays one animation of GAME.BIN's effect sprite
// set where it was spawned, and frees itself once the animation has run through. The spawner builds it
// from an effect description; the handler sets it up on its first frame that is not frozen, then per
// frame scales, animates, places and draws it while it lies on the (widened) screen.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_link.h"
#include "runtime/sh2_unit.h"

namespace {

// The spawner's copies of the description (R13) into the new object (R14), then R0 = the object.
void spawn_copy(sh2_ctx *c) {
    wr16(c->r[14] + obj::COLOUR, rd16(c->r[13] + 50));
    wr32(c->r[14] + obj::X, rd32(c->r[13] + 4));
    wr32(c->r[14] + obj::HEIGHT, rd32(c->r[13] + 8));
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + 12));
    wr16(c->r[14] + obj::SCALE, rd16(c->r[13] + 42));
    for (uint32_t k = 0; k < 6; ++k) wr32(c->r[14] + obj::VX + 4 * k, rd32(c->r[13] + 16 + 4 * k));
    wr8(c->r[14] + obj::ANIMATION, rd8(c->r[13] + 52));
    wr8(c->r[14] + obj::BEHAVIOUR, rd8(c->r[13] + 54));
    wr8(c->r[14] + obj::FACING, rd8(c->r[13] + 55));
    wr16(c->r[14] + obj::HEADING, rd16(c->r[13] + 44));
    wr16(c->r[14] + obj::DEPTH_BIAS, rd16(c->r[13] + 46));
    wr32(c->r[14] + obj::PARENT, rd32(c->r[13] + 0));
    c->r[0] = c->r[14];
    pop_saves(c, st03vs::SAVES_0609D1E2);
    RTS(c);
}

// The spawner from its push of PR on: the run of records, its blocks cleared, the copies.
void spawn(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609D1E2, 2);
    GNEW_TASK(c, 212u, 0xB0u, 0x210u, st03vs::F_0609D020, 0x0609D1F2u, 0x0609D202u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        c->r[0] = 0;
        pop_saves(c, st03vs::SAVES_0609D1E2);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609D214u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609D21Eu, c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609D228u, c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609D232u, c->r[14] + obj::POS);
    spawn_copy(c);
}

void handler_leave(sh2_ctx *c) {
    pop_saves(c, st03vs::SAVES_0609D020);
    RTS(c);
}

// The running step: the sizes, the animation (held while frozen), the frame, the placement, the screen
// test and the draw as a tail call.
void running(sh2_ctx *c) {
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_X) * (int32_t)rds16(c->r[14] + obj::SCALE));
    GDIVIDE(c, c->macl, 256u, 0x0609D0A6u);
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    GDIVIDE(c, c->macl, 256u, 0x0609D0BEu);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, 0x0609D0D2u, c->r[14] + obj::ANIM);
        if (rd8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            return handler_leave(c);
        }
    }
    GCALL_ARGS(c, game::F_0606D6DE, 0x0609D0EEu, c->r[14] + obj::ANIM);
    const uint32_t o = c->r[14];
    if (rd8(o + obj::FACING) & 1) wr16(o + obj::FRAME_X, 0u - rd16(o + obj::FRAME_X));
    wr16(o + obj::FLIP, ((rd8(o + obj::FACING) ^ rd8(o + obj::FRAME_FLIP)) & 0xFFu) << 4);
    wr16(o + obj::PATTERN, rd8(o + obj::FRAME_PATTERN));
    GCALL_ARGS(c, game::F_0606D2BC, 0x0609D12Au, c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    const uint32_t b = c->r[14];
    wr16(b + obj::DRAW_WORD, rd16(b + obj::COLOUR));
    const uint32_t heading = rd16(b + obj::HEADING);
    wr16(b + obj::ANGLE, rd8(b + obj::FACING) != 0 ? 0x400u - heading : heading);
    const int32_t w = sh2_wide_x, x = rds16(b + obj::SCREEN_X), y = rds16(b + obj::SCREEN_Y);
    if (!(-64 - w < x && x < 384 + w && -64 - w < y && y < 480)) return handler_leave(c);
    c->r[4] = b + obj::DRAW;
    pop_saves(c, st03vs::SAVES_0609D020);
    GJUMP(c, k0::F_0600F0A8);
}

// The start step from its last writes on: the base scales, the part record's first word, the state
// raised to 1, then the running step in the same frame.
void start_end(sh2_ctx *c) {
    wr16(c->r[14] + obj::STRETCH_X, 0x0100);
    wr16(c->r[14] + obj::STRETCH_Y, 0x0100);
    wr32(c->r[14] + obj::FLOOR, 0);
    wr16(c->r[14] + obj::STATE, rd16(c->r[14] + obj::STATE) + 1);
    running(c);
}

}  // namespace

// 0609D1E2: the sprite effect spawner, R4 = the effect description; R0 = the new object or 0. R13 = the
// description, R14 = the object.
SH2_ENTRY void st03vs_0609D1E2(sh2_ctx *c) {
    push(c, c->r[14]);
    push(c, c->r[13]);
    c->r[13] = c->r[4];
    spawn(c);
}
SH2_ENTRY void st03vs_0609D1E8(sh2_ctx *c) {
    spawn(c);
}
SH2_ENTRY void st03vs_0609D24C(sh2_ctx *c) {
    spawn_copy(c);
}

// 0609D020: the sprite effect's handler, R4 = the object; R14 = the object.
SH2_ENTRY void st03vs_0609D020(sh2_ctx *c) {
    push_saves(c, st03vs::SAVES_0609D020);
    c->r[14] = c->r[4];
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0: {
        if (rd8(k0::STORY_PAUSE) != 0) return handler_leave(c);
        GCALL_ARGS(c, k0::F_06005C04, 0x0609D04Cu, c->r[14] + obj::DRAW);
        const uint32_t o = c->r[14];
        wr16(o + obj::DRAW_JOB, 1);
        wr32(o + obj::PATTERN_TABLE, rd32(st03vs::EFFECT_SPRITES));
        wr16(o + obj::PATTERN, 0);
        wr32(o + obj::ANIM, rd32(st03vs::EFFECT_SPRITES + 4));
        wr32(o + obj::BOXES, rd32(st03vs::EFFECT_SPRITES + 8));
        wr16(o + obj::FRAME_TIMER, 0xFFFF);
        wr8(o + obj::FRAME_LEN, 8);
        for (uint32_t f : {obj::FRAME, obj::ANIM_END, obj::LAST_FRAME, obj::NUDGE_X, obj::NUDGE_Y})
            wr8(o + f, 0);
        return start_end(c);
    }
    case 1: return running(c);
    case 2: wr16(c->r[14] + obj::STATE, 3); return handler_leave(c);
    case 3:
        wr16(c->r[14] + obj::PATTERN, 0);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x0609D1BAu, c->r[14] + obj::DRAW);
        c->r[4] = c->r[14];
        pop_saves(c, st03vs::SAVES_0609D020);
        GJUMP(c, k0::F_060093FA);
    default: return handler_leave(c);
    }
}
SH2_ENTRY void st03vs_0609D088(sh2_ctx *c) {
    start_end(c);
}
