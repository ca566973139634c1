// Kind B's motion mode 32 (action 224): the charged beam. Frame 0 charges (sound 46 on its first tick,
// a particle drawn toward the hands on even ticks, one gauge point and the charge rate from the stat
// +268 per tick, a glow at the hands) until a button from timer 2 on or an empty gauge releases it;
// frame 1 carries the glow; frame 2 fires: the glow, three lightning effects along the beam, the
// 320-byte beam object on the first tick, driven at the hands while the actor holds it, a camera point
// running ahead by the lead +148, and a countdown from the charge that fades the charge in its last
// eight ticks. At the end of the animation standing, or the exhausted action with the gauge below 0.
//
// Frame: R14 to R8, PR and MACL pushed, then one longword: the charge rate. R14 = the actor, R11 = 0,
// R12 = 0x1840, R13 = the description record (then the effect request, then the beam), R10 = 0x2C00
// (8 in the firing part); R8 = 0x3C00 and R9 = 0x3E00 from the glow on.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST, BOLT = game::EFFECT_REQUEST, CAM = game::CAMERA;
constexpr uint32_t BEAM = 12;           // u32 of the actor: the beam while the actor drives it, 0 = none
constexpr uint32_t CAMERA_POINTS = 32;  // the entries of each camera point list

enum entry_point : uint32_t {
    E_START = 0x0609EB18u,
    E_PARTICLE = 0x0609EBF0u,
    E_BEAM = 0x0609EF50u,
    E_BEAM_FIELDS = 0x0609EFBAu,
};

uint32_t sign_of(uint32_t a) {
    return 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
}
uint32_t h166(uint32_t a) {
    return (uint32_t)(int32_t)rds16(a + act::SCALE_X);
}
uint32_t h168(uint32_t a) {
    return (uint32_t)(int32_t)rds16(a + act::SCALE_Y);
}
// The firing hand: X - s x h166 x 0x3C00 (R8), height - h168 x 0x3E00 (R9).
uint32_t fire_x(const sh2_ctx *c, uint32_t a) {
    return rd32(a + act::X) - sign_of(a) * h166(a) * c->r[8];
}
uint32_t fire_h(const sh2_ctx *c, uint32_t a) {
    return rd32(a + act::HEIGHT) - h168(a) * c->r[9];
}
// The glow's and the beam's size: the charge's whole part x the scale / 256, truncated toward zero.
uint32_t charge_size(uint32_t charge, uint32_t scale) {
    return (uint32_t)((int32_t)(int16_t)(charge >> 16) * (int32_t)(int16_t)scale / 256);
}

}  // namespace

// 0609EB18: motion mode 32, R4 = the actor. 0609EBF0: an even charge tick's particle (R0 = 166, R1 = the
// random routine, R3 = 2 x facing - 1, R8 = the absolute value, R9 = -96.0). 0609EF50: the beam's fade
// step and allocation (R10 = 8). 0609EFBA: the beam's size and the rest of its fields (R2 = the actor's
// scale, R3 = the charge, R13 = the beam).
SH2_INNER(st091_kind_b_beam, 0x0609EB18u, 0x0609EBF0u, 0x0609EF50u, 0x0609EFBAu)
void st091_kind_b_beam(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_START: break;
    case E_PARTICLE: goto particle;
    case E_BEAM: goto beam;
    case E_BEAM_FIELDS: goto beam_fields;
    }
    push_saves(c, st091::SAVES_0609EB18);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    GDIVIDE(c, ((uint32_t)rd8(c->r[14] + act::STATS + 2) + 1u) * 0x80000u, 24u, 0x0609EB30u);
    wr32(c->r[15], c->r[0]);
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[2] = (int32_t)rds16(c->r[14] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[15] += 4;
        pop_saves(c, st091::SAVES_0609EB18);
        GJUMP(c, c->r[2]);
    }
    c->r[10] = 0x2C00;
    c->r[11] = 0;
    c->r[12] = 0x1840;
    c->r[13] = SPAWN;
    if (rd8(c->r[14] + act::FRAME) != 0) goto glow;

    // The charge.
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609EB8Cu, 0x2Eu);
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, 0x0609EB9Au);
    if (c->r[0] != 0) goto spend;
    c->r[0] = act::SCALE_X;
    c->r[1] = k0::F_06012336;
    c->r[3] = sign_of(c->r[14]);
    c->r[8] = k0::F_0601BBBC;
    c->r[9] = 0xFFA00000u;
particle:
    // Three draws in -96.0 to 96.0 around the target point, in the order X, height, depth.
    wr32(c->r[13] + 28,
         rd32(c->r[14] + act::X) + c->r[3] * (uint32_t)(int32_t)rds16(c->r[14] + c->r[0]) * 0x800u);
    GCALL(c, c->r[1], 0x0609EC02u);
    GBINARY(c, k0::F_0601B86C, c->r[0], 0xC00000u, 0x0609EC0Au);
    GCALL_ARGS(c, c->r[8], 0x0609EC10u, c->r[0]);
    wr32(c->r[13] + 4, rd32(c->r[13] + 28) + c->r[0] + c->r[9]);
    GCALL(c, k0::F_06012336, 0x0609EC1Cu);
    GBINARY(c, k0::F_0601B86C, c->r[0], 0xC00000u, 0x0609EC24u);
    GCALL_ARGS(c, c->r[8], 0x0609EC2Au, c->r[0]);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) -
                           (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE) * c->r[10] + c->r[0] + c->r[9]);
    GCALL(c, k0::F_06012336, 0x0609EC42u);
    GBINARY(c, k0::F_0601B86C, c->r[0], 0xC00000u, 0x0609EC4Au);
    GCALL_ARGS(c, c->r[8], 0x0609EC50u, c->r[0]);
    {
        const uint32_t a = c->r[14], d = c->r[13];
        wr32(d + 12, rd32(a + act::DEPTH) + c->r[0] + c->r[9]);
        wr32(d + 24, c->r[11]);
        wr32(d + 20, c->r[11]);
        wr32(d + 16, c->r[11]);
        wr32(d + 28, rd32(a + act::X) + sign_of(a) * h166(a) * 0x800u);
        wr32(d + 32, rd32(a + act::HEIGHT) - (uint32_t)(int32_t)rds16(a + act::SCALE) * c->r[10]);
        wr32(d + 36, rd32(a + act::DEPTH));
        wr16(d + 42, 0x40);
        wr8(d + 52, 17);
        wr8(d + 54, 19);
        wr16(d + 50, c->r[12]);
        wr8(d + 55, rd8(a + act::FACING));
        wr16(d + 46, rd16(a + act::DEPTH_BIAS));
        wr32(d + 0, a);
    }
    GCALL_ARGS(c, game::F_06077FFC, 0x0609ECB6u, c->r[13]);
spend:
    GCALL_ARGS(c, game::F_0606D428, 0x0609ECC2u, c->r[14], 1u);
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15]));
    if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) >= 2 &&
         (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) ||
        (int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
        goto exit;
    }

    // The glow at the hands of frames 0 to 2.
glow:
    c->r[8] = 0x3C00;
    c->r[9] = 0x3E00;
    {
        const uint32_t a = c->r[14], d = c->r[13], f = rd8(a + act::FRAME);
        if (f > 2) goto exit;
        const uint32_t x = rd32(a + act::X), h = rd32(a + act::HEIGHT), s = sign_of(a);
        if (f == 0) {
            wr32(d + 4, x + s * h166(a) * 0x800u);
            wr32(d + 8, h - h168(a) * c->r[10]);
            wr16(d + 46, rd16(a + act::DEPTH_BIAS));
        } else if (f == 1) {
            wr32(d + 4, x - s * h166(a) * 0xC00u);
            wr32(d + 8, h - h168(a) * 0x3800u);
            wr16(d + 46, rd16(a + act::DEPTH_BIAS));
        } else {
            wr32(d + 4, fire_x(c, a));
            wr32(d + 8, fire_h(c, a));
            wr16(d + 46, rd16(a + act::DEPTH_BIAS) - 1u);
        }
        wr32(d + 12, rd32(a + act::DEPTH));
        wr16(d + 42, charge_size(rd32(a + act::MOTION_WORD), rd16(a + act::SCALE)));
        wr8(d + 52, 11);
        wr8(d + 54, 0);
        wr16(d + 50, c->r[12]);
        wr8(d + 55, rd8(a + act::FACING));
    }
    GCALL_ARGS(c, game::F_060780CA, 0x0609EE0Au, c->r[13]);
    if (rd8(c->r[14] + act::FRAME) != 2) goto exit;

    // The firing: three lightning effects from the hands along the beam's reach.
    c->r[13] = BOLT;
    {
        const uint32_t a = c->r[14], r = c->r[13];
        wr32(r + 0, fire_x(c, a));
        wr32(r + 4, fire_h(c, a));
        wr32(r + 8, rd32(a + act::DEPTH));
        const uint32_t reach = (uint32_t)((int32_t)rd32(a + act::MOTION_WORD) >> 18);
        wr32(r + 12, rd32(r + 0) + sign_of(a) * reach * h166(a) * 256u);
        wr32(r + 16, rd32(r + 4));
        wr32(r + 20, rd32(a + act::DEPTH));
        wr16(r + 26, 6);
        wr16(r + 24, 0x1842);
    }
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609EEBEu, c->r[13]);
    wr16(c->r[13] + 24, 0x1844);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609EEC8u, c->r[13]);
    wr16(c->r[13] + 24, 0x1846);
    GCALL_ARGS(c, game::F_0606F9C2, 0x0609EED2u, c->r[13]);
    c->r[10] = 8;
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) goto drive;
    {
        // The countdown: the charge / 4.0 (rounded toward zero), at most 254.
        const uint32_t q = rd32(c->r[14] + act::MOTION_WORD);
        wr16(c->r[14] + act::MODE_TIMER, (uint32_t)(((int32_t)q < 0 ? (int32_t)(q + 3u) : (int32_t)q) >> 18));
        if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) >= 254) wr16(c->r[14] + act::MODE_TIMER, 254);
    }
beam:
    GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), 8u, 0x0609EF5Cu);
    wr32(c->r[14] + act::AHEIGHT, c->r[0]);
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607E040, 0x0609EF6Cu, 0x0609EF7Au);
    wr32(c->r[14] + BEAM, c->r[0]);
    if (c->r[0] == 0) goto drive;
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609EF8Au, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609EF92u, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609EF9Au, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609EFA2u, c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609EFAAu, c->r[13] + act::STATUS_OBJ);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr16(o + act::COLOUR, c->r[12]);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 4u);
    }
    c->r[2] = rd16(c->r[14] + act::SCALE);
    c->r[3] = rd32(c->r[14] + act::MOTION_WORD);
beam_fields : {
    const uint32_t a = c->r[14], o = c->r[13];
    wr16(o + act::SCALE, charge_size(c->r[3], c->r[2]));
    wr16(o + act::MODE_TIMER, 0x100);
    wr16(o + 176, 255);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + 8, a);
}
    GCALL_ARGS(c, game::F_0606F434, 0x0609EFE6u, c->r[14], c->r[13]);

    // The beam driven at the hands while the actor holds it; the camera point ahead of the actor.
drive:
    c->r[13] = rd32(c->r[14] + BEAM);
    if (c->r[13] == 0) goto fade;
    if (rd16(c->r[13] + act::STATE) >= 2) wr32(c->r[14] + BEAM, c->r[11]);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr32(o + act::X, fire_x(c, a));
        wr32(o + act::HEIGHT, fire_h(c, a));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        if ((int32_t)rds16(a + act::MODE_TIMER) == (int32_t)c->r[10]) wr16(o + act::MODE_TIMER, c->r[10]);
        wr32(a + act::AX, rd32(a + act::AX) + 0x100000u);
        if (rd8(k0::STORY_EVENT) != 0) goto fade;
        const int32_t x = (int32_t)rd32(a + act::X);
        const int32_t left = (int32_t)rd32(CAM + cam::EDGE_L), right = (int32_t)rd32(CAM + cam::EDGE_R);
        if (!(left < x && x < right)) goto fade;
        const uint32_t n = rd8(CAM + cam::COUNT);
        // The point lists hold 32 points: a full list takes no more (the guest appends past the end).
        if (n >= CAMERA_POINTS) goto fade;
        const uint32_t lead = rd32(a + act::AX);
        int32_t px = (int32_t)(rd8(a + act::FACING) == 0 ? (uint32_t)x + lead : (uint32_t)x - lead);
        if (px >= (int32_t)((uint32_t)right - 0x100000u)) px = (int32_t)((uint32_t)right - 0x100000u);
        if (px <= (int32_t)((uint32_t)left + 0x100000u)) px = (int32_t)((uint32_t)left + 0x100000u);
        wr32(CAM + cam::POINT_X + 4 * n, (uint32_t)px);
        wr32(CAM + cam::POINT_H + 4 * n, rd32(a + act::HEIGHT));
        wr32(CAM + cam::POINT_Z + 4 * n, rd32(a + act::DEPTH));
        wr8(CAM + cam::COUNT, n + 1u);
    }
fade:
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) < (int32_t)c->r[10])
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) - rd32(c->r[14] + act::AHEIGHT));
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) - 1u);
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) < 0) {
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
    }
exit:
    c->r[15] += 4;
    pop_saves(c, st091::SAVES_0609EB18);
    RTS(c);
}
