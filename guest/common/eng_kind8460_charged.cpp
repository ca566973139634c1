// Fighter type 8460: motion modes 32 (the charged beam of action 224) and 33 (the charged throw of
// action 225), one shape with the mode's points and return points. Frame 0 charges: sound 46 on its
// first tick, a spark drawn towards a point by the hand on even ticks, one gauge point paid and the
// charge +156 grown by (byte +268 + 1) x 0x80000 / 24 on every tick, until a press of 0x1005 from tick 2
// on or a negative gauge moves the frame on. The glow by the hand follows the charge through the first
// frames. Mode 32's frame 2 draws three jagged lines from the hand and on its first tick sets the beam
// time +180 (charge >> 18, at most 254), the decay step +152 (charge / 8) and the beam (320 bytes under
// 0607F138, linked from +12); the beam is held at the hand, its reach +148 grows by 16.0 with a camera
// point at its front, and the beam time counts down, the charge decaying over its last 8 ticks, until
// the frame moves on. Mode 33 throws a ball (320 bytes under 0607C6E2) on the first tick of frame 5
// with sound 29. The animation's end stands, or with a negative gauge exhausts.
//
// Type 8CE0 holds both routines again 0x2454 higher: every return point below moves with the map.
#include "guest/common/eng.h"
#include "guest/common/eng_af978.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LINK = 12;  // u32 the beam (0 = none or let go)

// A point by the hand: x - t x kx (t = s x width scale), y - scale x ky; word +46 = +174 + d46.
struct point {
    uint32_t kx, ky, d46;
};
struct charged {
    bool beam;       // mode 32; else mode 33
    point spark;     // the spark's target (its height from the depth scale +164)
    uint32_t glows;  // the frames below this show the glow
    point glow[5];   // by frame
    // Return points, in the order the calls can come.
    uint32_t r_growth, r_sound, r_parity, r_spark[9], r_spawn, r_pay, r_glow;
    uint32_t r_lines[3], r_decay, r_count, r_alloc, r_setup[5], r_copy;
};

constexpr charged BEAM{true,
                       {0xFFFFF800u, 0x2C00u, 0},
                       3,
                       {{0xFFFFF800u, 0x2C00u, 0}, {0xC00u, 0x3800u, 0}, {0x3C00u, 0x3E00u, 0xFFFFFFFFu}},
                       0x060BEF66u,
                       0x060BEFF6u,
                       0x060BF000u,
                       {0x060BF02Au, 0x060BF034u, 0x060BF038u, 0x060BF054u, 0x060BF05Eu, 0x060BF062u,
                        0x060BF06Eu, 0x060BF078u, 0x060BF07Cu},
                       0x060BF0F0u,
                       0x060BF0F8u,
                       0x060BF296u,
                       {0x060BF334u, 0x060BF33Cu, 0x060BF344u},
                       0x060BF37Eu,
                       0x060BF38Au,
                       0x060BF396u,
                       {0x060BF3A4u, 0x060BF3ACu, 0x060BF3B4u, 0x060BF3BCu, 0x060BF3C4u},
                       0x060BF424u};
constexpr charged THROW{false,
                        {0x4400u, 0x4200u, 0},
                        5,
                        {{0x4400u, 0x4200u, 0},
                         {0xC00u, 0x2200u, 0},
                         {0xFFFFDE00u, 0x2200u, 0},
                         {0xFFFFD800u, 0x3000u, 0},
                         {0xFFFFE600u, 0x4A00u, 0}},
                        0x060BF624u,
                        0x060BF6B0u,
                        0x060BF6BAu,
                        {0x060BF6EEu, 0x060BF6F6u, 0x060BF6FCu, 0x060BF720u, 0x060BF728u, 0x060BF72Eu,
                         0x060BF738u, 0x060BF740u, 0x060BF746u},
                        0x060BF7CAu,
                        0x060BF7D2u,
                        0x060BFA28u,
                        {0, 0, 0},
                        0,
                        0x060BFA4Au,
                        0x060BFA56u,
                        {0x060BFA66u, 0x060BFA6Eu, 0x060BFA76u, 0x060BFA7Eu, 0x060BFA86u},
                        0x060BFB9Eu};

uint32_t hand_x(sh2_ctx *c, uint32_t a, uint32_t kx) {
    af_mul(c, af_side(a), (uint32_t)rds16(a + act::SCALE_X));
    return rd32(a + act::X) - c->macl * kx;
}
uint32_t hand_y(uint32_t a, uint32_t ky) {
    return rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * ky;
}
// The whole part of the charge times the depth scale, / 256 toward zero.
uint32_t charge_size(uint32_t a) {
    int32_t p = (int32_t)rds16(a + act::MOTION_WORD) * (int32_t)rds16(a + act::SCALE);
    if (p < 0) p += 255;
    return (uint32_t)(p >> 8);
}

// R14 the fighter, R13 the request, the line request or the new object; R8-R10 the spark's offsets;
// the growth is the stack long.
void charged_motion(sh2_ctx *c, const sh2_reloc *m, const charged &k) {
    const sh2_saves &S = vs::SAVES_060BEF3C;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    GDIVIDE(c, (rd8(c->r[14] + act::STATS + 2) + 1u) * 0x80000u, 24u, img(m, k.r_growth));
    wr32(c->r[15], c->r[0]);
    if (rds8(c->r[14] + act::ANIM_END) == 1) return af_end(c, m, S, 4, c->r[14]);
    if (rd8(c->r[14] + act::FRAME) == 0) {
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, img(m, k.r_sound), 46u);
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, img(m, k.r_parity));
        if (c->r[0] == 0) {
            // A spark up to 96.0 off on each axis (the unsigned remainder: never +96.0), drawn to the hand.
            GRANDOM_MOD_ABS(c, 0xC00000u, img(m, k.r_spark[0]), img(m, k.r_spark[1]), img(m, k.r_spark[2]));
            c->r[8] = c->r[0];
            GRANDOM_MOD_ABS(c, 0xC00000u, img(m, k.r_spark[3]), img(m, k.r_spark[4]), img(m, k.r_spark[5]));
            c->r[9] = c->r[0];
            GRANDOM_MOD_ABS(c, 0xC00000u, img(m, k.r_spark[6]), img(m, k.r_spark[7]), img(m, k.r_spark[8]));
            c->r[10] = c->r[0];
            c->r[13] = bss(m, vs::SPAWN_REQUEST);
            const uint32_t a = c->r[14], q = c->r[13];
            const uint32_t bx = hand_x(c, a, k.spark.kx), bz = rd32(a + act::DEPTH);
            const uint32_t by = rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE) * k.spark.ky;
            wr32(q + 4, bx + c->r[8] - 0x600000u);
            wr32(q + 8, by + c->r[9] - 0x600000u);
            wr32(q + 12, bz + c->r[10] - 0x600000u);
            af_fill(q, {16u, 20u, 24u}, 0);
            wr32(q + 28, bx);
            wr32(q + 32, by);
            wr32(q + 36, bz);
            wr16(q + 42, 64);
            wr8(q + 52, 17);
            wr8(q + 54, 19);
            wr16(q + 50, 0x1840);
            wr8(q + 55, rd8(a + act::FACING));
            wr16(q + 46, rd16(a + act::DEPTH_BIAS));
            wr32(q + 0, a);
            GCALL_ARGS(c, img(m, vs::F_060790F4), img(m, k.r_spawn), c->r[13]);
        }
        GCALL_ARGS(c, img(m, vs::F_0606E520), img(m, k.r_pay), c->r[14], 1u);
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15]));
        if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) >= 2 &&
             (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) ||
            (int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
            return af_leave(c, S, 4);
        }
    }
    if (rd8(c->r[14] + act::FRAME) < k.glows) {
        // The glow by the hand, sized by the charge; the owner and the speeds of the request stay what
        // its last user left.
        c->r[13] = bss(m, vs::SPAWN_REQUEST);
        const uint32_t a = c->r[14], q = c->r[13];
        const point &g = k.glow[rd8(a + act::FRAME)];
        wr32(q + 4, hand_x(c, a, g.kx));
        wr32(q + 8, hand_y(a, g.ky));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS) + g.d46);
        wr32(q + 12, rd32(a + act::DEPTH));
        wr16(q + 42, charge_size(a));
        wr8(q + 52, 11);
        wr8(q + 54, 0);
        wr16(q + 50, 0x1840);
        wr8(q + 55, rd8(a + act::FACING));
        GCALL_ARGS(c, img(m, vs::F_060791C2), img(m, k.r_glow), c->r[13]);
    }
    if (!k.beam) {
        if (rd8(c->r[14] + act::FRAME) != 5 || rd16(c->r[14] + act::FRAME_TIMER) != 0)
            return af_leave(c, S, 4);
        // The ball, thrown at 4.0 forward and 4.0 up under 0.125 of gravity.
        GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607C6E2), img(m, k.r_count), img(m, k.r_alloc));
        c->r[13] = c->r[0];
        if (c->r[13] == 0) return af_leave(c, S, 4);
        GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, k.r_setup[0]), c->r[13]);
        GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, k.r_setup[1]), c->r[13] + 76u);
        GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, k.r_setup[2]), c->r[13] + 100u);
        GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, k.r_setup[3]), c->r[13] + 120u);
        GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, k.r_setup[4]), c->r[13] + 196u);
        {
            const uint32_t a = c->r[14], b = c->r[13];
            wr8(b + act::KIND, 1);
            wr8(b + act::ACTION, 11);
            wr8(b + act::MOTION, 8);
            wr16(b + act::COLOUR, 0x1840);
            wr32(b + act::X, hand_x(c, a, 0x3000u));
            wr32(b + act::HEIGHT, hand_y(a, 0x5000u));
            wr32(b + act::DEPTH, rd32(a + act::DEPTH));
            wr32(b + act::VX, 0x40000u);
            wr32(b + act::VHEIGHT, 0xFFFC0000u);
            af_fill(b, {act::VDEPTH, act::AX}, 0);
            wr32(b + act::AHEIGHT, 0x2000u);
            wr32(b + act::MOTION_WORD, 0);
            wr8(b + act::FACING, rd8(a + act::FACING));
            wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
            wr16(b + act::SCALE, charge_size(a));
            wr16(b + 182, 0x3FFF);
            wr8(b + act::BIT, rd8(a + act::BIT));
            wr8(b + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr32(b + 8, a);
        }
        GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, k.r_copy), c->r[14], c->r[13]);
        c->r[15] += 4;
        pop_saves(c, S);
        c->r[4] = 29;
        GJUMP(c, k0::F_060082B4);
        return;
    }
    if (rd8(c->r[14] + act::FRAME) != 2) return af_leave(c, S, 4);
    {
        // Three jagged lines from the hand, (charge >> 18) x t long.
        c->r[13] = bss(m, vs::LINE_REQUEST);
        const uint32_t a = c->r[14], l = c->r[13];
        const uint32_t t = af_mul(c, af_side(a), (uint32_t)rds16(a + act::SCALE_X));
        wr32(l + 0, rd32(a + act::X) - t * 0x3C00u);
        wr32(l + 4, hand_y(a, 0x3E00u));
        wr32(l + 8, rd32(a + act::DEPTH));
        wr32(l + 12, rd32(l + 0) + ((shar(rd32(a + act::MOTION_WORD), 18) * t) << 8));
        wr32(l + 16, rd32(l + 4));
        wr32(l + 20, rd32(a + act::DEPTH));
        wr16(l + 26, 6);
        wr16(l + 24, 0x1842);
    }
    GCALL_ARGS(c, img(m, vs::F_06070ABA), img(m, k.r_lines[0]), c->r[13]);
    wr16(c->r[13] + 24, 0x1844);
    GCALL_ARGS(c, img(m, vs::F_06070ABA), img(m, k.r_lines[1]), c->r[13]);
    wr16(c->r[13] + 24, 0x1846);
    GCALL_ARGS(c, img(m, vs::F_06070ABA), img(m, k.r_lines[2]), c->r[13]);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        // The beam starts: its time (at most 254), the decay step and the beam itself.
        const int32_t charge = (int32_t)rd32(c->r[14] + act::MOTION_WORD);
        wr16(c->r[14] + act::MODE_TIMER, shar((uint32_t)(charge < 0 ? charge + 3 : charge), 18));
        if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) >= 254) wr16(c->r[14] + act::MODE_TIMER, 254);
        GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), 8u, img(m, k.r_decay));
        wr32(c->r[14] + act::AHEIGHT, c->r[0]);
        GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607F138), img(m, k.r_count), img(m, k.r_alloc));
        c->r[13] = c->r[0];
        wr32(c->r[14] + LINK, c->r[13]);
        if (c->r[13] != 0) {
            GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, k.r_setup[0]), c->r[13]);
            GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, k.r_setup[1]), c->r[13] + 76u);
            GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, k.r_setup[2]), c->r[13] + 100u);
            GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, k.r_setup[3]), c->r[13] + 120u);
            GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, k.r_setup[4]), c->r[13] + 196u);
            const uint32_t a = c->r[14], b = c->r[13];
            wr16(b + act::COLOUR, 0x1840);
            wr8(b + act::FACING, rd8(a + act::FACING));
            wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 4u);
            wr16(b + act::SCALE, charge_size(a));
            wr16(b + act::MODE_TIMER, 0x100);
            wr16(b + 176, 0xFF);
            wr8(b + act::BIT, rd8(a + act::BIT));
            wr8(b + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr32(b + 8, a);
            GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, k.r_copy), c->r[14], c->r[13]);
        }
    }
    const uint32_t a = c->r[14];
    c->r[13] = rd32(a + LINK);
    if (c->r[13] != 0) {
        // The beam held at the hand (let go once its state reaches 2, still moved this tick).
        const uint32_t b = c->r[13];
        if (rd16(b + tsk::STATE) >= 2) wr32(a + LINK, 0);
        wr32(b + act::X, hand_x(c, a, 0x3C00u));
        wr32(b + act::HEIGHT, hand_y(a, 0x3E00u));
        wr32(b + act::DEPTH, rd32(a + act::DEPTH));
        if (rds16(a + act::MODE_TIMER) == 8) wr16(b + act::MODE_TIMER, 8);
        wr32(a + act::AX, rd32(a + act::AX) + 0x100000u);
        // The front as a camera point, kept 16.0 inside the screen edges.
        const uint32_t cam = bss(m, vs::CAMERA);
        const int32_t x = (int32_t)rd32(a + act::X), left = (int32_t)rd32(cam + cam::EDGE_L),
                      right = (int32_t)rd32(cam + cam::EDGE_R);
        if (rd8(k0::STORY_EVENT) == 0 && left < x && x < right) {
            int32_t front =
                rd8(a + act::FACING) != 0 ? x - (int32_t)rd32(a + act::AX) : x + (int32_t)rd32(a + act::AX);
            if (front >= right - 0x100000) front = right - 0x100000;
            if (front <= left + 0x100000) front = left + 0x100000;
            // The point list holds 32 points: a full list takes no more.
            const uint32_t n = rd8(cam + cam::COUNT);
            if (n < 32) {
                wr32(cam + cam::POINT_X + 4 * n, (uint32_t)front);
                wr32(cam + cam::POINT_H + 4 * n, rd32(a + act::HEIGHT));
                wr32(cam + cam::POINT_Z + 4 * n, rd32(a + act::DEPTH));
                wr8(cam + cam::COUNT, n + 1);
            }
        }
    }
    // The countdown, also without a beam: the charge decays over the last 8 ticks.
    if ((int32_t)rds16(a + act::MODE_TIMER) < 8)
        wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) - rd32(a + act::AHEIGHT));
    wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) - 1u);
    if ((int32_t)rds16(a + act::MODE_TIMER) < 0) {
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
        wr16(a + act::FRAME_TIMER, 0xFFFF);
    }
    af_leave(c, S, 4);
}

}  // namespace

// 060BEF3C: R4 = the fighter in mode 32.
SH2_BODY(eng_060BEF3C, vs::F_060BEF3C)
void eng_060BEF3C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    charged_motion(c, m, BEAM);
}
// 060BF5FA: R4 = the fighter in mode 33.
SH2_BODY(eng_060BF5FA, vs::F_060BF5FA)
void eng_060BF5FA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    charged_motion(c, m, THROW);
}
