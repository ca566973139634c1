// The fifth kind's first object type: its motion step and its motion mode 26, the crackling charge
// that ends with a flash, a flare left on the floor and the change of the object and its partner
// into the types 70 and 71.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "runtime/sh2_unit.h"

void st032_060A4936(sh2_ctx *c);

// An uncalled set-up of the same shape as a further type's (its code is held by other stages too).
SH2_SAME(0x060A4936, st032_060A4936)

namespace {

constexpr uint32_t FLARE_SIZE = 212, FIRST = 0xB0, END = 0x210;

// One of the charge's bolt tests (R14 = the actor, R13 = the bolt request, R12 = 0, R11 = the random
// routine, R10 = the absolute value): one in 16, two bolts of one drawing attribute down onto the actor.
#define E1_BOLTS(c, ret)                                                                                     \
    do {                                                                                                     \
        GCALL((c), (c)->r[11], (ret));                                                                       \
        GCALL_ARGS((c), (c)->r[10], (ret) + 6u, (c)->r[0] & 0xFu);                                           \
        if ((c)->r[0] == 0) {                                                                                \
            wr32((c)->r[13] + 0, rd32((c)->r[14] + act::X));                                                 \
            wr32((c)->r[13] + 4,                                                                             \
                 rd32((c)->r[14] + act::HEIGHT) - (uint32_t)rds16((c)->r[14] + act::SCALE_Y) * 0x5000u);     \
            wr32((c)->r[13] + 8, rd32((c)->r[14] + act::DEPTH));                                             \
            wr32((c)->r[13] + 12, rd32((c)->r[14] + act::X));                                                \
            wr32((c)->r[13] + 16, rd32((c)->r[14] + act::HEIGHT));                                           \
            wr32((c)->r[13] + 20, rd32((c)->r[14] + act::DEPTH));                                            \
            wr16((c)->r[13] + 26, 4);                                                                        \
            GCALL((c), (c)->r[11], (ret) + 0x2Eu);                                                           \
            GBINARY((c), k0::F_0601B86C, (c)->r[0], 6u, (ret) + 0x36u);                                      \
            GCALL_ARGS((c), (c)->r[10], (ret) + 0x3Cu, (c)->r[0]);                                           \
            wr16((c)->r[13] + 24, (c)->r[0] + 81);                                                           \
            GCALL_ARGS((c), game::F_0606F9C2, (ret) + 0x46u, (c)->r[13]);                                    \
            GCALL_ARGS((c), game::F_0606F9C2, (ret) + 0x4Eu, (c)->r[13]);                                    \
        }                                                                                                    \
    } while (0)

void leave(sh2_ctx *c) {
    pop_saves(c, st032::SAVES_060A4654);
    RTS(c);
}

void charge(sh2_ctx *c) {
    push_saves(c, st032::SAVES_060A4654);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        // The end: colours back to their base, a new sub-task, the object and its partner retyped.
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
        GCALL_ARGS(c, game::F_06063760, 0x060A4672u, c->r[12], c->r[12], c->r[12]);
        GCALL_ARGS(c, game::F_06063796, 0x060A467Eu, c->r[12], 120u, k0::COLOUR_OFFSET_A,
                   k0::COLOUR_OFFSET_TARGET);
        c->r[13] = rd32(k0::STORY_SUBTASKS + 4u * rd8(c->r[14] + act::SLOT));
        if (c->r[13] != 0) {
            GCALL_ARGS(c, k0::F_060093FA, 0x060A4694u, c->r[13]);
            GCALL_ARGS(c, game::F_06061C5E, 0x060A469Cu, c->r[14], 43u);
        }
        GCALL_ARGS(c, k0::F_06005D28, 0x060A46A4u, c->r[14] + act::DRAW);
        wr8(c->r[14] + act::KIND, 70);
        wr16(c->r[14] + act::COLOUR, rd16(st032::COLOUR_TYPE70));
        wr16(c->r[14] + act::BASE_COLOUR, rd16(st032::COLOUR_TYPE70));
        wr16(c->r[14] + act::GAUGE_MAX, 0xFFFF);
        wr16(c->r[14] + act::POINTS_MAX, 0xFFFF);
        wr16(c->r[14] + act::STATE, c->r[12]);
        c->r[13] = rd32(c->r[14] + act::PART2);
        GCALL_ARGS(c, k0::F_06005D28, 0x060A46CEu, c->r[13] + act::DRAW);
        wr8(c->r[13] + act::KIND, 71);
        wr16(c->r[13] + act::COLOUR, rd16(st032::COLOUR_TYPE71));
        wr16(c->r[13] + act::BASE_COLOUR, rd16(st032::COLOUR_TYPE71));
        wr16(c->r[13] + act::STATE, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x060A46EEu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x060A46F4u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 1);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + act::CROUCH, c->r[12]);
        leave(c);
        return;
    }
    c->r[13] = game::EFFECT_REQUEST;
    c->r[11] = k0::F_06012336;
    c->r[10] = k0::F_0601BBBC;
    if (rd8(c->r[14] + act::FRAME) < 4) {
        E1_BOLTS(c, 0x060A4712u);
        E1_BOLTS(c, 0x060A4770u);
    }
    if (rd8(c->r[14] + act::FRAME) != 4 || rd16(c->r[14] + act::FRAME_TIMER) != 0) {
        leave(c);
        return;
    }
    // The flash: sound 38, the colours toward base + 255, the flare on the floor.
    GCALL_ARGS(c, k0::F_060082B4, 0x060A47DAu, 38u);
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    GCALL_ARGS(c, game::F_06063760, 0x060A47ECu, 255u, 255u, 255u);
    GCALL_ARGS(c, game::F_06063796, 0x060A47F8u, c->r[12], 120u, k0::COLOUR_OFFSET_A,
               k0::COLOUR_OFFSET_TARGET);
    GNEW_TASK(c, FLARE_SIZE, FIRST, END, game::F_06077D06, 0x060A4802u, 0x060A4810u);
    c->r[9] = c->r[0];
    if (c->r[9] == 0) {
        leave(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A481Cu, c->r[9]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A4824u, c->r[9] + 76u);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A482Cu, c->r[9] + 100u);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A4834u, c->r[9] + 120u);
    wr32(c->r[9] + obj::X, rd32(c->r[14] + act::X));
    wr32(c->r[9] + obj::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr32(c->r[9] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[9] + obj::COLOUR, 0x1850);
    wr16(c->r[9] + obj::SCALE, (uint32_t)rds16(c->r[14] + act::SCALE) * 4u);
    wr8(c->r[9] + obj::FACING, c->r[12]);
    wr16(c->r[9] + obj::DEPTH_BIAS, rds16(c->r[14] + act::DEPTH_BIAS) - 1);
    wr16(c->r[9] + obj::COUNTER, 0x0100);
    leave(c);
}

}  // namespace

// 060A4654: motion mode 26 of the fifth kind's first type, R4 = the actor.
SH2_ENTRY void st032_060A4654(sh2_ctx *c) {
    charge(c);
}
// 060A4944: the motion step, R4 = the actor: mode 26 is the charge, every other mode GAME.BIN's step.
SH2_ENTRY void st032_060A4944(sh2_ctx *c) {
    GJUMP(c, rd8(c->r[4] + act::MOTION) == 26 ? st032::F_060A4654 : game::F_0606943C);
}
