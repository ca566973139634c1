// The kind-change kind's sequence (motion mode 26): streaks toward the actor in the first four frames,
// the colour ramp up, a sound and the ground object on frame 4's first tick, and at the animation's end
// the colour ramp back, a new sub-task, the change of the actor and its second part to kinds 70 and 71
// and their set-up again. The return points of its calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st153/st153.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STREAK = game::EFFECT_REQUEST;
constexpr uint32_t COLOUR_70 = 0x06094608u, COLOUR_71 = 0x0609460Cu;  // u16 GAME.BIN data
constexpr uint32_t E_BODY = 0x0609BDEAu, E_RAMP = 0x0609BFF4u;

// A streak pair of one kind in 16 ending at the actor: the request, the kind 81 + random % 6, two
// streaks drawn from it.
#define STREAK_PAIR(c, ret)                                                                                  \
    do {                                                                                                     \
        GRANDOM_MASK_ABS(c, 15u, (ret), (ret) + 6);                                                          \
        if ((c)->r[0] == 0) {                                                                                \
            const uint32_t sa = (c)->r[14];                                                                  \
            wr32(STREAK + 0, rd32(sa + act::X));                                                             \
            wr32(STREAK + 4,                                                                                 \
                 rd32(sa + act::HEIGHT) - (uint32_t)((int32_t)rds16(sa + act::SCALE_Y) * 0x5000));           \
            wr32(STREAK + 8, rd32(sa + act::DEPTH));                                                         \
            wr32(STREAK + 12, rd32(sa + act::X));                                                            \
            wr32(STREAK + 16, rd32(sa + act::HEIGHT));                                                       \
            wr32(STREAK + 20, rd32(sa + act::DEPTH));                                                        \
            wr16(STREAK + 26, 4);                                                                            \
            GRANDOM_MOD_ABS(c, 6u, (ret) + 12, (ret) + 18, (ret) + 24);                                      \
            wr16(STREAK + 24, 81 + (c)->r[0]);                                                               \
            GCALL_ARGS(c, game::F_0606F9C2, (ret) + 30, STREAK);                                             \
            GCALL_ARGS(c, game::F_0606F9C2, (ret) + 36, STREAK);                                             \
        }                                                                                                    \
    } while (0)

}  // namespace

// 0609BDE4: R4 = the actor: R14 and R13 pushed, R0 = 88. 0609BDEA: the rest of the frame (R12 to R9,
// PR), R14 = the actor, R12 = 0, the end flag read at R4 + R0. 0609BFF4: frame 4's ramp call on, R5 =
// its 120 frames, R13 = 255, R14 = the actor.
SH2_INNER(st153_kind_change_sequence, 0x0609BDE4u, 0x0609BDEAu, 0x0609BFF4u)
void st153_kind_change_sequence(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    uint32_t a = 0, p = 0, o = 0;
    if (entry == E_RAMP) goto ramp;
    if (entry != E_BODY) {
        push_saves(c, st153::SAVES_0609BDE4_FIRST);
        r[0] = act::ANIM_END;
    }
    push_saves(c, st153::SAVES_0609BDE4, 2);
    r[14] = r[4];
    r[12] = 0;
    if (rd8(r[4] + r[0]) == 1) {
        // The kind change.
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
        GCALL_ARGS(c, game::F_06063760, 0x0609BE0Cu, 0u, 0u, 0u);
        GCALL_ARGS(c, game::F_06063796, 0x0609BE1Cu, 0u, 120u, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        r[13] = k0::STORY_SUBTASKS + 4 * rd8(r[14] + act::SLOT);
        if (rd32(r[13]) != 0) {
            GCALL_ARGS(c, k0::F_060093FA, 0x0609BE30u, rd32(r[13]));
            GCALL_ARGS(c, game::F_06061C5E, 0x0609BE3Au, r[14], 43u);
        }
        GCALL_ARGS(c, k0::F_06005D28, 0x0609BE44u, r[14] + act::DRAW);
        a = r[14];
        wr8(a + act::KIND, 70);
        wr16(a + act::COLOUR, rd16(COLOUR_70));
        wr16(a + act::BASE_COLOUR, rd16(COLOUR_70));
        wr16(a + act::GAUGE_MAX, 0xFFFF);
        wr16(a + act::POINTS_MAX, 0xFFFF);
        wr16(a + act::STATE, 0);
        r[13] = rd32(a + act::PART2);
        // A zero second part: its stores land in ROM as the guest's do; its slots are not released.
        if (r[13] != 0) GCALL_ARGS(c, k0::F_06005D28, 0x0609BE6Au, r[13] + act::DRAW);
        p = r[13];
        wr8(p + act::KIND, 71);
        wr16(p + act::COLOUR, rd16(COLOUR_71));
        wr16(p + act::BASE_COLOUR, rd16(COLOUR_71));
        wr16(p + act::STATE, 0);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609BE90u, r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609BE98u, r[14]);
        a = r[14];
        wr8(a + act::ACTION, 1);
        wr8(a + act::MOTION, 1);
        wr8(a + act::CROUCH, r[12]);
        goto out;
    }
    if (rd8(r[14] + act::FRAME) < 4) {
        STREAK_PAIR(c, 0x0609BEB0u);
        STREAK_PAIR(c, 0x0609BF00u);
    }
    if (rd8(r[14] + act::FRAME) != 4 || rd16(r[14] + act::FRAME_TIMER) != 0) goto out;
    GCALL_ARGS(c, k0::F_060082B4, 0x0609BFD0u, 38u);
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    r[13] = 255;
    GCALL_ARGS(c, game::F_06063760, 0x0609BFF0u, r[13], r[13], r[13]);
    r[5] = 120;
ramp:
    r[4] = 0;
    r[6] = k0::COLOUR_OFFSET_A;
    r[7] = k0::COLOUR_OFFSET_TARGET;
    GCALL(c, game::F_06063796, 0x0609C000u);
    GCALL_ARGS(c, k0::F_060094F4, 0x0609C00Au, 212u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609C01Au, 0xB0u, 0x210u, r[0], game::F_06077D06);
    if (r[0] == 0) goto out;
    r[13] = r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609C024u, r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609C02Eu, r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609C038u, r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609C042u, r[13] + 120);
    a = r[14], o = r[13];
    wr32(o + obj::X, rd32(a + act::X));
    wr32(o + obj::HEIGHT, rd32(a + act::FLOOR));
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr16(o + obj::COLOUR, 0x1850);
    wr16(o + obj::SCALE, 4 * rd16(a + act::SCALE));
    wr8(o + obj::FACING, 0);
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1);
    wr16(o + 180, 256);
out:
    pop_saves(c, st153::SAVES_0609BDE4);
    RTS(c);
}

#undef STREAK_PAIR
