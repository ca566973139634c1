// The charge-beam kind's charged beam (motion mode 28). Cel 4 charges: a sound on its first tick, an
// energy particle toward the hand on every second tick, a gauge point and a charge step every tick,
// until a release button (after tick 1) or a negative gauge. Cels 4 and 5 show the charge ball at the
// hand. Cel 5 fires: streaks along the arm every tick, the beam object made on the first tick and kept
// at the hand while it is linked, its reach grown and a camera point at its tip, and a countdown set by
// the charge whose last 8 ticks shrink the charge. The animation end returns the actor to standing.
#include "guest/common/idioms.h"
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "guest/st043/typeb.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CAMERA_POINTS = 32;        // the entries of each camera point list
constexpr uint32_t BEAM_LINK = 12;            // u32 the actor's link to its beam object, 0 = none
constexpr uint32_t RELEASE = 0x1005u;         // the newly pressed buttons that end the charge
constexpr uint32_t SPREAD = 0x00C00000u;      // the particle's random spread in height and depth (192.0)
constexpr uint32_t REACH_STEP = 0x00100000u;  // 16.0 per tick; also the camera point's margin

// The hand: 32 in front of and 48 above the reference point at scale 1.0.
uint32_t hand_x(uint32_t a) {
    return tb_front(a, (uint32_t)rds16(a + act::SCALE_X), 0x2000);
}
uint32_t hand_h(uint32_t a) {
    return tb_above(a, 0x3000);
}
uint32_t facing_sign(uint32_t a) {
    return 2u * rd8(a + act::FACING) - 1u;
}

// The end of every path but the standing one: the local and the frame popped, return.
void beam_return(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st043::SAVES_060A5334);
    RTS(c);
}

enum beam_from : uint32_t {
    // 060A5334: motion mode 28.
    B_TOP = 0x060A5334u,
    // 060A53EE: mode 28 at the particle's X (R2 = F x (r + 32) x s, R3 = X, R13 the spawn request).
    B_PARTICLE = 0x060A53EEu,
    // 060A5466: mode 28 at the particle's target (R1 = the hand's X).
    B_TARGET = 0x060A5466u,
    // 060A55C0: mode 28 at the ball's depth bias (R2 = it, R13 the spawn request).
    B_BALL_DEPTH = 0x060A55C0u,
    // 060A5622: mode 28's beam cel (R13 the effect request with the hand, R2 = F, R3 = the charge / 4,
    // R9 = 256, R11 = 0x1840).
    B_FIRE = 0x060A5622u,
    // 060A57C6: mode 28's camera point (R1 = the scene byte's address, R5 = the margin, R10 = 8).
    B_CAMERA = 0x060A57C6u,
};

}  // namespace

SH2_INNER(st043_mode28, 0x060A5334u, 0x060A53EEu, 0x060A5466u, 0x060A55C0u, 0x060A5622u, 0x060A57C6u)
void st043_mode28(sh2_ctx *c, uint32_t from) {
    switch (from) {
    case B_PARTICLE: goto particle;
    case B_TARGET: goto target;
    case B_BALL_DEPTH: goto ball_depth;
    case B_FIRE: goto fire;
    case B_CAMERA: goto camera;
    case B_TOP: break;
    }
    push_saves(c, st043::SAVES_060A5334);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    // The charge step: (stat + 1) / 3 in 16.16.
    GDIVIDE(c, (rd8(c->r[14] + act::STATS + 2) + 1u) * 0x80000u, 24u, 0x060A5348u);
    wr32(c->r[15], c->r[0]);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, st043::SAVES_060A5334);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[11] = 0x1840;
    c->r[12] = 0;
    c->r[13] = game::SPAWN_REQUEST;
    if (rd8(c->r[14] + act::FRAME) == 4) {
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x060A537Au, 0x2Eu);
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, 0x060A5386u);
        if (c->r[0] != 0) goto spend;
        c->r[9] = k0::F_0601BBBC;
        c->r[10] = k0::F_06012336;
        GRANDOM_MOD_ABS(c, 96u, 0x060A53A0u, 0x060A53A8u, 0x060A53B0u);
        c->r[2] = facing_sign(c->r[14]) * (c->r[0] + 32u) * (uint32_t)rds16(c->r[14] + act::SCALE_X);
        c->r[3] = rd32(c->r[14] + act::X);
        c->r[0] = act::X;
    particle:
        // The particle: 32 to 127 in front, spread about the height and depth of the hand's level.
        wr32(c->r[13] + 4, c->r[3] - (c->r[2] << 8));
        GRANDOM_MOD_ABS(c, SPREAD, 0x060A53F6u, 0x060A53FEu, 0x060A5406u);
        wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE) * 0x3000u +
                               c->r[0] - 0x600000u);
        GRANDOM_MOD_ABS(c, SPREAD, 0x060A5426u, 0x060A542Eu, 0x060A5436u);
        wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH) + c->r[0] - 0x600000u);
        for (uint32_t off : {24u, 20u, 16u}) wr32(c->r[13] + off, 0);
        c->r[1] = hand_x(c->r[14]);
    target : {
        // Its target, the hand (at the overall scale's height), held in the accelerations.
        const uint32_t a = c->r[14], r = c->r[13];
        wr32(r + 28, c->r[1]);
        wr32(r + 32, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE) * 0x3000u);
        wr32(r + 36, rd32(a + act::DEPTH));
        wr16(r + 42, 64);
        wr8(r + 52, 17);
        wr8(r + 54, 19);
        wr16(r + 50, c->r[11]);
        wr8(r + 55, rd8(a + act::FACING));
        wr16(r + 46, rd16(a + act::DEPTH_BIAS));
        wr32(r + 0, a);
        c->r[4] = r;
    }
        GCALL(c, game::F_06077FFC, 0x060A54A2u);
    spend:
        c->r[4] = c->r[14];
        c->r[5] = 1;
        GCALL(c, game::F_0606D428, 0x060A54B0u);
        {
            const uint32_t a = c->r[14];
            wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) + rd32(c->r[15]));
            if (((int32_t)rds16(a + act::FRAME_TIMER) > 1 && (rd16(a + act::PRESSED) & RELEASE) != 0) ||
                (int32_t)rds16(a + act::GAUGE) < 0) {
                wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
                wr16(a + act::FRAME_TIMER, 0xFFFF);
                return beam_return(c);
            }
        }
    }
    if (rd8(c->r[14] + act::FRAME) - 4u > 1u) return beam_return(c);
    {
        // The charge ball at the hand, sized by the charge.
        const uint32_t a = c->r[14], r = c->r[13];
        wr32(r + 4, hand_x(a));
        wr32(r + 8, hand_h(a));
        wr32(r + 12, rd32(a + act::DEPTH));
    }
    GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), (uint32_t)rds16(c->r[14] + act::SCALE), 0x060A5582u);
    c->r[9] = 256;
    GDIVIDE(c, c->r[0], c->r[9], 0x060A558Cu);
    {
        const uint32_t a = c->r[14], r = c->r[13];
        wr16(r + 42, c->r[0]);
        wr8(r + 52, 11);
        wr8(r + 54, 0);
        wr16(r + 50, c->r[11]);
        wr8(r + 55, rd8(a + act::FACING));
        c->r[0] = 46;
        c->r[2] = rd16(a + act::DEPTH_BIAS) - 1u;
        wr16(r + 46, c->r[2]);
        c->r[4] = r;
    }
    GCALL(c, game::F_060780CA, 0x060A55C2u);
    goto fire_test;
ball_depth:
    // The delay slot of the ball's call: its depth bias stored, then on as after the call.
    wr16(c->r[13] + 46, c->r[2]);
fire_test:
    if (rd8(c->r[14] + act::FRAME) != 5) return beam_return(c);
    {
        const uint32_t a = c->r[14], e = game::EFFECT_REQUEST;
        wr32(e + 0, hand_x(a));
        wr32(e + 4, hand_h(a));
        wr32(e + 8, rd32(a + act::DEPTH));
        c->r[13] = e;
        c->r[10] = game::F_0606F9C2;
        c->r[0] = act::MOTION_WORD;
        c->r[2] = facing_sign(a);
        c->r[3] = (uint32_t)((int32_t)rd32(a + act::MOTION_WORD) >> 2);
    }
fire : {
    // The streaks: from the hand toward the actor, V = the charge / 4's integer part long.
    const uint32_t a = c->r[14], e = c->r[13];
    const uint32_t v = (uint32_t)(int32_t)(int16_t)(c->r[3] >> 16);
    wr32(e + 12, rd32(e + 0) + c->r[2] * v * (uint32_t)rds16(a + act::SCALE_X) * 256u);
    wr32(e + 16, rd32(e + 4));
    wr32(e + 20, rd32(a + act::DEPTH));
    wr16(e + 26, 6);
    wr16(e + 24, 0x1842);
    c->r[4] = e;
}
    GCALL(c, game::F_0606F9C2, 0x060A565Au);
    wr16(c->r[13] + 24, 0x1844);
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606F9C2, 0x060A5666u);
    wr16(c->r[13] + 24, 0x1846);
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606F9C2, 0x060A5672u);
    c->r[10] = 8;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        // The first tick: the countdown (at most 254), the shrink step and the beam object.
        const uint32_t a = c->r[14];
        const int32_t q = (int32_t)rd32(a + act::MOTION_WORD) / 4;
        wr16(a + act::MODE_TIMER, (uint32_t)(q >> 16));
        if ((int32_t)rds16(a + act::MODE_TIMER) >= 254) wr16(a + act::MODE_TIMER, 254);
        GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), 8u, 0x060A56A2u);
        wr32(c->r[14] + act::AHEIGHT, c->r[0]);
        GNEW_TASK(c, 320, 176, 528, game::F_0607E040, 0x060A56AEu, 0x060A56BCu);
        wr32(c->r[14] + BEAM_LINK, c->r[0]);
        c->r[8] = c->r[0];
        if (c->r[8] != 0) {
            TB_CLEAR(c, c->r[8], 0x060A56CCu, 0x060A56D4u, 0x060A56DCu, 0x060A56E4u, 0x060A56ECu);
            {
                const uint32_t b = c->r[8], s = c->r[14];
                wr16(b + obj::COLOUR, c->r[11]);
                wr8(b + obj::FACING, rd8(s + act::FACING));
                wr16(b + obj::DEPTH_BIAS, rd16(s + act::DEPTH_BIAS) + 4u);
            }
            GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), (uint32_t)rds16(c->r[14] + act::SCALE),
                    0x060A5706u);
            GDIVIDE(c, c->r[0], c->r[9], 0x060A570Eu);
            {
                const uint32_t b = c->r[8], s = c->r[14];
                wr16(b + obj::SCALE, c->r[0]);
                wr16(b + obj::COUNTER, 256);
                wr16(b + obj::HEADING, 255);
                wr8(b + obj::BIT, rd8(s + act::BIT));
                wr8(b + obj::SAVED_SIDE, rd8(s + act::SAVED_SIDE));
                wr32(b + obj::PARENT, s);
            }
            GCALL_ARGS(c, game::F_0606F434, 0x060A573Cu, c->r[14], c->r[8]);
        }
    }
    {
        const uint32_t a = c->r[14], l = rd32(a + BEAM_LINK);
        if (l == 0) goto countdown;
        // The linked beam at the hand; one that is finishing is let go after this tick.
        if (rd16(l + tsk::STATE) > 1) wr32(a + BEAM_LINK, 0);
        wr32(l + obj::X, hand_x(a));
        wr32(l + obj::HEIGHT, hand_h(a));
        wr32(l + obj::DEPTH, rd32(a + act::DEPTH));
        if ((int32_t)rds16(a + act::MODE_TIMER) == 8) wr16(l + obj::COUNTER, 8);
        wr32(a + act::AX, rd32(a + act::AX) + REACH_STEP);
        c->r[1] = k0::STORY_EVENT;
        c->r[5] = REACH_STEP;
    }
camera : {
    // The camera point at the beam's tip, while no scene runs and the actor is on screen, kept R5
    // inside the screen edges (the right edge first).
    const uint32_t a = c->r[14], cam = game::CAMERA;
    const int32_t x = (int32_t)rd32(a + act::X);
    if (rd8(c->r[1]) == 0 && (int32_t)rd32(cam + cam::EDGE_L) < x && x < (int32_t)rd32(cam + cam::EDGE_R)) {
        const uint32_t i = rd8(cam + cam::COUNT), reach = rd32(a + act::AX);
        // The point lists hold 32 points: a full list takes no more (the guest appends past the end).
        if (i >= CAMERA_POINTS) goto countdown;
        uint32_t p = rd8(a + act::FACING) == 0 ? (uint32_t)x + reach : (uint32_t)x - reach;
        const uint32_t right = rd32(cam + cam::EDGE_R) - c->r[5], left = rd32(cam + cam::EDGE_L) + c->r[5];
        if ((int32_t)p >= (int32_t)right) p = right;
        if ((int32_t)left >= (int32_t)p) p = left;
        wr32(cam + cam::POINT_X + 4 * i, p);
        wr32(cam + cam::POINT_H + 4 * i, rd32(a + act::HEIGHT));
        wr32(cam + cam::POINT_Z + 4 * i, rd32(a + act::DEPTH));
        wr8(cam + cam::COUNT, i + 1u);
    }
}
countdown : {
    // The countdown: its last 8 ticks shrink the charge; below 0 the cel moves on.
    const uint32_t a = c->r[14];
    if ((int32_t)rds16(a + act::MODE_TIMER) < (int32_t)c->r[10])
        wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) - rd32(a + act::AHEIGHT));
    wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) - 1u);
    if ((int32_t)rds16(a + act::MODE_TIMER) < 0) {
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
        wr16(a + act::FRAME_TIMER, 0xFFFF);
    }
}
    beam_return(c);
}
