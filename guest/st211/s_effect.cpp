// The stage's appearance effect object: a 212-byte task that plays one animation of GAME.BIN's effect
// sprite set where it was spawned, and frees itself once the animation has run through. The spawner
// builds it from a spawn request; the handler sets it up on its first frame that is not frozen, then per
// frame scales, animates, places and draws it while it lies on the (widened) screen. The return points
// lie at the distances of the other stages' copies of these two routines, which are the same size.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_effect.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_unit.h"

namespace {

void handler_leave(sh2_ctx *c) {
    pop_saves(c, st211::SAVES_0609A93C);
    RTS(c);
}

// The running step: the sizes, the animation (held while frozen), the frame, the placement, the screen
// test and the draw as a tail call.
void running(sh2_ctx *c) {
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_X) * (int32_t)rds16(c->r[14] + obj::SCALE));
    GDIVIDE(c, c->macl, 256u, 0x0609A9C2u);
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    GDIVIDE(c, c->macl, 256u, 0x0609A9DAu);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, 0x0609A9EEu, c->r[14] + obj::ANIM);
        if (rd8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            return handler_leave(c);
        }
    }
    GCALL_ARGS(c, game::F_0606D6DE, 0x0609AA0Au, c->r[14] + obj::ANIM);
    stage_effect_frame(c->r[14]);
    GCALL_ARGS(c, game::F_0606D2BC, 0x0609AA46u, c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    if (!stage_effect_placed(c->r[14])) return handler_leave(c);
    c->r[4] = c->r[14] + obj::DRAW;
    pop_saves(c, st211::SAVES_0609A93C);
    GJUMP(c, k0::F_0600F0A8);
}

}  // namespace

// 0609A93C: the appearance effect's handler, R4 = the object; R14 = the object. State 0 sets it up (not
// while frozen) and plays in the same frame, 1 plays, 2 ends, 3 draws pattern 0 once more and frees it.
SH2_ENTRY void st211_0609A93C(sh2_ctx *c) {
    push_saves(c, st211::SAVES_0609A93C);
    c->r[14] = c->r[4];
    c->r[12] = 0x100;
    c->r[13] = 0;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) return handler_leave(c);
        GCALL_ARGS(c, k0::F_06005C04, 0x0609A968u, c->r[14] + obj::DRAW);
        stage_effect_start(c->r[14], game::EFFECT_LOOK);
        stage_effect_start_end(c->r[14]);
        wr16(c->r[14] + obj::STATE, rd16(c->r[14] + obj::STATE) + 1);
        return running(c);
    case 1: return running(c);
    case 2: wr16(c->r[14] + obj::STATE, 3); return handler_leave(c);
    case 3:
        wr16(c->r[14] + obj::PATTERN, 0);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x0609AAD6u, c->r[14] + obj::DRAW);
        c->r[4] = c->r[14];
        pop_saves(c, st211::SAVES_0609A93C);
        GJUMP(c, k0::F_060093FA);
    default: return handler_leave(c);
    }
}

// 0609AAFE: the spawner, R4 = the spawn request; R0 = the new object, or 0 when the records between 176
// and 528 hold no free run of two (then nothing is written). R13 = the request, R14 = the object. The
// object's +186 and the block at +196 but its first byte stay as the records held them.
SH2_ENTRY void st211_0609AAFE(sh2_ctx *c) {
    push_saves(c, st211::SAVES_0609AAFE);
    c->r[13] = c->r[4];
    GNEW_TASK(c, 212u, 0xB0u, 0x210u, st211::F_0609A93C, 0x0609AB0Eu, 0x0609AB1Eu);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        pop_saves(c, st211::SAVES_0609AAFE);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609AB30u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609AB3Au, c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609AB44u, c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609AB4Eu, c->r[14] + obj::POS);
    stage_effect_copy(c->r[14], c->r[13]);
    stage_effect_copy_rest(c->r[14], c->r[13]);
    c->r[0] = c->r[14];
    pop_saves(c, st211::SAVES_0609AAFE);
    RTS(c);
}
