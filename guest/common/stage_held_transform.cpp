// The transformation of ST032.BIN's fifth kind's first type, written once against ST032.BIN's addresses
// for the stages that hold it at a shift (ST082.BIN, 0xFD0 lower): its motion step sends motion mode 26
// here; lightning flickers around the actor in the animation's first four frames, at frame 4 a sound,
// a flash of the display-effect ramp and a glow object at the actor's feet, and at the animation's end
// the ramp back, a new sub-task and the actor and its linked part handed back to the actor routine as
// the types 70 and 71.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t GLOW_SIZE = 212, FIRST = 0xB0, END = 0x210;
constexpr uint32_t SUBTASK = 43;  // the stage sub-task the transformed actor gets

void leave(sh2_ctx *c) {
    pop_saves(c, stg::SAVES_060A4654);
    RTS(c);
}

// One lightning roll past its random number, `ret` the random call's return point (R14 = the actor, R13
// = the line request, R9 = the line routine, R10 = the random routine, R11 = the absolute value, R0 =
// the random number, R4 = 15): one in 16, two lines of one colour from 0.3125 of the scaled height above
// the feet down to them.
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
void flash(sh2_ctx *c, const sh2_reloc *m) {
    if (rd8(c->r[14] + act::FRAME) != 4 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return leave(c);
    GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060A483Au), 38u);
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    GCALL_ARGS(c, stg::F_06063760, img(m, 0x060A484Cu), 255u, 255u, 255u);
    GCALL_ARGS(c, stg::F_06063796, img(m, 0x060A4858u), c->r[12], 120u, k0::COLOUR_OFFSET_A,
               k0::COLOUR_OFFSET_TARGET);
    GNEW_TASK(c, GLOW_SIZE, FIRST, END, stg::F_06077D06, img(m, 0x060A4862u), img(m, 0x060A4870u));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return leave(c);
    GCALL_ARGS(c, stg::F_0606CCFC, img(m, 0x060A487Cu), c->r[13]);
    GCALL_ARGS(c, stg::F_0606CD04, img(m, 0x060A4884u), c->r[13] + act::ANIM);
    GCALL_ARGS(c, stg::F_0606CD3A, img(m, 0x060A488Cu), c->r[13] + act::BOXES);
    GCALL_ARGS(c, stg::F_0606CD5C, img(m, 0x060A4894u), c->r[13] + act::POS);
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
void lightning(sh2_ctx *c, const sh2_reloc *m) {
    LIGHTNING(c, img(m, 0x060A4776u));
    c->r[4] = 15;
    GCALL(c, c->r[10], img(m, 0x060A47CAu));
    LIGHTNING(c, img(m, 0x060A47CAu));
    flash(c, m);
}

// The animation's end from the second ramp call on: the ramp back to the base over 120 frames, the
// sub-task replaced, the actor and its part retyped 70 and 71 and set up again, action 1. Without a
// linked part (+432 = 0) its pattern slots are not released: the release would free the slot chain that
// the bytes at the zero address name. The part's stores land there as the guest makes them (in ROM).
void hand_over(sh2_ctx *c, const sh2_reloc *m) {
    GCALL_ARGS(c, stg::F_06063796, img(m, 0x060A4688u), c->r[12], 120u, k0::COLOUR_OFFSET_A,
               k0::COLOUR_OFFSET_TARGET);
    c->r[13] = rd32(k0::STORY_SUBTASKS + 4u * rd8(c->r[14] + act::SLOT));
    if (c->r[13] != 0) {
        GCALL_ARGS(c, k0::F_060093FA, img(m, 0x060A469Cu), c->r[13]);
        GCALL_ARGS(c, stg::F_06061C5E, img(m, 0x060A46A4u), c->r[14], SUBTASK);
    }
    GCALL_ARGS(c, k0::F_06005D28, img(m, 0x060A46ACu), c->r[14] + act::DRAW);
    wr8(c->r[14] + act::KIND, 70);
    c->r[1] = rd16(stg::TYPE70_CHARS);
    wr16(c->r[14] + act::COLOUR, c->r[1]);
    wr16(c->r[14] + act::BASE_COLOUR, c->r[1]);
    wr16(c->r[14] + act::GAUGE_MAX, 0xFFFF);
    wr16(c->r[14] + act::POINTS_MAX, 0xFFFF);
    wr16(c->r[14] + act::STATE, c->r[12]);
    c->r[13] = rd32(c->r[14] + act::PART2);
    if (c->r[13] != 0) GCALL_ARGS(c, k0::F_06005D28, img(m, 0x060A46D6u), c->r[13] + act::DRAW);
    wr8(c->r[13] + act::KIND, 71);
    c->r[1] = rd16(stg::TYPE71_CHARS);
    wr16(c->r[13] + act::COLOUR, c->r[1]);
    wr16(c->r[13] + act::BASE_COLOUR, c->r[1]);
    wr16(c->r[13] + act::STATE, c->r[12]);
    GCALL_ARGS(c, stg::F_0606C5F0, img(m, 0x060A46F6u), c->r[14]);
    GCALL_ARGS(c, stg::F_0606C612, img(m, 0x060A46FCu), c->r[14]);
    wr8(c->r[14] + act::ACTION, 1);
    wr8(c->r[14] + act::MOTION, 1);
    wr8(c->r[14] + act::CROUCH, c->r[12]);
    leave(c);
}

// Past the prologue: R14 = the actor, R0 = the offset of its animation-end flag; R12 = 0 throughout.
void transformation(sh2_ctx *c, const sh2_reloc *m) {
    c->r[12] = 0;
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] == 1) {
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
        GCALL_ARGS(c, stg::F_06063760, img(m, 0x060A467Cu), c->r[12], c->r[12], c->r[12]);
        return hand_over(c, m);
    }
    c->r[13] = stg::EFFECT_REQUEST;
    c->r[9] = stg::F_0606F9C2;
    c->r[10] = k0::F_06012336;
    c->r[11] = k0::F_0601BBBC;
    if (rd8(c->r[14] + act::FRAME) >= 4) return flash(c, m);
    c->r[4] = 15;
    GCALL(c, c->r[10], img(m, 0x060A4776u));
    lightning(c, m);
}

}  // namespace

// 060A4654 (canonical): the transformation, R4 = the actor (the frame, then R14 = the actor and R0 =
// 88). 060A4666 runs it past the prologue; 060A467C is the animation's end from its second ramp call on
// (frame built, R14 = the actor, R12 = 0); 060A4776 the lightning from the first roll's random number on
// (frame built, R14 = the actor, R12 = 0, R0 = the random number, R4 = 15, R9 .. R11 the line, random
// and absolute-value routines, R13 = the line request).
SH2_BODY(stg_060A4654, stg::F_060A4654, stg::F_060A4666, stg::F_060A467C, stg::F_060A4776)
void stg_060A4654(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == stg::F_060A4666) return transformation(c, m);
    if (entry == stg::F_060A467C) return hand_over(c, m);
    if (entry == stg::F_060A4776) return lightning(c, m);
    push_saves(c, stg::SAVES_060A4654);
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
    transformation(c, m);
}

// 060A4944 (canonical): the motion step, R4 = the actor: mode 26 is the transformation, every other mode
// GAME.BIN's.
SH2_BODY(stg_060A4944, stg::F_060A4944)
void stg_060A4944(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    GJUMP(c, rd8(c->r[4] + act::MOTION) == 26 ? img(m, stg::F_060A4654) : stg::F_0606943C);
}
