// Kind A's motion mode 26, the transformation of action 64: frame 1 floats the actor up, frames 0 to 2
// draw sparkles at random, the first frame-3 tick sounds, ramps the colour offset up and leaves a burst
// on the floor; at the animation's end the offset ramps back, the actor gets the stage's sub-task 44 in
// place of its own, and it and its linked part become the kinds 72 and 73, set up anew on the next frame,
// the actor standing on the floor meanwhile. Frame: R14 to R9, then PR; R14 = the actor. The return
// points of the calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {
constexpr uint32_t REG_110 = k0::ZFX2_SHADOW + 0x110;
constexpr uint32_t ACTOR_COLOUR = 0x06094616u;  // GAME.BIN data: the new kind's colour word
constexpr uint32_t PART_COLOUR = 0x0609461Au;   // GAME.BIN data: its linked part's
constexpr uint32_t BURST_SIZE = 212;

// The colour offset's ramp over 120 frames from where it stands to the base plus (v, v, v).
#define RAMP_TO(c, v, ret)                                                                                   \
    do {                                                                                                     \
        wr16(REG_110, 0x0063);                                                                               \
        GCALL_ARGS((c), game::F_06063760, (ret), (v), (v), (v));                                             \
        GCALL_ARGS((c), game::F_06063796, (ret) + 10u, 0u, 120u, k0::COLOUR_OFFSET_A,                        \
                   k0::COLOUR_OFFSET_TARGET);                                                                \
    } while (0)
}  // namespace

SH2_INNER(st242_kind_a_transform, st242::F_0609A924, 0x0609AC00u)
void st242_kind_a_transform(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == 0x0609AC00u) goto burst_last;
    push_saves(c, st242::SAVES_0609A924);
    r[14] = r[4];
    if (rd8(r[14] + act::ANIM_END) == 1) {
        RAMP_TO(c, 0u, 0x0609A93Cu);
        r[4] = rd32(k0::STORY_SUBTASKS + 4 * rd8(r[14] + act::SLOT));
        if (r[4] != 0) {
            GCALL(c, k0::F_060093FA, 0x0609A96Au);
            GCALL_ARGS(c, game::F_06061C5E, 0x0609A974u, r[14], 44u);
        }
        GCALL_ARGS(c, k0::F_06005D28, 0x0609A97Eu, r[14] + act::DRAW);
        wr8(r[14] + act::KIND, 72);
        wr16(r[14] + act::COLOUR, rd16(ACTOR_COLOUR));
        wr16(r[14] + act::BASE_COLOUR, rd16(ACTOR_COLOUR));
        wr16(r[14] + act::GAUGE_MAX, 0xFFFF);
        wr16(r[14] + act::POINTS_MAX, 0xFFFF);
        wr16(r[14] + act::STATE, 0);
        // The linked part the same way. A zero link: its stores land in the ROM as the guest makes them,
        // but the release of pattern slots it would name is not made.
        r[13] = rd32(r[14] + act::PART2);
        if (r[13] != 0) GCALL_ARGS(c, k0::F_06005D28, 0x0609A9A6u, r[13] + act::DRAW);
        wr8(r[13] + act::KIND, 73);
        wr16(r[13] + act::COLOUR, rd16(PART_COLOUR));
        wr16(r[13] + act::BASE_COLOUR, rd16(PART_COLOUR));
        wr16(r[13] + act::STATE, 0);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609A9C4u, r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609A9CCu, r[14]);
        wr8(r[14] + act::ACTION, 1);
        wr8(r[14] + act::MOTION, 1);
        wr8(r[14] + act::CROUCH, 0);
        wr32(r[14] + act::HEIGHT, rd32(r[14] + act::FLOOR));
        goto out;
    }
    if (rd8(r[14] + act::FRAME) == 1) wr32(r[14] + act::HEIGHT, rd32(r[14] + act::HEIGHT) - 0x00004000u);
    if (rd8(r[14] + act::FRAME) < 3) {
        // Two one-in-16 chances of a sparkle drawn twice from one request, 96.0 above the actor.
        for (r[9] = 0; r[9] < 2; ++r[9]) {
            GRANDOM_MASK_ABS(c, 15u, 0x0609AA0Cu + 0x60u * r[9], 0x0609AA14u + 0x60u * r[9]);
            if (r[0] != 0) continue;
            const uint32_t e = game::EFFECT_REQUEST;
            wr32(e + 0, rd32(r[14] + act::X));
            wr32(e + 4,
                 rd32(r[14] + act::HEIGHT) - (uint32_t)((int32_t)rds16(r[14] + act::SCALE_Y) * 0x6000));
            wr32(e + 8, rd32(r[14] + act::DEPTH));
            wr32(e + 12, rd32(r[14] + act::X));
            wr32(e + 16, rd32(r[14] + act::HEIGHT));
            wr32(e + 20, rd32(r[14] + act::DEPTH));
            wr16(e + 26, 4);
            GRANDOM_MOD_ABS(c, 6u, 0x0609AA40u + 0x60u * r[9], 0x0609AA48u + 0x60u * r[9],
                            0x0609AA50u + 0x60u * r[9]);
            wr16(game::EFFECT_REQUEST + 24, 81 + r[0]);
            GCALL_ARGS(c, game::F_0606F9C2, 0x0609AA5Cu + 0x60u * r[9], game::EFFECT_REQUEST);
            GCALL_ARGS(c, game::F_0606F9C2, 0x0609AA64u + 0x60u * r[9], game::EFFECT_REQUEST);
        }
    }
    if (rd8(r[14] + act::FRAME) != 3 || rd16(r[14] + act::FRAME_TIMER) != 0) goto out;
    // The flash: sound 38, the offset ramped up by 255, the burst on the floor under the actor.
    GCALL_ARGS(c, k0::F_060082B4, 0x0609AB3Cu, 38u);
    RAMP_TO(c, 255u, 0x0609AB4Au);
    GNEW_TASK(c, BURST_SIZE, 176u, 528u, game::F_06077D06, 0x0609AB6Au, 0x0609AB76u);
    r[13] = r[0];
    if (r[13] == 0) goto out;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609AB82u, r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609AB8Cu, r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609AB96u, r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609ABA0u, r[13] + 120);
    wr32(r[13] + obj::X, rd32(r[14] + act::X));
    wr32(r[13] + obj::HEIGHT, rd32(r[14] + act::FLOOR));
    wr32(r[13] + obj::DEPTH, rd32(r[14] + act::DEPTH));
    wr16(r[13] + obj::COLOUR, 0x1850);
    wr16(r[13] + obj::SCALE, 6u * rd16(r[14] + act::SCALE));
    r[12] = 0;
    r[2] = 272;
    r[0] = obj::FACING;
burst_last:
    wr8(r[13] + r[0], r[12]);
    wr16(r[13] + obj::DEPTH_BIAS, rd16(r[14] + act::DEPTH_BIAS) - 1u);
    wr16(r[13] + obj::COUNTER, r[2]);
out:
    pop_saves(c, st242::SAVES_0609A924);
    RTS(c);
}

#undef RAMP_TO
