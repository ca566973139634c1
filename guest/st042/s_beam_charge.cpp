// The beam kind's motion mode 28, the charged beam: the charge step from the stat byte, the charge
// particles drawn toward the mouth on the even ticks of frame 4, the charge spent and counted each
// charging tick, the release, the mouth glow, and in frame 5 the effect streams and the beam object
// that follows the mouth and pulls the camera toward its reach for a time taken from the charge.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st042/st042.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t FOCUS_COUNT = 0;     // u8 of the camera record: focus points entered this frame
constexpr uint32_t FOCUS_X = 4;         // s32 x 32
constexpr uint32_t FOCUS_HEIGHT = 132;  // s32 x 32
constexpr uint32_t FOCUS_DEPTH = 260;   // s32 x 32
constexpr uint32_t FOCUS_MAX = 32;
constexpr uint32_t BEAM = 12;  // u32 of the actor: the beam object while it is held

// dir = 2 x facing - 1.
uint32_t dir_of(uint32_t a) {
    return 2u * rd8(a + act::FACING) - 1u;
}
// The mouth point: 32.0 ahead and 48.0 above at unit scale.
uint32_t mouth_x(uint32_t a) {
    return rd32(a + act::X) - dir_of(a) * (uint32_t)rds16(a + act::SCALE_X) * 0x2000u;
}
uint32_t mouth_height(uint32_t a) {
    return rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x3000u;
}

// Leaves the routine: drops the charge step, restores the frame, returns.
void charge_return(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st042::SAVES_0609D0E8);
    RTS(c);
}

// The exit that sets the timer: +84 of the actor in R14 = R3, then the charge step's word dropped
// and the frame restored.
void timer_exit(sh2_ctx *c) {
    wr16(c->r[14] + act::FRAME_TIMER, c->r[3]);
    charge_return(c);
}

// A focus point toward the beam's reach, kept within the screen less 16.0 on each side; none once
// the lists are full.
void add_focus(uint32_t a) {
    const uint32_t cam = game::CAMERA;
    const uint32_t i = rd8(cam + FOCUS_COUNT);
    if (i >= FOCUS_MAX) return;
    const uint32_t x = rd32(a + act::X), reach = rd32(a + act::AX);
    int32_t fx = (int32_t)(rd8(a + act::FACING) == 0 ? x + reach : x - reach);
    const int32_t hi = (int32_t)(rd32(cam + cam::EDGE_R) - 0x00100000u);
    const int32_t lo = (int32_t)(rd32(cam + cam::EDGE_L) + 0x00100000u);
    if (fx > hi) fx = hi;
    if (fx < lo) fx = lo;
    wr32(cam + FOCUS_X + 4 * i, (uint32_t)fx);
    wr32(cam + FOCUS_HEIGHT + 4 * i, rd32(a + act::HEIGHT));
    wr32(cam + FOCUS_DEPTH + 4 * i, rd32(a + act::DEPTH));
    wr8(cam + FOCUS_COUNT, i + 1);
}

// The tracking of the beam object, the camera's pull and the countdown that ends the firing (steps
// after the beam's start in every firing frame).
void track(sh2_ctx *c) {
    c->r[13] = rd32(c->r[14] + BEAM);
    const uint32_t a = c->r[14];
    if (c->r[13] != 0) {
        const uint32_t o = c->r[13];
        if (rd16(o + act::STATE) > 1) wr32(a + BEAM, 0);
        wr32(o + act::X, mouth_x(a));
        wr32(o + act::HEIGHT, mouth_height(a));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        if (rds16(a + act::MODE_TIMER) == 8) wr16(o + act::MODE_TIMER, 8);
        wr32(a + act::AX, rd32(a + act::AX) + 0x00100000u);
        const int32_t x = (int32_t)rd32(a + act::X);
        if (rds8(k0::STORY_EVENT) == 0 && (int32_t)rd32(game::CAMERA + cam::EDGE_L) < x &&
            x < (int32_t)rd32(game::CAMERA + cam::EDGE_R))
            add_focus(a);
    }
    if ((int32_t)rds16(a + act::MODE_TIMER) < 8)
        wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) - rd32(a + act::AHEIGHT));
    wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) - 1);
    if ((int32_t)rds16(a + act::MODE_TIMER) < 0) {
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
        c->r[3] = 0xFFFFFFFFu;
        return timer_exit(c);
    }
    charge_return(c);
}

// The beam object's set-up from its facing on: R13 = the object, R0 = 187, R1 = 156.
void beam_setup(sh2_ctx *c) {
    wr8(c->r[13] + c->r[0], rd8(c->r[14] + c->r[0]));
    wr16(c->r[13] + act::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 4);
    GDIVIDE(c, rd32(c->r[14] + c->r[1]), (uint32_t)rds16(c->r[14] + act::SCALE), 0x0609D4E2u);
    c->r[9] = 256;
    GDIVIDE(c, c->r[0], c->r[9], 0x0609D4EAu);
    wr16(c->r[13] + act::SCALE, c->r[0]);
    wr16(c->r[13] + act::MODE_TIMER, 256);
    wr16(c->r[13] + 176, 255);
    wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + 8, c->r[14]);
    GCALL_ARGS(c, game::F_0606F434, 0x0609D51Au, c->r[14], c->r[13]);
    track(c);
}

enum charge_from : uint32_t {
    // 0609D0E8: motion mode 28, R4 = the actor.
    B_TOP = 0x0609D0E8u,
    // 0609D1E8: the charge particle's depth offset in R0, then its aim, its creation and the charge tick.
    B_PARTICLE_DEPTH = 0x0609D1E8u,
    // 0609D24C: the charge particle's last fields (R4 = spawn_desc, R0 = 54, R1 = 19), its creation, the
    // charge tick, the release and the frame dispatch.
    B_PARTICLE = 0x0609D24Cu,
    // 0609D2FA: frames 4 and 5: the mouth glow, in frame 5 the effects and the beam.
    B_GLOW = 0x0609D2FAu,
};

}  // namespace

// The routine. R14 = the actor, R13 = spawn_desc (later the beam object), R12 = 0, R11 = 0x1840,
// R9 = 256; the charge step C in the stack word.
SH2_INNER(st042_charge, 0x0609D0E8u, 0x0609D1E8u, 0x0609D24Cu, 0x0609D2FAu)
void st042_charge(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case B_TOP: break;
    case B_PARTICLE_DEPTH: goto particle_depth;
    case B_PARTICLE: goto particle;
    case B_GLOW: goto glow;
    }
    push_saves(c, st042::SAVES_0609D0E8);
    c->r[14] = c->r[4];
    c->r[15] -= 4;
    GDIVIDE(c, rd8(c->r[14] + act::STATS + 2) * 0x80000u + 0x80000u, 24u, 0x0609D106u);
    wr32(c->r[15], c->r[0]);
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, st042::SAVES_0609D0E8);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[11] = 0x1840;
    c->r[13] = game::SPAWN_REQUEST;
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) != 4) goto dispatch;
    if (rds16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609D136u, 46u);
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, 0x0609D142u);
    if (c->r[0] != 0) goto spend;
    GRANDOM_MOD(c, 96u, 0x0609D14Au, 0x0609D152u);
    GABS(c, c->r[0], 0x0609D15Au);
    wr32(c->r[13] + 4,
         rd32(c->r[14] + act::X) -
             ((dir_of(c->r[14]) * (c->r[0] + 32u) * (uint32_t)rds16(c->r[14] + act::SCALE_X)) << 8));
    GRANDOM_MOD(c, 0x00C00000u, 0x0609D17Cu, 0x0609D184u);
    GABS(c, c->r[0], 0x0609D18Cu);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE) * 0x3000u +
                           c->r[0] - 0x00600000u);
    GRANDOM_MOD(c, 0x00C00000u, 0x0609D1D0u, 0x0609D1D8u);
    GABS(c, c->r[0], 0x0609D1E8u);
particle_depth:
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH) + c->r[0] - 0x00600000u);
    wr32(c->r[13] + 24, c->r[12]);
    wr32(c->r[13] + 20, c->r[12]);
    wr32(c->r[13] + 16, c->r[12]);
    wr32(c->r[13] + 28,
         rd32(c->r[14] + act::X) - ((dir_of(c->r[14]) * (uint32_t)rds16(c->r[14] + act::SCALE_X)) << 13));
    wr32(c->r[13] + 32, rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE) * 0x3000u);
    wr32(c->r[13] + 36, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 42, 64);
    wr8(c->r[13] + 52, 17);
    c->r[0] = 54;
    c->r[1] = 19;
    c->r[4] = c->r[13];
particle:
    wr8(c->r[4] + c->r[0], c->r[1]);
    wr16(c->r[13] + 50, c->r[11]);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    wr32(c->r[13] + 0, c->r[14]);
    c->r[4] = c->r[13];
    GCALL(c, game::F_06077FFC, 0x0609D26Au);
spend:
    GCALL_ARGS(c, game::F_0606D428, 0x0609D274u, c->r[14], 1u);
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15]));
    if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 && (rd16(c->r[14] + act::PRESSED) & 0x1005u)) ||
        (int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFFu);
        return charge_return(c);
    }
dispatch:
    c->r[9] = 256;
    if (rd8(c->r[14] + act::FRAME) != 4 && rd8(c->r[14] + act::FRAME) != 5) return charge_return(c);
    c->r[0] = act::FACING;
    c->r[3] = rd8(c->r[14] + act::FACING);
glow:
    wr32(c->r[13] + 4, mouth_x(c->r[14]));
    wr32(c->r[13] + 8, mouth_height(c->r[14]));
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), (uint32_t)rds16(c->r[14] + act::SCALE), 0x0609D31Au);
    GDIVIDE(c, c->r[0], c->r[9], 0x0609D322u);
    wr16(c->r[13] + 42, c->r[0]);
    wr8(c->r[13] + 52, 11);
    wr8(c->r[13] + 54, c->r[12]);
    wr16(c->r[13] + 50, c->r[11]);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1);
    c->r[4] = c->r[13];
    GCALL(c, game::F_060780CA, 0x0609D34Au);
    if (rd8(c->r[14] + act::FRAME) != 5) return charge_return(c);
    {
        const uint32_t a = c->r[14], q = game::EFFECT_REQUEST, mx = mouth_x(a);
        wr32(q + 0, mx);
        wr32(q + 4, mouth_height(a));
        wr32(q + 8, rd32(a + act::DEPTH));
        wr32(q + 12,
             mx + (dir_of(a) * shar(rd32(a + act::MOTION_WORD), 18) * (uint32_t)rds16(a + act::SCALE_X)) *
                      256u);
        wr32(q + 16, mouth_height(a));
        wr32(q + 20, rd32(a + act::DEPTH));
        wr16(q + 26, 6);
        wr16(q + 24, 0x1842);
    }
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609D3C2u, game::EFFECT_REQUEST);
    wr16(game::EFFECT_REQUEST + 24, 0x1844);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609D3CEu, game::EFFECT_REQUEST);
    wr16(game::EFFECT_REQUEST + 24, 0x1846);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609D3DAu, game::EFFECT_REQUEST);
    if (rds16(c->r[14] + act::FRAME_TIMER) == 0) {
        const uint32_t a = c->r[14];
        const int32_t charge_now = (int32_t)rd32(a + act::MOTION_WORD);
        int32_t count = (int32_t)shar((uint32_t)(charge_now / 4), 16);
        if (count >= 254) count = 254;
        wr16(a + act::MODE_TIMER, (uint32_t)count);
        wr32(a + act::AHEIGHT, (uint32_t)(charge_now / 8));
        GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607E040, 0x0609D40Cu, 0x0609D41Au);
        wr32(c->r[14] + BEAM, c->r[0]);
        if (c->r[0] != 0) {
            c->r[13] = c->r[0];
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609D42Au, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609D434u, c->r[13] + 76u);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609D43Eu, c->r[13] + 100u);
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609D448u, c->r[13] + 120u);
            GCALL_ARGS(c, game::F_0606CDB8, 0x0609D452u, c->r[13] + 196u);
            wr16(c->r[13] + act::COLOUR, c->r[11]);
            c->r[0] = act::FACING;
            c->r[1] = act::MOTION_WORD;
            return beam_setup(c);
        }
    }
    track(c);
}

// 0609D4C8: the beam object's set-up from its facing on (R13 = it, R0 = 187, R1 = 156), then the
// tracking and the countdown.
SH2_ENTRY void st042_0609D4C8(sh2_ctx *c) {
    beam_setup(c);
}
// 0609D6D2: the exit with the timer: +84 of the actor in R14 = R3, then the frame restored.
SH2_ENTRY void st042_0609D6D2(sh2_ctx *c) {
    timer_exit(c);
}
