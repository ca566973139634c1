// Line effects in the play space: one line between two points, a zig-zag bolt of random segments from a
// point, and a wandering arc that homes in on a target. Every segment is projected with the camera and
// queued as one line command for the slave CPU. The line request: the first point at +0/+4/+8, the
// second (the arc's target) at +12/+16/+20, the colour word +24, the bolt's length bound or the arc's
// step bound +26, the bolt's segment count +28.
#include "guest/common/eng.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DRAW_MODE = 192;  // the line command's draw-mode word
// The return points of each routine's segment calls (canonical): the first, then one every 8 bytes.
constexpr uint32_t RET_LINE = vs::F_06070E98 + 0x18;
constexpr uint32_t RET_BOLT = vs::F_06070840 + 0xC0;
constexpr uint32_t RET_ARC = vs::F_06070ABA + 0x18E;

// The depth in pixels of a point whose depth is the longword at a: (Z + camera depth) >> 16.
uint32_t depth_of(const sh2_reloc *m, uint32_t a) {
    return shar(rd32(a) + rd32(bss(m, vs::CAMERA) + cam::DEPTH), 16);
}

// Out of the region the bolt and the arc may reach: 256 pixels beyond the screen edges in X, the height
// outside -0x3000000..0, the depth outside -0x1000000..0x4000000 (16.16, signed).
bool outside(const sh2_reloc *m, uint32_t x, uint32_t y, uint32_t z) {
    const uint32_t cam = bss(m, vs::CAMERA);
    return (int32_t)x < (int32_t)(rd32(cam + cam::EDGE_L) - 0x1000000u) ||
           (int32_t)x > (int32_t)(rd32(cam + cam::EDGE_R) + 0x1000000u) || (int32_t)y < -0x3000000 ||
           (int32_t)y > 0 || (int32_t)z > 0x4000000 || (int32_t)z < -0x1000000;
}

}  // namespace

// One screen coordinate of the point whose longword is at `at`, its depth at `z_at`: centre + the
// perspective of (value - the camera's at cam_off), stored as a halfword at `to`.
#define PROJECT(c, m, at, z_at, cam_off, centre, to, ret)                                                    \
    do {                                                                                                     \
        (c)->r[4] = rd32(at) - rd32(bss((m), vs::CAMERA) + (cam_off));                                       \
        (c)->r[5] = depth_of((m), (z_at));                                                                   \
        GCALL((c), img((m), vs::F_060D2054), img((m), (ret)));                                               \
        (ret) += 8;                                                                                          \
        wr16((to), (c)->r[0] + (centre));                                                                    \
    } while (0)

// A segment from the point at `a` to the point at `b` (three longwords each, addresses computed anew
// after each call) through the point block at `blk`: its four coordinates, the priority from the first
// point's depth + 400, then the line command (R4 = priority, R5 = the draw mode, R6 = the colour, R7 =
// the block, a zero stack word pushed for the call).
#define SEGMENT(c, m, a, b, blk, mode, ret)                                                                  \
    do {                                                                                                     \
        PROJECT(c, m, (a), (a) + 8, 388, 160, (blk), ret);                                                   \
        PROJECT(c, m, (a) + 4, (a) + 8, 392, 112, (blk) + 2, ret);                                           \
        PROJECT(c, m, (b), (b) + 8, 388, 160, (blk) + 4, ret);                                               \
        PROJECT(c, m, (b) + 4, (b) + 8, 392, 112, (blk) + 6, ret);                                           \
        (c)->r[4] = 0x02000000u;                                                                             \
        (c)->r[5] = depth_of((m), (a) + 8) + 400;                                                            \
        GCALL((c), img((m), vs::F_060D2054), img((m), (ret)));                                               \
        (ret) += 8;                                                                                          \
        (c)->r[4] = (c)->r[0];                                                                               \
        (c)->r[5] = (mode);                                                                                  \
        (c)->r[6] = rds16((c)->r[14] + 24);                                                                  \
        (c)->r[7] = (blk);                                                                                   \
        push((c), 0);                                                                                        \
        GCALL((c), k0::F_0600A9C0, img((m), (ret)));                                                         \
        (ret) += 8;                                                                                          \
        (c)->r[15] += 4;                                                                                     \
    } while (0)

// 06070E98 (canonical): one line from the request's first point to its second, in its colour; nothing
// is tested against the screen. R14 = the request; the point block is the frame.
SH2_BODY(eng_06070E98, vs::F_06070E98)
void eng_06070E98(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    uint32_t ret = RET_LINE;
    push_saves(c, vs::SAVES_06070E98);
    c->r[15] -= 8;
    c->r[14] = c->r[4];
    SEGMENT(c, m, c->r[14], c->r[14] + 12, c->r[15], DRAW_MODE, ret);
    c->r[15] += 8;
    pop_saves(c, vs::SAVES_06070E98);
    RTS(c);
}

// 06070840 (canonical): the bolt. The entry pushes R14 and sets R0 = 32, R3 = the draw mode; 06070846
// to 06070850 push R13 down to R8, one each; the body 06070852 pushes PR and MACL, reserves 68 bytes and
// stores R3 as the halfword at R0 of the frame. From the first point: two random angles, then per
// segment i below the count +28 both angles turn by +-(64 + random & 0x7F) (minus for even i), a length
// random % bound +26 (unsigned, 16 bits kept), the step (4 L sin a1, -4 L cos a1, 4 L cos a2); a step
// that leaves the region ends the bolt, else the segment is drawn. Frame: the point P at +0, the next
// point Q at +12, the point block at +24, the draw mode at +32. R14 = the request, R12 and R11 = the
// angles, R10 = i, R9 = the length.
SH2_BODY(eng_06070840, vs::F_06070840, vs::F_06070846, vs::F_06070848, vs::F_0607084A, vs::F_0607084C,
         vs::F_0607084E, vs::F_06070850, vs::F_06070852)
void eng_06070840(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    uint32_t ret = RET_BOLT;
    int from = 0;
    if (entry == vs::F_06070840) {
        c->r[0] = 32;
        c->r[3] = DRAW_MODE;
    } else if (entry == vs::F_06070846)
        from = 1;
    else if (entry == vs::F_06070848)
        from = 2;
    else if (entry == vs::F_0607084A)
        from = 3;
    else if (entry == vs::F_0607084C)
        from = 4;
    else if (entry == vs::F_0607084E)
        from = 5;
    else if (entry == vs::F_06070850)
        from = 6;
    else if (entry == vs::F_06070852)
        from = 7;
    push_saves(c, vs::SAVES_06070840, from);
    c->r[15] -= 68;
    wr16(c->r[15] + c->r[0], c->r[3]);
    c->r[14] = c->r[4];
    GCALL(c, k0::F_06012336, img(m, 0x0607086Au));
    c->r[12] = c->r[0] & 0x3FFu;
    GCALL(c, k0::F_06012336, img(m, 0x06070872u));
    c->r[11] = c->r[0] & 0x3FFu;
    wr32(c->r[15], rd32(c->r[14]));
    wr32(c->r[15] + 4, rd32(c->r[14] + 4));
    wr32(c->r[15] + 8, rd32(c->r[14] + 8));
    for (c->r[10] = 0; (int32_t)c->r[10] < (int32_t)rds16(c->r[14] + 28); ++c->r[10]) {
        GCALL(c, k0::F_06012336, img(m, 0x06070890u));
        c->r[1] = (c->r[0] & 0x7Fu) + 64;
        c->r[12] = ((c->r[10] & 1u) ? c->r[12] + c->r[1] : c->r[12] - c->r[1]) & 0x3FFu;
        GCALL(c, k0::F_06012336, img(m, 0x060708A2u));
        c->r[1] = (c->r[0] & 0x7Fu) + 64;
        c->r[11] = ((c->r[10] & 1u) ? c->r[11] + c->r[1] : c->r[11] - c->r[1]) & 0x3FFu;
        GRANDOM_MOD(c, rds16(c->r[14] + 26), img(m, 0x060708B4u), img(m, 0x060708BCu));
        c->r[9] = c->r[0] & 0xFFFFu;
        c->r[4] = c->r[12];
        GCALL(c, k0::F_06009764, img(m, 0x060708C4u));
        sh2_muls_w(c, c->r[9], c->r[0]);
        wr32(c->r[15] + 12, rd32(c->r[15]) + (c->macl << 2));
        c->r[4] = c->r[12];
        GCALL(c, k0::F_06009772, img(m, 0x060708D2u));
        sh2_muls_w(c, c->r[9], c->r[0]);
        wr32(c->r[15] + 16, rd32(c->r[15] + 4) - (c->macl << 2));
        c->r[4] = c->r[11];
        GCALL(c, k0::F_06009772, img(m, 0x060708E0u));
        sh2_muls_w(c, c->r[9], c->r[0]);
        wr32(c->r[15] + 20, rd32(c->r[15] + 8) + (c->macl << 2));
        if (outside(m, rd32(c->r[15] + 12), rd32(c->r[15] + 16), rd32(c->r[15] + 20))) break;
        ret = RET_BOLT;
        SEGMENT(c, m, c->r[15], c->r[15] + 12, c->r[15] + 24, rds16(c->r[15] + 32), ret);
        wr32(c->r[15], rd32(c->r[15] + 12));
        wr32(c->r[15] + 4, rd32(c->r[15] + 16));
        wr32(c->r[15] + 8, rd32(c->r[15] + 20));
    }
    c->r[15] += 68;
    pop_saves(c, vs::SAVES_06070840);
    RTS(c);
}

// 06070ABA (canonical): the arc from the request's first point toward its target T. Start speeds
// (random % 0xC0000) - 0x60000 per axis, whose signs (above 0) pick the side of the aim point: T +- a
// quarter of the distance |len(len(|dX|, |dY|), |dZ|)|. Each step moves P by the speeds, steers each
// speed by 0x8000 toward the aim within +-0x60000 (tested before the step), ends on arrival within
// 0x200000 on all three axes or on leaving the region, and every countdown (random % bound +26, 16 bits)
// steps draws a segment from the last drawn point D to P, P first jittered by random % A - A / 2 per axis
// (A = the new countdown << 18). Frame: P at +0, D at +12, the aim at +24, the point block at +36, a
// distance at +44, the draw mode at +52. R14 = the request, R13 = the countdown, R12, R11, R10 = the
// speeds, R9 = the sides (bits 0, 1, 2), R8 = A.
SH2_BODY(eng_06070ABA, vs::F_06070ABA)
void eng_06070ABA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    uint32_t ret = RET_ARC;
    push_saves(c, vs::SAVES_06070E98);
    c->r[15] -= 80;
    c->r[14] = c->r[4];
    c->r[0] = DRAW_MODE;
    wr16(c->r[15] + 52, c->r[0]);
    GRANDOM_MOD(c, 0xC0000, img(m, 0x06070AD0u), img(m, 0x06070AD8u));
    c->r[12] = c->r[0] - 0x60000u;
    GRANDOM_MOD(c, 0xC0000, img(m, 0x06070AE0u), img(m, 0x06070AE8u));
    c->r[11] = c->r[0] - 0x60000u;
    GRANDOM_MOD(c, 0xC0000, img(m, 0x06070AF0u), img(m, 0x06070AF8u));
    c->r[10] = c->r[0] - 0x60000u;
    c->r[9] = ((int32_t)c->r[12] > 0 ? 1u : 0u) | ((int32_t)c->r[11] > 0 ? 2u : 0u) |
              ((int32_t)c->r[10] > 0 ? 4u : 0u);
    for (uint32_t k = 0; k < 12; k += 4) {
        wr32(c->r[15] + k, rd32(c->r[14] + k));
        wr32(c->r[15] + 12 + k, rd32(c->r[14] + k));
    }
    GRANDOM_MOD(c, rds16(c->r[14] + 26), img(m, 0x06070B1Cu), img(m, 0x06070B24u));
    c->r[13] = sx16(c->r[0]);
    for (;;) {
        // The aim point: the target, a quarter of the distance to the side of each start speed.
        c->r[4] = rd32(c->r[15]) - rd32(c->r[14] + 12);
        GCALL(c, k0::F_0601BBBC, img(m, 0x06070B30u));
        wr32(c->r[15] + 44, c->r[0]);
        c->r[4] = rd32(c->r[15] + 4) - rd32(c->r[14] + 16);
        GCALL(c, k0::F_0601BBBC, img(m, 0x06070B3Cu));
        c->r[5] = c->r[0];
        c->r[4] = rd32(c->r[15] + 44);
        GCALL(c, k0::F_060115A6, img(m, 0x06070B44u));
        wr32(c->r[15] + 44, c->r[0]);
        c->r[4] = rd32(c->r[15] + 8) - rd32(c->r[14] + 20);
        GCALL(c, k0::F_0601BBBC, img(m, 0x06070B50u));
        c->r[5] = c->r[0];
        c->r[4] = rd32(c->r[15] + 44);
        GCALL(c, k0::F_060115A6, img(m, 0x06070B58u));
        c->r[4] = c->r[0];
        GCALL(c, k0::F_0601BBBC, img(m, 0x06070B5Eu));
        c->r[0] = (uint32_t)((int32_t)c->r[0] / 4);
        wr32(c->r[15] + 24, rd32(c->r[14] + 12) + ((c->r[9] & 1u) ? c->r[0] : 0u - c->r[0]));
        wr32(c->r[15] + 28, rd32(c->r[14] + 16) + ((c->r[9] & 2u) ? c->r[0] : 0u - c->r[0]));
        wr32(c->r[15] + 32, rd32(c->r[14] + 20) + ((c->r[9] & 4u) ? c->r[0] : 0u - c->r[0]));
        // The step and the steering, X, height, depth.
        wr32(c->r[15], rd32(c->r[15]) + c->r[12]);
        wr32(c->r[15] + 4, rd32(c->r[15] + 4) + c->r[11]);
        wr32(c->r[15] + 8, rd32(c->r[15] + 8) + c->r[10]);
        for (uint32_t k = 0; k < 3; ++k) {
            uint32_t &v = c->r[12 - k];
            if ((int32_t)rd32(c->r[15] + 4 * k) < (int32_t)rd32(c->r[15] + 24 + 4 * k)) {
                if ((int32_t)v < 0x60000) v += 0x8000;
            } else {
                if ((int32_t)v > -0x60000) v -= 0x8000;
            }
        }
        // Arrival within 0x200000 on every axis, tested axis by axis.
        c->r[4] = rd32(c->r[15]) - rd32(c->r[14] + 12);
        GCALL(c, k0::F_0601BBBC, img(m, 0x06070BCEu));
        if ((int32_t)c->r[0] < 0x200000) {
            c->r[4] = rd32(c->r[15] + 4) - rd32(c->r[14] + 16);
            GCALL(c, k0::F_0601BBBC, img(m, 0x06070BDCu));
            if ((int32_t)c->r[0] < 0x200000) {
                c->r[4] = rd32(c->r[15] + 8) - rd32(c->r[14] + 20);
                GCALL(c, k0::F_0601BBBC, img(m, 0x06070BEAu));
                if ((int32_t)c->r[0] < 0x200000) break;
            }
        }
        if (outside(m, rd32(c->r[15]), rd32(c->r[15] + 4), rd32(c->r[15] + 8))) break;
        c->r[13] = sx16(c->r[13] - 1);
        if ((int32_t)c->r[13] > 0) continue;
        // A drawn segment: the new countdown, the jitter, the segment from D to P.
        GRANDOM_MOD(c, rds16(c->r[14] + 26), img(m, 0x06070C04u), img(m, 0x06070C0Cu));
        c->r[13] = sx16(c->r[0]);
        c->r[8] = c->r[13] << 18;
        GRANDOM_MOD(c, c->r[8], img(m, 0x06070C16u), img(m, 0x06070C1Eu));
        wr32(c->r[15], rd32(c->r[15]) + c->r[0] - (uint32_t)((int32_t)c->r[8] / 2));
        GRANDOM_MOD(c, c->r[8], img(m, 0x06070C28u), img(m, 0x06070C30u));
        wr32(c->r[15] + 4, rd32(c->r[15] + 4) + c->r[0] - (uint32_t)((int32_t)c->r[8] / 2));
        GRANDOM_MOD(c, c->r[8], img(m, 0x06070C38u), img(m, 0x06070C40u));
        wr32(c->r[15] + 8, rd32(c->r[15] + 8) + c->r[0] - (uint32_t)((int32_t)c->r[8] / 2));
        ret = RET_ARC;
        SEGMENT(c, m, c->r[15] + 12, c->r[15], c->r[15] + 36, rds16(c->r[15] + 52), ret);
        for (uint32_t k = 0; k < 12; k += 4) wr32(c->r[15] + 12 + k, rd32(c->r[15] + k));
    }
    c->r[15] += 80;
    pop_saves(c, vs::SAVES_06070E98);
    RTS(c);
}

#undef PROJECT
#undef SEGMENT
