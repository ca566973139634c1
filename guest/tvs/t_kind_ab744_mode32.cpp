// Fighter kind 060AB744's motion mode 32 (action 225, the charged release), the body that the mode's
// entry 060AC3A8 goes on in after it has pushed R14 and set R14 = the fighter. It does what VS.BIN's type
// AB36C mode 32 does, at TVS.BIN's own call sites. Frame 2 charges: sound 46 on its first tick, an effect
// piece at a random point in front on every even tick, one gauge point and the rate ((+268 + 1) << 19) / 24
// (the local long) added to the charge +156 on every tick, until a press of 0x1005 once the timer is past 1
// or a gauge below 0 moves the frame on. Frames 2 and 3 show the charge effect sized by the charge. Frame
// 3 releases: three jagged lines in front, the child (320 bytes, handler 0607F510, kept in +12) on its
// first tick, the child moved to the lines' start with the camera lead +148 stretched and given to the
// camera, and the countdown +180 run down (the charge shrinking over its last eight). At the animation
// end the fighter stands, or is exhausted when the gauge has gone below 0.
//
// R14 = the fighter, R13 = the record in use (the effect request, the line record, the child), R12 = 0,
// R11 = 0x18A0, R10 = 0x2E00 (the line drawer in the release, then 8), R9 = the random routine and R8 the
// absolute value in the pieces, R9 = 256 from the charge effect on.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_06087C7E;  // R14 (pushed by 060AC3A8) .. R8, PR, MACL; then a local long
constexpr uint32_t CHILD = 12;            // u32 the fighter's child object; 0 = none
constexpr uint32_t POINTS = 32;           // room of each camera point list

void m32_leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// s = 2 x facing - 1, the facing byte taken as signed.
uint32_t m32_side(uint32_t a) {
    return 2u * (uint32_t)(int32_t)(int8_t)rd8(a + act::FACING) - 1u;
}

}  // namespace

SH2_ENTRY void tvs_060AC3AC(sh2_ctx *c) {
    push_saves(c, S, 1);
    c->r[15] -= 4;
    c->r[1] = rd8(c->r[14] + act::STATS + 2) * 0x80000u + 0x80000u;
    c->r[0] = 24;
    GCALL(c, k0::F_0601B6A0, 0x060AC3D2u);
    wr32(c->r[15], c->r[0]);
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[2] = (int32_t)rds16(c->r[4] + act::GAUGE) < 0 ? tvs::F_0606D9BC : tvs::F_0606BED0;
        c->r[15] += 4;
        pop_saves(c, S);
        GJUMP(c, c->r[2]);
        return;
    }
    c->r[10] = 0x2E00;
    c->r[11] = 0x18A0;
    c->r[13] = tvs::EFFECT_REQUEST;
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) == 2) {
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
            c->r[4] = 46;
            GCALL(c, k0::F_060082B4, 0x060AC45Cu);
        }
        c->r[1] = (uint32_t)rds16(c->r[14] + act::FRAME_TIMER);
        c->r[0] = 2;
        GCALL(c, k0::F_0601B7A4, 0x060AC466u);
        if (c->r[0] == 0) {
            // The piece: 10.0 to 105.0 in front, within 96.0 of the point 46.0 x the scale above, within
            // 96.0 in depth; it is handed the point 10.0 in front at that height.
            c->r[9] = k0::F_06012336;
            c->r[8] = k0::F_0601BBBC;
            GCALL(c, c->r[9], 0x060AC472u);
            c->r[1] = c->r[0];
            c->r[0] = 96;
            GCALL(c, k0::F_0601B86C, 0x060AC47Au);
            c->r[4] = c->r[0];
            GCALL(c, c->r[8], 0x060AC47Eu);
            c->macl = (c->r[0] + 10u) * m32_side(c->r[14]) * (uint32_t)rds16(c->r[14] + act::SCALE_X);
            wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - (c->macl << 8));
            c->macl = (uint32_t)rds16(c->r[14] + act::SCALE) * c->r[10];
            push(c, rd32(c->r[14] + act::HEIGHT) - c->macl);
            GCALL(c, c->r[9], 0x060AC4B4u);
            c->r[1] = c->r[0];
            c->r[0] = 0xC00000;
            GCALL(c, k0::F_0601B86C, 0x060AC4BEu);
            c->r[4] = c->r[0];
            GCALL(c, c->r[8], 0x060AC4C2u);
            wr32(c->r[13] + 8, rd32(c->r[15]) + c->r[0] - 0x600000u);
            c->r[15] += 4;
            GCALL(c, c->r[9], 0x060AC4CEu);
            c->r[1] = c->r[0];
            c->r[0] = 0xC00000;
            GCALL(c, k0::F_0601B86C, 0x060AC4D8u);
            c->r[4] = c->r[0];
            GCALL(c, c->r[8], 0x060AC4DCu);
            wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH) + c->r[0] - 0x600000u);
            wr32(c->r[13] + 24, c->r[12]);
            wr32(c->r[13] + 20, c->r[12]);
            wr32(c->r[13] + 16, c->r[12]);
            c->macl = m32_side(c->r[14]) * (uint32_t)rds16(c->r[14] + act::SCALE_X) * 5u;
            wr32(c->r[13] + 28, rd32(c->r[14] + act::X) - (c->macl << 9));
            c->macl = (uint32_t)rds16(c->r[14] + act::SCALE) * c->r[10];
            wr32(c->r[13] + 32, rd32(c->r[14] + act::HEIGHT) - c->macl);
            wr32(c->r[13] + 36, rd32(c->r[14] + act::DEPTH));
            wr16(c->r[13] + 42, 64);
            wr8(c->r[13] + 52, 17);
            wr8(c->r[13] + 54, 19);
            wr16(c->r[13] + 50, c->r[11]);
            wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
            wr32(c->r[13] + 0, c->r[14]);
            c->r[4] = c->r[13];
            GCALL(c, tvs::F_060794CC, 0x060AC556u);
        }
        // One gauge point (refused at 0 or less: the charge grows regardless), then the charge step.
        c->r[4] = c->r[14];
        c->r[5] = 1;
        GCALL(c, tvs::F_0606E8F8, 0x060AC55Eu);
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15]));
        if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 &&
             (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) ||
            (int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFFu);
            return m32_leave(c);
        }
    }
    c->r[9] = 256;
    if (rd8(c->r[14] + act::FRAME) != 2 && rd8(c->r[14] + act::FRAME) != 3) return m32_leave(c);
    // The charge effect, 10.0 in front and 46.0 x the height scale above, sized (charge / scale) / 256.
    c->macl = m32_side(c->r[14]) * (uint32_t)rds16(c->r[14] + act::SCALE_X);
    wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - c->macl * 0xA00u);
    c->macl = (uint32_t)rds16(c->r[14] + act::SCALE_Y) * c->r[10];
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - c->macl);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
    c->r[0] = (uint32_t)rds16(c->r[14] + act::SCALE);
    GCALL(c, k0::F_0601B6A0, 0x060AC62Cu);
    c->r[1] = c->r[0];
    c->r[0] = c->r[9];
    GCALL(c, k0::F_0601B6A0, 0x060AC634u);
    wr16(c->r[13] + 42, c->r[0]);
    wr8(c->r[13] + 52, 11);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, c->r[11]);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
    c->r[4] = c->r[13];
    GCALL(c, tvs::F_0607959A, 0x060AC660u);
    if (rd8(c->r[14] + act::FRAME) != 3) return m32_leave(c);
    // Three jagged lines from 32.0 in front and 48.0 x the height scale above, a quarter of the charge long.
    c->r[13] = tvs::BURST_REQUEST;
    c->r[10] = tvs::F_06070E92;
    c->macl = m32_side(c->r[14]) * (uint32_t)rds16(c->r[14] + act::SCALE_X);
    wr32(c->r[13] + 0, rd32(c->r[14] + act::X) - (c->macl << 13));
    c->macl = (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x3000u;
    wr32(c->r[13] + 4, rd32(c->r[14] + act::HEIGHT) - c->macl);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::DEPTH));
    c->macl = m32_side(c->r[14]) * shar(rd32(c->r[14] + act::MOTION_WORD), 18) *
              (uint32_t)rds16(c->r[14] + act::SCALE_X);
    wr32(c->r[13] + 12, rd32(c->r[13] + 0) + (c->macl << 8));
    wr32(c->r[13] + 16, rd32(c->r[13] + 4));
    wr32(c->r[13] + 20, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 26, 6);
    wr16(c->r[13] + 24, 0x18A2u);
    c->r[4] = c->r[13];
    GCALL(c, c->r[10], 0x060AC6EEu);
    wr16(c->r[13] + 24, 0x18A4u);
    c->r[4] = c->r[13];
    GCALL(c, c->r[10], 0x060AC6F6u);
    wr16(c->r[13] + 24, 0x18A6u);
    c->r[4] = c->r[13];
    GCALL(c, c->r[10], 0x060AC6FEu);
    c->r[10] = 8;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        // The launch: the countdown (charge / 4) >> 16, at most 254; the shrink step charge / 8.
        c->r[2] = shar((uint32_t)((int32_t)rd32(c->r[14] + act::MOTION_WORD) / 4), 16);
        wr16(c->r[14] + act::MODE_TIMER, c->r[2]);
        if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) > 253) wr16(c->r[14] + act::MODE_TIMER, 254);
        c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
        c->r[0] = 8;
        GCALL(c, k0::F_0601B6A0, 0x060AC738u);
        wr32(c->r[14] + act::AHEIGHT, c->r[0]);
        c->r[4] = 320;
        GCALL(c, k0::F_060094F4, 0x060AC770u);
        c->r[6] = c->r[0];
        c->r[4] = 176;
        c->r[5] = 528;
        c->r[7] = tvs::F_0607F510;
        GCALL(c, k0::F_06009478, 0x060AC77Cu);
        wr32(c->r[14] + CHILD, c->r[0]);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            c->r[4] = c->r[13];
            GCALL(c, tvs::F_0606E1CC, 0x060AC78Au);
            c->r[4] = c->r[13] + 76;
            GCALL(c, tvs::F_0606E1D4, 0x060AC792u);
            c->r[4] = c->r[13] + 100;
            GCALL(c, tvs::F_0606E20A, 0x060AC79Au);
            c->r[4] = c->r[13] + 120;
            GCALL(c, tvs::F_0606E22C, 0x060AC7A2u);
            c->r[4] = c->r[13] + 196;
            GCALL(c, tvs::F_0606E288, 0x060AC7AAu);
            wr16(c->r[13] + obj::COLOUR, 0x18A0u);
            wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 4u);
            c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
            c->r[0] = (uint32_t)rds16(c->r[14] + act::SCALE);
            GCALL(c, k0::F_0601B6A0, 0x060AC7CAu);
            c->r[1] = c->r[0];
            c->r[0] = 256;
            GCALL(c, k0::F_0601B6A0, 0x060AC7D2u);
            wr16(c->r[13] + obj::SCALE, c->r[0]);
            wr16(c->r[13] + obj::COUNTER, 256);
            wr16(c->r[13] + 176, 255);
            wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
            wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
            wr32(c->r[13] + 8, c->r[14]);
            c->r[4] = c->r[14];
            c->r[5] = c->r[13];
            GCALL(c, tvs::F_06070904, 0x060AC7F8u);
        }
    }
    c->r[13] = rd32(c->r[14] + CHILD);
    if (c->r[13] != 0) {
        const uint32_t a = c->r[14], o = c->r[13];
        // A child that is ending is let go, and still placed this once.
        if (rd16(o + obj::STATE) >= 2) wr32(a + CHILD, 0);
        c->macl = m32_side(a) * (uint32_t)rds16(a + act::SCALE_X);
        wr32(o + obj::X, rd32(a + act::X) - (c->macl << 13));
        c->macl = (uint32_t)rds16(a + act::SCALE_Y) * 0x3000u;
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        if (rd16(a + act::MODE_TIMER) == c->r[10]) wr16(o + obj::COUNTER, c->r[10]);
        wr32(a + act::AX, rd32(a + act::AX) + 0x100000u);
        c->r[4] = tvs::CAMERA;
        const uint32_t cam = c->r[4];
        const int32_t x = (int32_t)rd32(a + act::X), left = (int32_t)rd32(cam + cam::EDGE_L),
                      right = (int32_t)rd32(cam + cam::EDGE_R);
        // The point lists hold 32 points: a full list takes no more this frame.
        if (rd8(k0::STORY_EVENT) == 0 && left < x && x < right && rd8(cam + cam::COUNT) < POINTS) {
            c->r[3] = rd8(cam + cam::COUNT) << 2;
            const int32_t lead = (int32_t)rd32(a + act::AX);
            const uint32_t at = cam + cam::POINT_X + c->r[3];
            wr32(at, (uint32_t)(rd8(a + act::FACING) != 0 ? x - lead : x + lead));
            if ((int32_t)rd32(at) >= right - 0x100000) wr32(at, (uint32_t)(right - 0x100000));
            if (left + 0x100000 >= (int32_t)rd32(at)) wr32(at, (uint32_t)(left + 0x100000));
            wr32(cam + cam::POINT_H + c->r[3], rd32(a + act::HEIGHT));
            wr32(cam + cam::POINT_Z + c->r[3], rd32(a + act::DEPTH));
            wr8(cam + cam::COUNT, rd8(cam + cam::COUNT) + 1u);
        }
    }
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) < (int32_t)c->r[10])
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) - rd32(c->r[14] + act::AHEIGHT));
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) - 1u);
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) < 0) {
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFFu);
    }
    m32_leave(c);
}
