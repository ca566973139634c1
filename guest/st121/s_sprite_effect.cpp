// The beamer's one-shot sprite effect: a 212-byte task that plays one animation of GAME.BIN's effect
// sprites where it was spawned, scaled, mirrored and turned, and frees itself once the animation has
// ended. The spawner allocates and fills it from a spawn description; the handler sets it up on its
// first free frame and plays that frame at once, then per frame scales, animates (held while objects
// are frozen), places and draws it while it lies on the widened screen.
#include "guest/common/records.h"
#include "guest/common/stage_effect.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st121/st121.h"
#include "runtime/sh2_link.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPRITES = 0x06095694u;  // GAME.BIN's effect sprites: patterns, animations, third word

void fx_return(sh2_ctx *c) {
    pop_saves(c, st121::SAVES_0609B33C);
    RTS(c);
}

}  // namespace

// 0609B51C: the spawner, R4 = the spawn description; R0 = the new effect, or 0 with no run free.
SH2_ENTRY void st121_0609B51C(sh2_ctx *c) {
    push_saves(c, st121::SAVES_0609B51C);
    c->r[13] = c->r[4];
    GCALL_ARGS(c, k0::F_060094F4, 0x0609B52Cu, 212);
    c->r[6] = c->r[0];
    GCALL_ARGS(c, k0::F_06009478, 0x0609B53Cu, 0xB0, 0x210, c->r[6], st121::F_0609B33C);
    if (c->r[0] == 0) {
        pop_saves(c, st121::SAVES_0609B51C);
        RTS(c);
        return;
    }
    c->r[14] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609B546u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609B54Cu, c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609B558u, c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609B560u, c->r[14] + obj::POS);
    stage_effect_copy(c->r[14], c->r[13]);
    stage_effect_copy_rest(c->r[14], c->r[13]);
    c->r[0] = c->r[14];
    pop_saves(c, st121::SAVES_0609B51C);
    RTS(c);
}

// 0609B33C: the handler, R4 = the effect.
SH2_ENTRY void st121_0609B33C(sh2_ctx *c) {
    push_saves(c, st121::SAVES_0609B33C);
    c->r[14] = c->r[4];
    const uint32_t o = c->r[14];
    switch (rd16(o + obj::STATE)) {
    case 0:
        if (rd8(k0::STORY_PAUSE) != 0) return fx_return(c);
        GCALL_ARGS(c, k0::F_06005C04, 0x0609B35Cu, o + obj::DRAW);
        stage_effect_start(o, SPRITES);
        stage_effect_start_end(o);
        wr16(o + obj::STATE, 1);
        break;
    case 1: break;
    case 2: wr16(o + obj::STATE, 3); return fx_return(c);
    case 3:
        wr16(o + obj::STATE, 3);
        wr16(o + obj::PATTERN, 0);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x0609B500u, o + obj::DRAW);
        c->r[4] = o;
        pop_saves(c, st121::SAVES_0609B33C);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return fx_return(c);
    }
    // The placement scales: the scale word times each size factor, over 256 (signed).
    wr16(o + obj::SCALE_X,
         (uint32_t)(((int32_t)rds16(o + obj::SCALE) * (int32_t)rds16(o + obj::STRETCH_X)) / 256));
    wr16(o + obj::SCALE_Y,
         (uint32_t)(((int32_t)rds16(o + obj::SCALE) * (int32_t)rds16(o + obj::STRETCH_Y)) / 256));
    if (rd8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, 0x0609B3C4u, o + obj::ANIM);
        if (rds8(o + obj::ANIM_END) == 1) {
            wr16(o + obj::STATE, 3);
            return fx_return(c);
        }
    }
    GCALL_ARGS(c, game::F_0606D6DE, 0x0609B3DAu, o + obj::ANIM);
    stage_effect_frame(o);
    GCALL_ARGS(c, game::F_0606D2BC, 0x0609B412u, o + obj::DRAW, o + obj::POS, o + obj::ANIM);
    if (!stage_effect_placed(o)) return fx_return(c);
    c->r[4] = o + obj::DRAW;
    pop_saves(c, st121::SAVES_0609B33C);
    GJUMP(c, k0::F_0600F0A8);
}
