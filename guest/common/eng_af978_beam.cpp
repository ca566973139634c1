// Fighter type AF978: motion mode 32, the charged beam of action 232. While frame 0 lasts the fighter
// charges: sound 46 on its first tick, a particle drawn towards its chest on every even tick, one gauge
// point paid and the charge +156 grown by (byte +268 + 1) x 0x2000 on every tick, until a press of 0x1005
// from tick 2 on or a negative gauge moves the frame on. Frames 0 to 2 show the charge ball sized by the
// charge. Frame 2 draws three jagged lines from the hand; on its tick 16 the beam time +180 (charge >> 18,
// at most 254), the decay step +152 (charge / 8) and the beam head (320 bytes under 0607F138, linked
// from +12) are set; from then on the head is held at the hand, the reach +148 grows by 16.0 with a
// camera point at its front, and the beam time counts down, the charge decaying over its last 8 ticks.
// The animation's end stands, or with a negative gauge exhausts.
#include "guest/common/eng.h"
#include "guest/common/eng_af978.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t HEAD = 12;  // u32 the beam head (0 = none or let go)

// The hand: 40.0 ahead and 68.0 up (times the width and height scales).
uint32_t af_hand_x(sh2_ctx *c, uint32_t a) {
    af_mul(c, (uint32_t)rds16(a + act::SCALE_X), af_side(a));
    return rd32(a + act::X) - c->macl * 0x2800u;
}
uint32_t af_hand_y(sh2_ctx *c, uint32_t a) {
    af_mul(c, (uint32_t)rds16(a + act::SCALE_Y), 0x4400u);
    return rd32(a + act::HEIGHT) - c->macl;
}

}  // namespace

// 060B06B6: R14 the fighter, R13 the spawn request (then the line request, then the head), R12 = 0,
// R11 = 0x1850, R10 = 0x3800 (in frame 2 the line drawer, then 8), R9 = 256 from the charge ball on
// (while a particle is made R8 = 0xC00000 and R9 the absolute value); the charge step is the stack long,
// and the particle's height base is pushed across its three draws.
SH2_BODY(eng_060B06B6, vs::F_060B06B6)
void eng_060B06B6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060B06B6;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr32(c->r[15], (rd8(c->r[14] + act::STATS + 2) + 1u) << 13);
    if (rd8(c->r[14] + act::ANIM_END) == 1) return af_end(c, m, S, 4, c->r[14]);
    c->r[10] = 0x3800;
    c->r[11] = 0x1850;
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 0) {
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060B076Au), 46u);
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, img(m, 0x060B0774u));
        if (c->r[0] == 0) {
            // A particle up to 96.0 off on each axis, drawn towards the chest (0x3800 x scale up).
            c->r[8] = 0xC00000;
            c->r[9] = k0::F_0601BBBC;
            GRANDOM_MOD_ABS(c, c->r[8], img(m, 0x060B0782u), img(m, 0x060B078Au), img(m, 0x060B078Eu));
            wr32(c->r[13] + 4, rd32(c->r[14] + act::X) + c->r[0] - 0x600000u);
            c->r[15] -= 4;
            wr32(c->r[15], rd32(c->r[14] + act::HEIGHT) - (uint32_t)rds16(c->r[14] + act::SCALE) * c->r[10]);
            GRANDOM_MOD_ABS(c, c->r[8], img(m, 0x060B07B0u), img(m, 0x060B07B8u), img(m, 0x060B07BCu));
            wr32(c->r[13] + 8, rd32(c->r[15]) + c->r[0] - 0x600000u);
            c->r[15] += 4;
            GRANDOM_MOD_ABS(c, c->r[8], img(m, 0x060B07CAu), img(m, 0x060B07D2u), img(m, 0x060B07D6u));
            const uint32_t a = c->r[14], q = c->r[13];
            wr32(q + 12, rd32(a + act::DEPTH) + c->r[0] - 0x600000u);
            af_fill(q, {24u, 20u, 16u}, c->r[12]);
            wr32(q + 28, rd32(a + act::X));
            af_mul(c, (uint32_t)rds16(a + act::SCALE), c->r[10]);
            wr32(q + 32, rd32(a + act::HEIGHT) - c->macl);
            wr32(q + 36, rd32(a + act::DEPTH));
            wr16(q + 42, 64);
            wr8(q + 52, 17);
            wr8(q + 54, 19);
            wr16(q + 50, c->r[11]);
            wr8(q + 55, rd8(a + act::FACING));
            wr16(q + 46, rd16(a + act::DEPTH_BIAS));
            wr32(q + 0, a);
            GCALL_ARGS(c, img(m, vs::F_060790F4), img(m, 0x060B0836u), c->r[13]);
        }
        GCALL_ARGS(c, img(m, vs::F_0606E520), img(m, 0x060B083Eu), c->r[14], 1u);
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15]));
        if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 &&
             (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) ||
            (rd16(c->r[14] + act::GAUGE) & 0x8000u) != 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
        }
    }
    c->r[9] = 256;
    if (rd8(c->r[14] + act::FRAME) < 3) {
        // The charge ball at the chest, sized (charge / scale) / 256; the owner and the speeds of the
        // request stay what its last user left.
        GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), (uint32_t)rds16(c->r[14] + act::SCALE),
                img(m, 0x060B08EEu));
        GDIVIDE(c, c->r[0], c->r[9], img(m, 0x060B08F6u));
        c->r[13] = bss(m, vs::SPAWN_REQUEST);
        const uint32_t a = c->r[14], q = c->r[13];
        wr32(q + 4, rd32(a + act::X));
        af_mul(c, (uint32_t)rds16(a + act::SCALE_Y), c->r[10]);
        wr32(q + 8, rd32(a + act::HEIGHT) - c->macl);
        wr32(q + 12, rd32(a + act::DEPTH));
        wr16(q + 42, c->r[0]);
        wr8(q + 52, 11);
        wr8(q + 54, 0);
        wr16(q + 50, c->r[11]);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1u);
        GCALL_ARGS(c, img(m, vs::F_060791C2), img(m, 0x060B0922u), c->r[13]);
    }
    if (rd8(c->r[14] + act::FRAME) != 2) return af_leave(c, S, 4);
    {
        // Three jagged lines from the hand, (charge >> 18) x the width scale long.
        c->r[13] = bss(m, vs::LINE_REQUEST);
        const uint32_t a = c->r[14], l = c->r[13];
        const uint32_t x = af_hand_x(c, a), y = af_hand_y(c, a);
        wr32(l + 0, x);
        wr32(l + 4, y);
        wr32(l + 8, rd32(a + act::DEPTH));
        af_mul(c, af_side(a) * shar(rd32(a + act::MOTION_WORD), 18), (uint32_t)rds16(a + act::SCALE_X));
        wr32(l + 12, x + (c->macl << 8));
        wr32(l + 16, y);
        wr32(l + 20, rd32(a + act::DEPTH));
        wr16(l + 26, 6);
        wr16(l + 24, 0x1852);
    }
    c->r[10] = img(m, vs::F_06070ABA);
    GCALL_ARGS(c, c->r[10], img(m, 0x060B09B4u), c->r[13]);
    wr16(c->r[13] + 24, 0x1854);
    GCALL_ARGS(c, c->r[10], img(m, 0x060B09BCu), c->r[13]);
    wr16(c->r[13] + 24, 0x1856);
    GCALL_ARGS(c, c->r[10], img(m, 0x060B09C4u), c->r[13]);
    c->r[10] = 8;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 16) {
        // The release: the beam time (at most 254), the decay step and the head.
        const int32_t charge = (int32_t)rd32(c->r[14] + act::MOTION_WORD);
        wr16(c->r[14] + act::MODE_TIMER, shar((uint32_t)(charge / 4), 16));
        if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) >= 254) wr16(c->r[14] + act::MODE_TIMER, 254);
        GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), c->r[10], img(m, 0x060B0A02u));
        wr32(c->r[14] + act::AHEIGHT, c->r[0]);
        GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607F138), img(m, 0x060B0A0Eu), img(m, 0x060B0A1Au));
        c->r[13] = c->r[0];
        wr32(c->r[14] + HEAD, c->r[13]);
        if (c->r[13] != 0) {
            GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060B0A28u), c->r[13]);
            GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060B0A30u), c->r[13] + 76u);
            GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060B0A7Cu), c->r[13] + 100u);
            GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060B0A84u), c->r[13] + 120u);
            GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x060B0A8Cu), c->r[13] + 196u);
            GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), (uint32_t)rds16(c->r[14] + act::SCALE),
                    img(m, 0x060B0AACu));
            GDIVIDE(c, c->r[0], c->r[9], img(m, 0x060B0AB4u));
            const uint32_t a = c->r[14], h = c->r[13];
            wr16(h + act::COLOUR, c->r[11]);
            wr8(h + act::FACING, rd8(a + act::FACING));
            wr16(h + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 4u);
            wr16(h + act::SCALE, c->r[0]);
            wr16(h + act::MODE_TIMER, c->r[9]);
            wr16(h + 176, c->r[9]);
            wr8(h + act::BIT, rd8(a + act::BIT));
            wr8(h + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr32(h + 8, a);
            GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060B0AD8u), c->r[14], c->r[13]);
        }
    }
    if ((int32_t)rds16(c->r[14] + act::FRAME_TIMER) >= 16) {
        const uint32_t a = c->r[14];
        c->r[13] = rd32(a + HEAD);
        if (c->r[13] != 0) {
            // The head held at the hand (let go once its state reaches 2, still moved this tick).
            const uint32_t h = c->r[13];
            if (rd16(h + tsk::STATE) >= 2) wr32(a + HEAD, c->r[12]);
            wr32(h + act::X, af_hand_x(c, a));
            wr32(h + act::HEIGHT, af_hand_y(c, a));
            wr32(h + act::DEPTH, rd32(a + act::DEPTH));
            if (rds16(a + act::MODE_TIMER) == 8) wr16(h + act::MODE_TIMER, c->r[10]);
            wr32(a + act::AX, rd32(a + act::AX) + 0x100000u);
            // The front as a camera point, kept 16.0 inside the screen edges.
            const uint32_t cam = bss(m, vs::CAMERA);
            const int32_t x = (int32_t)rd32(a + act::X), left = (int32_t)rd32(cam + cam::EDGE_L),
                          right = (int32_t)rd32(cam + cam::EDGE_R);
            if (rd8(k0::STORY_EVENT) == 0 && left < x && x < right) {
                int32_t front = rds8(a + act::FACING) == 0 ? x + (int32_t)rd32(a + act::AX)
                                                           : x - (int32_t)rd32(a + act::AX);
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
        // The countdown, also without a head: the charge decays over the last 8 ticks.
        if ((int32_t)rds16(a + act::MODE_TIMER) < (int32_t)c->r[10])
            wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) - rd32(a + act::AHEIGHT));
        wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) - 1u);
        if ((int32_t)rds16(a + act::MODE_TIMER) < 0) {
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
            wr16(a + act::FRAME_TIMER, 0xFFFF);
        }
    }
    af_leave(c, S, 4);
}
