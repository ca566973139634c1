// The type-change sequence of one of the stage's kinds: effect pairs above the actor during frames 0 to
// 3, on the first tick of frame 4 sound 38, the colour offset ramped up by 255 over 120 frames and a
// ground object; at the animation's end the ramp back, sub-task 43 in place of the actor's, and the actor
// and its linked actor handed back to the set-up as types 70 and 71.
//
// Registers of the sequence: R14 = the actor, R13 = the effect request (the linked actor at the end),
// R12 = 0, R11 = the absolute-value routine, R10 = the random routine, R9 = the effect routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t OFFSET_ENABLE = 0x06028918u;  // zfx2 shadow of the colour-offset enable word
constexpr uint32_t RAMP_NOW = 0x0601DE34u, RAMP_TARGET = 0x0601DE3Au;
constexpr uint32_t TYPE70_ATTR = 0x06094608u, TYPE71_ATTR = 0x0609460Cu;  // GAME.BIN s16 data
constexpr uint32_t LINKED = 432, COLOUR_COPY = 162, CARRIED = 212;

void leave(sh2_ctx *c) {
    pop_saves(c, st301::SAVES_0609F1F0);
    RTS(c);
}

enum change_from : uint8_t { T_HEAD, T_RELEASE, T_LINKED, T_PAIR1, T_PAIR2 };

// One effect pair from the request's height on (R2 the height's factor of the scaled height x `k`).
#define PAIR_REST(c, ret)                                                                                    \
    do {                                                                                                     \
        wr32((c)->r[13] + 8, rd32((c)->r[14] + act::DEPTH));                                                 \
        wr32((c)->r[13] + 12, rd32((c)->r[14] + act::X));                                                    \
        wr32((c)->r[13] + 16, rd32((c)->r[14] + act::HEIGHT));                                               \
        wr32((c)->r[13] + 20, rd32((c)->r[14] + act::DEPTH));                                                \
        wr16((c)->r[13] + 26, 4);                                                                            \
        GRANDOM_MOD_ABS(c, 6u, (ret), (ret) + 0x08u, (ret) + 0x10u);                                         \
        wr16((c)->r[13] + 24, 81 + (c)->r[0]);                                                               \
        GCALL_ARGS(c, (c)->r[9], (ret) + 0x1Au, (c)->r[13]);                                                 \
        GCALL_ARGS(c, (c)->r[9], (ret) + 0x22u, (c)->r[13]);                                                 \
    } while (0)

void change(sh2_ctx *c, change_from e) {
    switch (e) {
    case T_HEAD: break;
    case T_RELEASE: goto release;
    case T_LINKED: goto linked;
    case T_PAIR1: goto pair1;
    case T_PAIR2: goto pair2;
    }
    push_saves(c, st301::SAVES_0609F1F0);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    c->r[9] = game::F_0606F9C2;
    c->r[10] = k0::F_06012336;
    c->r[11] = k0::F_0601BBBC;
    c->r[13] = game::EFFECT_REQUEST;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        // The end: the ramp back, the sub-task, the two actors' new types.
        wr16(OFFSET_ENABLE, 0x0063);
        GCALL_ARGS(c, game::F_06063760, 0x0609F20Au, 0u, 0u, 0u);
        GCALL_ARGS(c, game::F_06063796, 0x0609F224u, 0u, 120u, RAMP_NOW, RAMP_TARGET);
        c->r[4] = 0;
    release:
        c->r[1] = rd32(k0::STORY_SUBTASKS + 4 * rd8(c->r[14] + act::SLOT + 0));
        if (c->r[1] != 0) {
            GCALL_ARGS(c, k0::F_060093FA, 0x0609F23Cu, c->r[1]);
            GCALL_ARGS(c, game::F_06061C5E, 0x0609F246u, c->r[14], 43u);
        }
        GCALL_ARGS(c, k0::F_06005D28, 0x0609F250u, c->r[14] + act::DRAW);
        wr8(c->r[14] + act::KIND, 70);
        wr16(c->r[14] + act::COLOUR, rd16(TYPE70_ATTR));
        wr16(c->r[14] + COLOUR_COPY, rd16(TYPE70_ATTR));
        wr16(c->r[14] + act::GAUGE_MAX, 0xFFFF);
        wr16(c->r[14] + act::POINTS_MAX, 0xFFFF);
        wr16(c->r[14] + act::STATE, c->r[12]);
        c->r[13] = rd32(c->r[14] + LINKED);
        // A zero link: the release would free what the console's ROM happens to name, so it is not made;
        // the stores through the link stay as the guest makes them.
        if (c->r[13] != 0) GCALL_ARGS(c, k0::F_06005D28, 0x0609F280u, c->r[13] + act::DRAW);
        c->r[0] = act::KIND;
        c->r[2] = TYPE71_ATTR;
        c->r[3] = 71;
    linked:
        wr8(c->r[13] + c->r[0], c->r[3]);
        wr16(c->r[13] + act::COLOUR, rd16(c->r[2]));
        wr16(c->r[13] + COLOUR_COPY, rd16(c->r[2]));
        wr16(c->r[13] + act::STATE, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609F29Cu, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609F2A4u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 1);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + act::CROUCH, c->r[12]);
        return leave(c);
    }
    if (rd8(c->r[14] + act::FRAME) < 4) {
        GCALL(c, c->r[10], 0x0609F2F6u);
        GCALL_ARGS(c, c->r[11], 0x0609F2FEu, c->r[0] & 15u);
        if (c->r[0] == 0) {
            wr32(c->r[13] + 0, rd32(c->r[14] + act::X));
            c->r[0] = act::SCALE_Y;
            c->r[3] = (uint32_t)rds16(c->r[14] + c->r[0]);
            c->r[2] = c->r[3] << 2;
        pair1:
            wr32(c->r[13] + 4, rd32(c->r[14] + act::HEIGHT) - c->r[2] * 5120u);
            PAIR_REST(c, 0x0609F340u);
        }
        GCALL(c, c->r[10], 0x0609F36Eu);
        GCALL_ARGS(c, c->r[11], 0x0609F376u, c->r[0] & 15u);
        if (c->r[0] == 0) {
            wr32(c->r[13] + 0, rd32(c->r[14] + act::X));
            c->r[2] = (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 5120u;
        pair2:
            wr32(c->r[13] + 4, rd32(c->r[14] + act::HEIGHT) - (c->r[2] << 2));
            PAIR_REST(c, 0x0609F3A4u);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 4 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return leave(c);
    // The flash of frame 4: sound 38, the ramp up, the ground object under the actor.
    GCALL_ARGS(c, k0::F_060082B4, 0x0609F3DEu, 38u);
    wr16(OFFSET_ENABLE, 0x0063);
    GCALL_ARGS(c, game::F_06063760, 0x0609F3F0u, 255u, 255u, 255u);
    GCALL_ARGS(c, game::F_06063796, 0x0609F404u, 0u, 120u, RAMP_NOW, RAMP_TARGET);
    GNEW_TASK(c, 212u, 176u, 528u, game::F_06077D06, 0x0609F40Eu, 0x0609F41Cu);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return leave(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609F428u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609F432u, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609F43Cu, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609F446u, c->r[13] + act::POS);
    wr32(c->r[13] + act::X, rd32(c->r[14] + act::X));
    wr32(c->r[13] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + act::COLOUR, 0x1850);
    wr16(c->r[13] + act::SCALE, (uint32_t)rds16(c->r[14] + act::SCALE) << 2);
    wr8(c->r[13] + act::FACING, 0);
    wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
    wr16(c->r[13] + act::MODE_TIMER, 256);
    leave(c);
}

}  // namespace

// 0609F1C4: the setter of action 68 in motion mode 26, R4 = the actor.
SH2_ENTRY void st301_0609F1C4(sh2_ctx *c) {
    push_saves(c, st301::SAVES_0609F1C4);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609F1CEu, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609F1D6u, c->r[14]);
    wr8(c->r[14] + act::ACTION, 68);
    wr8(c->r[14] + act::MOTION, 26);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + CARRIED, 0);
    pop_saves(c, st301::SAVES_0609F1C4);
    RTS(c);
}

// 0609F1F0: the sequence, R4 = the actor. 0609F224: the end from the sub-task's release on (the delay slot
// of the ramp call: R4 = 0 first). 0609F282: the linked actor's type 71 (R0 = 186, R2 = its attribute's
// address, R3 = 71, R13 = it). 0609F328 and 0609F392: the first and second effect pair from the height
// (R2 = 4 x, then 5120 x the scaled height), then the rest of the frame.
SH2_INNER(st301_type_change, st301::F_0609F1F0, st301::F_0609F224, st301::F_0609F282, st301::F_0609F328,
          st301::F_0609F392)
void st301_type_change(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case st301::F_0609F224: c->r[4] = 0; return change(c, T_RELEASE);
    case st301::F_0609F282: return change(c, T_LINKED);
    case st301::F_0609F328: return change(c, T_PAIR1);
    case st301::F_0609F392: return change(c, T_PAIR2);
    default: return change(c, T_HEAD);
    }
}

// 0609F4E0: the kind's motion step: the sequence in motion mode 26, GAME.BIN's step otherwise.
SH2_ENTRY void st301_0609F4E0(sh2_ctx *c) {
    if (rd8(c->r[4] + act::MOTION) == 26) GJUMP(c, st301::F_0609F1F0);
    GJUMP(c, game::F_0606943C);
}

#undef PAIR_REST
