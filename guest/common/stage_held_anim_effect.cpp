// The animated effect object of the stage 05 overlays, written once against ST051.BIN's addresses for
// the two overlays that hold it (ST05VS.BIN 0x264 lower): a sprite that stands where it was spawned,
// plays one animation of GAME.BIN's tables once, scaled and optionally mirrored, and frees itself.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

namespace stganim {
constexpr uint32_t F_0609E8DC = 0x0609E8DCu;  // the playing step at the store of the mirrored angle
}  // namespace stganim

namespace {

constexpr uint32_t OBJ_BYTES = 212;
constexpr uint32_t FIRST_SLOT = 0xB0, SLOT_END = 0x210;

void handler_leave(sh2_ctx *c) {
    pop_saves(c, st051::SAVES_0609E784);
    RTS(c);
}

// The playing step (R14 = the object, R12 = 0x0100, R13 = 0, the frame pushed): the scales, the
// animation (held while the actors are held; its end is state 3 with no drawing), the frame, the
// placement and the draw while the sprite lies on screen. `at_angle`: entered at the angle's store
// (0609E8DC), which runs the angle from its reads: they and the store write the same value again.
void play(sh2_ctx *c, const sh2_reloc *m, bool at_angle = false) {
    if (at_angle) goto angle;
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) * (int32_t)rds16(c->r[14] + obj::STRETCH_X));
    GDIVIDE(c, c->macl, c->r[12], img(m, 0x0609E82Cu));
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::SCALE) * (int32_t)rds16(c->r[14] + obj::STRETCH_Y));
    GDIVIDE(c, c->macl, c->r[12], img(m, 0x0609E844u));
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, img(m, 0x0609E852u), c->r[14] + obj::ANIM);
        if (rd8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            return handler_leave(c);
        }
    }
    GCALL_ARGS(c, game::F_0606D6DE, img(m, 0x0609E868u), c->r[14] + obj::ANIM);
    if (rd8(c->r[14] + obj::FACING) & 1u) wr16(c->r[14] + obj::FRAME_X, 0u - rd16(c->r[14] + obj::FRAME_X));
    wr16(c->r[14] + obj::FLIP, ((rd8(c->r[14] + obj::FRAME_FLIP) ^ rd8(c->r[14] + obj::FACING)) & 0xFFu)
                                   << 4);
    wr16(c->r[14] + obj::PATTERN, rd8(c->r[14] + obj::FRAME_PATTERN));
    GCALL_ARGS(c, game::F_0606D2BC, img(m, 0x0609E8A8u), c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    wr16(c->r[14] + obj::DRAW_WORD, rd16(c->r[14] + obj::COLOUR));
angle:
    wr16(c->r[14] + obj::ANGLE,
         rd8(c->r[14] + obj::FACING) ? 1024u - rd16(c->r[14] + obj::HEADING) : rd16(c->r[14] + obj::HEADING));
    {
        const int32_t x = (int32_t)rds16(c->r[14] + obj::SCREEN_X),
                      y = (int32_t)rds16(c->r[14] + obj::SCREEN_Y);
        const int32_t low = -64 - sh2_wide_x;
        if (!(x > low && x < 384 + sh2_wide_x && y > low && y < 480)) return handler_leave(c);
    }
    c->r[4] = c->r[14] + obj::DRAW;
    pop_saves(c, st051::SAVES_0609E784);
    GJUMP(c, k0::F_0600F0A8);
}

void handler(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, st051::SAVES_0609E784);
    c->r[14] = c->r[4];
    c->r[12] = 0x0100u;
    c->r[13] = 0;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0: break;
    case 1: return play(c, m);
    case 2: wr16(c->r[14] + obj::STATE, 3); return handler_leave(c);
    case 3:
        wr16(c->r[14] + obj::PATTERN, c->r[13]);
        GCALL_ARGS(c, k0::F_0600F0A8, img(m, 0x0609E7C2u), c->r[14] + obj::DRAW);
        c->r[4] = c->r[14];
        pop_saves(c, st051::SAVES_0609E784);
        GJUMP(c, k0::F_060093FA);
    default: return handler_leave(c);
    }
    // State 0: the set-up, once the actors are no longer held.
    if (rd8(k0::STORY_PAUSE) != 0) return handler_leave(c);
    GCALL_ARGS(c, k0::F_06005C04, img(m, 0x0609E7DEu), c->r[14] + obj::DRAW);
    wr16(c->r[14] + obj::DRAW_JOB, 1);
    wr32(c->r[14] + obj::PATTERN_TABLE, rd32(game::EFFECT_LOOK));
    wr32(c->r[14] + obj::ANIM, rd32(game::EFFECT_LOOK + 4));
    wr32(c->r[14] + obj::BOXES, rd32(game::EFFECT_LOOK + 8));
    wr16(c->r[14] + obj::PATTERN, c->r[13]);
    wr16(c->r[14] + obj::FRAME_TIMER, 0xFFFFu);
    wr8(c->r[14] + obj::FRAME_LEN, 8);
    wr8(c->r[14] + obj::FRAME, c->r[13]);
    wr8(c->r[14] + obj::ANIM_END, c->r[13]);
    wr8(c->r[14] + obj::LAST_FRAME, c->r[13]);
    wr8(c->r[14] + obj::NUDGE_X, c->r[13]);
    wr8(c->r[14] + obj::NUDGE_Y, c->r[13]);
    wr16(c->r[14] + obj::STRETCH_X, c->r[12]);
    wr16(c->r[14] + obj::STRETCH_Y, c->r[12]);
    wr32(c->r[14] + obj::POS, c->r[13]);
    wr16(c->r[14] + obj::STATE, 1);
    play(c, m);
}

// The spawner (R4 = the request): R0 = the object, or 0 when no run of records was free.
void spawn(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, st051::SAVES_0609E946);
    c->r[13] = c->r[4];
    GCALL_ARGS(c, k0::F_060094F4, img(m, 0x0609E954u), OBJ_BYTES);
    c->r[6] = c->r[0];
    GCALL_ARGS(c, k0::F_06009478, img(m, 0x0609E962u), FIRST_SLOT, SLOT_END, c->r[6],
               img(m, st051::F_0609E784));
    c->r[14] = c->r[0];
    if (c->r[14] != 0) {
        GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609E96Cu), c->r[14]);
        GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609E974u), c->r[14] + obj::ANIM);
        GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609E97Cu), c->r[14] + obj::BOXES);
        GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609E986u), c->r[14] + obj::POS);
        const uint32_t o = c->r[14], q = c->r[13];
        wr16(o + obj::COLOUR, rd16(q + 50));
        wr32(o + obj::X, rd32(q + 4));
        wr32(o + obj::HEIGHT, rd32(q + 8));
        wr32(o + obj::DEPTH, rd32(q + 12));
        wr16(o + obj::SCALE, rd16(q + 42));
        for (uint32_t i = 0; i < 6; ++i) wr32(o + obj::VX + 4 * i, rd32(q + 16 + 4 * i));
        wr8(o + obj::ANIMATION, rd8(q + 52));
        wr8(o + obj::BEHAVIOUR, rd8(q + 54));
        wr8(o + obj::FACING, rd8(q + 55));
        wr16(o + obj::HEADING, rd16(q + 44));
        wr16(o + obj::DEPTH_BIAS, rd16(q + 46));
        wr32(o + obj::PARENT, rd32(q + 0));
    }
    c->r[0] = c->r[14];
    pop_saves(c, st051::SAVES_0609E946);
    RTS(c);
}

}  // namespace

// 0609E784 (model): the effect object's handler, R4 = the object. State 0 sets the sprite and the
// animation up (waiting while the actors are held) and plays in the same frame; state 1 plays; state 2
// is state 3 next frame; state 3 hands pattern 0 to the drawer once more and frees the object.
// 0609E818: the playing step inside the handler's frame (R14 = the object, R12 = 0x0100, R13 = 0).
// 0609E8DC: the playing step at the store of the angle (mirrored by a non-zero facing), the handler's
// frame pushed and R14 the object. 0609E946: the spawner, R4 = an effect request; R0 = the object or 0.
SH2_BODY(stg_0609E784, st051::F_0609E784, st051::F_0609E818, stganim::F_0609E8DC, st051::F_0609E946)
void stg_0609E784(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st051::F_0609E818) return play(c, m);
    if (entry == stganim::F_0609E8DC) return play(c, m, true);
    if (entry == st051::F_0609E946) return spawn(c, m);
    handler(c, m);
}
