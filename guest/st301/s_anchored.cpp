// The anchored kind: held at its anchor while its points last, smoke and sparks the more often the
// lower its points stand against their maximum, and its defeat (action 114, motion mode 17): debris every
// fourth tick of frame 0, a large object on the first tick of frame 1, the end with the animation.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t ANCHOR_X = 216, ANCHOR_Y = 224, SIDE = 261, SIDE_COPY = 262, CARRIED = 212;
constexpr uint32_t SPAWN = game::SPAWN_REQUEST, LINE = game::EFFECT_REQUEST;

// The point near the actor at dx (the halfword local) and dy (R12) of its scaled sizes.
void near_point(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    const int32_t dx = rds16(c->r[15]);
    wr32(SPAWN + 4,
         rd32(a + act::X) -
             ((uint32_t)((2 * (int32_t)rds8(a + act::FACING) - 1) * dx * (int32_t)rds16(a + act::SCALE_X))
              << 8));
    wr32(SPAWN + 8,
         rd32(a + act::HEIGHT) - ((uint32_t)((int32_t)c->r[12] * (int32_t)rds16(a + act::SCALE_Y)) << 8));
    wr32(SPAWN + 12, rd32(a + act::DEPTH));
}

void defeat_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st301::SAVES_0609F5FC);
    RTS(c);
}

enum defeat_from : uint8_t { D_HEAD, D_DEBRIS_REST, D_COUNTED };

// The defeat step, R4 = the actor; R14 = the actor, R12 = 0, a halfword local (the debris' X offset).
void defeat(sh2_ctx *c, defeat_from e) {
    switch (e) {
    case D_HEAD: break;
    case D_DEBRIS_REST: goto debris_rest;
    case D_COUNTED: goto counted;
    }
    push_saves(c, st301::SAVES_0609F5FC);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        return defeat_leave(c);
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 4u, 0x0609F572u);
        if (c->r[0] == 0) {
            GCALL_ARGS(c, k0::F_060082B4, 0x0609F57Cu, 23u);
            GRANDOM_MASK_ABS(c, 31u, 0x0609F582u, 0x0609F58Au);
            wr16(c->r[15], c->r[0] - 16);
            GRANDOM_MOD_ABS(c, 48u, 0x0609F592u, 0x0609F59Au, 0x0609F5A2u);
            c->r[12] = c->r[0] + 48;
            near_point(c);
            c->r[12] = 0;
            wr32(SPAWN + 24, 0xC000);
            c->r[0] = act::SCALE;
            c->r[3] = 0xC000;
            c->r[4] = SPAWN;
        debris_rest:
            wr32(c->r[4] + 20, c->r[3]);
            wr32(c->r[4] + 16, c->r[3]);
            wr16(c->r[4] + 42, rd16(c->r[14] + c->r[0]));
            wr8(c->r[4] + 52, 66);
            wr8(c->r[4] + 54, c->r[12]);
            wr16(c->r[4] + 50, 0x1840);
            wr8(c->r[4] + 55, rd8(c->r[14] + act::FACING));
            wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
            GCALL_ARGS(c, game::F_060787A4, 0x0609F630u, SPAWN);
            GCALL_ARGS(c, game::F_060787A4, 0x0609F638u, SPAWN);
            GCALL_ARGS(c, game::F_060787A4, 0x0609F640u, SPAWN);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return defeat_leave(c);
    GCALL_ARGS(c, k0::F_060094F4, st301::F_0609F65A, 320u);
    c->r[5] = 528;
counted:
    GCALL_ARGS(c, k0::F_06009478, 0x0609F668u, 176u, c->r[5], c->r[0], game::F_0607B5EA);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return defeat_leave(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609F674u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609F67Eu, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609F688u, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609F692u, c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609F69Cu, c->r[13] + act::STATUS_OBJ);
    {
        const uint32_t o = c->r[13], a = c->r[14];
        wr8(o + act::KIND, 1);
        wr8(o + act::ACTION, 11);
        wr8(o + act::MOTION, 44);
        wr16(o + act::COLOUR, 0x1840);
        wr32(o + act::X, rd32(a + act::X));
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x4800));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        wr32(o + act::VDEPTH, 0);
        wr32(o + act::VHEIGHT, 0);
        wr32(o + act::VX, 0);
        wr32(o + act::AHEIGHT, 0);
        wr32(o + act::AX, 0);
        wr32(o + 156, (uint32_t)((int32_t)rds16(a + act::SCALE) * 32 / 256));
        wr16(o + 182, 64);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
        wr16(o + act::SCALE, rd16(a + act::SCALE));
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + 261, 254);
        wr32(o + obj::PARENT, a);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x0609F728u, c->r[14], c->r[13]);
    c->r[4] = 24;
    c->r[15] += 4;
    pop_saves(c, st301::SAVES_0609F5FC);
    GJUMP(c, k0::F_060082B4);
}

void motion_leave_to(sh2_ctx *c, uint32_t to) {
    c->r[4] = c->r[14];
    c->r[15] += 4;
    pop_saves(c, st301::SAVES_0609F7E8);
    if (to == 0) return defeat(c, D_HEAD);
    GJUMP(c, to);
}

}  // namespace

// 0609F50A: the defeat's setter, R4 = the actor: action 114 in motion mode 17.
SH2_ENTRY void st301_0609F50A(sh2_ctx *c) {
    push_saves(c, st301::SAVES_0609F50A);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609F514u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609F51Cu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 114);
    wr8(c->r[14] + act::MOTION, 17);
    wr8(c->r[14] + act::CROUCH, 0);
    wr32(c->r[14] + CARRIED, 0);
    pop_saves(c, st301::SAVES_0609F50A);
    RTS(c);
}

// 0609F5FC: the debris' second half (R0 = 164, R3 = 0xC000, R4 = the spawn request, R12 = 0);
// 0609F65A: the large object after its record count (R0 = it, R5 = 528).
SH2_INNER(st301_defeat, st301::F_0609F5FC, st301::F_0609F65A)
void st301_defeat(sh2_ctx *c, uint32_t entry) {
    if (entry == st301::F_0609F65A) return defeat(c, D_COUNTED);
    defeat(c, D_DEBRIS_REST);
}

// 0609F7E8: the motion step, R4 = the actor; R14 = the actor, R13 = the points' ratio, R12 the sparks'
// height offset, a halfword local (their X offset): smoke and sparks while damaged, then the defeat step
// in motion mode 17 (in its own frame) or GAME.BIN's motion step.
SH2_ENTRY void st301_0609F7E8(sh2_ctx *c) {
    push_saves(c, st301::SAVES_0609F7E8);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if ((int32_t)rds16(c->r[14] + act::POINTS) < (int32_t)rds16(c->r[14] + act::POINTS_MAX)) {
        GDIVIDE(c, (uint32_t)rds16(c->r[14] + act::POINTS) << 8, (uint32_t)rds16(c->r[14] + act::POINTS_MAX),
                0x0609F806u);
        c->r[13] = (int32_t)(int16_t)c->r[0] <= 0 ? 1u : c->r[0];
        wr32(LINE + 0, rd32(c->r[14] + act::X));
        wr32(LINE + 4,
             rd32(c->r[14] + act::HEIGHT) - (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_Y) * 0x6000));
        wr32(LINE + 8, rd32(c->r[14] + act::DEPTH));
        wr32(LINE + 12, rd32(c->r[14] + act::X));
        wr32(LINE + 16,
             rd32(c->r[14] + act::HEIGHT) - (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_Y) * 0x2000));
        wr32(LINE + 20, rd32(c->r[14] + act::DEPTH));
        wr16(LINE + 26, 4);
        for (unsigned i = 0; i < 2; ++i) {
            const uint32_t at = 0x0609F850u + 0x3Cu * i;  // each draw's code in turn
            GRANDOM_MOD_ABS(c, (uint32_t)(int32_t)(int16_t)c->r[13], at, at + 0x08u, at + 0x10u);
            if (c->r[0] == 0) {
                GRANDOM_MOD_ABS(c, 6u, at + 0x18u, at + 0x20u, at + 0x28u);
                wr16(LINE + 24, 81 + c->r[0]);
                GCALL_ARGS(c, game::F_0606F9C2, at + 0x34u, LINE);
            }
        }
        GDIVIDE(c, (uint32_t)rds16(c->r[14] + act::POINTS) << 8, (uint32_t)rds16(c->r[14] + act::POINTS_MAX),
                0x0609F8D6u);
        c->r[13] = (int32_t)(int16_t)c->r[0] < 9 ? 8u : c->r[0];
        GRANDOM_MOD_ABS(c, (uint32_t)(int32_t)(int16_t)c->r[13], 0x0609F8E8u, 0x0609F8F0u, 0x0609F8F8u);
        if (c->r[0] == 0) {
            GCALL_ARGS(c, k0::F_060082B4, 0x0609F902u, 30u);
            GRANDOM_MASK_ABS(c, 31u, 0x0609F908u, 0x0609F910u);
            wr16(c->r[15], c->r[0] - 16);
            GRANDOM_MOD_ABS(c, 48u, 0x0609F918u, 0x0609F920u, 0x0609F928u);
            c->r[12] = c->r[0] + 48;
            near_point(c);
            wr16(SPAWN + 42, rd16(c->r[14] + act::SCALE));
            GRANDOM_MASK_ABS(c, 1u, 0x0609F96Cu, 0x0609F974u);
            wr8(SPAWN + 52, c->r[0] != 0 ? 9 : 4);
            wr8(SPAWN + 54, 0);
            wr16(SPAWN + 50, 0x1850);
            wr8(SPAWN + 55, rd8(c->r[14] + act::FACING));
            wr16(SPAWN + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1);
            GCALL_ARGS(c, game::F_060780CA, 0x0609F9A0u, SPAWN);
        }
    }
    motion_leave_to(c, rd8(c->r[14] + act::MOTION) == 17 ? 0u : game::F_0606943C);
}

// 0609FA0C: the per-frame step, R4 = the actor: the third point value at 9999, the side byte from its
// copy, the anchor while the points last, and the defeat on a hit that leaves them below 0.
SH2_ENTRY void st301_0609FA0C(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr16(a + act::STUN_MAX, 9999);
    wr16(a + act::STUN, 9999);
    wr8(a + SIDE, rd8(a + SIDE_COPY));
    if ((int32_t)rds16(a + act::POINTS) >= 0) {
        wr32(a + act::X, rd32(a + ANCHOR_X));
        wr32(a + act::HEIGHT, rd32(a + ANCHOR_Y));
    }
    if (rd8(a + act::REACTION) != 0 && (int32_t)rds16(a + act::POINTS) < 0) GJUMP(c, st301::F_0609F50A);
    RTS(c);
}
