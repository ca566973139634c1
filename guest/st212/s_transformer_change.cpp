// The transforming kind's motion mode 26, the change of the actor and its partner: while the animation
// is on its first frames the actor rises slowly and throws off small random effects; at the first tick
// of frame 3 a sound, the colour offset ramping toward white over 120 frames and a glow object at the
// actor's feet; at the animation's end the offset ramps back, the actor gets the stage's sub-task 44,
// and the actor and its partner go back to the actor routine's first frame as the types 72 and 73.
// Frame: R14 to R9 and PR; R14 = the actor, R12 = 0, R11 = the absolute value's routine, R10 the random
// number's, R9 the effect emitter's; R13 = the effect request while it is filled.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st212/st212.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t GLOW_SIZE = 212, FIRST = 176, END = 528;
constexpr uint32_t SUBTASK = 44;                  // the stage sub-task of the changed actor
constexpr uint32_t ACTOR_COLOUR = 0x06094616u;    // GAME.BIN data: s16 draw word of type 72
constexpr uint32_t PARTNER_COLOUR = 0x0609461Au;  // GAME.BIN data: s16 draw word of type 73
constexpr uint8_t ACTOR_TYPE = 72, PARTNER_TYPE = 73;

enum entry : uint32_t {
    // 0609A2D8: motion mode 26, R4 = the actor.
    E_START = 0x0609A2D8u,
    // 0609A488: the second chance's effects past the request's X (R13 = the request, R1 = the height, R2 =
    // R3 = the height scale), then the rest of the routine.
    E_SECOND_CHANCE = 0x0609A488u,
};

void leave(sh2_ctx *c) {
    pop_saves(c, st212::SAVES_0609A2D8);
    RTS(c);
}

// The effect request past its X (R13 = the request, R1 = the actor's height, R3 = its height scale):
// from 0x6000 height scales above the actor down to it, 4 effects' spread.
void request_rest(const sh2_ctx *c) {
    const uint32_t a = c->r[14], q = c->r[13];
    wr32(q + 4, c->r[1] - c->r[3] * 0x6000u);
    wr32(q + 8, rd32(a + act::DEPTH));
    wr32(q + 12, rd32(a + act::X));
    wr32(q + 16, rd32(a + act::HEIGHT));
    wr32(q + 20, rd32(a + act::DEPTH));
    wr16(q + 26, 4);
}

// Two small effects from the request R13 of a random kind 81 to 86 (the calls return 8, 16, 28 and 36
// bytes past the first's return point `ret`).
#define EFFECT_PAIR_REGS(c, ret)                                                                             \
    do {                                                                                                     \
        GCALL((c), (c)->r[10], (ret));                                                                       \
        (c)->r[1] = (c)->r[0], (c)->r[0] = 6;                                                                \
        GCALL((c), k0::F_0601B86C, (ret) + 8);                                                               \
        (c)->r[4] = (c)->r[0];                                                                               \
        GCALL((c), (c)->r[11], (ret) + 16);                                                                  \
        wr16((c)->r[13] + 24, (c)->r[0] + 81);                                                               \
        (c)->r[4] = (c)->r[13];                                                                              \
        GCALL((c), (c)->r[9], (ret) + 28);                                                                   \
        (c)->r[4] = (c)->r[13];                                                                              \
        GCALL((c), (c)->r[9], (ret) + 36);                                                                   \
    } while (0)

}  // namespace

SH2_INNER(st212_change, 0x0609A2D8u, 0x0609A488u)
void st212_change(sh2_ctx *c, uint32_t at) {
    uint32_t q = 0;
    if (at == E_SECOND_CHANCE) goto second_fill;
    push_saves(c, st212::SAVES_0609A2D8);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    c->r[9] = game::F_0606F9C2, c->r[10] = k0::F_06012336, c->r[11] = k0::F_0601BBBC;
    c->r[13] = game::EFFECT_REQUEST;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        // The change: the offset back to its base over 120 frames, the sub-task renewed, both records
        // re-typed and their pattern slots released, then the actor stands on its floor.
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
        GCALL_ARGS(c, game::F_06063760, 0x0609A30Au, 0u, 0u, 0u);
        GCALL_ARGS(c, game::F_06063796, 0x0609A31Au, 0u, 120u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        c->r[4] = rd32(k0::STORY_SUBTASKS + 4 * rd8(c->r[14] + act::SLOT));
        if (c->r[4] != 0) {
            GCALL(c, k0::F_060093FA, 0x0609A32Eu);
            GCALL_ARGS(c, game::F_06061C5E, 0x0609A338u, c->r[14], SUBTASK);
        }
        GCALL_ARGS(c, k0::F_06005D28, 0x0609A342u, c->r[14] + act::DRAW);
        {
            const uint32_t a = c->r[14];
            const uint32_t h = (uint32_t)rds16(ACTOR_COLOUR);
            wr8(a + act::KIND, ACTOR_TYPE);
            wr16(a + act::COLOUR, h);
            wr16(a + act::BASE_COLOUR, h);
            wr16(a + act::GAUGE_MAX, 0xFFFF);
            wr16(a + act::POINTS_MAX, 0xFFFF);
            wr16(a + act::STATE, 0);
        }
        GCALL_ARGS(c, k0::F_06005D28, 0x0609A36Au, rd32(c->r[14] + act::PART2) + act::DRAW);
        q = rd32(c->r[14] + act::PART2);
        {
            const uint32_t h = (uint32_t)rds16(PARTNER_COLOUR);
            wr8(q + act::KIND, PARTNER_TYPE);
            wr16(q + act::COLOUR, h);
            wr16(q + act::BASE_COLOUR, h);
            wr16(q + act::STATE, 0);
        }
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A388u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609A390u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 1);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + act::CROUCH, 0);
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        leave(c);
        return;
    }
    if (rd8(c->r[14] + act::FRAME) == 1)
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + 0xFFFFC000u);
    if (rd8(c->r[14] + act::FRAME) >= 3) goto frame3;

    // Two chances of one in 16 (the random value's low four bits clear), each two small effects from
    // the actor's height scaled by 0x6000 down to its feet, of a random kind 81 to 86.
    GCALL(c, c->r[10], 0x0609A3C0u);
    c->r[4] = c->r[0] & 15;
    GCALL(c, c->r[11], 0x0609A3C8u);
    if (c->r[0] == 0) {
        c->r[1] = rd32(c->r[14] + act::HEIGHT);
        c->r[3] = (uint32_t)rds16(c->r[14] + act::SCALE_Y);
        wr32(c->r[13], rd32(c->r[14] + act::X));
        request_rest(c);
        EFFECT_PAIR_REGS(c, 0x0609A3F6u);
    }
    GCALL(c, c->r[10], 0x0609A466u);
    c->r[4] = c->r[0] & 15;
    GCALL(c, c->r[11], 0x0609A46Eu);
    if (c->r[0] != 0) goto frame3;
    wr32(c->r[13], rd32(c->r[14] + act::X));
    c->r[0] = act::HEIGHT;
    c->r[1] = rd32(c->r[14] + c->r[0]);
    c->r[2] = c->r[3] = (uint32_t)rds16(c->r[14] + act::SCALE_Y);
second_fill:
    request_rest(c);
    EFFECT_PAIR_REGS(c, 0x0609A4A6u);

frame3:
    // The first tick of frame 3: sound 38, the offset toward white, the glow at the actor's feet.
    if (rd8(c->r[14] + act::FRAME) != 3 || rd16(c->r[14] + act::FRAME_TIMER) != 0) goto done;
    GCALL_ARGS(c, k0::F_060082B4, 0x0609A4E6u, 38u);
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    GCALL_ARGS(c, game::F_06063760, 0x0609A4FAu, 255u, 255u, 255u);
    GCALL_ARGS(c, game::F_06063796, 0x0609A50Au, 0u, 120u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
    GCALL_ARGS(c, k0::F_060094F4, 0x0609A514u, GLOW_SIZE);
    GCALL_ARGS(c, k0::F_06009478, 0x0609A522u, FIRST, END, c->r[0], game::F_06077D06);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto done;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609A52Eu, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609A536u, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609A53Eu, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609A546u, c->r[13] + act::POS);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr32(o + obj::X, rd32(a + act::X));
        wr32(o + obj::HEIGHT, rd32(a + act::FLOOR));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        wr16(o + obj::COLOUR, 0x1850);
        wr16(o + obj::SCALE, 6 * rd16(a + act::SCALE));
        wr8(o + obj::FACING, 0);
        wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1u);
        wr16(o + obj::COUNTER, 272);
    }
done:
    leave(c);
}

#undef EFFECT_PAIR_REGS
