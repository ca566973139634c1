// Actor kind A's motion modes. Mode 26 (action 71): effect pieces about the actor at random while the
// animation runs, on frame 34 a sound, a display ramp and an object at its feet, at the end the change
// to type 64 (its sub-task replaced, its sprite slots and linked block released). Mode 27 (action 163):
// copies of the actor's sprite on frames 0 to 2, on frame 3 a projectile ahead of it, standing at the end.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ZFX2_VALUE = 0x0063;  // what the ramps write to the kernel's zfx2 shadow word

void leave_26(sh2_ctx *c) {
    pop_saves(c, st052::SAVES_0609C8C8);
    RTS(c);
}

}  // namespace

// Mode 26 from its start, or (`pair_tail`) inside the first effect pair past its request's +8.
// 0609C8C8: motion mode 26 of actor R4.
// 0609C9FE: inside the first effect pair (R0 = 124, R13 = the effect request, R9 to R11 its routines).
SH2_INNER(st052_mode_26, 0x0609C8C8u, 0x0609C9FEu)
void st052_mode_26(sh2_ctx *c, uint32_t entry) {
    const bool pair_tail = entry == 0x0609C9FEu;
    const sh2_saves &S = st052::SAVES_0609C8C8;
    bool second = false;
    if (pair_tail) goto pair_rest;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        wr16(k0::ZFX2_OFFSET_ENABLE, ZFX2_VALUE);
        GCALL_ARGS(c, game::F_06063760, 0x0609C8E6u, 0, 0, 0);
        GCALL_ARGS(c, game::F_06063796, 0x0609C8F4u, 0, 120, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
        c->r[13] = rd32(k0::STORY_SUBTASKS + 4 * rd8(c->r[14] + act::SLOT));
        if (c->r[13] != 0) {
            GCALL_ARGS(c, k0::F_060093FA, 0x0609C90Eu, c->r[13]);
            GCALL_ARGS(c, game::F_06061C5E, 0x0609C918u, c->r[14], 38);
        }
        GCALL_ARGS(c, k0::F_06005D28, 0x0609C922u, c->r[14] + act::DRAW);
        wr8(c->r[14] + act::KIND, 64);
        c->r[1] = rd16(game::KIND_B_COLOUR);
        wr16(c->r[14] + act::COLOUR, c->r[1]);
        wr16(c->r[14] + act::BASE_COLOUR, c->r[1]);
        wr16(c->r[14] + act::GAUGE_MAX, 0xFFFF);
        wr16(c->r[14] + act::POINTS_MAX, 0xFFFF);
        wr16(c->r[14] + act::STATE, c->r[12]);
        c->r[13] = rd32(c->r[14] + act::PART2);
        if (c->r[13] != 0) {  // no linked block: nothing is released through the zero pointer
            GCALL_ARGS(c, k0::F_06005D28, 0x0609C94Eu, c->r[13] + act::DRAW);
            GCALL_ARGS(c, k0::F_060093FA, 0x0609C956u, c->r[13]);
        }
        wr32(c->r[14] + act::PART2, c->r[12]);
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609C962u, c->r[14]);
        GCALL_ARGS(c, game::F_0606C612, 0x0609C96Au, c->r[14]);
        wr8(c->r[14] + act::ACTION, 71);
        wr8(c->r[14] + act::MOTION, 2);
        wr8(c->r[14] + act::CROUCH, c->r[12]);
        return leave_26(c);
    }
    if (rd8(c->r[14] + act::FRAME) < 1 || rd8(c->r[14] + act::FRAME) > 33) goto frame_34;
    c->r[9] = k0::F_0601BBBC, c->r[10] = game::F_0606F9C2, c->r[11] = k0::F_06012336;
    c->r[13] = game::EFFECT_REQUEST;
draw:
    GCALL(c, c->r[11], second ? 0x0609CA32u : 0x0609C9AEu);
    c->r[4] = c->r[0] & 0x0Fu;
    GCALL(c, c->r[9], second ? 0x0609CA3Au : 0x0609C9B6u);
    if (c->r[0] != 0) goto next;
    wr32(c->r[13] + 0, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 4,
         rd32(c->r[14] + act::HEIGHT) - (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_Y) * 0x3000));
    wr32(c->r[13] + 8, rd32(c->r[14] + act::DEPTH));
    c->r[0] = act::X;
pair_rest:
    wr32(c->r[13] + 12, rd32(c->r[14] + c->r[0]));
    wr32(c->r[13] + 16, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[13] + 20, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 26, 4);
    if (!second) {
        GRANDOM_MOD_ABS(c, 6, 0x0609CA06u, 0x0609CA0Eu, 0x0609CA16u);
        wr16(c->r[13] + 24, 81 + c->r[0]);
        GCALL_ARGS(c, c->r[10], 0x0609CA20u, c->r[13]);
        GCALL_ARGS(c, c->r[10], 0x0609CA28u, c->r[13]);
    } else {
        GRANDOM_MOD_ABS(c, 6, 0x0609CA82u, 0x0609CA8Au, 0x0609CA92u);
        wr16(c->r[13] + 24, 81 + c->r[0]);
        GCALL_ARGS(c, c->r[10], 0x0609CA9Cu, c->r[13]);
        GCALL_ARGS(c, c->r[10], 0x0609CAA4u, c->r[13]);
    }
next:
    if (!second) {
        second = true;
        goto draw;
    }
frame_34:
    if (rd8(c->r[14] + act::FRAME) != 34 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return leave_26(c);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609CAC0u, 0x26);
    wr16(k0::ZFX2_OFFSET_ENABLE, ZFX2_VALUE);
    GCALL_ARGS(c, game::F_06063760, 0x0609CAD4u, 255, 255, 255);
    GCALL_ARGS(c, game::F_06063796, 0x0609CAE2u, 0, 120, k0::COLOUR_OFFSET_A, k0::COLOUR_OFFSET_TARGET);
    GNEW_TASK(c, 212, 176, 528, game::F_06077D06, 0x0609CAECu, 0x0609CAF6u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return leave_26(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609CB00u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609CB08u, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609CB10u, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609CB18u, c->r[13] + act::POS);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr32(o + act::X, rd32(a + act::X));
        wr32(o + act::HEIGHT, rd32(a + act::FLOOR));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr16(o + act::COLOUR, 0x1850);
        wr16(o + act::SCALE, rd16(a + act::SCALE) << 2);
        wr8(o + act::FACING, c->r[12]);
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1u);
        wr16(o + act::MODE_TIMER, 0x0100);
    }
    leave_26(c);
}

// 0609CB92: motion mode 27 is the held stg_0609CB92 (guest/common/stage_held_st052_throw.cpp).
// 0609CCB0: the projectile's fields from its X (R2 = MACL x 0x2800, R13 = the projectile).
SH2_SAME(0x0609CCB0, st052_0609CCB0)
