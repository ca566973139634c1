// Fighter kind D's motion mode 26, the flash move: on animation frames 1 to 33 effect pairs scattered
// at random around the actor, on the first tick of frame 34 sound 38, the colour offsets ramped up and
// a 212-byte child at the actor's feet; at the animation's end the ramp back, sub-task 38 in place of
// the actor's own, its companion released and freed, and the actor turned into type 64 in action 71.
//
// Frame: R14 to R9 and PR pushed. R14 = the actor, R12 = 0; in the effect phase R9 = the absolute
// value, R10 = the effect emitter, R11 = the random number, R13 = the effect request.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st183/st183.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t EFFECT = game::EFFECT_REQUEST;
constexpr uint32_t TYPE64_COLOUR = 0x060945D0u;  // GAME.BIN data: the type-64 colour halfword

void leave(sh2_ctx *c) {
    pop_saves(c, st183::SAVES_0609E83C);
    RTS(c);
}

}  // namespace

// One effect pair at the actor: the origin (scaled height x 48.0 above), kind 81 + random % 6, two
// emits. `ret` = the return points of its five calls.
#define EFFECT_PAIR(c, r0, r1, r2, r3, r4)                                                                   \
    do {                                                                                                     \
        const uint32_t a_ = (c)->r[14];                                                                      \
        wr32(EFFECT + 0, rd32(a_ + act::X));                                                                 \
        wr32(EFFECT + 4, rd32(a_ + act::HEIGHT) - (uint32_t)((int32_t)rds16(a_ + act::SCALE_Y) * 0x3000));   \
        wr32(EFFECT + 8, rd32(a_ + act::DEPTH));                                                             \
        wr32(EFFECT + 12, rd32(a_ + act::X));                                                                \
        wr32(EFFECT + 16, rd32(a_ + act::HEIGHT));                                                           \
        wr32(EFFECT + 20, rd32(a_ + act::DEPTH));                                                            \
        wr16(EFFECT + 26, 4);                                                                                \
        GCALL((c), (c)->r[11], (r0));                                                                        \
        GBINARY((c), k0::F_0601B86C, (c)->r[0], 6u, (r1));                                                   \
        GCALL_ARGS((c), (c)->r[9], (r2), (c)->r[0]);                                                         \
        wr16(EFFECT + 24, 81 + (c)->r[0]);                                                                   \
        GCALL_ARGS((c), (c)->r[10], (r3), (c)->r[13]);                                                       \
        GCALL_ARGS((c), (c)->r[10], (r4), (c)->r[13]);                                                       \
    } while (0)

// 0609E83C: motion mode 26 of actor R4.
SH2_ENTRY void st183_0609E83C(sh2_ctx *c) {
    push_saves(c, st183::SAVES_0609E83C);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
        GCALL_ARGS(c, game::F_06063760, 0x0609E866u, 0u, 0u, 0u);
        GCALL_ARGS(c, game::F_06063796, 0x0609E872u, 0u, 120u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        c->r[4] = rd32(k0::STORY_SUBTASKS + 4 * rd8(c->r[14] + act::SLOT));
        if (c->r[4] != 0) {
            GCALL(c, k0::F_060093FA, 0x0609E888u);
            GCALL_ARGS(c, game::F_06061C5E, 0x0609E890u, c->r[14], 38u);
        }
        GCALL_ARGS(c, k0::F_06005D28, 0x0609E898u, c->r[14] + act::DRAW);
        wr8(c->r[14] + act::KIND, 64);
        wr16(c->r[14] + act::COLOUR, rd16(TYPE64_COLOUR));
        wr16(c->r[14] + act::BASE_COLOUR, rd16(TYPE64_COLOUR));
        wr16(c->r[14] + act::GAUGE_MAX, 0xFFFF);
        wr16(c->r[14] + act::POINTS_MAX, 0xFFFF);
        wr16(c->r[14] + act::STATE, 0);
        // The companion released and freed; a zero link names no record, so neither call is made.
        if (rd32(c->r[14] + act::PART2) != 0) {
            GCALL_ARGS(c, k0::F_06005D28, 0x0609E8C6u, rd32(c->r[14] + act::PART2) + act::DRAW);
            GCALL_ARGS(c, k0::F_060093FA, 0x0609E8CCu, rd32(c->r[14] + act::PART2));
        }
        wr32(c->r[14] + act::PART2, 0);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609E8D6u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609E8DCu, c->r[14]);
        wr8(c->r[14] + act::ACTION, 71);
        wr8(c->r[14] + act::MOTION, 2);
        wr8(c->r[14] + act::CROUCH, 0);
        leave(c);
        return;
    }
    if (rd8(c->r[14] + act::FRAME) >= 1 && rd8(c->r[14] + act::FRAME) <= 33) {
        c->r[9] = k0::F_0601BBBC;
        c->r[10] = game::F_0606F9C2;
        c->r[11] = k0::F_06012336;
        c->r[13] = EFFECT;
        GCALL(c, c->r[11], 0x0609E942u);
        GCALL_ARGS(c, c->r[9], 0x0609E948u, c->r[0] & 15u);
        if (c->r[0] == 0) EFFECT_PAIR(c, 0x0609E988u, 0x0609E990u, 0x0609E994u, 0x0609E99Cu, 0x0609E9A2u);
        GCALL(c, c->r[11], 0x0609E9A6u);
        GCALL_ARGS(c, c->r[9], 0x0609E9ACu, c->r[0] & 15u);
        if (c->r[0] == 0) EFFECT_PAIR(c, 0x0609E9ECu, 0x0609E9F4u, 0x0609E9F8u, 0x0609EA00u, 0x0609EA06u);
    }
    if (rd8(c->r[14] + act::FRAME) != 34 || rd16(c->r[14] + act::FRAME_TIMER) != 0) {
        leave(c);
        return;
    }
    GCALL_ARGS(c, k0::F_060082B4, 0x0609EA1Eu, 38u);
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    GCALL_ARGS(c, game::F_06063760, 0x0609EA30u, 255u, 0u, 255u);
    GCALL_ARGS(c, game::F_06063796, 0x0609EA3Cu, 0u, 120u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
    GNEW_TASK(c, 212, 0xB0, 0x210, game::F_06077D06, 0x0609EA44u, 0x0609EA50u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        leave(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609EA5Cu, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609EA64u, c->r[13] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609EABAu, c->r[13] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609EAC2u, c->r[13] + obj::POS);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr32(o + obj::X, rd32(a + act::X));
        wr32(o + obj::HEIGHT, rd32(a + act::FLOOR));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        wr16(o + obj::COLOUR, 0x1850);
        wr16(o + obj::SCALE, rd16(a + act::SCALE) * 4u);
        wr8(o + obj::FACING, c->r[12]);
        wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1u);
        wr16(o + act::MODE_TIMER, 0x0100);
    }
    leave(c);
}
