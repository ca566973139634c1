// ST251.BIN's kind A's motion mode 28, written once against ST251.BIN's addresses for the stages that hold
// it at a shift (ST211.BIN, 0x788 higher): at animation frame 4 the charge (a point spent and the charge
// +156 raised by the stat byte +268 every tick, a particle carrying the beam point every second tick, until
// a button after the second tick or points below zero), at frame 5 the beam (three effects along a line set
// by the charge, a child kept at the beam point, the reach pushed 16.0 on and the tip kept in the camera's
// view while the actor is on screen, a countdown from the charge, the charge fading in its last 8 ticks); a
// segment object sized by the charge at the beam point on both frames; at the animation's end standing.
//
// Frame: R14 to R8, PR, MACL, then the charge step q. R14 = the actor, R11 = 0x1840, R12 = 0, R13 = the
// object request (the effect record in the beam). The return points of the calls are chosen inside the
// routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_st251_kind_a.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st251::SAVES_0609CBC8;
constexpr uint32_t REQ = game::SPAWN_REQUEST, ROW = game::EFFECT_REQUEST;
constexpr uint32_t CHILD = 12, REACH = act::AX, FADE = act::AHEIGHT, CHARGE = act::MOTION_WORD;
constexpr uint32_t COUNTDOWN = 180;

int32_t side_of(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}
uint32_t point_x(uint32_t a) {
    return rd32(a + act::X) - (uint32_t)(side_of(a) * (int32_t)rds16(a + act::SCALE_X) * 0x2000);
}
uint32_t point_h(uint32_t a, uint32_t scale) {
    return rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + scale) * 0x3000);
}
void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
void next_frame(uint32_t a) {
    wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
    wr16(a + act::FRAME_TIMER, 0xFFFF);
}

}  // namespace

// 0609CBC8 (canonical): mode 28 of actor R4. Inside, the frame built: 0609CCB0 the particle's height on (R0
// = b, R8 = the beam point's height by the scale, R9 = the absolute value routine, R10 = the random routine,
// R11, R12, R13 = the request, +4 written); 0609CD40 the particle's last stores and its spawn (R1 = the depth
// bias, R3 = the spawner, R4 = R13); 0609CDD6 the segment (R9 = 0x100); 0609CE38 the segment's last stores
// and its spawn (R9, R11, R12, R13 as set, +42 written); 0609CE74 the beam (R0 = 124, R2 = the facing sign,
// R3 = the X scale, R13 = the effect record); 0609CF90 the beam's child past its first three clears (R13 =
// the child); 0609D088 the camera point (R4 = the camera, R5 = 16.0, R6 = its count, R10 = 8); 0609D118 its
// clamp (the X written, R1 = the X list, R3 = -16.0, R4, R5 as before, R6 = the right edge, R10 = 8).
SH2_BODY(stg_0609CBC8, st251::F_0609CBC8, st251::F_0609CCB0, st251::F_0609CD40, st251::F_0609CDD6,
         st251::F_0609CE38, st251::F_0609CE74, st251::F_0609CF90, st251::F_0609D088, st251::F_0609D118)
void stg_0609CBC8(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == st251::F_0609CCB0) goto particle_height;
    if (entry == st251::F_0609CD40) goto particle_last;
    if (entry == st251::F_0609CDD6) goto segment;
    if (entry == st251::F_0609CE38) goto segment_last;
    if (entry == st251::F_0609CE74) goto beam;
    if (entry == st251::F_0609CF90) goto child_rest;
    if (entry == st251::F_0609D088) goto camera_point;
    if (entry == st251::F_0609D118) goto camera_clamp;
    push_saves(c, S);
    r[15] -= 4;
    r[14] = r[4];
    GDIVIDE(c, ((uint32_t)rd8(r[14] + act::STATS + 2) << 19) + 0x80000u, 24u, img(m, 0x0609CBE0u));
    wr32(r[15], r[0]);
    if (rds8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        r[15] += 4;
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    r[11] = 0x1840, r[13] = REQ, r[12] = 0;
    if (rd8(r[14] + act::FRAME) != 4) goto segment_test;
    // The charge.
    if (rd16(r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, img(m, 0x0609CC16u), 46u);
    GREMAINDER(c, (uint32_t)(int32_t)rds16(r[14] + act::FRAME_TIMER), 2u, img(m, 0x0609CC22u));
    if (r[0] != 0) goto spend;
    r[9] = k0::F_0601BBBC, r[10] = k0::F_06012336;
    GCALL(c, r[10], img(m, 0x0609CC2Eu));
    GBINARY(c, k0::F_0601B86C, r[0], 96u, img(m, 0x0609CC38u));
    GCALL_ARGS(c, r[9], img(m, 0x0609CC40u), r[0]);
    wr32(r[13] + 4, rd32(r[14] + act::X) - (uint32_t)side_of(r[14]) * (r[0] + 32u) *
                                               (uint32_t)(int32_t)rds16(r[14] + act::SCALE_X) * 256u);
    r[8] = point_h(r[14], act::SCALE);
    GCALL(c, r[10], img(m, 0x0609CC7Au));
    GBINARY(c, k0::F_0601B86C, r[0], 0x00C00000u, img(m, 0x0609CC84u));
    GCALL_ARGS(c, r[9], img(m, 0x0609CC8Cu), r[0]);
particle_height:
    wr32(r[13] + 8, r[8] + r[0] - 0x00600000u);
    GCALL(c, r[10], img(m, 0x0609CCBAu));
    GBINARY(c, k0::F_0601B86C, r[0], 0x00C00000u, img(m, 0x0609CCC4u));
    GCALL_ARGS(c, r[9], img(m, 0x0609CCCCu), r[0]);
    wr32(r[13] + 12, rd32(r[14] + act::DEPTH) + r[0] - 0x00600000u);
    wr32(r[13] + 24, r[12]);
    wr32(r[13] + 20, r[12]);
    wr32(r[13] + 16, r[12]);
    wr32(r[13] + 28, point_x(r[14]));
    wr32(r[13] + 32, point_h(r[14], act::SCALE));
    wr32(r[13] + 36, rd32(r[14] + act::DEPTH));
    wr16(r[13] + 42, 0x40);
    wr8(r[13] + 52, 17);
    wr8(r[13] + 54, 19);
    wr16(r[13] + 50, r[11]);
    wr8(r[13] + 55, rd8(r[14] + act::FACING));
    r[1] = rd16(r[14] + act::DEPTH_BIAS);
    r[3] = game::F_06077FFC;
    r[4] = r[13];
particle_last:
    wr16(r[13] + 46, r[1]);
    wr32(r[13] + 0, r[14]);
    GCALL(c, r[3], img(m, 0x0609CD46u));
spend:
    GCALL_ARGS(c, game::F_0606D428, img(m, 0x0609CD52u), r[14], 1u);
    wr32(r[14] + CHARGE, rd32(r[14] + CHARGE) + rd32(r[15]));
    if (((int32_t)rds16(r[14] + act::FRAME_TIMER) >= 2 && (rd16(r[14] + act::PRESSED) & 0x1005u) != 0) ||
        (int32_t)rds16(r[14] + act::GAUGE) < 0) {
        next_frame(r[14]);
        return leave(c);
    }
segment_test:
    r[9] = 0x100;
    if (rd8(r[14] + act::FRAME) != 4 && rd8(r[14] + act::FRAME) != 5) return leave(c);
segment:
    wr32(r[13] + 4, point_x(r[14]));
    wr32(r[13] + 8, point_h(r[14], act::SCALE_Y));
    wr32(r[13] + 12, rd32(r[14] + act::DEPTH));
    GDIVIDE(c, rd32(r[14] + CHARGE), (uint32_t)(int32_t)rds16(r[14] + act::SCALE), img(m, 0x0609CDF6u));
    GDIVIDE(c, r[0], r[9], img(m, 0x0609CE00u));
    wr16(r[13] + 42, r[0]);
segment_last:
    wr8(r[13] + 52, 11);
    wr8(r[13] + 54, r[12]);
    wr16(r[13] + 50, r[11]);
    wr8(r[13] + 55, rd8(r[14] + act::FACING));
    wr16(r[13] + 46, rd16(r[14] + act::DEPTH_BIAS) - 1u);
    GCALL_ARGS(c, game::F_060780CA, img(m, 0x0609CE40u), r[13]);
    if (rd8(r[14] + act::FRAME) != 5) return leave(c);
    r[13] = ROW, r[2] = (uint32_t)side_of(r[14]), r[3] = (uint32_t)(int32_t)rds16(r[14] + act::SCALE_X);
    r[0] = act::X;
beam:
    wr32(r[13] + 0, rd32(r[14] + r[0]) - r[2] * r[3] * 0x2000u);
    wr32(r[13] + 4, point_h(r[14], act::SCALE_Y));
    wr32(r[13] + 8, rd32(r[14] + act::DEPTH));
    wr32(r[13] + 12, rd32(r[13] + 0) + ((uint32_t)shar(rd32(r[14] + CHARGE), 18) * r[2] * r[3]) * 256u);
    wr32(r[13] + 16, rd32(r[13] + 4));
    wr32(r[13] + 20, rd32(r[14] + act::DEPTH));
    wr16(r[13] + 26, 6);
    wr16(r[13] + 24, 0x1842);
    GCALL_ARGS(c, game::F_0606F9C2, img(m, 0x0609CEC4u), r[13]);
    wr16(r[13] + 24, 0x1844);
    GCALL_ARGS(c, game::F_0606F9C2, img(m, 0x0609CED0u), r[13]);
    wr16(r[13] + 24, 0x1846);
    GCALL_ARGS(c, game::F_0606F9C2, img(m, 0x0609CEDCu), r[13]);
    r[10] = 8;
    if (rd16(r[14] + act::FRAME_TIMER) != 0) goto tick;
    {
        // The beam's first tick: the countdown, the fade step and the child.
        const int32_t charge = (int32_t)rd32(r[14] + CHARGE);
        int32_t n = (charge / 4) >> 16;
        if (n > 253) n = 254;
        wr16(r[14] + COUNTDOWN, (uint32_t)n);
        wr32(r[14] + FADE, (uint32_t)(charge / 8));
    }
    GNEW_TASK(c, 0x140u, 0xB0u, 0x210u, game::F_0607E040, img(m, 0x0609CF1Cu), img(m, 0x0609CF28u));
    wr32(r[14] + CHILD, r[0]);
    if (r[0] == 0) goto tick;
    r[13] = r[0];
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x0609CF78u), r[13]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x0609CF82u), r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x0609CF8Cu), r[13] + 100);
child_rest:
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x0609CF98u), r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x0609CFA2u), r[13] + 196);
    wr16(r[13] + obj::COLOUR, 0x1840);
    wr8(r[13] + obj::FACING, rd8(r[14] + act::FACING));
    wr16(r[13] + obj::DEPTH_BIAS, rd16(r[14] + act::DEPTH_BIAS) + 4u);
    GDIVIDE(c, rd32(r[14] + CHARGE), (uint32_t)(int32_t)rds16(r[14] + act::SCALE), img(m, 0x0609CFC0u));
    GDIVIDE(c, r[0], 0x100u, img(m, 0x0609CFCAu));
    wr16(r[13] + obj::SCALE, r[0]);
    wr16(r[13] + 180, 0x100);
    wr16(r[13] + 176, 0xFF);
    wr8(r[13] + act::BIT, rd8(r[14] + act::BIT));
    wr8(r[13] + act::SAVED_SIDE, rd8(r[14] + act::SAVED_SIDE));
    wr32(r[13] + 8, r[14]);
    GCALL_ARGS(c, game::F_0606F434, img(m, 0x0609CFEEu), r[14], r[13]);
tick : {
    const uint32_t child = rd32(r[14] + CHILD);
    if (child == 0) goto fade;
    if (rd16(child + tsk::STATE) >= 2) wr32(r[14] + CHILD, 0);
    wr32(child + obj::X, point_x(r[14]));
    wr32(child + obj::HEIGHT, point_h(r[14], act::SCALE_Y));
    wr32(child + obj::DEPTH, rd32(r[14] + act::DEPTH));
    if (rd16(r[14] + COUNTDOWN) == 8) wr16(child + 180, 8);
}
    wr32(r[14] + REACH, rd32(r[14] + REACH) + 0x100000u);
    {
        const uint32_t cam = game::CAMERA, x = rd32(r[14] + act::X);
        if (rd8(k0::STORY_EVENT) != 0 || (int32_t)rd32(cam + cam::EDGE_L) >= (int32_t)x ||
            (int32_t)x >= (int32_t)rd32(cam + cam::EDGE_R))
            goto fade;
        r[4] = cam, r[5] = 0x100000, r[6] = (uint32_t)(int32_t)rds8(cam + cam::COUNT), r[10] = 8;
    }
camera_point : {
    // The beam's tip in the next point of the camera's list. A full list (32 points) takes no more: the
    // count is kept (the guest writes past the lists).
    const uint32_t cam = r[4], x = rd32(r[14] + act::X), reach = rd32(r[14] + REACH);
    const uint32_t n = r[6] & 0xFFu;
    if (n >= 32) goto fade;
    wr32(cam + cam::POINT_X + 4 * n, rds8(r[14] + act::FACING) == 0 ? x + reach : x - reach);
    r[1] = cam + cam::POINT_X, r[3] = 0u - r[5], r[6] = rd32(cam + cam::EDGE_R);
}
camera_clamp : {
    // The tip 16.0 (R5) inside the screen edges (R6 the right one), then its height, depth and the count.
    const uint32_t cam = r[4], n = rd8(cam + cam::COUNT);
    if (n >= 32) goto fade;
    int32_t p = (int32_t)rd32(r[1] + 4 * n);
    const int32_t right = (int32_t)(r[6] - r[5]);
    const int32_t left = (int32_t)(rd32(cam + cam::EDGE_L) + r[5]);
    if (p >= right) p = right;
    if (p <= left) p = left;
    wr32(r[1] + 4 * n, (uint32_t)p);
    wr32(cam + cam::POINT_H + 4 * n, rd32(r[14] + act::HEIGHT));
    wr32(cam + cam::POINT_Z + 4 * n, rd32(r[14] + act::DEPTH));
    wr8(cam + cam::COUNT, n + 1u);
}
fade:
    if ((int32_t)rds16(r[14] + COUNTDOWN) < (int32_t)r[10])
        wr32(r[14] + CHARGE, rd32(r[14] + CHARGE) - rd32(r[14] + FADE));
    wr16(r[14] + COUNTDOWN, rd16(r[14] + COUNTDOWN) - 1u);
    if ((int32_t)rds16(r[14] + COUNTDOWN) < 0) next_frame(r[14]);
    leave(c);
}
