// Kind B's effect object: a 212-byte task that plays one animation of the stage's effect sprites where
// its description put it, and frees itself once the animation has ended. The spawner builds it from a
// description record; the handler sets it up on its first unpaused frame, then per frame scales,
// animates, places and draws it while it lies on the (widened) screen. The handler's returns are the
// shared epilogue's pops.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_effect.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &H = st222::SAVES_0609DB38;

void handler_return(sh2_ctx *c) {
    pop_saves(c, H);
    RTS(c);
}

// The playing frame: sizes, animation, frame, placement, screen test and the draw as a tail call.
void play(sh2_ctx *c) {
    const uint32_t o = c->r[14];
    c->macl = (uint32_t)((int32_t)rds16(o + obj::STRETCH_X) * (int32_t)rds16(o + obj::SCALE));
    GDIVIDE(c, c->macl, 256u, 0x0609DBC2u);
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    GDIVIDE(c, c->macl, 256u, 0x0609DBDAu);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, 0x0609DBEEu, c->r[14] + obj::ANIM);
        if (rd8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            handler_return(c);
            return;
        }
    }
    GCALL_ARGS(c, game::F_0606D6DE, 0x0609DC0Au, c->r[14] + obj::ANIM);
    stage_effect_frame(c->r[14]);
    GCALL_ARGS(c, game::F_0606D2BC, 0x0609DC46u, c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    if (!stage_effect_placed(c->r[14])) {
        handler_return(c);
        return;
    }
    c->r[4] = c->r[14] + obj::DRAW;
    pop_saves(c, H);
    GJUMP(c, k0::F_0600F0A8);
}

}  // namespace

// 0609DD18: the spawner, R4 = the description record; R0 = the new effect object or 0.
SH2_ENTRY void st222_0609DD18(sh2_ctx *c) {
    const sh2_saves &S = st222::SAVES_0609DD18;
    push_saves(c, S);
    c->r[13] = c->r[4];
    GNEW_TASK(c, 212u, 176u, 528u, st222::F_0609DB38, 0x0609DD2Au, 0x0609DD34u);
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        GCALL_ARGS(c, game::F_0606CCFC, 0x0609DD3Eu, c->r[14]);
        GCALL_ARGS(c, game::F_0606CD04, 0x0609DD46u, c->r[14] + obj::ANIM);
        GCALL_ARGS(c, game::F_0606CD3A, 0x0609DD4Eu, c->r[14] + obj::BOXES);
        GCALL_ARGS(c, game::F_0606CD5C, 0x0609DD56u, c->r[14] + obj::POS);
        stage_effect_copy(c->r[14], c->r[13]);
        stage_effect_copy_rest(c->r[14], c->r[13]);
    }
    c->r[0] = c->r[14];
    pop_saves(c, S);
    RTS(c);
}

// 0609DB38: the effect object's handler, R4 = the object.
SH2_ENTRY void st222_0609DB38(sh2_ctx *c) {
    push_saves(c, H);
    c->r[14] = c->r[4];
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0: {
        if (rd8(k0::STORY_PAUSE) != 0) break;
        GCALL_ARGS(c, k0::F_06005C04, 0x0609DB66u, c->r[14] + obj::DRAW);
        stage_effect_start(c->r[14], game::SPRITES);
        stage_effect_start_end(c->r[14]);
        wr16(c->r[14] + obj::STATE, rd16(c->r[14] + obj::STATE) + 1);
        play(c);
        return;
    }
    case 1: play(c); return;
    case 2: wr16(c->r[14] + obj::STATE, 3); break;
    case 3:
        wr16(c->r[14] + obj::PATTERN, 0);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x0609DCE6u, c->r[14] + obj::DRAW);
        c->r[4] = c->r[14];
        pop_saves(c, H);
        GJUMP(c, k0::F_060093FA);
    default: break;
    }
    handler_return(c);
}
