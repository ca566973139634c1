// The stage's transforming actor: the change action (action 68 in motion mode 26), its motion step, and
// the change step: sparks of one colour in animation frames 0 to 3, on frame 4's first tick a sound, the
// display-effect ramp up by 255 over 120 frames and a glow object on the floor under the actor, and at the
// animation's end the ramp back, a new stage sub-task (whether or not the actor had one), and the actor
// and its partner retyped 70 and 71 for the actor routine to set up again.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t E = game::EFFECT_REQUEST;
constexpr uint32_t SUBTASK = 43;  // the stage sub-task the changed actor gets
const sh2_saves &S = st272::SAVES_060A2974;

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// One spark try of frames 0 to 3: one in 16, the request between a point above the actor and its feet,
// a colour drawn from six, two effects of it. `ret` numbers the try's return points.
#define SPARK_TRY(c, ret)                                                                                    \
    do {                                                                                                     \
        GCALL((c), k0::F_06012336, (ret));                                                                   \
        if (((c)->r[0] & 0x0Fu) == 0) {                                                                      \
            const uint32_t a_ = (c)->r[14];                                                                  \
            wr32(E + 0, rd32(a_ + act::X));                                                                  \
            wr32(E + 4, rd32(a_ + act::HEIGHT) - (uint32_t)rds16(a_ + act::SCALE_Y) * 0x5000u);              \
            wr32(E + 8, rd32(a_ + act::DEPTH));                                                              \
            wr32(E + 12, rd32(a_ + act::X));                                                                 \
            wr32(E + 16, rd32(a_ + act::HEIGHT));                                                            \
            wr32(E + 20, rd32(a_ + act::DEPTH));                                                             \
            wr16(E + 26, 4);                                                                                 \
            GCALL((c), k0::F_06012336, (ret) + 0x30u);                                                       \
            (c)->r[1] = (c)->r[0];                                                                           \
            (c)->r[0] = 6;                                                                                   \
            GCALL((c), k0::F_0601B86C, (ret) + 0x3Au);                                                       \
            wr16(E + 24, 81u + (c)->r[0]);                                                                   \
            GCALL_ARGS((c), game::F_0606F9C2, (ret) + 0x44u, E);                                             \
            GCALL_ARGS((c), game::F_0606F9C2, (ret) + 0x4Au, E);                                             \
        }                                                                                                    \
    } while (0)

}  // namespace

// 060A2948: the change action of actor R4: the animation restarted and the motion cleared, action 68 in
// motion mode 26, stance 0, no carried speed.
SH2_ENTRY void st272_060A2948(sh2_ctx *c) {
    push_saves(c, st272::SAVES_060A2948);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A2954u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x060A295Cu, c->r[14]);
    const uint32_t a = c->r[14];
    wr8(a + act::ACTION, 68);
    wr8(a + act::MOTION, 26);
    wr8(a + act::CROUCH, 0);
    wr32(a + act::CARRY, 0);
    pop_saves(c, st272::SAVES_060A2948);
    RTS(c);
}

// 060A2974: the change step of actor R4 (R14 = the actor, R12 = 0 throughout). 060A298E: the animation's
// end (R14 = the actor, R12 = 0, the frame pushed). 060A2B88: frame 4's ramp call and glow object (R3 =
// the ramp service, R5 = 120, R7 = the ramp's targets).
SH2_INNER(st272_transform, 0x060A2974u, 0x060A298Eu, 0x060A2B88u)
void st272_transform(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A298Eu) goto animation_end;
    if (entry == 0x060A2B88u) goto ramp_up;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::ANIM_END) == 1) goto animation_end;
    if (rd8(c->r[14] + act::FRAME) < 4) {
        SPARK_TRY(c, 0x060A29A2u);
        SPARK_TRY(c, 0x060A2A02u);
    }
    if (rd8(c->r[14] + act::FRAME) != 4 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return leave(c);
    GCALL_ARGS(c, k0::F_060082B4, 0x060A2B6Cu, 38u);
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    GCALL_ARGS(c, game::F_06063760, 0x060A2B7Eu, 255u, 255u, 255u);
    c->r[3] = game::F_06063796;
    c->r[5] = 120;
    c->r[7] = k0::COLOUR_OFFSET_TARGET;
ramp_up:
    c->r[4] = c->r[12];
    c->r[6] = k0::COLOUR_OFFSET_A;
    GCALL(c, c->r[3], 0x060A2B8Eu);
    c->r[4] = 212;
    GCALL(c, k0::F_060094F4, 0x060A2B96u);
    c->r[6] = c->r[0];
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = game::F_06077D06;
    GCALL(c, k0::F_06009478, 0x060A2BA4u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return leave(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A2BB2u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A2BBAu, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A2BC2u, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A2BCAu, c->r[13] + act::POS);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr32(o + obj::X, rd32(a + act::X));
        wr32(o + obj::HEIGHT, rd32(a + act::FLOOR));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        wr16(o + obj::COLOUR, 0x1850);
        wr16(o + obj::SCALE, (uint32_t)rds16(a + act::SCALE) * 4u);
        wr8(o + obj::FACING, c->r[12]);
        wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1u);
        wr16(o + obj::COUNTER, 0x0100);
    }
    return leave(c);

animation_end:
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    GCALL_ARGS(c, game::F_06063760, 0x060A29A0u, 0u, 0u, 0u);
    GCALL_ARGS(c, game::F_06063796, 0x060A2AB0u, c->r[12], 120u, k0::COLOUR_OFFSET_A,
               k0::COLOUR_OFFSET_TARGET);
    c->r[13] = rd32(k0::STORY_SUBTASKS + 4u * rd8(c->r[14] + act::SLOT));
    if (c->r[13] != 0) GCALL_ARGS(c, k0::F_060093FA, 0x060A2AC4u, c->r[13]);
    GCALL_ARGS(c, game::F_06061C5E, 0x060A2ACCu, c->r[14], SUBTASK);
    GCALL_ARGS(c, k0::F_06005D28, 0x060A2AD4u, c->r[14] + act::DRAW);
    {
        const uint32_t a = c->r[14], word = rd16(game::TYPE70_CHARS);
        wr8(a + act::KIND, 70);
        wr16(a + act::COLOUR, word);
        wr16(a + act::BASE_COLOUR, word);
        wr16(a + act::GAUGE_MAX, 0xFFFF);
        wr16(a + act::POINTS_MAX, 0xFFFF);
        wr16(a + act::STATE, 0);
    }
    // Without a partner (+432 = 0) its pattern slots are not released: the release would free the slot
    // chain that the bytes at the zero address name. The partner's stores land there as the guest makes
    // them (in ROM).
    c->r[13] = rd32(c->r[14] + act::PART2);
    if (c->r[13] != 0) GCALL_ARGS(c, k0::F_06005D28, 0x060A2B04u, c->r[13] + act::DRAW);
    {
        const uint32_t p = c->r[13], word = rd16(game::TYPE71_CHARS);
        wr8(p + act::KIND, 71);
        wr16(p + act::COLOUR, word);
        wr16(p + act::BASE_COLOUR, word);
        wr16(p + act::STATE, c->r[12]);
    }
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A2B20u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x060A2B28u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 1);
    wr8(c->r[14] + act::MOTION, 1);
    wr8(c->r[14] + act::CROUCH, c->r[12]);
    leave(c);
}

// 060A2C64: the kind's motion step, R4 = the actor: motion mode 26 is the change step, every other mode
// GAME.BIN's.
SH2_ENTRY void st272_060A2C64(sh2_ctx *c) {
    GJUMP(c, rd8(c->r[4] + act::MOTION) == 26 ? st272::F_060A2974 : game::F_0606943C);
}

#undef SPARK_TRY
