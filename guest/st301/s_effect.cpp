// The stage's effect object: a two-record task made from the shared spawn request that plays one action
// of its owner's animation once, drifting at the request's constant speed, drawn while on the widened
// screen, and freed the frame after its animation has run out.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t OBJ_BYTES = 212;
constexpr uint32_t FIRST_SLOT = 176, SLOT_END = 528;

void handler_leave(sh2_ctx *c) {
    pop_saves(c, st301::SAVES_0609D5E0);
    RTS(c);
}

}  // namespace

// 0609D5E0: the handler, R4 = the object; R14 = the object, R13 = 0, R12 = 0x100 throughout. State 0
// waits while the objects are held, then takes the owner's pattern table, animation table and block
// +100, resets the animation and the sizes and plays in the same call; state 1 plays (the sizes, the
// frame step and the drift unless held, the frame, the placement and the draw on screen); state 2 is
// state 3 the next frame; state 3 hands pattern 0 to the drawer once more and frees the run.
// 0609D718: the mirrored frame offset of a -X facing and the rest of the play, the frame pushed.
SH2_INNER(st301_effect, st301::F_0609D5E0, st301::F_0609D718)
void st301_effect(sh2_ctx *c, uint32_t entry) {
    if (entry == st301::F_0609D718) goto mirrored;
    push_saves(c, st301::SAVES_0609D5E0);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    c->r[12] = 0x100;
    switch (rd16(c->r[14] + obj::STATE)) {
    case 0: break;
    case 1: goto play;
    case 2: wr16(c->r[14] + obj::STATE, 3); return handler_leave(c);
    case 3:
        wr16(c->r[14] + obj::PATTERN, c->r[13]);
        GCALL_ARGS(c, k0::F_0600F0A8, 0x0609D614u, c->r[14] + obj::DRAW);
        c->r[4] = c->r[14];
        pop_saves(c, st301::SAVES_0609D5E0);
        GJUMP(c, k0::F_060093FA);
        return;
    default: return handler_leave(c);
    }
    if (rd8(k0::STORY_PAUSE) != 0) return handler_leave(c);
    GCALL_ARGS(c, k0::F_06005C04, 0x0609D634u, c->r[14] + obj::DRAW);
    wr16(c->r[14] + obj::DRAW_JOB, 1);
    c->r[3] = rd32(c->r[14] + obj::PARENT);
    wr32(c->r[14] + obj::PATTERN_TABLE, rd32(c->r[3] + obj::PATTERN_TABLE));
    wr16(c->r[14] + obj::PATTERN, c->r[13]);
    wr32(c->r[14] + obj::ANIM, rd32(c->r[3] + obj::ANIM));
    wr32(c->r[14] + obj::BOXES, rd32(c->r[3] + obj::BOXES));
    wr16(c->r[14] + obj::FRAME_TIMER, 0xFFFFu);
    wr8(c->r[14] + obj::FRAME_LEN, 8);
    wr8(c->r[14] + obj::FRAME, c->r[13]);
    wr8(c->r[14] + obj::ANIM_END, c->r[13]);
    wr8(c->r[14] + obj::LAST_FRAME, c->r[13]);
    wr8(c->r[14] + obj::NUDGE_X, c->r[13]);
    wr8(c->r[14] + obj::NUDGE_Y, c->r[13]);
    wr16(c->r[14] + obj::STRETCH_X, c->r[12]);
    wr16(c->r[14] + obj::STRETCH_Y, c->r[12]);
    wr32(c->r[14] + obj::FLOOR, c->r[13]);
    wr16(c->r[14] + obj::STATE, rd16(c->r[14] + obj::STATE) + 1);
play:
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_X) * (int32_t)rds16(c->r[14] + obj::SCALE));
    GDIVIDE(c, c->macl, c->r[12], 0x0609D682u);
    wr16(c->r[14] + obj::SCALE_X, c->r[0]);
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + obj::STRETCH_Y) * (int32_t)rds16(c->r[14] + obj::SCALE));
    GDIVIDE(c, c->macl, c->r[12], 0x0609D694u);
    wr16(c->r[14] + obj::SCALE_Y, c->r[0]);
    if (rd8(k0::STORY_PAUSE) == 0) {
        GCALL_ARGS(c, game::F_0606D66E, 0x0609D6A2u, c->r[14] + obj::ANIM);
        if (rds8(c->r[14] + obj::ANIM_END) == 1) {
            wr16(c->r[14] + obj::STATE, 3);
            return handler_leave(c);
        }
        if (rd8(c->r[14] + obj::FACING) == 0)
            wr32(c->r[14] + obj::X, rd32(c->r[14] + obj::X) + rd32(c->r[14] + obj::VX));
        else
            wr32(c->r[14] + obj::X, rd32(c->r[14] + obj::X) - rd32(c->r[14] + obj::VX));
        wr32(c->r[14] + obj::HEIGHT, rd32(c->r[14] + obj::HEIGHT) + rd32(c->r[14] + obj::VHEIGHT));
        wr32(c->r[14] + obj::DEPTH, rd32(c->r[14] + obj::DEPTH) + rd32(c->r[14] + obj::VDEPTH));
    }
    GCALL_ARGS(c, game::F_0606D6DE, 0x0609D70Au, c->r[14] + obj::ANIM);
    if ((rd8(c->r[14] + obj::FACING) & 1u) == 0) goto placed;
mirrored:
    wr16(c->r[14] + obj::FRAME_X, 0u - rd16(c->r[14] + obj::FRAME_X));
placed:
    wr16(c->r[14] + obj::FLIP, ((rd8(c->r[14] + obj::FACING) ^ rd8(c->r[14] + obj::FRAME_FLIP)) & 0xFFu)
                                   << 4);
    wr16(c->r[14] + obj::PATTERN, rd8(c->r[14] + obj::FRAME_PATTERN));
    GCALL_ARGS(c, game::F_0606D2BC, 0x0609D744u, c->r[14] + obj::DRAW, c->r[14] + obj::POS,
               c->r[14] + obj::ANIM);
    wr16(c->r[14] + obj::DRAW_WORD, rd16(c->r[14] + obj::COLOUR));
    wr16(c->r[14] + obj::ANGLE,
         rd8(c->r[14] + obj::FACING) ? 1024u - rd16(c->r[14] + obj::HEADING) : rd16(c->r[14] + obj::HEADING));
    {
        const int32_t x = (int32_t)rds16(c->r[14] + obj::SCREEN_X),
                      y = (int32_t)rds16(c->r[14] + obj::SCREEN_Y);
        const int32_t low = -64 - sh2_wide_x;  // the one lower bound of both axes
        if (!(x > low && x < 384 + sh2_wide_x && y > low && y < 480)) return handler_leave(c);
    }
    c->r[4] = c->r[14] + obj::DRAW;
    pop_saves(c, st301::SAVES_0609D5E0);
    GJUMP(c, k0::F_0600F0A8);
}

// 0609D7CA: the spawner, R4 = a filled spawn request; R0 = the object, or 0 when slots 176 to 527 hold
// no run of two free records. 0609D8A0: its last two copies and the result (R13 = the request, R14 =
// the object, the frame pushed).
SH2_INNER(st301_effect_spawn, st301::F_0609D7CA, st301::F_0609D8A0)
void st301_effect_spawn(sh2_ctx *c, uint32_t entry) {
    if (entry == st301::F_0609D8A0) goto last;
    push_saves(c, st301::SAVES_0609D7CA);
    c->r[13] = c->r[4];
    GCALL_ARGS(c, k0::F_060094F4, 0x0609D7D8u, OBJ_BYTES);
    c->r[6] = c->r[0];
    GCALL_ARGS(c, k0::F_06009478, 0x0609D7E6u, FIRST_SLOT, SLOT_END, c->r[6], st301::F_0609D5E0);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        c->r[0] = 0;
        pop_saves(c, st301::SAVES_0609D7CA);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609D7F6u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609D800u, c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609D80Au, c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609D814u, c->r[14] + obj::POS);
    {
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
    }
last:
    wr16(c->r[14] + obj::DEPTH_BIAS, rd16(c->r[13] + 46));
    wr32(c->r[14] + obj::PARENT, rd32(c->r[13] + 0));
    c->r[0] = c->r[14];
    pop_saves(c, st301::SAVES_0609D7CA);
    RTS(c);
}
