// The afterimage that character B's teleport leaves: a 212-byte task that plays one animation of
// GAME.BIN's effect sprite set where it was spawned and frees itself once the animation has run through.
// The spawner builds it from the spawn description; the handler sets it up on its first frame that is not
// frozen, then per frame scales, animates, places and draws it while it lies on the (widened) screen.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_effect.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st231/st231.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t EFFECT_SPRITES = 0x060956C4u;  // GAME.BIN data: the effect sprite set (3 x u32)

enum object_entry : uint32_t {
    O_START = 0x0609B134u,
    O_PUSHED = 0x0609B138u,
};

void handler_leave(sh2_ctx *c) {
    pop_saves(c, st231::SAVES_0609B134);
    RTS(c);
}

// The running step: the sizes, the animation (held while frozen; its end is state 3 with no drawing),
// the frame, the placement, the screen test and the draw as a tail call.
void running(sh2_ctx *c) {
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_X) * (int32_t)rds16(c->r[14] + obj::SCALE));
    GDIVIDE(c, c->macl, c->r[12], 0x0609B1BAu);
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    GDIVIDE(c, c->macl, c->r[12], 0x0609B1D2u);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, 0x0609B1E6u, c->r[14] + obj::ANIM);
        if (rd8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            return handler_leave(c);
        }
    }
    GCALL_ARGS(c, game::F_0606D6DE, 0x0609B202u, c->r[14] + obj::ANIM);
    stage_effect_frame(c->r[14]);
    GCALL_ARGS(c, game::F_0606D2BC, 0x0609B23Eu, c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    if (!stage_effect_placed(c->r[14])) return handler_leave(c);
    c->r[4] = c->r[14] + obj::DRAW;
    pop_saves(c, st231::SAVES_0609B134);
    GJUMP(c, k0::F_0600F0A8);
}

}  // namespace

// 0609B2F6: the afterimage's spawner, R4 = the spawn description; R0 = the new object or 0. R13 = the
// description, R14 = the object.
SH2_ENTRY void st231_0609B2F6(sh2_ctx *c) {
    push_saves(c, st231::SAVES_0609B2F6);
    c->r[13] = c->r[4];
    GNEW_TASK(c, 212u, 0xB0u, 0x210u, st231::F_0609B134, 0x0609B306u, 0x0609B316u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        c->r[0] = 0;
        pop_saves(c, st231::SAVES_0609B2F6);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609B328u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609B332u, c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B33Cu, c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609B346u, c->r[14] + obj::POS);
    stage_effect_copy(c->r[14], c->r[13]);
    stage_effect_copy_rest(c->r[14], c->r[13]);
    c->r[0] = c->r[14];
    pop_saves(c, st231::SAVES_0609B2F6);
    RTS(c);
}

// 0609B134: the afterimage's handler, R4 = the object (R14 pushed, R14 = the object).
// 0609B138: the rest of the pushes (R13, R12, PR, MACL), R12 = 256, then by state: 0 the set-up (held
// while the actors are frozen) and the first running step, 1 the running step, 2 on to 3, 3 the last
// draw with pattern 0 and the release.
SH2_INNER(st231_afterimage, 0x0609B134u, 0x0609B138u)
void st231_afterimage(sh2_ctx *c, uint32_t e) {
    if (e != O_PUSHED) {
        push(c, c->r[14]);
        c->r[14] = c->r[4];
    }
    push_saves(c, st231::SAVES_0609B134, 1);
    c->r[12] = 256;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) return handler_leave(c);
        GCALL_ARGS(c, k0::F_06005C04, 0x0609B160u, c->r[14] + obj::DRAW);
        stage_effect_start(c->r[14], EFFECT_SPRITES);
        stage_effect_start_end(c->r[14]);
        wr16(c->r[14] + obj::STATE, 1);
        return running(c);
    case 1: return running(c);
    case 2: wr16(c->r[14] + obj::STATE, 3); return handler_leave(c);
    case 3:
        wr16(c->r[14] + obj::PATTERN, 0);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x0609B2CEu, c->r[14] + obj::DRAW);
        c->r[4] = c->r[14];
        pop_saves(c, st231::SAVES_0609B134);
        GJUMP(c, k0::F_060093FA);
    default: return handler_leave(c);
    }
}
