// Fighter type 8AA0: motion mode 32, the charged beam of action 225. Frame 2 charges: sound 46 on its
// first tick, a spark on every even tick, one gauge point and the rate ((stat +268 + 1) << 19) / 24 (the
// stack longword) added to the charge +156 on every tick, until a press of 0x1005 from timer 2 on or a
// gauge below 0 moves the frame on. Frames 2 and 3 show a glow sized by the charge. Frame 3 releases:
// three jagged lines in front of the fighter, the beam head (320 bytes, handler 0607F138, linked in +12)
// on its first tick, the head moved to the lines' start, the reach +148 stretched and its end given to
// the camera, and the beam time +180 counted down (the charge shrinking over its last eight). At the
// animation end the fighter stands, or is exhausted when the gauge has gone below 0.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_06087C7E;  // R14 .. R8, PR, MACL; then the charge rate longword
constexpr uint32_t HEAD = 12;             // u32 the fighter's beam head; 0 = none

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// s = 2 x facing - 1, the facing byte taken as signed.
uint32_t side(uint32_t a) {
    return 2u * (uint32_t)(int32_t)(int8_t)rd8(a + act::FACING) - 1u;
}

}  // namespace

namespace eng {
// The two labels only stage copies of the routine are entered at (VS.BIN lists them absent).
constexpr uint32_t F_060AC32E = 0x060AC32Eu;  // the beam's first tick past its timer test (R10 = 8)
constexpr uint32_t F_060AC5E0 = 0x060AC5E0u;  // the frame tail: byte R14 + R0 = R2, the timer = R3, leave
}  // namespace eng

// 060ABFD0: R14 the fighter, R13 the request in use (the spawn request, the line request, the new head),
// R12 = 0, R11 = 0x18A0 (the colour of the sparks and the glow), R10 = 0x2E00 (the spark height) and 8
// in the release, R9 = 256 from the frame dispatch on.
// 060AC08C: the remainder call's delay slot (R0 = 2, the call not made: an odd tick).
// 060AC102: the third absolute value's delay slot (R4 = R0, the call not made: R0 the depth jitter).
// 060AC152: the spark request from +36 on (R13 the request, R1 = 64, R3 the point's depth).
// 060AC208: the test for frame 3 in front of the glow (R4 = the frame, R9 = 256, R13 the spawn request).
// 060AC222: the glow (R1 = x, R3 = s x +166, R0 = 124, R13 the spawn request).
// 060AC2AC: the release (R13 the line request, R3 = x, R2 = s x +166, R0 = 124).
// 060AC2CC: the lines from the start height (R1 = y, R2 = +168 x 0x3000, R0 = 128, +0 written).
// 060AC32E: the first tick of the release past its timer test (R10 = 8, R9 = 256): the beam time on.
// 060AC39C: the head's allocation call (R0 = the record count, R4 = 176, R5 = 528, R10 = 8).
// 060AC3AC: the new head's set-up (R13 the head, stored in +12; R10 = 8).
// 060AC3CC: the head's state-block clear (R13 the head, R4 = 196, R10 = 8).
// 060AC5AC: the camera point's depth (R1 = z, R2 = the depth list, R3 = 4n, R4 the camera record).
// 060AC5E0: the release's end: byte R14 + R0 = R2 (R0 = 87, R2 = the next frame), the timer = R3 (-1).
SH2_BODY(eng_060ABFD0, vs::F_060ABFD0, vs::F_060AC08C, vs::F_060AC102, vs::F_060AC152, vs::F_060AC208,
         vs::F_060AC222, vs::F_060AC2AC, vs::F_060AC2CC, eng::F_060AC32E, vs::F_060AC39C, vs::F_060AC3AC,
         vs::F_060AC3CC, vs::F_060AC5AC, eng::F_060AC5E0)
void eng_060ABFD0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == vs::F_060AC08C) goto e08C;
    if (entry == vs::F_060AC102) goto e102;
    if (entry == vs::F_060AC152) goto e152;
    if (entry == vs::F_060AC208) goto e208;
    if (entry == vs::F_060AC222) goto e222;
    if (entry == vs::F_060AC2AC) goto e2AC;
    if (entry == vs::F_060AC2CC) goto e2CC;
    if (entry == eng::F_060AC32E) goto e32E;
    if (entry == vs::F_060AC39C) goto e39C;
    if (entry == vs::F_060AC3AC) goto e3AC;
    if (entry == vs::F_060AC3CC) goto e3CC;
    if (entry == vs::F_060AC5AC) goto e5AC;
    if (entry == eng::F_060AC5E0) goto e5E0;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[1] = (rd8(c->r[14] + act::STATS + 2) + 1u) << 19;
    c->r[0] = 24;
    GCALL(c, k0::F_0601B6A0, img(m, 0x060ABFE8u));
    wr32(c->r[15], c->r[0]);
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        c->r[15] += 4;
        pop_saves(c, S);
        if ((int32_t)rds16(c->r[4] + act::GAUGE) < 0) GJUMP(c, img(m, vs::F_0606D5E4));
        GJUMP(c, img(m, vs::F_0606BAF8));
    }
    c->r[10] = 0x2E00;
    c->r[11] = 0x18A0;
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[12] = 0;
    if (rd8(c->r[14] + act::FRAME) != 2) goto frames;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        c->r[4] = 46;
        GCALL(c, k0::F_060082B4, img(m, 0x060AC07Eu));
    }
    c->r[1] = rds16(c->r[14] + act::FRAME_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x060AC08Eu));
    goto odd_even;
e08C:
    c->r[0] = 2;
odd_even:
    if (c->r[0] == 0) {
        // The spark: 10.0 to 105.0 ahead, within 96.0 of the point 46.0 x the scale above, within 96.0
        // in depth; handed the point 10.0 ahead at that height.
        GRANDOM_MOD_ABS(c, 96, img(m, 0x060AC096u), img(m, 0x060AC09Eu), img(m, 0x060AC0A4u));
        c->r[0] += 10;
        c->macl = c->r[0] * side(c->r[14]) * (uint32_t)rds16(c->r[14] + act::SCALE_X);
        wr32(c->r[13] + 4, rd32(c->r[14] + act::X) - (c->macl << 8));
        GRANDOM_MOD_ABS(c, 0xC00000, img(m, 0x060AC0C6u), img(m, 0x060AC0CEu), img(m, 0x060AC0D4u));
        c->macl = (uint32_t)rds16(c->r[14] + act::SCALE) * c->r[10];
        wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - c->macl + c->r[0] - 0x600000u);
        GRANDOM_MOD(c, 0xC00000, img(m, 0x060AC0F2u), img(m, 0x060AC0FAu));
        c->r[4] = c->r[0];
        GCALL(c, k0::F_0601BBBC, img(m, 0x060AC104u));
        goto depth;
    e102:
        c->r[4] = c->r[0];
    depth:
        wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH) + c->r[0] - 0x600000u);
        wr32(c->r[13] + 24, c->r[12]);
        wr32(c->r[13] + 20, c->r[12]);
        wr32(c->r[13] + 16, c->r[12]);
        c->macl = side(c->r[14]) * (uint32_t)rds16(c->r[14] + act::SCALE_X);
        wr32(c->r[13] + 28, rd32(c->r[14] + act::X) - c->macl * 0xA00u);
        c->macl = (uint32_t)rds16(c->r[14] + act::SCALE) * c->r[10];
        wr32(c->r[13] + 32, rd32(c->r[14] + act::HEIGHT) - c->macl);
        c->r[1] = 64;
        c->r[3] = rd32(c->r[14] + act::DEPTH);
    e152:
        wr32(c->r[13] + 36, c->r[3]);
        wr16(c->r[13] + 42, c->r[1]);
        wr8(c->r[13] + 52, 17);
        wr8(c->r[13] + 54, 19);
        wr16(c->r[13] + 50, c->r[11]);
        wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
        wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
        wr32(c->r[13] + 0, c->r[14]);
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_060790F4), img(m, 0x060AC170u));
    }
    // One gauge point (refused at 0 or less: the charge goes on regardless), then the charge step.
    c->r[4] = c->r[14];
    c->r[5] = 1;
    GCALL(c, img(m, vs::F_0606E520), img(m, 0x060AC17Au));
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15]));
    if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 && (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) ||
        (int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
        wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
        wr16(c->r[14] + act::FRAME_TIMER, 0xFFFFu);
        return leave(c);
    }
frames:
    c->r[9] = 256;
    if (rd8(c->r[14] + act::FRAME) == 2) goto glow;
    c->r[4] = rd8(c->r[14] + act::FRAME);
e208:
    if (c->r[4] != 3) return leave(c);
glow:
    // The glow, 10.0 ahead and 46.0 x the height scale above, sized (charge / scale) / 256.
    c->r[0] = act::X;
    c->r[1] = rd32(c->r[14] + c->r[0]);
    c->r[3] = side(c->r[14]) * (uint32_t)rds16(c->r[14] + act::SCALE_X);
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
e222:
    wr32(c->r[13] + 4, c->r[1] - c->r[3] * 0xA00u);
    c->macl = (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x2E00u;
    wr32(c->r[13] + 8, rd32(c->r[14] + act::HEIGHT) - c->macl);
    wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
    c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
    c->r[0] = (uint32_t)rds16(c->r[14] + act::SCALE);
    GCALL(c, k0::F_0601B6A0, img(m, 0x060AC24Au));
    c->r[1] = c->r[0];
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x060AC252u));
    wr16(c->r[13] + 42, c->r[0]);
    wr8(c->r[13] + 52, 11);
    wr8(c->r[13] + 54, 0);
    wr16(c->r[13] + 50, 0x18A0u);
    wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_060791C2), img(m, 0x060AC27Au));
    if (rd8(c->r[14] + act::FRAME) != 3) return leave(c);
    c->r[13] = bss(m, vs::LINE_REQUEST);
    c->r[0] = act::X;
    c->r[3] = rd32(c->r[14] + c->r[0]);
    c->r[2] = side(c->r[14]) * (uint32_t)rds16(c->r[14] + act::SCALE_X);
e2AC:
    // Three jagged lines from 32.0 ahead and 48.0 x the height scale above, back toward the fighter by a
    // quarter of the charge.
    wr32(c->r[13] + 0, c->r[3] - (c->r[2] << 13));
    c->r[0] = act::HEIGHT;
    c->r[1] = rd32(c->r[14] + c->r[0]);
    c->r[2] = (uint32_t)rds16(c->r[14] + act::SCALE_Y) * 0x3000u;
e2CC:
    wr32(c->r[13] + 4, c->r[1] - c->r[2]);
    wr32(c->r[13] + 8, rd32(c->r[14] + act::DEPTH));
    c->r[2] = side(c->r[14]) * shar(rd32(c->r[14] + act::MOTION_WORD), 18) *
              (uint32_t)rds16(c->r[14] + act::SCALE_X);
    wr32(c->r[13] + 12, rd32(c->r[13] + 0) + (c->r[2] << 8));
    wr32(c->r[13] + 16, rd32(c->r[13] + 4));
    wr32(c->r[13] + 20, rd32(c->r[14] + act::DEPTH));
    wr16(c->r[13] + 26, 6);
    wr16(c->r[13] + 24, 0x18A2u);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_06070ABA), img(m, 0x060AC30Au));
    wr16(c->r[13] + 24, 0x18A4u);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_06070ABA), img(m, 0x060AC314u));
    wr16(c->r[13] + 24, 0x18A6u);
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_06070ABA), img(m, 0x060AC31Eu));
    c->r[10] = 8;
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) goto follow;
e32E:
    // The first tick: the beam time (charge / 4) >> 16, at most 254; the shrink step charge / 8.
    c->r[2] = (uint32_t)((int32_t)rd32(c->r[14] + act::MOTION_WORD) / 4);
    c->r[2] = shar(c->r[2], 16);
    wr16(c->r[14] + act::MODE_TIMER, c->r[2]);
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) > 253) wr16(c->r[14] + act::MODE_TIMER, 254);
    c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
    c->r[0] = 8;
    GCALL(c, k0::F_0601B6A0, img(m, 0x060AC38Cu));
    wr32(c->r[14] + act::AHEIGHT, c->r[0]);
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x060AC398u));
    c->r[4] = 176;
    c->r[5] = 528;
e39C:
    c->r[6] = c->r[0];
    c->r[7] = img(m, vs::F_0607F138);
    GCALL(c, k0::F_06009478, img(m, 0x060AC3A4u));
    wr32(c->r[14] + HEAD, c->r[0]);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto follow;
e3AC:
    c->r[4] = c->r[13];
    GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x060AC3B2u));
    c->r[4] = c->r[13] + 76;
    GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060AC3BAu));
    c->r[4] = c->r[13] + 100;
    GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060AC3C2u));
    c->r[4] = c->r[13] + 120;
    GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060AC3CAu));
    c->r[4] = 196;
e3CC:
    c->r[4] += c->r[13];
    GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060AC3D2u));
    wr16(c->r[13] + obj::COLOUR, 0x18A0u);
    wr8(c->r[13] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[13] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS) + 4u);
    c->r[1] = rd32(c->r[14] + act::MOTION_WORD);
    c->r[0] = (uint32_t)rds16(c->r[14] + act::SCALE);
    GCALL(c, k0::F_0601B6A0, img(m, 0x060AC3F6u));
    c->r[1] = c->r[0];
    c->r[0] = 256;
    GCALL(c, k0::F_0601B6A0, img(m, 0x060AC3FEu));
    wr16(c->r[13] + obj::SCALE, c->r[0]);
    wr16(c->r[13] + obj::COUNTER, 256);
    wr16(c->r[13] + 176, 255);
    wr8(c->r[13] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[13] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    wr32(c->r[13] + 8, c->r[14]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    GCALL(c, img(m, vs::F_0607052C), img(m, 0x060AC428u));
follow:
    c->r[13] = rd32(c->r[14] + HEAD);
    if (c->r[13] != 0) {
        const uint32_t a = c->r[14], o = c->r[13];
        // A head that is ending is unlinked, and still moved this once.
        if (rd16(o + obj::STATE) >= 2) wr32(a + HEAD, 0);
        c->macl = side(a) * (uint32_t)rds16(a + act::SCALE_X);
        wr32(o + obj::X, rd32(a + act::X) - (c->macl << 13));
        c->macl = (uint32_t)rds16(a + act::SCALE_Y) * 0x3000u;
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        if (rd16(a + act::MODE_TIMER) == c->r[10]) wr16(o + obj::COUNTER, c->r[10]);
        wr32(a + act::AX, rd32(a + act::AX) + 0x100000u);
        c->r[4] = bss(m, vs::CAMERA);
        const uint32_t cam = c->r[4];
        const int32_t x = (int32_t)rd32(a + act::X), left = (int32_t)rd32(cam + cam::EDGE_L),
                      right = (int32_t)rd32(cam + cam::EDGE_R);
        // The point lists hold 32 points: a full list takes no more this frame.
        if (rd8(k0::STORY_EVENT) == 0 && left < x && x < right && rd8(cam + cam::COUNT) < 32) {
            c->r[3] = rd8(cam + cam::COUNT) << 2;
            int32_t tip =
                rd8(a + act::FACING) != 0 ? x - (int32_t)rd32(a + act::AX) : x + (int32_t)rd32(a + act::AX);
            wr32(cam + cam::POINT_X + c->r[3], (uint32_t)tip);
            if ((int32_t)rd32(cam + cam::POINT_X + c->r[3]) >= right - 0x100000)
                wr32(cam + cam::POINT_X + c->r[3], (uint32_t)(right - 0x100000));
            if (left + 0x100000 >= (int32_t)rd32(cam + cam::POINT_X + c->r[3]))
                wr32(cam + cam::POINT_X + c->r[3], (uint32_t)(left + 0x100000));
            wr32(cam + cam::POINT_H + c->r[3], rd32(a + act::HEIGHT));
            c->r[1] = rd32(a + act::DEPTH);
            c->r[2] = cam + cam::POINT_Z;
            goto e5AC;
        }
    }
    goto beam_time;
e5AC:
    wr32(c->r[2] + c->r[3], c->r[1]);
    wr8(c->r[4] + cam::COUNT, rd8(c->r[4] + cam::COUNT) + 1u);
beam_time:
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) < (int32_t)c->r[10])
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) - rd32(c->r[14] + act::AHEIGHT));
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) - 1u);
    if ((int32_t)rds16(c->r[14] + act::MODE_TIMER) >= 0) return leave(c);
    c->r[0] = act::FRAME;
    c->r[2] = rd8(c->r[14] + c->r[0]) + 1u;
    c->r[3] = 0xFFFFFFFFu;
e5E0:
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[0] = act::FRAME_TIMER;
    wr16(c->r[14] + c->r[0], c->r[3]);
    leave(c);
}
