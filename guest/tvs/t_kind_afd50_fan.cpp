// Fighter kind 060AFD50's motion mode 33, the fan of action 228. On the first tick of frame 2 a fan of
// F + 1 children (F = byte +268 / 4, at most 6) 48 apart, centred on the angle 256 (mirrored as
// 1024 - a with the facing), each a 320-byte object under 0607CABA placed 32.0 ahead and 68.0 up (times
// the width and height scales) plus 64.0 along its angle, with sound 29 and a launch effect; a child
// without free records is skipped. The animation's end then stands, or with a negative gauge exhausts.
// This is VS.BIN's type AF978 mode 33 in TVS.BIN's own form: R12 the fighter, R13 the effect request,
// R14 the child, R8 the angle of the fan's next child, R9 = 1024, R10 = 256, R11 = 0; the stack holds
// the counter (word +0), the sine and cosine (words +4 and +8) and the number of children (long +12).
#include "guest/common/eng.h"
#include "guest/common/eng_af978.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

namespace {
const sh2_reloc *const m = &tvs_reloc;  // for the record resets of eng_records.h
}  // namespace

// 060B1094: mode 33.
SH2_ENTRY void tvs_060B1094(sh2_ctx *c) {
    const sh2_saves &S = eng::SAVES_060B0CBC;  // R14 .. R8, PR, MACL
    push_saves(c, S);
    c->r[15] -= 16;
    c->r[12] = c->r[4];
    if (rds16(c->r[12] + act::FRAME_TIMER) == 0 && rd8(c->r[12] + act::FRAME) == 2) {
        const uint32_t b = rd8(c->r[12] + act::STATS + 2);
        const uint32_t n = b >= 28 ? 6u : b >> 2;
        wr16(c->r[15], 0);
        c->r[9] = 1024;
        c->r[10] = 256;
        c->r[13] = tvs::EFFECT_REQUEST;
        c->r[11] = 0;
        c->r[8] = 256u - (48u * n) / 2u;
        wr32(c->r[15] + 12, n + 1u);
        do {
            c->r[4] = rd8(c->r[12] + act::FACING) != 0 ? c->r[9] - c->r[8] : c->r[8];
            GCALL(c, k0::F_06009764, 0x060B1126u);
            wr16(c->r[15] + 4, c->r[0]);
            c->r[4] = rd8(c->r[12] + act::FACING) != 0 ? c->r[9] - c->r[8] : c->r[8];
            GCALL(c, k0::F_06009772, 0x060B112Eu);
            wr16(c->r[15] + 8, c->r[0]);
            GNEW_TASK(c, 320, 176, 528, tvs::F_0607CABA, 0x060B1138u, 0x060B1144u);
            c->r[14] = c->r[0];
            if (c->r[14] != 0) {
                ENG_RESET_BLOCKS(14, true, 0x060B1154u);
                const uint32_t o = c->r[14];
                wr8(o + act::KIND, c->r[11]);
                wr8(o + act::ACTION, 70);
                wr8(o + act::MOTION, 19);
                wr16(o + act::COLOUR, 80);
                // x: 32.0 ahead plus 64.0 along the angle (times the width scale).
                af_mul(c, (uint32_t)rds16(c->r[15] + 4), (uint32_t)rds16(c->r[12] + act::SCALE_X));
                GDIVIDE(c, c->macl, c->r[10], 0x060B11B4u);
                {
                    const uint32_t a = c->r[12];
                    af_mul(c, (uint32_t)rds16(a + act::SCALE_X), af_side(a));
                    wr32(c->r[14] + act::X, rd32(a + act::X) - c->macl * 0x2000u + (c->r[0] << 6));
                }
                // Height: 68.0 up less 64.0 along the angle (times the height scale).
                af_mul(c, (uint32_t)rds16(c->r[15] + 8), (uint32_t)rds16(c->r[12] + act::SCALE_Y));
                GDIVIDE(c, c->macl, c->r[10], 0x060B1230u);
                {
                    const uint32_t a = c->r[12];
                    af_mul(c, (uint32_t)rds16(a + act::SCALE_Y), 0x4400u);
                    wr32(c->r[14] + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl - (c->r[0] << 6));
                    wr32(c->r[14] + act::DEPTH, rd32(a + act::DEPTH));
                }
                // The x speed along the child's facing: |sine x 16|.
                GABS(c, (uint32_t)rds16(c->r[15] + 4) << 4, 0x060B124Eu);
                {
                    const uint32_t a = c->r[12], o2 = c->r[14];
                    wr32(o2 + act::VX, c->r[0]);
                    wr32(o2 + act::VHEIGHT, (uint32_t)rds16(c->r[15] + 8) * 0xFFFFFFF0u);
                    af_fill(o2, {144u, 156u, 152u, 148u}, c->r[11]);
                    wr8(o2 + act::FACING, rd8(a + act::FACING));
                    wr16(o2 + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
                    wr16(o2 + act::SCALE, rd16(a + act::SCALE));
                    wr16(o2 + 182, c->r[9]);
                    wr8(o2 + act::BIT, rd8(a + act::BIT));
                    wr8(o2 + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
                    wr32(o2 + 8, a);
                }
                GCALL_ARGS(c, tvs::F_06070904, 0x060B12A0u, c->r[12], c->r[14]);
                GCALL_ARGS(c, k0::F_060082B4, 0x060B12A6u, 29u);
                // The launch effect at the child.
                {
                    const uint32_t o2 = c->r[14], q = c->r[13];
                    wr32(q + 4, rd32(o2 + act::X));
                    wr32(q + 8, rd32(o2 + act::HEIGHT));
                    wr32(q + 12, rd32(o2 + act::DEPTH));
                    af_fill(q, {36u, 32u, 28u, 24u, 20u, 16u}, c->r[11]);
                    wr16(q + 42, rd16(o2 + act::SCALE));
                    wr8(q + 52, 16);
                    wr8(q + 54, 0);
                    wr16(q + 50, rd16(o2 + act::COLOUR) | 0x1800u);
                    wr8(q + 55, rd8(o2 + act::FACING));
                    wr16(q + 46, rd16(o2 + act::DEPTH_BIAS));
                }
                GCALL_ARGS(c, tvs::F_060794CC, 0x060B12FAu, c->r[13]);
            }
            wr16(c->r[15], rd16(c->r[15]) + 1u);
            c->r[8] += 48;
        } while ((int32_t)rds16(c->r[15]) < (int32_t)rd32(c->r[15] + 12));
    }
    if (rd8(c->r[12] + act::ANIM_END) == 1) {
        c->r[3] = (int16_t)rd16(c->r[12] + act::GAUGE) < 0 ? tvs::F_0606D9BC : tvs::F_0606BED0;
        c->r[4] = c->r[12];
        c->r[15] += 16;
        pop_saves(c, S);
        GJUMP(c, c->r[3]);
        return;
    }
    c->r[15] += 16;
    pop_saves(c, S);
    RTS(c);
}
