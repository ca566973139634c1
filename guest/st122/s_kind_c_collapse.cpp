// Kind C1, a breakable object of the stage: its collapse (action 68, motion mode 26) and its motion step,
// which runs the collapse in mode 26 and GAME.BIN's common step otherwise. During animation frames 0 to 3
// effects of the kinds 81 to 86 break out of it at random; on frame 4's first tick a sound, the display
// effect ramped up by 255 over 120 frames and a large object left on the floor; at the animation's end the
// ramp back, sub-task 0x2B in place of its own, and the object and its partner turned into the types 70 and
// 71, set up again under those.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t COLLAPSE = 26;                         // the motion mode of the collapse
constexpr uint32_t TYPE_WORDS = 0x06094608u;              // s16: type 70's character word, type 71's at +4
constexpr uint32_t PARTNER = 432;                         // u32: the partner record
constexpr uint32_t PAIR_1 = 244, PAIR_2 = 248;            // s16: the point pairs' second halves
constexpr uint32_t DEBRIS_HANDLER = 0x06077D06u;          // GAME.BIN's handler of the floor object
constexpr uint32_t FX = game::EFFECT_REQUEST;             // the effect request record
constexpr uint32_t RAMP_FRAMES = 120, RAMP_OFFSET = 255;  // the display effect's ramps
constexpr uint32_t AFTER_SUBTASK = 0x2B;                  // the stage sub-task that takes over

constexpr stage_setter STARTER{st122::F_060A3FF4, false, false, 68, COLLAPSE, 0, 0, 0, 0, 0, S_CARRY, false};

// A return point of the k-th call after a point of the routine.
constexpr uint32_t at(uint32_t from, uint32_t k) {
    return from + 8 + 6 * k;
}
constexpr uint32_t END = 0x060A4040u, DRAWS = 0x060A4100u, FRAME4 = 0x060A4200u;

}  // namespace

// 060A3FF4: the collapse's start, R4 = the record: the action fields and speeds reset, action 68, motion
// mode 26, stance 0, the carried speed cleared.
SH2_ENTRY void st122_060A3FF4(sh2_ctx *c) {
    stage_set(c, STARTER, false);
}

// One draw of the breaking effects: |random & 15| = 0 (one in 16) fills the effect request around the
// record R14 (from 0.3125 h above it to it, kind 81 + random % 6) and emits it twice.
#define BREAK_DRAW(c, k)                                                                                     \
    do {                                                                                                     \
        GRANDOM_MASK_ABS((c), 15u, at(DRAWS, 6 * (k)), at(DRAWS, 6 * (k) + 1));                              \
        if ((c)->r[0] == 0) {                                                                                \
            const uint32_t a = (c)->r[14];                                                                   \
            wr32(FX + 0, rd32(a + act::X));                                                                  \
            wr32(FX + 4, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x5000u);               \
            wr32(FX + 8, rd32(a + act::DEPTH));                                                              \
            wr32(FX + 12, rd32(a + act::X));                                                                 \
            wr32(FX + 16, rd32(a + act::HEIGHT));                                                            \
            wr32(FX + 20, rd32(a + act::DEPTH));                                                             \
            wr16(FX + 26, 4);                                                                                \
            GRANDOM_MOD((c), 6u, at(DRAWS, 6 * (k) + 2), at(DRAWS, 6 * (k) + 3));                            \
            wr16(FX + 24, 81u + (c)->r[0]);                                                                  \
            GCALL_ARGS((c), game::F_0606F9C2, at(DRAWS, 6 * (k) + 4), FX);                                   \
            GCALL_ARGS((c), game::F_0606F9C2, at(DRAWS, 6 * (k) + 5), FX);                                   \
        }                                                                                                    \
    } while (0)

// 060A4020: the collapse, once a frame, R4 = the record (kept in R14).
SH2_ENTRY void st122_060A4020(sh2_ctx *c) {
    push_saves(c, st122::SAVES_060A4020);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        // The end: the display effect back over 120 frames, the sub-task replaced, the two types.
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x63);
        GCALL_ARGS(c, game::F_06063760, at(END, 0), 0u, 0u, 0u);
        GCALL_ARGS(c, game::F_06063796, at(END, 1), 0u, RAMP_FRAMES, k0::COLOUR_OFFSET_A,
                   k0::COLOUR_OFFSET_TARGET);
        c->r[13] = rd32(k0::STORY_SUBTASKS + 4 * rd8(c->r[14] + act::SLOT));
        if (c->r[13] != 0) {
            GCALL_ARGS(c, k0::F_060093FA, at(END, 2), c->r[13]);
            GCALL_ARGS(c, game::F_06061C5E, at(END, 3), c->r[14], AFTER_SUBTASK);
        }
        GCALL_ARGS(c, k0::F_06005D28, at(END, 4), c->r[14] + obj::DRAW);
        wr8(c->r[14] + act::KIND, 70);
        wr16(c->r[14] + 160, rd16(TYPE_WORDS));
        wr16(c->r[14] + 162, rd16(TYPE_WORDS));
        wr16(c->r[14] + PAIR_2, 0xFFFF);
        wr16(c->r[14] + PAIR_1, 0xFFFF);
        wr16(c->r[14] + tsk::STATE, 0);
        c->r[13] = rd32(c->r[14] + PARTNER);
        // A zero partner link: its slots are not released (the kernel would free what the ROM's bytes
        // name); the stores through it stay as the guest makes them.
        if (c->r[13] != 0) GCALL_ARGS(c, k0::F_06005D28, at(END, 5), c->r[13] + obj::DRAW);
        wr8(c->r[13] + act::KIND, 71);
        wr16(c->r[13] + 160, rd16(TYPE_WORDS + 4));
        wr16(c->r[13] + 162, rd16(TYPE_WORDS + 4));
        wr16(c->r[13] + tsk::STATE, 0);
        GCALL_ARGS(c, game::F_0606C5F0, at(END, 6), c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, at(END, 7), c->r[14]);
        wr8(c->r[14] + act::ACTION, 1);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + act::CROUCH, 0);
        pop_saves(c, st122::SAVES_060A4020);
        RTS(c);
        return;
    }
    if (rd8(c->r[14] + act::FRAME) <= 3) {
        BREAK_DRAW(c, 0);
        BREAK_DRAW(c, 1);
    }
    if (rd8(c->r[14] + act::FRAME) == 4 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        // Frame 4's first tick: the sound, the display effect up by 255, the object on the floor.
        GCALL_ARGS(c, k0::F_060082B4, at(FRAME4, 0), 0x26u);
        wr16(k0::ZFX2_OFFSET_ENABLE, 0x63);
        GCALL_ARGS(c, game::F_06063760, at(FRAME4, 1), RAMP_OFFSET, RAMP_OFFSET, RAMP_OFFSET);
        GCALL_ARGS(c, game::F_06063796, at(FRAME4, 2), 0u, RAMP_FRAMES, k0::COLOUR_OFFSET_A,
                   k0::COLOUR_OFFSET_TARGET);
        GNEW_TASK(c, 212, 0xB0u, 0x210u, DEBRIS_HANDLER, at(FRAME4, 3), at(FRAME4, 4));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, at(FRAME4, 5), c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, at(FRAME4, 6), c->r[13] + obj::ANIM);
            GCALL_ARGS(c, game::F_0606CD3A, at(FRAME4, 7), c->r[13] + obj::BOXES);
            GCALL_ARGS(c, game::F_0606CD5C, at(FRAME4, 8), c->r[13] + obj::POS);
            const uint32_t o = c->r[13], a = c->r[14];
            wr32(o + act::X, rd32(a + act::X));
            wr32(o + act::HEIGHT, rd32(a + act::FLOOR));
            wr32(o + act::DEPTH, rd32(a + act::DEPTH));
            wr16(o + 160, 0x1850);
            wr16(o + act::SCALE, rd16(a + act::SCALE) * 4u);
            wr8(o + act::FACING, 0);
            wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1u);
            wr16(o + 180, 0x100);
        }
    }
    pop_saves(c, st122::SAVES_060A4020);
    RTS(c);
}

// 060A4310: kind C1's motion step, R4 = the record: the collapse in mode 26, else GAME.BIN's common step,
// each by a tail jump.
SH2_ENTRY void st122_060A4310(sh2_ctx *c) {
    if (rd8(c->r[4] + act::MOTION) == COLLAPSE) GJUMP(c, st122::F_060A4020);
    GJUMP(c, game::F_0606943C);
}

#undef BREAK_DRAW
