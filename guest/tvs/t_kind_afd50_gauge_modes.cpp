// Fighter kind 060AFD50's gauge moves of motion modes 35 and 36 (VS.BIN's type AF978 modes, 0x3D8
// higher, at TVS.BIN's own call sites; mode 34, the fan of bolts, is the held body). Neither moves the
// fighter: they watch the frame timer +84, the frame +87 and the animation's end +88 and throw 320-byte
// objects from the fighter. Mode 35 casts two rotating rays (frames 3 and 5) and a companion linked in
// +196; mode 36 throws on every even tick of frame 3 a bolt at the angle tick x 32. The end of the
// animation stands, or with a negative gauge exhausts. An object without free records is skipped.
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
constexpr uint32_t COMPANION = 196;  // u32 the fighter's companion object

// The fields of a ray of mode 35 at R13 from the fighter R14, `ahead` and `up` times the width and height
// scales; its size the fighter's scale plus the stack word.
void ray_fields(sh2_ctx *c, uint32_t ahead, uint32_t up, uint16_t life, uint16_t w176) {
    const uint32_t p = c->r[13], a = c->r[14];
    wr16(p + act::COLOUR, 0x1850);
    af_mul(c, af_side(a), (uint32_t)rds16(a + act::SCALE_X));
    wr32(p + act::X, rd32(a + act::X) - c->macl * ahead);
    af_mul(c, (uint32_t)rds16(a + act::SCALE_Y), up);
    wr32(p + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
    wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    wr8(p + act::FACING, rd8(a + act::FACING));
    wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(p + act::SCALE, rd16(a + act::SCALE) + rd16(c->r[15]));
    wr16(p + act::MODE_TIMER, life);
    wr16(p + 176, w176);
    wr8(p + act::BIT, rd8(a + act::BIT));
    wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(p + 8, a);
}

}  // namespace

// 060B1698: mode 35. R14 the fighter, R13 the new object; R8 to R12 the allocator's bounds, size and
// routines; the stack word byte +268 x 16.
SH2_ENTRY void tvs_060B1698(sh2_ctx *c) {
    const sh2_saves &S = eng::SAVES_060B12C0;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr16(c->r[15], rd8(c->r[14] + act::STATS + 2) * 16u);
    if (rds8(c->r[14] + act::ANIM_END) == 1) return af_end(c, m, S, 4, c->r[14]);
    c->r[8] = 176, c->r[9] = k0::F_060094F4, c->r[10] = 320, c->r[11] = k0::F_06009478, c->r[12] = 528;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 3) {
        GNEW_TASK_VIA(c, c->r[9], c->r[11], c->r[10], c->r[8], c->r[12], img(m, eng::F_0607E3FE), 0x060B1734u,
                      0x060B173Eu);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            ENG_RESET_BLOCKS(13, true, 0x060B174Au);
            ray_fields(c, 0x800u, 0x7000u, 16, 0);
            GCALL_ARGS(c, img(m, eng::F_0607052C), 0x060B17E0u, c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x060B17E6u, 32u);
        }
        GNEW_TASK_VIA(c, c->r[9], c->r[11], c->r[10], c->r[8], c->r[12], img(m, eng::F_0607DCD2), 0x060B17EAu,
                      0x060B17F4u);
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            ENG_RESET_BLOCKS(13, true, 0x060B1800u);
            const uint32_t o = c->r[13], a = c->r[14];
            wr32(o + 8, a);
            wr16(o + act::FRAME_TIMER, 56);
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr16(o + act::SCALE, rd16(a + act::SCALE));
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr32(a + COMPANION, o);
            GCALL_ARGS(c, img(m, eng::F_0607052C), 0x060B1852u, c->r[14], c->r[13]);
        }
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) return af_leave(c, S, 4);
    c->r[0] = rd8(c->r[14] + act::FRAME);
    if (c->r[0] != 5) return af_leave(c, S, 4);
    GNEW_TASK_VIA(c, c->r[9], c->r[11], c->r[10], c->r[8], c->r[12], img(m, eng::F_0607E3FE), 0x060B1870u,
                  0x060B18BEu);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return af_leave(c, S, 4);
    ENG_RESET_BLOCKS(13, true, 0x060B18CAu);
    ray_fields(c, 0x2800u, 0x4400u, 32, 0x100);
    // The attribute copy as the tail call.
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, img(m, eng::F_0607052C));
}

// 060B1996: mode 36. R13 the fighter, R14 the bolt, R11 = 256, R12 = byte +268 x 16 + 256 (the size and
// the speed factor); the cosine and the sine as the stack words at +0 and +4.
SH2_ENTRY void tvs_060B1996(sh2_ctx *c) {
    const sh2_saves &S = eng::SAVES_060B15BE;
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    c->r[11] = 256;
    c->r[12] = rd8(c->r[13] + act::STATS + 2) * 16u + 256u;
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        c->r[2] =
            (int32_t)rds16(c->r[13] + act::GAUGE) < 0 ? img(m, eng::F_0606D5E4) : img(m, eng::F_0606BAF8);
        c->r[15] += 8;
        pop_saves(c, S);
        GJUMP(c, c->r[2]);
    }
    if (rd8(c->r[13] + act::FRAME) != 3) return af_leave(c, S, 8);
    GREMAINDER(c, rds16(c->r[13] + act::FRAME_TIMER), 64u, 0x060B1A38u);
    if (c->r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, 0x060B1A42u, 35u);
    GREMAINDER(c, rds16(c->r[13] + act::FRAME_TIMER), 2u, 0x060B1A4Cu);
    if (c->r[0] != 0) return af_leave(c, S, 8);
    GCALL_ARGS(c, k0::F_06009764, 0x060B1A68u, (rds16(c->r[13] + act::FRAME_TIMER) * 32u) & 0x3FFu);
    wr16(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x060B1A70u, (rds16(c->r[13] + act::FRAME_TIMER) * 32u) & 0x3FFu);
    wr16(c->r[15], c->r[0]);
    GNEW_TASK(c, 320u, 176u, 528u, img(m, eng::F_0607C6E2), 0x060B1A7Au, 0x060B1A86u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return af_leave(c, S, 8);
    ENG_RESET_BLOCKS(14, true, 0x060B1A96u);
    {
        const uint32_t p = c->r[14], a = c->r[13];
        wr8(p + act::KIND, 1);
        wr8(p + act::ACTION, 17);
        wr8(p + act::MOTION, 22);
        wr16(p + act::COLOUR, 0x1850);
        af_mul(c, af_side(a), (uint32_t)rds16(a + act::SCALE_X));
        wr32(p + act::X, rd32(a + act::X) - c->macl * 0x800u);
        af_mul(c, (uint32_t)rds16(a + act::SCALE_Y), 0x9000u);
        wr32(p + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
        wr32(p + act::DEPTH, rd32(a + act::DEPTH));
    }
    // The speeds along the angle: R12 x ((sin or cos x 8) / 256), 16-bit products; 8.0 down.
    GDIVIDE(c, rds16(c->r[15] + 4) * 8u, c->r[11], 0x060B1B1Au);
    c->macl = (uint32_t)((int16_t)c->r[12] * (int16_t)c->r[0]);
    wr32(c->r[14] + act::VX, c->macl);
    wr32(c->r[14] + act::VHEIGHT, 0x80000);
    GDIVIDE(c, rds16(c->r[15]) * 8u, c->r[11], 0x060B1B38u);
    c->macl = (uint32_t)((int16_t)c->r[12] * (int16_t)c->r[0]);
    {
        const uint32_t p = c->r[14], a = c->r[13];
        wr32(p + act::VDEPTH, c->macl);
        wr32(p + act::AX, 0);
        wr32(p + act::AHEIGHT, 0xFFFFC000u);
        wr32(p + act::MOTION_WORD, 0);
        wr8(p + act::FACING, rd8(a + act::FACING));
        wr16(p + 176, 0);
        wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
        wr16(p + act::SCALE, c->r[12]);
        wr16(p + 182, 64);
        wr8(p + act::BIT, rd8(a + act::BIT) - 4u);
        wr8(p + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    }
    // The attribute copy as the tail call.
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    c->r[15] += 8;
    pop_saves(c, S);
    GJUMP(c, img(m, eng::F_0607052C));
}
