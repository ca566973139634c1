// Fighter kind 060AFD50's gauge move of motion mode 34 (VS.BIN's type AF978 mode, 0x3D8 higher, at
// TVS.BIN's own call sites; modes 35 and 36 are VS.BIN's bodies, held). It does not move the fighter: it
// watches the frame timer +84, the frame +87 and the animation's end +88 and throws on the first tick of
// frame 2 a fan of b / 4 + 1 bolts (b = byte +268, at most 7) centred on the angle 256, 64 apart, each a
// 320-byte object with sound 29 and a launch effect. The end of the animation stands, or with a negative
// gauge exhausts. A bolt without free records is skipped.
#include "guest/common/eng.h"
#include "guest/common/eng_af978.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_reloc *const m = &tvs_reloc;

}  // namespace

// 060B1398: mode 34. R12 the fighter, R13 the effect request, R9 the fan's angle, R14 the bolt's angle and
// then the bolt, R8 the sine, R10 = 256, R11 = 0; the stack word +0 the bolt index, word +4 the cosine,
// long +8 the bolt count.
SH2_ENTRY void tvs_060B1398(sh2_ctx *c) {
    const sh2_saves &S = eng::SAVES_060B0FC0;
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[12] = c->r[4];
    c->r[13] = bss(m, eng::SPAWN_REQUEST);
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
            GCALL_ARGS(c, k0::F_06009764, 0x060B1424u, c->r[14]);
            c->r[8] = c->r[0];
            GCALL_ARGS(c, k0::F_06009772, 0x060B142Cu, c->r[14]);
            wr16(c->r[15] + 4, c->r[0]);
            GNEW_TASK(c, 320, 176, 528, img(m, eng::F_0607C6E2), 0x060B1436u, 0x060B1442u);
            c->r[14] = c->r[0];
            if (c->r[14] != 0) {
                ENG_RESET_BLOCKS(14, true, 0x060B1452u);
                const uint32_t p = c->r[14], a = c->r[12];
                wr8(p + act::KIND, 1);
                wr8(p + act::ACTION, 7);
                wr8(p + act::MOTION, 5);
                wr16(p + act::COLOUR, 64);
                // x: 32.0 ahead plus 64.0 along the angle (times the width scale).
                af_mul(c, (uint32_t)rds16(a + act::SCALE_X), (uint32_t)(int32_t)(int16_t)c->r[8]);
                GDIVIDE(c, c->macl, c->r[10], 0x060B14B4u);
                const uint32_t along_x = c->r[0] << 6;
                af_mul(c, af_side(c->r[12]), (uint32_t)rds16(c->r[12] + act::SCALE_X));
                wr32(c->r[14] + act::X, rd32(c->r[12] + act::X) - (c->macl << 13) + along_x);
                // height: 68.0 up less 64.0 along the angle (times the height scale).
                af_mul(c, (uint32_t)rds16(c->r[15] + 4), (uint32_t)rds16(c->r[12] + act::SCALE_Y));
                GDIVIDE(c, c->macl, c->r[10], 0x060B152Eu);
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
                GCALL_ARGS(c, img(m, eng::F_0607052C), 0x060B15A6u, c->r[12], c->r[14]);
                GCALL_ARGS(c, k0::F_060082B4, 0x060B15ACu, 29u);
                // The launch effect at the bolt (the request's owner long left as it is).
                const uint32_t q = c->r[13], o = c->r[14];
                wr32(q + 4, rd32(o + act::X));
                wr32(q + 8, rd32(o + act::HEIGHT));
                wr32(q + 12, rd32(o + act::DEPTH));
                for (uint32_t off = 36; off >= 16; off -= 4) wr32(q + off, c->r[11]);
                wr16(q + 42, rd16(o + act::SCALE));
                wr8(q + 52, 16);
                wr8(q + 54, 0);
                wr16(q + 50, rd16(o + act::COLOUR) | 0x1800u);
                wr8(q + 55, rd8(o + act::FACING));
                wr16(q + 46, rd16(o + act::DEPTH_BIAS));
                c->r[4] = c->r[13];
                GCALL(c, img(m, eng::F_060790F4), 0x060B1600u);
            }
            wr16(c->r[15], rd16(c->r[15]) + 1u);
            c->r[9] += 64;
        } while ((int32_t)rds16(c->r[15]) < (int32_t)rd32(c->r[15] + 8));
    }
    if (rd8(c->r[12] + act::ANIM_END) == 1) return af_end(c, m, S, 12, c->r[12]);
    af_leave(c, S, 12);
}
