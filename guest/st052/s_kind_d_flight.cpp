// Kind D's motion modes 37 (free flight on the held pad word in all three axes, the landing, and the
// attacks the pad starts from the air) and 32 (the floor beam: the colour rows of frame 0, then in frame
// 1 the beam from a point ahead of and above the actor to an aim point that sweeps toward smaller depth,
// with its flash and blast objects).
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_kind_e.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SLOT8_DONE = act::COMMANDS + 4 * 8 + 2, SLOT9_DONE = act::COMMANDS + 4 * 9 + 2;
constexpr int32_t LIMIT = 0x00040000;
constexpr uint32_t TOP = 0xFE800000u, NEAR = 0xFF000000u, FAR = 0x04000000u;

// ---- Mode 37

void flight_return(sh2_ctx *c) {
    pop_saves(c, st052::SAVES_060A068C);
    RTS(c);
}

// A released axis's speed at R14 + off: one step toward 0, stopped once below 1.0 and not negative.
void slow(sh2_ctx *c, uint32_t off) {
    uint32_t v = rd32(c->r[14] + off);
    v = (int32_t)v > 0 ? v + 0xFFFFE000u : v + 0x2000u;
    wr32(c->r[14] + off, v);
    if ((rd32(c->r[14] + off) & c->r[12]) == 0) wr32(c->r[14] + off, c->r[13]);
}

// From the slowing of the released axes on: the move, the clamps, the landing and the air attacks.
void flight_rest(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    c->r[12] = 0xFFFF0000u;
    if ((rd16(a + act::HELD) & 0x00C0u) == 0) slow(c, act::VX);
    if ((rd16(a + act::HELD) & 0x0030u) == 0) slow(c, act::VHEIGHT);
    if ((rd16(a + act::HELD) & 0x8800u) == 0) slow(c, act::VDEPTH);
    wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    wr32(a + act::DEPTH, rd32(a + act::DEPTH) + rd32(a + act::VDEPTH));
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)TOP) wr32(a + act::HEIGHT, TOP);
    if ((int32_t)rd32(a + act::DEPTH) < (int32_t)NEAR) wr32(a + act::DEPTH, NEAR);
    if ((int32_t)rd32(a + act::DEPTH) > (int32_t)FAR) wr32(a + act::DEPTH, FAR);
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        c->r[4] = a;
        pop_saves(c, st052::SAVES_060A068C);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd16(a + act::CHANGED) & 0x1000u) {
        for (const uint32_t done : {SLOT8_DONE, SLOT9_DONE}) {
            if (rds8(a + done) != 1) continue;
            wr8(a + act::FACING, done == SLOT8_DONE ? c->r[13] : 1u);
            GCALL_ARGS(c, st052::F_060A0140, done == SLOT8_DONE ? 0x060A0872u : 0x060A0892u, c->r[14]);
            wr8(c->r[14] + done, c->r[13]);
            flight_return(c);
            return;
        }
    }
    uint32_t to = 0;
    if (rd16(a + act::PRESSED) & 1u)
        to = c->r[6] == 0x80 || c->r[6] == 0x40 ? st052::F_060A0094 : st052::F_060A0044;
    else if (rd16(a + act::PRESSED) & 4u)
        to = st052::F_060A00E4;
    if (to == 0) {
        flight_return(c);
        return;
    }
    c->r[4] = a;
    pop_saves(c, st052::SAVES_060A068C);
    GJUMP(c, to);
}

// From the depth-speed increase of bit 0x0800 on (R1 = the depth speed, R2 = 4.0).
void flight_0800(sh2_ctx *c) {
    if ((int32_t)c->r[1] < (int32_t)c->r[2]) wr32(c->r[14] + act::VDEPTH, c->r[1] + c->r[5]);
    flight_rest(c);
}

// ---- Mode 32

void beam_return(sh2_ctx *c) {
    pop_saves(c, st052::SAVES_060A0930);
    RTS(c);
}

// The beam's start point: X and height ahead of and above the actor in R14.
uint32_t start_x(uint32_t a) {
    const uint32_t s = 2u * rds8(a + act::FACING) - 1u;
    return rd32(a + act::X) - s * (uint32_t)rds16(a + act::SCALE_X) * 0x1C00u;
}
uint32_t start_height(uint32_t a) {
    return rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x6200u;
}

// The aim step: the aim depth 24.0 smaller, then the return.
void aim_step(sh2_ctx *c) {
    wr32(c->r[14] + act::VDEPTH, rd32(c->r[14] + act::VDEPTH) + 0xFFE80000u);
    beam_return(c);
}

// The blast object's end (R0 = 259, R2 = the actor's +259, R5 = R13 = the object): its bits, its
// stats, +152 = 23; then the aim step.
void blast_tail(sh2_ctx *c) {
    wr8(c->r[5] + c->r[0], c->r[2]);
    wr8(c->r[5] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    GCALL_ARGS(c, game::F_0606F434, 0x060A0C2Au, c->r[14], c->r[13]);
    wr32(c->r[13] + act::AHEIGHT, 23);
    aim_step(c);
}

// From the beam's depth on (R0 = 132, R3 = -4.0, R4 = the effect request record): the beam, then at
// every even timer value the blast object at the aim point, then the aim step.
void beam(sh2_ctx *c) {
    wr32(c->r[4] + 8, rd32(c->r[14] + c->r[0]) + c->r[3]);
    wr32(c->r[4] + 12, rd32(c->r[14] + act::VX));
    wr32(c->r[4] + 16, rd32(c->r[14] + act::VHEIGHT));
    wr32(c->r[4] + 20, rd32(c->r[14] + act::VDEPTH));
    wr16(c->r[4] + 24, 0x1858);
    GCALL(c, game::F_0606FDA0, 0x060A0B50u);
    GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 2u, 0x060A0B5Au);
    if (c->r[0] != 0) {
        aim_step(c);
        return;
    }
    GNEW_TASK(c, 0x140u, 176u, 0x210u, game::F_0607B5EA, 0x060A0B66u, 0x060A0B72u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) {
        aim_step(c);
        return;
    }
    GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x060A0B7Cu);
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
    c->r[0] = act::BIT;
    c->r[2] = rd8(c->r[14] + act::BIT);
    c->r[5] = c->r[13];
    blast_tail(c);
}

}  // namespace

// 060A068C: mode 37, R4 = the actor.
SH2_ENTRY void st052_060A068C(sh2_ctx *c) {
    push_saves(c, st052::SAVES_060A068C);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    c->r[6] = rd8(a + act::HELD + 1) & 0xF0u;
    if (rds8(k0::STORY_EVENT) != 0) wr16(a + act::HELD, 0x0020);
    c->r[7] = 0xFFFFE000u;
    c->r[4] = 1;
    c->r[5] = 0x2000;
    c->r[13] = 0;
    if ((rd16(a + act::HELD) & 0x0040u) && (int32_t)rd32(a + act::VX) > -LIMIT) {
        wr32(a + act::VX, rd32(a + act::VX) + c->r[7]);
        wr8(a + act::FACING, c->r[4]);
    }
    if ((rd16(a + act::HELD) & 0x0080u) && (int32_t)rd32(a + act::VX) < LIMIT) {
        wr32(a + act::VX, rd32(a + act::VX) + c->r[5]);
        wr8(a + act::FACING, c->r[13]);
    }
    if ((rd16(a + act::HELD) & 0x0010u) && (int32_t)rd32(a + act::VHEIGHT) > -LIMIT)
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + c->r[7]);
    if ((rd16(a + act::HELD) & 0x0020u) && (int32_t)rd32(a + act::VHEIGHT) < LIMIT)
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + c->r[5]);
    if ((rd16(a + act::HELD) & 0x8000u) && (int32_t)rd32(a + act::VDEPTH) > -LIMIT)
        wr32(a + act::VDEPTH, rd32(a + act::VDEPTH) + c->r[7]);
    if (rd16(a + act::HELD) & 0x0800u) {
        c->r[0] = act::VDEPTH;
        c->r[1] = rd32(a + c->r[0]);
        c->r[2] = (uint32_t)LIMIT;
        flight_0800(c);
        return;
    }
    flight_rest(c);
}
SH2_ENTRY void st052_060A075C(sh2_ctx *c) {
    flight_0800(c);
}

// 060A0930: mode 32, R4 = the actor: flight or standing once the animation has ended; the colour rows
// in frame 0; the beam in frame 1.
SH2_ENTRY void st052_060A0930(sh2_ctx *c) {
    push_saves(c, st052::SAVES_060A0930);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        const bool air = (int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR);
        c->r[4] = c->r[14];
        pop_saves(c, st052::SAVES_060A0930);
        GJUMP(c, air ? st052::F_0609FF26 : game::F_0606AA00);
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        c->r[3] = 1023;
        c->r[6] = 15;
        c->r[5] = 1040 + (rd16(c->r[14] + act::COLOUR) & c->r[3]);
        c->r[4] = game::COLOUR_DATA;
        GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 15u, 0x060A0968u);
        c->r[4] = rd32(game::COLOUR_DATA + 12) + (c->r[0] << 5);
        GCALL(c, game::F_06063B00, 0x060A0976u);
    }
    if (rd8(c->r[14] + act::FRAME) != 1) {
        beam_return(c);
        return;
    }
    GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 6u, 0x060A098Au);
    if (c->r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, 0x060A0994u, 33u);
    c->r[12] = 0;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 0x140u, 176u, 0x210u, game::F_0607C074, 0x060A09A2u, 0x060A09AEu);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            GOBJECT_CLEAR(c, (c)->r[13], 8u, 0x060A09B8u);
            wr16(c->r[13] + 182, 16);
            wr8(c->r[13] + act::KIND, c->r[12]);
            wr8(c->r[13] + act::MOTION, 28);
            wr8(c->r[13] + act::BOX_PAT, 4);
            wr16(c->r[13] + act::COLOUR, 0x1850);
            wr32(c->r[13] + act::X, start_x(c->r[14]));
            wr32(c->r[13] + act::HEIGHT, start_height(c->r[14]));
            wr32(c->r[13] + act::DEPTH, rd32(c->r[14] + act::DEPTH) - 0x00040000u);
            for (uint32_t o : {act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT, act::VX})
                wr32(c->r[13] + o, c->r[12]);
            wr32(c->r[13] + act::MOTION_WORD, 16);
            wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + act::SCALE, (uint32_t)((int32_t)rds16(c->r[14] + act::SCALE) / 8));
        }
    }
    c->r[4] = game::EFFECT_REQUEST;
    wr32(c->r[4] + 0, start_x(c->r[14]));
    wr32(c->r[4] + 4, start_height(c->r[14]));
    c->r[0] = act::DEPTH;
    c->r[3] = 0xFFFC0000u;
    beam(c);
}
SH2_ENTRY void st052_060A0B34(sh2_ctx *c) {
    beam(c);
}
SH2_ENTRY void st052_060A0C18(sh2_ctx *c) {
    blast_tail(c);
}
