// Three object kinds at the end of TVS.BIN's kinds: the kind of 060D1696 with its transformation
// (motion mode 26: sparks, then the display effect and a flickering column, then the object and its
// partner change into types 70 and 71), the kind of 060D19DC (its set-up only) and the breakable kind of
// 060D1C92 (held at its start position, bursts and effect objects the more often the more points it has
// lost, and once its points are negative and it is hit, motion mode 17: effect objects, a new type-1
// object in its place, the end).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t BR = tvs::BURST_REQUEST;
constexpr uint32_t ER = tvs::EFFECT_REQUEST;

// One spark chance of the transformation (return points from `ret` on): a draw whose low four bits
// are 0 gives the burst request from the head (y - s16 +168 * 0x5000) to the feet, piece kind 81 to 86,
// and the burst drawer twice. False when the routine has ended.
bool spark(sh2_ctx *c, uint32_t ret) {
    GCALL_BOOL(c, k0::F_06012336, ret);
    c->r[4] = c->r[0] & 15u;
    GCALL_BOOL(c, k0::F_0601BBBC, ret + 6u);
    if (c->r[0] != 0) return true;
    c->r[13] = BR;
    wr32(c->r[13] + 0, rd32(c->r[14] + act::X));
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_Y) * 0x5000);
    wr32(c->r[13] + 4, rd32(c->r[14] + act::HEIGHT) - c->macl);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::X));
    wr32(c->r[13] + 16, rd32(c->r[14] + act::HEIGHT));
    wr32(c->r[13] + 20, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 26, 4);
    GCALL_BOOL(c, k0::F_06012336, ret + 0x2Cu);
    c->r[1] = c->r[0];
    c->r[0] = 6;
    GCALL_BOOL(c, k0::F_0601B86C, ret + 0x32u);
    c->r[4] = c->r[0];
    GCALL_BOOL(c, k0::F_0601BBBC, ret + 0x38u);
    wr16(c->r[13] + 24, c->r[0] + 81u);
    c->r[4] = c->r[13];
    GCALL_BOOL(c, tvs::F_06070E92, ret + 0x42u);
    c->r[4] = c->r[13];
    GCALL_BOOL(c, tvs::F_06070E92, ret + 0x4Au);
    return true;
}

// Shadow word of the colour-offset enable, then the ramp targets base + v on all three channels and a
// 120-frame ramp from the current words to them.
bool ramp(sh2_ctx *c, uint32_t v, uint32_t ret) {
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    c->r[4] = v;
    c->r[5] = v;
    c->r[6] = v;
    GCALL_BOOL(c, tvs::F_0606445C, ret);
    c->r[4] = c->r[12];
    c->r[5] = 120;
    c->r[6] = k0::COLOUR_OFFSET_A;
    c->r[7] = k0::COLOUR_OFFSET_TARGET;
    GCALL_BOOL(c, tvs::F_06064492, ret + 0xCu);
    return true;
}

// One burst chance of the breakable kind: 1 in R13 (the chance ratio) gives piece kind 81 to 86 and
// the burst drawer once.
bool burst(sh2_ctx *c, uint32_t ret) {
    GCALL_BOOL(c, k0::F_06012336, ret);
    c->r[1] = c->r[0];
    c->r[0] = sx16(c->r[13]);
    GCALL_BOOL(c, k0::F_0601B86C, ret + 6u);
    c->r[4] = c->r[0];
    GCALL_BOOL(c, k0::F_0601BBBC, ret + 0xCu);
    if (c->r[0] != 0) return true;
    GCALL_BOOL(c, k0::F_06012336, ret + 0x14u);
    c->r[1] = c->r[0];
    c->r[0] = 6;
    GCALL_BOOL(c, k0::F_0601B86C, ret + 0x1Au);
    c->r[4] = c->r[0];
    GCALL_BOOL(c, k0::F_0601BBBC, ret + 0x20u);
    wr16(BR + 24, c->r[0] + 81u);
    c->r[4] = BR;
    GCALL_BOOL(c, tvs::F_06070E92, ret + 0x2Au);
    return true;
}

// The place of an effect object around the breakable object: dx = |random & 31| - 16 (kept as an s16 in
// the local word), dy = |random % 48| + 48 (R13); request +4 = x - 256 * (s16 +166 * dx * dir), +8 = y -
// 256 * (s16 +168 * dy), +12 = z, where dir = 2 * facing - 1.
bool place(sh2_ctx *c, uint32_t ret) {
    GCALL_BOOL(c, k0::F_06012336, ret);
    c->r[4] = c->r[0] & 31u;
    GCALL_BOOL(c, k0::F_0601BBBC, ret + 6u);
    wr16(c->r[15], c->r[0] - 16u);
    GCALL_BOOL(c, k0::F_06012336, ret + 0xEu);
    c->r[1] = c->r[0];
    c->r[0] = 48;
    GCALL_BOOL(c, k0::F_0601B86C, ret + 0x14u);
    c->r[4] = c->r[0];
    GCALL_BOOL(c, k0::F_0601BBBC, ret + 0x1Au);
    c->r[13] = c->r[0] + 48u;
    const uint32_t dir = 2u * rds8(c->r[14] + act::FACING) - 1u;
    c->macl = rds16(c->r[15]) * dir;
    c->macl = rds16(c->r[14] + act::SCALE_X) * c->macl;
    wr32(ER + 4, rd32(c->r[14] + act::X) - (c->macl << 8));
    c->macl = rds16(c->r[14] + act::SCALE_Y) * c->r[13];
    wr32(ER + 8, rd32(c->r[14] + act::HEIGHT) - (c->macl << 8));
    wr32(ER + 12, rd32(c->r[14] + act::DEPTH));
    return true;
}

// R0 = the ratio (s16 +242 << 8) / s16 +244 from the run-time division.
#define RATIO(c, ret)                                                                                        \
    GDIVIDE((c), (uint32_t)rds16((c)->r[14] + act::POINTS) << 8, rds16((c)->r[14] + act::POINTS_MAX), (ret))

}  // namespace

// 060D1696: set-up of the kind: its actor_params and scale 1.0 (R0 = 164, R2 = 0x0100, R3 = the record).
SH2_ENTRY void tvs_060D1696(sh2_ctx *c) {
    c->r[3] = tvs::PARAMS_060D9138;
    c->r[0] = act::PARAMS;
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[2] = 0x0100;
    c->r[0] = act::SCALE;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// 060D16A4: action 68, motion mode 26 (the transformation): animation restarted, speeds cleared, the
// crouch flag and the carried speed 0.
SH2_ENTRY void tvs_060D16A4(sh2_ctx *c) {
    push_saves(c, tvs::SAVES_060D16A4);
    c->r[14] = c->r[4];
    GCALL(c, tvs::F_0606DAC0, 0x060D16AEu);
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_0606DAE2, 0x060D16B6u);
    wr8(c->r[14] + act::ACTION, 68);
    wr8(c->r[14] + act::MOTION, 26);
    c->r[0] = 0;
    wr8(c->r[14] + act::CROUCH, c->r[0]);
    wr32(c->r[14] + act::CARRY, c->r[0]);
    c->r[0] = act::CARRY;
    pop_saves(c, tvs::SAVES_060D16A4);
    RTS(c);
}

// 060D16D0: motion mode 26 of object R4 (R14; R12 = 0). Frames 0 to 3: two spark chances. Frame 4 on
// its first tick: sound 38, the ramp 255 above the base and a flickering column at the feet. At the
// animation's end: the ramp back, a new control task (entry 43) where the object had one, and the object
// and its partner +432 released and set up again as types 70 and 71, in action 1, mode 1.
SH2_ENTRY void tvs_060D16D0(sh2_ctx *c) {
    push_saves(c, tvs::SAVES_060D16D0);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rds8(c->r[14] + act::ANIM_END) == 1u) {
        if (!ramp(c, 0, 0x060D16E8u)) return;
        c->r[11] = rd32(k0::STORY_SUBTASKS + 4u * rd8(c->r[14] + act::SLOT));
        if (c->r[11] != 0) {
            GCALL_ARGS(c, k0::F_060093FA, 0x060D1708u, c->r[11]);
            GCALL_ARGS(c, tvs::F_060614D2, 0x060D1712u, c->r[14], 43u);
        }
        GCALL_ARGS(c, k0::F_06005D28, 0x060D171Cu, c->r[14] + act::DRAW);
        wr8(c->r[14] + act::KIND, 70);
        c->r[10] = rds16(tvs::TYPE70_COLOUR);
        wr16(c->r[14] + act::COLOUR, c->r[10]);
        wr16(c->r[14] + act::BASE_COLOUR, c->r[10]);
        c->r[9] = 0xFFFFFFFFu;
        wr16(c->r[14] + act::GAUGE_MAX, c->r[9]);
        wr16(c->r[14] + act::POINTS_MAX, c->r[9]);
        wr16(c->r[14] + act::STATE, c->r[12]);
        c->r[13] = rd32(c->r[14] + act::PART2);
        // Without a linked part nothing is released through the zero link (the release would free the
        // slot chain the bytes at the zero address name); the part's stores land in ROM as the guest's.
        if (c->r[13] != 0) GCALL_ARGS(c, k0::F_06005D28, 0x060D1746u, c->r[13] + act::DRAW);
        wr8(c->r[13] + act::KIND, 71);
        c->r[10] = rds16(tvs::TYPE71_COLOUR);
        wr16(c->r[13] + act::COLOUR, c->r[10]);
        wr16(c->r[13] + act::BASE_COLOUR, c->r[10]);
        wr16(c->r[13] + act::STATE, c->r[12]);
        GCALL_ARGS(c, tvs::F_0606DAC0, 0x060D1762u, c->r[14]);
        GCALL_ARGS(c, tvs::F_0606DAE2, 0x060D176Au, c->r[14]);
        wr8(c->r[14] + act::ACTION, 1);
        wr8(c->r[14] + act::MOTION, 1);
        wr8(c->r[14] + act::CROUCH, c->r[12]);
        pop_saves(c, tvs::SAVES_060D16D0);
        RTS(c);
    }
    if (rd8(c->r[14] + act::FRAME) < 4u) {
        if (!spark(c, 0x060D1784u)) return;
        if (!spark(c, 0x060D17D8u)) return;
    }
    if (rd8(c->r[14] + act::FRAME) == 4u && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GCALL_ARGS(c, k0::F_060082B4, 0x060D1838u, 38u);
        if (!ramp(c, 255, 0x060D1848u)) return;
        GNEW_TASK(c, 212, 176, 528, tvs::F_060791D6, 0x060D1862u, 0x060D186Cu);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GCALL_ARGS(c, tvs::F_0606E1CC, 0x060D1878u, c->r[13]);
            GCALL_ARGS(c, tvs::F_0606E1D4, 0x060D1882u, c->r[13] + act::ANIM);
            GCALL_ARGS(c, tvs::F_0606E20A, 0x060D188Cu, c->r[13] + act::BOXES);
            GCALL_ARGS(c, tvs::F_0606E22C, 0x060D1896u, c->r[13] + act::POS);
            wr32(c->r[13] + obj::X, rd32(c->r[14] + act::X));
            wr32(c->r[13] + obj::HEIGHT, rd32(c->r[14] + act::FLOOR));
            wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
            wr16(c->r[13] + obj::COLOUR, 0x1850);
            wr16(c->r[13] + act::SCALE, rds16(c->r[14] + act::SCALE) << 2);
            wr8(c->r[13] + obj::FACING, c->r[12]);
            wr16(c->r[13] + act::DEPTH_BIAS, rds16(c->r[14] + act::DEPTH_BIAS) - 1u);
            wr16(c->r[13] + act::MODE_TIMER, 256);
        }
    }
    pop_saves(c, tvs::SAVES_060D16D0);
    RTS(c);
}

// 060D19C0: the kind's action runner: motion mode 26 runs on in 060D16D0, every other mode in the common
// motion step (both return to the runner's caller).
SH2_ENTRY void tvs_060D19C0(sh2_ctx *c) {
    c->r[0] = rd8(c->r[4] + act::MOTION);
    if (c->r[0] == 26u) GJUMP(c, tvs::F_060D16D0);
    GJUMP(c, tvs::F_0606A90C);
}

// 060D19DC: set-up of the kind of 060D19DC, actor_params 060D90F8 and scale 1.0; 060D19B2, which no
// routine calls, is the same code.
SH2_ENTRY void tvs_060D19DC(sh2_ctx *c) {
    c->r[3] = tvs::PARAMS_060D90F8;
    c->r[0] = act::PARAMS;
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[2] = 0x0100;
    c->r[0] = act::SCALE;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}
SH2_SAME(0x060D19B2, tvs_060D19DC)

// 060D19EA: the breakable kind's action 114, motion mode 17 (the final sequence).
SH2_ENTRY void tvs_060D19EA(sh2_ctx *c) {
    push_saves(c, tvs::SAVES_060D16A4);
    c->r[14] = c->r[4];
    GCALL(c, tvs::F_0606DAC0, 0x060D19F4u);
    c->r[4] = c->r[14];
    GCALL(c, tvs::F_0606DAE2, 0x060D19FCu);
    wr8(c->r[14] + act::ACTION, 114);
    wr8(c->r[14] + act::MOTION, 17);
    c->r[0] = 0;
    wr8(c->r[14] + act::CROUCH, c->r[0]);
    wr32(c->r[14] + act::CARRY, c->r[0]);
    c->r[0] = act::CARRY;
    pop_saves(c, tvs::SAVES_060D16A4);
    RTS(c);
}

// 060D1C92: set-up of the breakable kind: actor_params 060D91B8, scale 1.0, the start position kept in
// +216 / +224.
SH2_ENTRY void tvs_060D1C92(sh2_ctx *c) {
    c->r[3] = tvs::PARAMS_060D91B8;
    c->r[0] = act::PARAMS;
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[2] = 0x0100;
    c->r[0] = act::SCALE;
    wr16(c->r[4] + c->r[0], c->r[2]);
    c->r[2] = rd32(c->r[4] + act::X);
    c->r[0] = 216;
    wr32(c->r[4] + c->r[0], c->r[2]);
    c->r[2] = rd32(c->r[4] + act::HEIGHT);
    c->r[0] = 224;
    wr32(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// 060D1CC8: the breakable kind's action runner (R14 = the object, a local word). Below full points: the
// burst request from 0x6000 to 0x2000 above the feet and two burst chances of 1 in the points ratio
// (at least 1), then an effect-object chance of 1 in the ratio (at least 8): sound 30 and an effect
// object of type 1 near the object. Then motion mode 17 runs on in the routine ahead of this one, every
// other mode in the common motion step.
SH2_ENTRY void tvs_060D1CC8(sh2_ctx *c) {
    push_saves(c, tvs::SAVES_060D1CC8);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if ((int32_t)rds16(c->r[14] + act::POINTS) >= (int32_t)rds16(c->r[14] + act::POINTS_MAX)) goto mode;
    RATIO(c, 0x060D1CE8u);
    c->r[13] = c->r[0];
    if ((int32_t)sx16(c->r[13]) <= 0) c->r[13] = 1;
    c->r[12] = BR;
    wr32(c->r[12] + 0, rd32(c->r[14] + act::X));
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_Y) * 0x6000);
    wr32(c->r[12] + 4, rd32(c->r[14] + act::HEIGHT) - c->macl);
    wr32(c->r[12] + 8, rd32(c->r[14] + act::DEPTH));
    wr32(c->r[12] + 12, rd32(c->r[14] + act::X));
    c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_Y) * 0x2000);
    wr32(c->r[12] + 16, rd32(c->r[14] + act::HEIGHT) - c->macl);
    wr32(c->r[12] + 20, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[12] + 26, 4);
    if (!burst(c, 0x060D1D2Eu)) return;
    if (!burst(c, 0x060D1D64u)) return;
    RATIO(c, 0x060D1DA6u);
    c->r[13] = c->r[0];
    if ((int32_t)sx16(c->r[13]) < 9) c->r[13] = 8;
    c->r[13] = sx16(c->r[13]);
    GCALL(c, k0::F_06012336, 0x060D1DB4u);
    c->r[1] = c->r[0];
    c->r[0] = c->r[13];
    GCALL(c, k0::F_0601B86C, 0x060D1DBAu);
    GCALL_ARGS(c, k0::F_0601BBBC, 0x060D1DC0u, c->r[0]);
    if (c->r[0] != 0) goto mode;
    GCALL_ARGS(c, k0::F_060082B4, 0x060D1DCAu, 30u);
    if (!place(c, 0x060D1DD2u)) return;
    wr16(ER + 42, rds16(c->r[14] + act::SCALE));
    GCALL(c, k0::F_06012336, 0x060D1E2Au);
    GCALL_ARGS(c, k0::F_0601BBBC, 0x060D1E30u, c->r[0] & 1u);
    wr8(ER + 52, c->r[0] != 0 ? 9u : 4u);
    wr8(ER + 54, 0);
    wr16(ER + 50, 0x1850);
    wr8(ER + 55, rds8(c->r[14] + act::FACING));
    wr16(ER + 46, rds16(c->r[14] + act::DEPTH_BIAS) + 1u);
    GCALL_ARGS(c, tvs::F_0607959A, 0x060D1E58u, ER);
mode:
    c->r[4] = c->r[14];
    c->r[15] += 4;
    pop_saves(c, tvs::SAVES_060D1CC8);
    if (rd8(c->r[4] + act::MOTION) != 17u) GJUMP(c, tvs::F_0606A90C);

    // The motion-mode-17 routine at 060D1A16 (R14 = the object, R12 = 0, a local word).
    push_saves(c, tvs::SAVES_060D1A16);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rds8(c->r[14] + act::ANIM_END) == 1u) {
        wr16(c->r[14] + act::STATE, 2);
        goto done;
    }
    if (rds8(c->r[14] + act::FRAME) == 0) {
        GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 4u, 0x060D1A3Cu);
        if (c->r[0] == 0) {
            GCALL_ARGS(c, k0::F_060082B4, 0x060D1A46u, 23u);
            if (!place(c, 0x060D1A4Eu)) return;
            wr32(ER + 24, 0xC000);
            wr32(ER + 20, 0xC000);
            wr32(ER + 16, 0xC000);
            wr16(ER + 42, rds16(c->r[14] + act::SCALE));
            wr8(ER + 52, 66);
            wr8(ER + 54, c->r[12]);
            wr16(ER + 50, 0x1840);
            wr8(ER + 55, rds8(c->r[14] + act::FACING));
            wr16(ER + 46, rds16(c->r[14] + act::DEPTH_BIAS));
            GCALL_ARGS(c, tvs::F_06079C74, 0x060D1ABEu, ER);
            GCALL_ARGS(c, tvs::F_06079C74, 0x060D1AC6u, ER);
            GCALL_ARGS(c, tvs::F_06079C74, 0x060D1ACEu, ER);
        }
    }
    if (rd8(c->r[14] + act::FRAME) == 1u && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 320, 176, 528, tvs::F_0607CABA, 0x060D1AE4u, 0x060D1AEEu);
        c->r[13] = c->r[0];
        if (c->r[13] == 0) goto done;
        GCALL_ARGS(c, tvs::F_0606E1CC, 0x060D1AFAu, c->r[13]);
        GCALL_ARGS(c, tvs::F_0606E1D4, 0x060D1B04u, c->r[13] + act::ANIM);
        GCALL_ARGS(c, tvs::F_0606E20A, 0x060D1B0Eu, c->r[13] + act::BOXES);
        GCALL_ARGS(c, tvs::F_0606E22C, 0x060D1B18u, c->r[13] + act::POS);
        GCALL_ARGS(c, tvs::F_0606E288, 0x060D1B22u, c->r[13] + 196u);
        wr8(c->r[13] + obj::KIND, 1);
        wr8(c->r[13] + act::ACTION, 11);
        wr8(c->r[13] + act::MOTION, 44);
        wr16(c->r[13] + obj::COLOUR, 0x1840);
        wr32(c->r[13] + obj::X, rd32(c->r[14] + act::X));
        c->macl = (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE_Y) * 0x4800);
        wr32(c->r[13] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT) - c->macl);
        wr32(c->r[13] + obj::DEPTH, rd32(c->r[14] + act::DEPTH));
        wr32(c->r[13] + act::VDEPTH, c->r[12]);
        wr32(c->r[13] + act::VHEIGHT, c->r[12]);
        wr32(c->r[13] + act::VX, c->r[12]);
        wr32(c->r[13] + act::AHEIGHT, c->r[12]);
        wr32(c->r[13] + act::AX, c->r[12]);
        wr32(c->r[13] + act::MOTION_WORD, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) * 32 / 256));
        wr16(c->r[13] + 182, 64);
        wr8(c->r[13] + obj::FACING, rds8(c->r[14] + act::FACING));
        wr16(c->r[13] + act::DEPTH_BIAS, rds16(c->r[14] + act::DEPTH_BIAS) + 1u);
        wr16(c->r[13] + act::SCALE, rds16(c->r[14] + act::SCALE));
        wr8(c->r[13] + act::BIT, rds8(c->r[14] + act::BIT));
        wr8(c->r[13] + act::SAVED_SIDE, 254);
        wr32(c->r[13] + 8, c->r[14]);
        GCALL_ARGS(c, tvs::F_06070904, 0x060D1B8Cu, c->r[14], c->r[13]);
        c->r[15] += 4;
        pop_saves(c, tvs::SAVES_060D1A16);
        c->r[4] = 24;
        GJUMP(c, k0::F_060082B4);
    }
done:
    c->r[15] += 4;
    pop_saves(c, tvs::SAVES_060D1A16);
    RTS(c);
}

// 060D1EEC: the breakable kind's first per-frame routine: the second point pair 9999, the current side
// from the home side, held at the start position while its points are not negative; hit with negative
// points, it runs on in action 114's starter.
SH2_ENTRY void tvs_060D1EEC(sh2_ctx *c) {
    c->r[1] = 9999;
    wr16(c->r[4] + act::STUN_MAX, c->r[1]);
    wr16(c->r[4] + act::STUN, c->r[1]);
    wr8(c->r[4] + act::SAVED_SIDE, rd8(c->r[4] + act::SIDE));
    c->r[2] = rds16(c->r[4] + act::POINTS);
    if ((int32_t)c->r[2] > -1) {
        wr32(c->r[4] + act::X, rd32(c->r[4] + 216));
        wr32(c->r[4] + act::HEIGHT, rd32(c->r[4] + 224));
    }
    c->r[0] = rds8(c->r[4] + act::REACTION);
    if (c->r[0] != 0 && (int32_t)c->r[2] < 0) GJUMP(c, tvs::F_060D19EA);
    RTS(c);
}

#undef RATIO
