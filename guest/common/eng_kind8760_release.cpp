// Fighter type 8760: motion mode 28, the charge and release of action 216. Frame 4 charges: sound 46 on
// its first tick, a spark drawn towards the hand (32.0 ahead, 48.0 up) on even ticks, one gauge point
// paid and the charge +156 grown by (byte +268 + 1) x 0x80000 / 24 on every tick, until a press of
// 0x1005 from tick 2 on or a negative gauge moves the frame on. Frames 4 and 5 show the glow at the hand,
// sized (charge / scale) / 256. Frame 5 draws three jagged lines from the hand; on its first tick the
// beam time +180 (charge / 4 >> 16, at most 254), the decay step +152 (charge / 8) and the beam (320
// bytes under 0607F138, linked from +12) are set; the beam is held at the hand, the push +148 grows by
// 1.0 with a camera point at its front, and the beam time counts down, the charge decaying over its
// last 8 ticks, until the frame moves on. The animation's end stands.
#include "guest/common/eng.h"
#include "guest/common/eng_af978.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LINK = 12;  // u32 the beam (0 = none or let go)

// The hand: 32.0 ahead and 48.0 up (times the width and height scales).
uint32_t hand_x(sh2_ctx *c, uint32_t a) {
    af_mul(c, af_side(a), (uint32_t)rds16(a + act::SCALE_X));
    return rd32(a + act::X) - (c->macl << 13);
}
uint32_t hand_y(uint32_t a) {
    return rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 12288u;
}

}  // namespace

// 060BD3F8: R4 = the fighter. R14 the fighter, R13 the request, the line request or the beam; R8 the
// spark's height base; the growth is the stack long.
SH2_BODY(eng_060BD3F8, vs::F_060BD3F8)
void eng_060BD3F8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060BD3F8;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    GDIVIDE(c, (rd8(c->r[14] + act::STATS + 2) << 19) + 0x80000u, 24u, img(m, 0x060BD410u));
    wr32(c->r[15], c->r[0]);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, S);
        GJUMP(c, img(m, vs::F_0606BAF8));
        return;
    }
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    if (rd8(c->r[14] + act::FRAME) == 4) {
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060BD446u), 46u);
        GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, img(m, 0x060BD452u));
        if (c->r[0] == 0) {
            // A spark 32.0 to 127.0 ahead (at scale 0x100) and up to 96.0 off in height and depth, drawn
            // to the hand.
            GRANDOM_MOD_ABS(c, 96u, img(m, 0x060BD45Eu), img(m, 0x060BD466u), img(m, 0x060BD46Cu));
            {
                const uint32_t a = c->r[14];
                af_mul(c, af_side(a) * (c->r[0] + 32u), (uint32_t)rds16(a + act::SCALE_X));
                wr32(c->r[13] + 4, rd32(a + act::X) - (c->macl << 8));
                c->r[8] = rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE) * 12288u;
            }
            GRANDOM_MOD_ABS(c, 0xC00000u, img(m, 0x060BD496u), img(m, 0x060BD49Eu), img(m, 0x060BD4A4u));
            wr32(c->r[13] + 8, c->r[8] + c->r[0] - 0x600000u);
            GRANDOM_MOD_ABS(c, 0xC00000u, img(m, 0x060BD4B0u), img(m, 0x060BD4B8u), img(m, 0x060BD4BEu));
            {
                const uint32_t a = c->r[14], q = c->r[13];
                wr32(q + 12, rd32(a + act::DEPTH) + c->r[0] - 0x600000u);
                af_fill(q, {24u, 20u, 16u}, 0);
                wr32(q + 28, hand_x(c, a));
                wr32(q + 32, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE) * 12288u);
                wr32(q + 36, rd32(a + act::DEPTH));
                wr16(q + 42, 64);
                wr8(q + 52, 17);
                wr8(q + 54, 19);
                wr16(q + 50, 0x1840);
                wr8(q + 55, rd8(a + act::FACING));
                wr16(q + 46, rd16(a + act::DEPTH_BIAS));
                wr32(q + 0, a);
            }
            GCALL_ARGS(c, img(m, vs::F_060790F4), img(m, 0x060BD56Au), c->r[13]);
        }
        GCALL_ARGS(c, img(m, vs::F_0606E520), img(m, 0x060BD576u), c->r[14], 1u);
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15]));
        if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) >= 2 &&
             (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) ||
            (int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFF);
            return af_leave(c, S, 4);
        }
    }
    if (rd8(c->r[14] + act::FRAME) == 4 || rd8(c->r[14] + act::FRAME) == 5) {
        // The glow at the hand; the owner and the speeds of the request stay what its last user left.
        {
            const uint32_t a = c->r[14], q = c->r[13];
            wr32(q + 4, hand_x(c, a));
            wr32(q + 8, hand_y(a));
            wr32(q + 12, rd32(a + act::DEPTH));
        }
        GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), (uint32_t)rds16(c->r[14] + act::SCALE),
                img(m, 0x060BD602u));
        GDIVIDE(c, c->r[0], 256u, img(m, 0x060BD60Au));
        {
            const uint32_t a = c->r[14], q = c->r[13];
            wr16(q + 42, c->r[0]);
            wr8(q + 52, 11);
            wr8(q + 54, 0);
            wr16(q + 50, 0x1840);
            wr8(q + 55, rd8(a + act::FACING));
            wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1u);
        }
        GCALL_ARGS(c, img(m, vs::F_060791C2), img(m, 0x060BD63Au), c->r[13]);
    }
    if (rd8(c->r[14] + act::FRAME) != 5) return af_leave(c, S, 4);
    {
        // Three jagged lines from the hand, (charge >> 18) x d x w166 long.
        c->r[13] = bss(m, vs::LINE_REQUEST);
        const uint32_t a = c->r[14], l = c->r[13];
        wr32(l + 0, hand_x(c, a));
        wr32(l + 4, hand_y(a));
        wr32(l + 8, rd32(a + act::DEPTH));
        af_mul(c, shar(rd32(a + act::MOTION_WORD), 18) * af_side(a), (uint32_t)rds16(a + act::SCALE_X));
        wr32(l + 12, rd32(l + 0) + (c->macl << 8));
        wr32(l + 16, rd32(l + 4));
        wr32(l + 20, rd32(a + act::DEPTH));
        wr16(l + 26, 6);
        wr16(l + 24, 0x1842);
    }
    GCALL_ARGS(c, img(m, vs::F_06070ABA), img(m, 0x060BD6AEu), c->r[13]);
    wr16(c->r[13] + 24, 0x1844);
    GCALL_ARGS(c, img(m, vs::F_06070ABA), img(m, 0x060BD6B8u), c->r[13]);
    wr16(c->r[13] + 24, 0x1846);
    GCALL_ARGS(c, img(m, vs::F_06070ABA), img(m, 0x060BD6C2u), c->r[13]);
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        // The release: the beam time (at most 254), the decay step and the beam.
        {
            const int32_t t = shar((uint32_t)((int32_t)rd32(c->r[14] + act::MOTION_WORD) / 4), 16);
            wr16(c->r[14] + act::MODE_TIMER, t >= 254 ? 254u : (uint32_t)t);
        }
        GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), 8u, img(m, 0x060BD6FAu));
        wr32(c->r[14] + act::AHEIGHT, c->r[0]);
        GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607F138), img(m, 0x060BD70Au), img(m, 0x060BD718u));
        wr32(c->r[14] + LINK, c->r[0]);
        if (c->r[0] != 0) {
            c->r[13] = c->r[0];
            GCALL_ARGS(c, img(m, vs::F_0606DDF4), img(m, 0x060BD728u), c->r[13]);
            GCALL_ARGS(c, img(m, vs::F_0606DDFC), img(m, 0x060BD730u), c->r[13] + 76u);
            GCALL_ARGS(c, img(m, vs::F_0606DE32), img(m, 0x060BD738u), c->r[13] + 100u);
            GCALL_ARGS(c, img(m, vs::F_0606DE54), img(m, 0x060BD740u), c->r[13] + 120u);
            GCALL_ARGS(c, img(m, vs::F_0606DEB0), img(m, 0x060BD748u), c->r[13] + 196u);
            {
                const uint32_t a = c->r[14], b = c->r[13];
                wr16(b + act::COLOUR, 0x1840);
                wr8(b + act::FACING, rd8(a + act::FACING));
                wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 4u);
            }
            GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), (uint32_t)rds16(c->r[14] + act::SCALE),
                    img(m, 0x060BD77Au));
            GDIVIDE(c, c->r[0], 256u, img(m, 0x060BD782u));
            {
                const uint32_t a = c->r[14], b = c->r[13];
                wr16(b + act::SCALE, c->r[0]);
                wr16(b + act::MODE_TIMER, 256);
                wr16(b + 176, 255);
                wr8(b + act::BIT, rd8(a + act::BIT));
                wr8(b + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
                wr32(b + 8, a);
            }
            GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060BD7CAu), c->r[14], c->r[13]);
        }
    }
    const uint32_t a = c->r[14];
    c->r[13] = rd32(a + LINK);
    if (c->r[13] != 0) {
        // The beam held at the hand (let go once its state reaches 2, still moved this tick).
        const uint32_t b = c->r[13];
        if (rd16(b + tsk::STATE) >= 2) wr32(a + LINK, 0);
        wr32(b + act::X, hand_x(c, a));
        wr32(b + act::HEIGHT, hand_y(a));
        wr32(b + act::DEPTH, rd32(a + act::DEPTH));
        if (rd16(a + act::MODE_TIMER) == 8) wr16(b + act::MODE_TIMER, 8);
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
