// Fighter type AF978: the two projectile fans. On the first tick of frame 2 a fan of F + 1 projectiles
// (F = byte +268 / 4, at most 6) centred on the angle 256 (mirrored as 1024 - a with the facing), each a
// 320-byte object under 0607C6E2 placed 32.0 ahead and 68.0 up (times the width and height scales) plus
// 64.0 along its angle, with sound 29 and a launch effect; a fan member without free records is skipped.
// Mode 33 spreads them 48 apart and throws plain pieces (the x speed's absolute value: the direction
// comes from the facing); mode 34 spreads them 64 apart and throws type-1 pieces whose three
// accelerations grow with byte +268. The animation's end then stands, or with a negative gauge
// exhausts. The two keep their own registers and locals (below).
#include <initializer_list>

#include "guest/common/eng.h"
#include "guest/common/eng_af978.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// The launch effect of the piece R14 in the spawn request R13: its point, the speeds and accelerations
// cleared (R11 = 0) from +36 down, its size, action 16, its colour ORed with 0x1800, facing and drawing
// order (the request's owner long left as it is).
void launch_effect(sh2_ctx *c) {
    const uint32_t q = c->r[13], p = c->r[14];
    wr32(q + 4, rd32(p + act::X));
    wr32(q + 8, rd32(p + act::HEIGHT));
    wr32(q + 12, rd32(p + act::DEPTH));
    af_fill(q, {36u, 32u, 28u, 24u, 20u, 16u}, c->r[11]);
    wr16(q + 42, rd16(p + act::SCALE));
    wr8(q + 52, 16);
    wr8(q + 54, 0);
    wr16(q + 50, rd16(p + act::COLOUR) | 0x1800u);
    wr8(q + 55, rd8(p + act::FACING));
    wr16(q + 46, rd16(p + act::DEPTH_BIAS));
}

}  // namespace

// 060B0CBC: mode 33, plain pieces (action 70, mode 19, colour 80) 48 apart, +182 = 0x400. R12 the
// fighter, R13 the spawn request, R14 the piece, R8 the angle of the next piece, R9 = 1024, R10 = 256,
// R11 = 0; the stack holds the counter (word +0), the sine and cosine (words +4 and +8) and the number of
// pieces (long +12).
SH2_BODY(eng_060B0CBC, vs::F_060B0CBC)
void eng_060B0CBC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060B0CBC;
    push_saves(c, S);
    c->r[15] -= 16;
    c->r[12] = c->r[4];
    if (rds16(c->r[12] + act::FRAME_TIMER) == 0 && rd8(c->r[12] + act::FRAME) == 2) {
        const uint32_t b = rd8(c->r[12] + act::STATS + 2);
        const uint32_t n = b >= 28 ? 6u : b >> 2;
        wr16(c->r[15], 0);
        c->r[9] = 1024;
        c->r[10] = 256;
        c->r[13] = bss(m, vs::SPAWN_REQUEST);
        c->r[11] = 0;
        c->r[8] = 256u - (48u * n) / 2u;
        wr32(c->r[15] + 12, n + 1u);
        do {
            c->r[4] = rd8(c->r[12] + act::FACING) != 0 ? c->r[9] - c->r[8] : c->r[8];
            GCALL(c, k0::F_06009764, img(m, 0x060B0D4Eu));
            wr16(c->r[15] + 4, c->r[0]);
            c->r[4] = rd8(c->r[12] + act::FACING) != 0 ? c->r[9] - c->r[8] : c->r[8];
            GCALL(c, k0::F_06009772, img(m, 0x060B0D56u));
            wr16(c->r[15] + 8, c->r[0]);
            GNEW_TASK(c, 320, 176, 528, img(m, vs::F_0607C6E2), img(m, 0x060B0D60u), img(m, 0x060B0D6Cu));
            c->r[14] = c->r[0];
            if (c->r[14] != 0) {
                ENG_RESET_BLOCKS(14, true, img(m, 0x060B0D7Cu));
                const uint32_t o = c->r[14];
                wr8(o + act::KIND, c->r[11]);
                wr8(o + act::ACTION, 70);
                wr8(o + act::MOTION, 19);
                wr16(o + act::COLOUR, 80);
                // x: 32.0 ahead plus 64.0 along the angle (times the width scale).
                af_mul(c, (uint32_t)rds16(c->r[15] + 4), (uint32_t)rds16(c->r[12] + act::SCALE_X));
                GDIVIDE(c, c->macl, c->r[10], img(m, 0x060B0DDCu));
                {
                    const uint32_t a = c->r[12];
                    af_mul(c, (uint32_t)rds16(a + act::SCALE_X), af_side(a));
                    wr32(c->r[14] + act::X, rd32(a + act::X) - c->macl * 0x2000u + (c->r[0] << 6));
                }
                // Height: 68.0 up less 64.0 along the angle (times the height scale).
                af_mul(c, (uint32_t)rds16(c->r[15] + 8), (uint32_t)rds16(c->r[12] + act::SCALE_Y));
                GDIVIDE(c, c->macl, c->r[10], img(m, 0x060B0E58u));
                {
                    const uint32_t a = c->r[12];
                    af_mul(c, (uint32_t)rds16(a + act::SCALE_Y), 0x4400u);
                    wr32(c->r[14] + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl - (c->r[0] << 6));
                    wr32(c->r[14] + act::DEPTH, rd32(a + act::DEPTH));
                }
                // The x speed along the piece's facing: |sine x 16|.
                GABS(c, (uint32_t)rds16(c->r[15] + 4) << 4, img(m, 0x060B0E76u));
                {
                    const uint32_t a = c->r[12], p = c->r[14];
                    wr32(p + act::VX, c->r[0]);
                    wr32(p + act::VHEIGHT, (uint32_t)rds16(c->r[15] + 8) * 0xFFFFFFF0u);
                    af_fill(p, {144u, 156u, 152u, 148u}, c->r[11]);
                    wr8(p + act::FACING, rd8(a + act::FACING));
                    wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
                    wr16(p + act::SCALE, rd16(a + act::SCALE));
                    wr16(p + 182, c->r[9]);
                    wr8(p + act::BIT, rd8(a + act::BIT));
                    wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
                    wr32(p + 8, a);
                }
                GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060B0EC8u), c->r[12], c->r[14]);
                GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060B0ECEu), 29u);
                launch_effect(c);
                GCALL_ARGS(c, img(m, vs::F_060790F4), img(m, 0x060B0F22u), c->r[13]);
            }
            wr16(c->r[15], rd16(c->r[15]) + 1u);
            c->r[8] += 48;
        } while ((int32_t)rds16(c->r[15]) < (int32_t)rd32(c->r[15] + 12));
    }
    if (rd8(c->r[12] + act::ANIM_END) == 1) return af_end(c, m, S, 16, c->r[12]);
    af_leave(c, S, 16);
}

// 060B0FC0: mode 34, type-1 pieces (action 7, mode 5, colour 64) 64 apart, +182 = 128. R12 the fighter,
// R13 the spawn request, R9 the fan's angle, R14 the piece's angle and then the piece, R8 the sine,
// R10 = 256, R11 = 0; the stack word +0 the piece index, word +4 the cosine, long +8 the piece count.
SH2_BODY(eng_060B0FC0, vs::F_060B0FC0)
void eng_060B0FC0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060B0FC0;
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[12] = c->r[4];
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[11] = 0;
    c->r[10] = 256;
    if (rds16(c->r[12] + act::FRAME_TIMER) == 0 && rd8(c->r[12] + act::FRAME) == 2) {
        const uint32_t b = rd8(c->r[12] + act::STATS + 2);
        const uint32_t n = b >= 28 ? 6u : b >> 2;
        wr32(c->r[15] + 8, n + 1);
        wr16(c->r[15], c->r[11]);
        c->r[9] = 256u - 32u * n;
        do {
            c->r[14] = rd8(c->r[12] + act::FACING) != 0 ? 1024u - c->r[9] : c->r[9];
            GCALL_ARGS(c, k0::F_06009764, img(m, 0x060B104Cu), c->r[14]);
            c->r[8] = c->r[0];
            GCALL_ARGS(c, k0::F_06009772, img(m, 0x060B1054u), c->r[14]);
            wr16(c->r[15] + 4, c->r[0]);
            GNEW_TASK(c, 320, 176, 528, img(m, vs::F_0607C6E2), img(m, 0x060B105Eu), img(m, 0x060B106Au));
            c->r[14] = c->r[0];
            if (c->r[14] != 0) {
                ENG_RESET_BLOCKS(14, true, img(m, 0x060B107Au));
                const uint32_t p = c->r[14], a = c->r[12];
                wr8(p + act::KIND, 1);
                wr8(p + act::ACTION, 7);
                wr8(p + act::MOTION, 5);
                wr16(p + act::COLOUR, 64);
                // x: 32.0 ahead plus 64.0 along the angle (times the width scale).
                af_mul(c, (uint32_t)rds16(a + act::SCALE_X), (uint32_t)(int32_t)(int16_t)c->r[8]);
                GDIVIDE(c, c->macl, c->r[10], img(m, 0x060B10DCu));
                const uint32_t along_x = c->r[0] << 6;
                af_mul(c, af_side(c->r[12]), (uint32_t)rds16(c->r[12] + act::SCALE_X));
                wr32(c->r[14] + act::X, rd32(c->r[12] + act::X) - (c->macl << 13) + along_x);
                // Height: 68.0 up less 64.0 along the angle (times the height scale).
                af_mul(c, (uint32_t)rds16(c->r[15] + 4), (uint32_t)rds16(c->r[12] + act::SCALE_Y));
                GDIVIDE(c, c->macl, c->r[10], img(m, 0x060B1156u));
                const uint32_t along_y = c->r[0] << 6;
                af_mul(c, (uint32_t)rds16(c->r[12] + act::SCALE_Y), 0x4400u);
                wr32(c->r[14] + act::HEIGHT, rd32(c->r[12] + act::HEIGHT) - c->macl - along_y);
                wr32(c->r[14] + act::DEPTH, rd32(c->r[12] + act::DEPTH));
                wr32(c->r[14] + act::VX, (uint32_t)(int32_t)(int16_t)c->r[8] << 4);
                wr32(c->r[14] + act::VHEIGHT, 0u - ((uint32_t)rds16(c->r[15] + 4) << 4));
                wr32(c->r[14] + act::VDEPTH, c->r[11]);
                af_fill(c->r[14], {156u, 152u, 148u}, 0x4000u + (rd8(c->r[12] + act::STATS + 2) << 9));
                wr8(c->r[14] + act::FACING, rd8(c->r[12] + act::FACING));
                wr16(c->r[14] + act::DEPTH_BIAS, rd16(c->r[12] + act::DEPTH_BIAS) + 1u);
                wr16(c->r[14] + act::SCALE, rd16(c->r[12] + act::SCALE));
                wr16(c->r[14] + 182, 128);
                wr8(c->r[14] + act::BIT, rd8(c->r[12] + act::BIT));
                wr8(c->r[14] + act::SAVED_SIDE, rd8(c->r[12] + act::SAVED_SIDE));
                wr32(c->r[14] + 8, c->r[12]);
                GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060B11CEu), c->r[12], c->r[14]);
                GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060B11D4u), 29u);
                launch_effect(c);
                c->r[4] = c->r[13];
                GCALL(c, img(m, vs::F_060790F4), img(m, 0x060B1228u));
            }
            wr16(c->r[15], rd16(c->r[15]) + 1u);
            c->r[9] += 64;
        } while ((int32_t)rds16(c->r[15]) < (int32_t)rd32(c->r[15] + 8));
    }
    if (rd8(c->r[12] + act::ANIM_END) == 1) return af_end(c, m, S, 12, c->r[12]);
    af_leave(c, S, 12);
}
