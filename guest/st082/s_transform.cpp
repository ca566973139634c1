// The motion step of motion case 1040's kind and its motion mode 26, the transformation: lightning
// around the actor in the animation's first four frames, a flash of the display-effect ramp and a glow
// object at its feet at frame 4, and at the animation's end the ramp back, a new sub-task and the actor
// and its linked part handed back to the actor routine as the types 70 and 71.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st082::SAVES_060A3684;
constexpr uint32_t GLOW_SIZE = 212, FIRST = 0xB0, END = 0x210;
constexpr uint32_t SUBTASK = 43;  // the stage sub-task the transformed actor gets

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// One lightning roll past its random number, `ret` the random call's return point (R14 = the actor, R13 = the
// line request, R9 = the line routine, R10 = the random routine, R11 = the absolute value, R0 = the random
// number, R4 = 15): one in 16, two lines of one colour from 0.3125 of the scaled height above the feet down
// to them.
#define LIGHTNING(c, ret)                                                                                    \
    do {                                                                                                     \
        GCALL_ARGS((c), (c)->r[11], (ret) + 6u, (c)->r[0] & (c)->r[4]);                                      \
        if ((c)->r[0] == 0) {                                                                                \
            const uint32_t a_ = (c)->r[14];                                                                  \
            wr32((c)->r[13] + 0, rd32(a_ + act::X));                                                         \
            wr32((c)->r[13] + 4, rd32(a_ + act::HEIGHT) - (uint32_t)rds16(a_ + act::SCALE_Y) * 0x5000u);     \
            wr32((c)->r[13] + 8, rd32(a_ + act::DEPTH));                                                     \
            wr32((c)->r[13] + 12, rd32(a_ + act::X));                                                        \
            wr32((c)->r[13] + 16, rd32(a_ + act::HEIGHT));                                                   \
            wr32((c)->r[13] + 20, rd32(a_ + act::DEPTH));                                                    \
            wr16((c)->r[13] + 26, 4);                                                                        \
            GCALL((c), (c)->r[10], (ret) + 0x2Eu);                                                           \
            GBINARY((c), k0::F_0601B86C, (c)->r[0], 6u, (ret) + 0x36u);                                      \
            GCALL_ARGS((c), (c)->r[11], (ret) + 0x3Cu, (c)->r[0]);                                           \
            wr16((c)->r[13] + 24, (c)->r[0] + 81);                                                           \
            GCALL_ARGS((c), (c)->r[9], (ret) + 0x46u, (c)->r[13]);                                           \
            GCALL_ARGS((c), (c)->r[9], (ret) + 0x4Eu, (c)->r[13]);                                           \
        }                                                                                                    \
    } while (0)

// From frame 4's test on: at its first tick the sound, the ramp toward base + 255 and the glow object.
void flash(sh2_ctx *c) {
    if (rd8(c->r[14] + act::FRAME) != 4 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return leave(c);
    GCALL_ARGS(c, k0::F_060082B4, 0x060A386Au, 38u);
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    GCALL_ARGS(c, game::F_06063760, 0x060A387Cu, 255u, 255u, 255u);
    GCALL_ARGS(c, game::F_06063796, 0x060A3888u, c->r[12], 120u, k0::COLOUR_OFFSET_A,
               k0::COLOUR_OFFSET_TARGET);
    GNEW_TASK(c, GLOW_SIZE, FIRST, END, game::F_06077D06, 0x060A3892u, 0x060A38A0u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return leave(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A38ACu, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A38B4u, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A38BCu, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A38C4u, c->r[13] + act::POS);
    const uint32_t a = c->r[14], o = c->r[13];
    wr32(o + obj::X, rd32(a + act::X));
    wr32(o + obj::HEIGHT, rd32(a + act::FLOOR));
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr16(o + obj::COLOUR, 0x1850);
    wr16(o + obj::SCALE, (uint32_t)rds16(a + act::SCALE) * 4u);
    wr8(o + obj::FACING, c->r[12]);
    wr16(o + obj::DEPTH_BIAS, rds16(a + act::DEPTH_BIAS) - 1);
    wr16(o + obj::COUNTER, 0x0100);
    leave(c);
}

// The lightning from the first roll's random number on, then frame 4's test.
void lightning(sh2_ctx *c) {
    LIGHTNING(c, 0x060A37A6u);
    c->r[4] = 15;
    GCALL(c, c->r[10], 0x060A37FAu);
    LIGHTNING(c, 0x060A37FAu);
    flash(c);
}

// The animation's end from the second ramp call on: the ramp back to the base over 120 frames, the
// sub-task replaced, the actor and its part retyped 70 and 71 and set up again, action 1.
void hand_over(sh2_ctx *c) {
    GCALL_ARGS(c, game::F_06063796, 0x060A36B8u, c->r[12], 120u, k0::COLOUR_OFFSET_A,
               k0::COLOUR_OFFSET_TARGET);
    c->r[13] = rd32(k0::STORY_SUBTASKS + 4u * rd8(c->r[14] + act::SLOT));
    if (c->r[13] != 0) {
        GCALL_ARGS(c, k0::F_060093FA, 0x060A36CCu, c->r[13]);
        GCALL_ARGS(c, game::F_06061C5E, 0x060A36D4u, c->r[14], SUBTASK);
    }
    GCALL_ARGS(c, k0::F_06005D28, 0x060A36DCu, c->r[14] + act::DRAW);
    wr8(c->r[14] + act::KIND, 70);
    c->r[1] = rd16(st082::TYPE70_CHARS);
    wr16(c->r[14] + act::COLOUR, c->r[1]);
    wr16(c->r[14] + act::BASE_COLOUR, c->r[1]);
    wr16(c->r[14] + act::GAUGE_MAX, 0xFFFF);
    wr16(c->r[14] + act::POINTS_MAX, 0xFFFF);
    wr16(c->r[14] + act::STATE, c->r[12]);
    c->r[13] = rd32(c->r[14] + act::PART2);
    GCALL_ARGS(c, k0::F_06005D28, 0x060A3706u, c->r[13] + act::DRAW);
    wr8(c->r[13] + act::KIND, 71);
    c->r[1] = rd16(st082::TYPE71_CHARS);
    wr16(c->r[13] + act::COLOUR, c->r[1]);
    wr16(c->r[13] + act::BASE_COLOUR, c->r[1]);
    wr16(c->r[13] + act::STATE, c->r[12]);
    GCALL_ARGS(c, game::F_0606C5F0, 0x060A3726u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x060A372Cu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 1);
    wr8(c->r[14] + act::MOTION, 1);
    wr8(c->r[14] + act::CROUCH, c->r[12]);
    leave(c);
}

// Past the prologue: R14 = the actor, R0 = the offset of its animation-end flag; R12 = 0 throughout.
void transformation(sh2_ctx *c) {
    c->r[12] = 0;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] == 1) {
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
        GCALL_ARGS(c, game::F_06063760, 0x060A36ACu, c->r[12], c->r[12], c->r[12]);
        return hand_over(c);
    }
    c->r[13] = game::EFFECT_REQUEST;
    c->r[9] = game::F_0606F9C2;
    c->r[10] = k0::F_06012336;
    c->r[11] = k0::F_0601BBBC;
    if (rd8(c->r[14] + act::FRAME) >= 4) return flash(c);
    c->r[4] = 15;
    GCALL(c, c->r[10], 0x060A37A6u);
    lightning(c);
}

}  // namespace

// 060A3684: the transformation, R4 = the actor (the frame, then R14 = the actor and R0 = 88).
SH2_ENTRY void st082_060A3684(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
    transformation(c);
}
// 060A3696: the transformation past its prologue.
SH2_ENTRY void st082_060A3696(sh2_ctx *c) {
    transformation(c);
}
// 060A36AC: the animation's end from its second ramp call on (frame built, R14 = the actor, R12 = 0).
SH2_ENTRY void st082_060A36AC(sh2_ctx *c) {
    hand_over(c);
}
// 060A37A6: the lightning from the first roll's random number on (frame built, R14 = the actor, R12 = 0,
// R0 = the random number, R4 = 15, R9 .. R11 the line, random and absolute-value routines, R13 = the
// line request).
SH2_ENTRY void st082_060A37A6(sh2_ctx *c) {
    lightning(c);
}
// 060A3974: the motion step, R4 = the actor: mode 26 is the transformation, every other mode GAME.BIN's.
SH2_ENTRY void st082_060A3974(sh2_ctx *c) {
    GJUMP(c, rd8(c->r[4] + act::MOTION) == 26 ? st082::F_060A3684 : game::F_0606943C);
}
