// Kind E's motion modes 37 (free flight on the pad in all three axes, landing, and the actions the pad
// starts from the air) and 32 (the beam: the colour cycle of step 0, then the beam from the emitter
// point beside the fighter to a target point that sweeps across the depth, with its objects).
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT8_DONE = act::COMMANDS + 4 * 8 + 2, SLOT9_DONE = act::COMMANDS + 4 * 9 + 2;
constexpr int32_t LIMIT = 0x00040000;
constexpr uint32_t TOP = 0xFE800000u, NEAR = 0xFF000000u, FAR = 0x04000000u;

// ---- Mode 37

void flight_return(sh2_ctx *c) {
    pop_saves(c, st031::SAVES_06099DA0);
    RTS(c);
}

// One axis's speed at R14 + off braked by a step toward 0 (R5 = the step), to rest below 1.0.
uint32_t braked(sh2_ctx *c, uint32_t off) {
    const uint32_t v = rd32(c->r[14] + off);
    return (int32_t)v > 0 ? v - c->r[5] : v + c->r[5];
}
void snap(sh2_ctx *c, uint32_t off, uint32_t v) {
    if ((v & c->r[12]) == 0) v = c->r[13];
    wr32(c->r[14] + off, v);
}

// From the X speed's snap test (R0 = its offset, R3 = the braked speed) on: the other axes' braking,
// the integration, the limits, the landing and the pad's actions.
void flight_rest(sh2_ctx *c, bool x_braked) {
    if (x_braked) snap(c, c->r[0], c->r[3]);
    const uint32_t held = rd16(c->r[14] + act::HELD);
    if ((held & 0x0030u) == 0) snap(c, act::VHEIGHT, braked(c, act::VHEIGHT));
    if ((held & 0x8800u) == 0) snap(c, act::VDEPTH, braked(c, act::VDEPTH));
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    wr32(c->r[14] + act::DEPTH, rd32(c->r[14] + act::DEPTH) + rd32(c->r[14] + act::VDEPTH));
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)TOP) wr32(c->r[14] + act::HEIGHT, TOP);
    if ((int32_t)rd32(c->r[14] + act::DEPTH) < (int32_t)NEAR) wr32(c->r[14] + act::DEPTH, NEAR);
    if ((int32_t)rd32(c->r[14] + act::DEPTH) > (int32_t)FAR) wr32(c->r[14] + act::DEPTH, FAR);
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
        wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
        c->r[4] = c->r[14];
        pop_saves(c, st031::SAVES_06099DA0);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd16(c->r[14] + act::CHANGED) & 0x1000u) {
        for (const uint32_t done : {SLOT8_DONE, SLOT9_DONE})
            if (rd8(c->r[14] + done) == 1) {
                wr8(c->r[14] + act::FACING, done == SLOT8_DONE ? 0 : 1);
                GCALL_ARGS(c, st031::F_06099854, done == SLOT8_DONE ? 0x06099F9Eu : 0x06099FBEu, c->r[14]);
                wr8(c->r[14] + done, c->r[13]);
                flight_return(c);
                return;
            }
    }
    uint32_t to = 0;
    if (rd16(c->r[14] + act::PRESSED) & 1u)
        to = c->r[6] == 0x80 || c->r[6] == 0x40 ? st031::F_060997A8 : st031::F_06099758;
    else if (rd16(c->r[14] + act::PRESSED) & 4u)
        to = st031::F_060997F8;
    if (to == 0) {
        flight_return(c);
        return;
    }
    c->r[4] = c->r[14];
    pop_saves(c, st031::SAVES_06099DA0);
    GJUMP(c, to);
}

// ---- Mode 32

void beam_return(sh2_ctx *c) {
    pop_saves(c, st031::SAVES_0609A044);
    RTS(c);
}

// The emitter point beside the fighter in R14 into the three longwords at p.
void emitter_point(sh2_ctx *c, uint32_t p) {
    const uint32_t s = 2u * rds8(c->r[14] + act::FACING) - 1u;
    wr32(p + 0, rd32(c->r[14] + act::X) - s * (uint32_t)rds16(c->r[14] + act::SCALE_X) * 0x1C00u);
    wr32(p + 4, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x6200u);
    wr32(p + 8, rd32(c->r[14] + act::DEPTH) - 0x00040000u);
}

#define CLEAR_OBJECT(c, ret)                                                                                 \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (ret), (c)->r[13]);                                                \
        GCALL_ARGS((c), game::F_0606CD04, (ret) + 8u, (c)->r[13] + 76u);                                     \
        GCALL_ARGS((c), game::F_0606CD3A, (ret) + 16u, (c)->r[13] + 100u);                                   \
        GCALL_ARGS((c), game::F_0606CD5C, (ret) + 24u, (c)->r[13] + 120u);                                   \
        GCALL_ARGS((c), game::F_0606CDB8, (ret) + 32u, (c)->r[13] + 196u);                                   \
    } while (0)

}  // namespace

// 06099DA0: mode 37, R4 = the actor.
SH2_ENTRY void st031_06099DA0(sh2_ctx *c) {
    push_saves(c, st031::SAVES_06099DA0);
    c->r[14] = c->r[4];
    c->r[6] = rd8(c->r[14] + act::HELD + 1) & 0xF0u;
    c->r[4] = 1;
    c->r[5] = 0x2000;
    c->r[7] = 0u - 0x2000u;
    c->r[12] = 0xFFFF0000u;
    c->r[13] = 0;
    if (rds8(k0::STORY_EVENT) != 0) wr16(c->r[14] + act::HELD, 0x0020);
    const uint32_t held = rd16(c->r[14] + act::HELD);
    const uint32_t a = c->r[14];
    if ((held & 0x0040u) && (int32_t)rd32(a + act::VX) > -LIMIT) {
        wr32(a + act::VX, rd32(a + act::VX) + c->r[7]);
        wr8(a + act::FACING, 1);
    }
    if ((held & 0x0080u) && (int32_t)rd32(a + act::VX) < LIMIT) {
        wr32(a + act::VX, rd32(a + act::VX) + c->r[5]);
        wr8(a + act::FACING, 0);
    }
    if ((held & 0x0010u) && (int32_t)rd32(a + act::VHEIGHT) > -LIMIT)
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + c->r[7]);
    if ((held & 0x0020u) && (int32_t)rd32(a + act::VHEIGHT) < LIMIT)
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + c->r[5]);
    if ((held & 0x8000u) && (int32_t)rd32(a + act::VDEPTH) > -LIMIT)
        wr32(a + act::VDEPTH, rd32(a + act::VDEPTH) + c->r[7]);
    if ((held & 0x0800u) && (int32_t)rd32(a + act::VDEPTH) < LIMIT)
        wr32(a + act::VDEPTH, rd32(a + act::VDEPTH) + c->r[5]);
    if ((held & 0x00C0u) == 0) {
        c->r[0] = act::VX;
        c->r[3] = braked(c, act::VX);
        flight_rest(c, true);
        return;
    }
    flight_rest(c, false);
}
SH2_ENTRY void st031_06099EC8(sh2_ctx *c) {
    flight_rest(c, true);
}

// 0609A044: mode 32, R4 = the actor: standing or flight once the animation has ended; the colour cycle
// in step 0; the beam in step 1.
SH2_ENTRY void st031_0609A044(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609A044);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        const bool landed = (int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR);
        c->r[4] = c->r[14];
        pop_saves(c, st031::SAVES_0609A044);
        GJUMP(c, landed ? game::F_0606AA00 : st031::F_0609963A);
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 15u, 0x0609A06Cu);
        c->r[4] = rd32(game::COLOUR_DATA + 12) + (c->r[0] << 5);
        c->r[5] = (rds16(c->r[14] + act::COLOUR) & 0x3FFu) + 0x410u;
        c->r[6] = 15;
        GCALL(c, game::F_06063B00, 0x0609A082u);
    }
    if (rd8(c->r[14] + act::FRAME) != 1) {
        beam_return(c);
        return;
    }
    c->r[12] = 0;
    GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 6u, 0x0609A096u);
    if (c->r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609A0A0u, 33u);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 0x140u, 176u, 0x210u, game::F_0607C074, 0x0609A0ACu, 0x0609A0B8u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            CLEAR_OBJECT(c, 0x0609A0C2u);
            wr16(c->r[13] + 182, 16);
            wr8(c->r[13] + act::KIND, c->r[12]);
            wr8(c->r[13] + act::MOTION, 28);
            wr8(c->r[13] + act::BOX_PAT, 4);
            wr16(c->r[13] + act::COLOUR, 0x1850);
            emitter_point(c, c->r[13] + act::X);
            for (uint32_t o : {act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT, act::VX})
                wr32(c->r[13] + o, c->r[12]);
            wr32(c->r[13] + act::MOTION_WORD, 16);
            wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + act::SCALE, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) / 8));
        }
    }
    emitter_point(c, game::EFFECT_REQUEST);
    wr32(game::EFFECT_REQUEST + 12, rd32(c->r[14] + act::VX));
    wr32(game::EFFECT_REQUEST + 16, rd32(c->r[14] + act::VHEIGHT));
    wr32(game::EFFECT_REQUEST + 20, rd32(c->r[14] + act::VDEPTH));
    wr16(game::EFFECT_REQUEST + 24, 0x1858);
    GCALL_ARGS(c, game::F_0606FDA0, 0x0609A1B0u, game::EFFECT_REQUEST);
    GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 2u, 0x0609A1BAu);
    if (c->r[0] == 0) {
        GNEW_TASK(c, 0x140u, 176u, 0x210u, game::F_0607B5EA, 0x0609A1C6u, 0x0609A1D2u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            CLEAR_OBJECT(c, 0x0609A1DCu);
            wr8(c->r[13] + act::KIND, c->r[12]);
            wr8(c->r[13] + act::ACTION, 71);
            wr8(c->r[13] + act::MOTION, 6);
            wr16(c->r[13] + act::MODE_TIMER, 32);
            wr16(c->r[13] + act::COLOUR, 0x1840);
            wr32(c->r[13] + act::X, rd32(c->r[14] + act::VX));
            wr32(c->r[13] + act::HEIGHT, rd32(c->r[14] + act::VHEIGHT));
            wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::VDEPTH));
            for (uint32_t o : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT, act::VX})
                wr32(c->r[13] + o, c->r[12]);
            wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
            wr16(c->r[13] + act::SCALE, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) / 4) * 3);
            wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
            wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
            GCALL_ARGS(c, game::F_0606F434, 0x0609A28Cu, c->r[14], c->r[13]);
            wr32(c->r[13] + act::AHEIGHT, 23);
        }
    }
    wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::VDEPTH) - 0x00180000u);
    beam_return(c);
}
