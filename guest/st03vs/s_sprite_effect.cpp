// The stage's sprite effect object: a 212-byte task that plays one animation of GAME.BIN's effect sprite
// set where it was spawned, and frees itself once the animation has run through. The spawner builds it
// from an effect description; the handler sets it up on its first frame that is not frozen, then per
// frame scales, animates, places and draws it while it lies on the (widened) screen.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_effect.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st03vs/st03vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The spawner's copies of the description (R13) into the new object (R14), then R0 = the object.
void spawn_copy(sh2_ctx *c) {
    stage_effect_copy(c->r[14], c->r[13]);
    stage_effect_copy_rest(c->r[14], c->r[13]);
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
    stage_effect_frame(c->r[14]);
    GCALL_ARGS(c, game::F_0606D2BC, 0x0609D12Au, c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    if (!stage_effect_placed(c->r[14])) return handler_leave(c);
    c->r[4] = c->r[14] + obj::DRAW;
    pop_saves(c, st03vs::SAVES_0609D020);
    GJUMP(c, k0::F_0600F0A8);
}

// The start step from its last writes on: the base scales, the part record's first word, the state
// raised to 1, then the running step in the same frame.
void start_end(sh2_ctx *c) {
    stage_effect_start_end(c->r[14]);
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
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) return handler_leave(c);
        GCALL_ARGS(c, k0::F_06005C04, 0x0609D04Cu, c->r[14] + obj::DRAW);
        stage_effect_start(c->r[14], st03vs::EFFECT_SPRITES);
        return start_end(c);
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
