// Fighter kind 060AE650's motion mode 29 (action 221, the charged throw). TVS.BIN's form saves R8 to R14,
// PR and MACL with a local long (the sine), keeps R9 = 0x100 and R8 = 0, divides the glow size twice and
// takes the angle through the absolute value, so its return points are its own. Frame 1, each tick: the
// glow 60.0 in front of and 44.0 above the fighter (scale 1.0), a second piece at a random point of a ring
// around it, the two lines of the cross drawn twice each, one gauge point, the charge +4 and the recoil
// -(charge / 32) x 1.0; a press of 0x1000, 4 or 1 once the timer is past 1 moves the frame on. Frame 2:
// on its first tick the projectile (action 15, mode 43, size charge x scale / 256) and sound 29; every
// tick the recoil moves the fighter and runs down by 0.25 until its whole part is 0. The end flag: the
// exhausted state when the gauge is negative, else standing.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

namespace {

// The glow point (R11 = x, R10 = height) 60.0 in front of and 44.0 above fighter R14 at scale 1.0.
void m29_glow_point(sh2_ctx *c) {
    const uint32_t a = c->r[14], sc = (uint32_t)rds16(a + act::SCALE);
    const uint32_t d = 2u * (uint32_t)(int32_t)(int8_t)rd8(a + act::FACING) - 1u;
    c->r[11] = rd32(a + act::X) - d * sc * 0x3C00u;
    c->r[10] = rd32(a + act::HEIGHT) - sc * 0x2C00u;
}
// The effect request R13's tail: action, pattern 0x1850, the facing and the fighter's word +174 + bias.
void m29_piece(sh2_ctx *c, uint32_t action, uint32_t bias) {
    const uint32_t R = c->r[13], a = c->r[14];
    wr8(R + 52, action);
    wr8(R + 54, 0);
    wr16(R + 50, 0x1850);
    wr8(R + 55, rd8(a + act::FACING));
    wr16(R + 46, rd16(a + act::DEPTH_BIAS) + bias);
}
// A line of the line record R12 from (x0, y0) to (x1, y1) at the fighter's depth, in pattern 0x1852.
void m29_line(sh2_ctx *c, uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1) {
    const uint32_t L = c->r[12], z = rd32(c->r[14] + act::DEPTH);
    wr32(L + 0, x0);
    wr32(L + 4, y0);
    wr32(L + 8, z);
    wr32(L + 12, x1);
    wr32(L + 16, y1);
    wr32(L + 20, z);
    wr16(L + 26, 4);
    wr16(L + 24, 0x1852);
}
// Charge +156 x scale of fighter R14 (divided by R9 = 0x100 for the glow size).
uint32_t m29_product(const sh2_ctx *c) {
    const uint32_t a = c->r[14];
    return (uint32_t)rds16(a + act::SCALE) * rd32(a + act::MOTION_WORD);
}

}  // namespace

SH2_ENTRY void tvs_060AED5C(sh2_ctx *c) {
    const sh2_saves &S = tvs::SAVES_060AED5C;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[2] = (int32_t)rds16(c->r[14] + act::GAUGE) < 0 ? tvs::F_0606D9BC : tvs::F_0606BED0;
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, S);
        GJUMP(c, c->r[2]);
        return;
    }
    c->r[9] = 0x100;
    c->r[8] = 0;
    if (rd8(c->r[14] + act::FRAME) == 1) {
        c->r[13] = tvs::EFFECT_REQUEST;
        m29_glow_point(c);
        wr32(c->r[13] + 4, c->r[11]);
        wr32(c->r[13] + 8, c->r[10]);
        wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
        GDIVIDE(c, m29_product(c), c->r[9], 0x060AEE34u);
        wr16(c->r[13] + 42, c->r[0]);
        m29_piece(c, 11, 0xFFFFu);
        GCALL_ARGS(c, tvs::F_0607959A, 0x060AEE62u, c->r[13]);
        // The ring piece: one angle 0..1023, its sine (the local long) and cosine (R5).
        GRANDOM(c, 0x060AEE68u);
        GABS(c, c->r[0] & 0x3FFu, 0x060AEE70u);
        c->r[12] = c->r[0];
        GCALL_ARGS(c, k0::F_06009764, 0x060AEE78u, c->r[12]);
        wr32(c->r[15], c->r[0]);
        GCALL_ARGS(c, k0::F_06009772, 0x060AEE80u, c->r[12]);
        c->r[5] = c->r[0];
        GDIVIDE(c, m29_product(c), c->r[9], 0x060AEE94u);
        wr16(c->r[13] + 42, c->r[0]);
        GDIVIDE(c, rd32(c->r[15]), 0x200u, 0x060AEEA4u);
        wr32(c->r[13] + 4, c->r[11] + (uint32_t)rds16(c->r[13] + 42) * c->r[0] * 256u);
        GDIVIDE(c, c->r[5], 0x200u, 0x060AEEBEu);
        wr32(c->r[13] + 8, c->r[10] - (uint32_t)rds16(c->r[13] + 42) * c->r[0] * 256u);
        wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
        m29_piece(c, 9, 0);
        GCALL_ARGS(c, tvs::F_0607959A, 0x060AEEFEu, c->r[13]);
        // The cross through the glow: half length W = size << 12, the horizontal pair, then the vertical.
        c->r[12] = tvs::BURST_REQUEST;
        {
            const uint32_t w = (uint32_t)rds16(c->r[13] + 42) << 12;
            m29_line(c, c->r[11] + w, c->r[10], c->r[11] - w, c->r[10]);
            GCALL_ARGS(c, tvs::F_06070E92, 0x060AEF3Cu, c->r[12]);
            wr16(c->r[12] + 24, 0x1854);
            GCALL_ARGS(c, tvs::F_06070E92, 0x060AEF46u, c->r[12]);
            m29_line(c, c->r[11], c->r[10] - w, c->r[11], c->r[10] + w);
            GCALL_ARGS(c, tvs::F_06070E92, 0x060AEFC0u, c->r[12]);
            wr16(c->r[12] + 24, 0x1854);
            GCALL_ARGS(c, tvs::F_06070E92, 0x060AEFCAu, c->r[12]);
        }
        c->r[5] = 1;
        GCALL_ARGS(c, tvs::F_0606E8F8, 0x060AEFD2u, c->r[14]);
        {
            const uint32_t a = c->r[14];
            const uint32_t g = rd32(a + act::MOTION_WORD) + 4u;
            wr32(a + act::MOTION_WORD, g);
            const uint32_t t = (int32_t)g < 0 ? g + 31u : g;
            wr32(a + act::VX, 0u - ((t & ~31u) << 11));
            if ((int32_t)rds16(a + act::FRAME_TIMER) > 1 && (rd16(a + act::PRESSED) & 0x1005u) != 0) {
                wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
                wr16(a + act::FRAME_TIMER, 0xFFFF);
            }
        }
    } else if (rd8(c->r[14] + act::FRAME) == 2) {
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
            GNEW_TASK(c, 320, 176, 528, tvs::F_0607CABA, 0x060AF04Eu, 0x060AF05Au);
            c->r[13] = c->r[0];
            if (c->r[13] != 0) {
                GCALL_ARGS(c, tvs::F_0606E1CC, 0x060AF066u, c->r[13]);
                GCALL_ARGS(c, tvs::F_0606E1D4, 0x060AF06Eu, c->r[13] + 76);
                GCALL_ARGS(c, tvs::F_0606E20A, 0x060AF076u, c->r[13] + 100);
                GCALL_ARGS(c, tvs::F_0606E22C, 0x060AF07Eu, c->r[13] + 120);
                GCALL_ARGS(c, tvs::F_0606E288, 0x060AF086u, c->r[13] + 196);
                m29_glow_point(c);
                {
                    const uint32_t a = c->r[14], o = c->r[13];
                    wr8(o + obj::KIND, 1);
                    wr8(o + obj::ANIMATION, 15);
                    wr8(o + obj::STEP, 43);
                    wr16(o + obj::COLOUR, 0x1850);
                    wr32(o + obj::X, c->r[11]);
                    wr32(o + obj::HEIGHT, c->r[10]);
                    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
                    for (uint32_t off : {obj::VDEPTH, obj::VHEIGHT, obj::VX}) wr32(o + off, c->r[8]);
                    wr32(o + obj::AX, 0x1000);
                    wr32(o + obj::ADEPTH, c->r[8]);
                    wr32(o + obj::AHEIGHT, c->r[8]);
                    wr8(o + obj::FACING, rd8(a + act::FACING));
                    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
                }
                GDIVIDE(c, m29_product(c), c->r[9], 0x060AF10Eu);
                {
                    const uint32_t a = c->r[14], o = c->r[13];
                    wr16(o + obj::SCALE, c->r[0]);
                    wr16(o + obj::LIFE, 0x0080);
                    wr8(o + obj::BIT, rd8(a + act::BIT));
                    wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
                    wr32(o + obj::PARENT, a);
                }
                GCALL_ARGS(c, tvs::F_06070904, 0x060AF132u, c->r[14], c->r[13]);
                GCALL_ARGS(c, k0::F_060082B4, 0x060AF138u, 29);
            }
        }
        {
            const uint32_t a = c->r[14];
            const uint32_t v = rd32(a + act::VX);
            wr32(a + act::X, rds8(a + act::FACING) == 0 ? rd32(a + act::X) + v : rd32(a + act::X) - v);
            const uint32_t nv = v + 0x4000u;
            wr32(a + act::VX, nv);
            if (((int32_t)nv >> 16) == 0) {
                wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
                wr16(a + act::FRAME_TIMER, 0xFFFF);
            }
        }
    }
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
