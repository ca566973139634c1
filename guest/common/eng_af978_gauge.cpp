// Fighter type AF978: the gauge moves of modes 35 and 36; the fighter stands still while they throw.
// Mode 35 on the first tick of frame 3 fires a rotating ray 8.0 ahead and 112.0 up (under 0607E3FE,
// sound 32) and a companion under 0607DCD2 that the fighter links in +196, and on the first tick of
// frame 5 a second ray 40.0 ahead and 68.0 up; the rays grow by byte +268 x 16. Mode 36 throws, on every
// even tick of frame 3, a projectile under 0607C6E2 at the angle tick x 32, so that the spray turns
// through a full circle, with sound 35 every 64 ticks. Both end the move first, before any throw: the
// animation's end stands, or with a negative gauge exhausts. An object without free records is skipped.
#include "guest/common/eng.h"
#include "guest/common/eng_af978.h"
#include "guest/common/eng_records.h"
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t COMPANION = 196;  // u32 the fighter's companion object

// The fields of a ray of mode 35 at R13, `ahead` and `up` times the width and height scales from the
// fighter R14; its size the fighter's scale plus the stack word.
void af_ray_fields(sh2_ctx *c, uint32_t ahead, uint32_t up, uint16_t life, uint16_t w176) {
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

// 060B12C0: R14 the fighter, R13 the new object; R8 to R12 the allocator's bounds, size and routines;
// the stack word byte +268 x 16.
SH2_BODY(eng_060B12C0, vs::F_060B12C0)
void eng_060B12C0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060B12C0;
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr16(c->r[15], rd8(c->r[14] + act::STATS + 2) * 16u);
    if (rds8(c->r[14] + act::ANIM_END) == 1) return af_end(c, m, S, 4, c->r[14]);
    c->r[8] = 176, c->r[9] = k0::F_060094F4, c->r[10] = 320, c->r[11] = k0::F_06009478, c->r[12] = 528;
    if (rd16(c->r[14] + act::FRAME_TIMER) == 0 && rd8(c->r[14] + act::FRAME) == 3) {
        GNEW_TASK_VIA(c, c->r[9], c->r[11], c->r[10], c->r[8], c->r[12], img(m, vs::F_0607E3FE),
                      img(m, 0x060B135Cu), img(m, 0x060B1366u));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            ENG_RESET_BLOCKS(13, true, img(m, 0x060B1372u));
            af_ray_fields(c, 0x800u, 0x7000u, 16, 0);
            GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060B1408u), c->r[14], c->r[13]);
            GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060B140Eu), 32u);
        }
        GNEW_TASK_VIA(c, c->r[9], c->r[11], c->r[10], c->r[8], c->r[12], img(m, vs::F_0607DCD2),
                      img(m, 0x060B1412u), img(m, 0x060B141Cu));
        c->r[13] = c->r[0];
        if (c->r[13] != 0) {
            ENG_RESET_BLOCKS(13, true, img(m, 0x060B1428u));
            const uint32_t o = c->r[13], a = c->r[14];
            wr32(o + 8, a);
            wr16(o + act::FRAME_TIMER, 56);
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr16(o + act::SCALE, rd16(a + act::SCALE));
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr32(a + COMPANION, o);
            GCALL_ARGS(c, img(m, vs::F_0607052C), img(m, 0x060B147Au), c->r[14], c->r[13]);
        }
    }
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) return af_leave(c, S, 4);
    c->r[0] = rd8(c->r[14] + act::FRAME);
    if (c->r[0] != 5) return af_leave(c, S, 4);
    GNEW_TASK_VIA(c, c->r[9], c->r[11], c->r[10], c->r[8], c->r[12], img(m, vs::F_0607E3FE),
                  img(m, 0x060B1498u), img(m, 0x060B14E6u));
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return af_leave(c, S, 4);
    ENG_RESET_BLOCKS(13, true, img(m, 0x060B14F2u));
    af_ray_fields(c, 0x2800u, 0x4400u, 32, 0x100);
    // The attribute copy as the tail call.
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_0607052C));
}

// 060B15BE: R13 the fighter, R14 the projectile, R11 = 256, R12 = byte +268 x 16 + 256 (the size and
// the speed factor); the cosine and the sine as the stack words at +0 and +4.
SH2_BODY(eng_060B15BE, vs::F_060B15BE)
void eng_060B15BE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &S = vs::SAVES_060B15BE;
    push_saves(c, S);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    c->r[11] = 256;
    c->r[12] = rd8(c->r[13] + act::STATS + 2) * 16u + 256u;
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        c->r[2] = (int32_t)rds16(c->r[13] + act::GAUGE) < 0 ? img(m, vs::F_0606D5E4) : img(m, vs::F_0606BAF8);
        c->r[15] += 8;
        pop_saves(c, S);
        GJUMP(c, c->r[2]);
    }
    if (rd8(c->r[13] + act::FRAME) != 3) return af_leave(c, S, 8);
    GREMAINDER(c, rds16(c->r[13] + act::FRAME_TIMER), 64u, img(m, 0x060B1660u));
    if (c->r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060B166Au), 35u);
    GREMAINDER(c, rds16(c->r[13] + act::FRAME_TIMER), 2u, img(m, 0x060B1674u));
    if (c->r[0] != 0) return af_leave(c, S, 8);
    GCALL_ARGS(c, k0::F_06009764, img(m, 0x060B1690u), (rds16(c->r[13] + act::FRAME_TIMER) * 32u) & 0x3FFu);
    wr16(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, img(m, 0x060B1698u), (rds16(c->r[13] + act::FRAME_TIMER) * 32u) & 0x3FFu);
    wr16(c->r[15], c->r[0]);
    GNEW_TASK(c, 320u, 176u, 528u, img(m, vs::F_0607C6E2), img(m, 0x060B16A2u), img(m, 0x060B16AEu));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return af_leave(c, S, 8);
    ENG_RESET_BLOCKS(14, true, img(m, 0x060B16BEu));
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
    GDIVIDE(c, rds16(c->r[15] + 4) * 8u, c->r[11], img(m, 0x060B1742u));
    c->macl = (uint32_t)((int16_t)c->r[12] * (int16_t)c->r[0]);
    wr32(c->r[14] + act::VX, c->macl);
    wr32(c->r[14] + act::VHEIGHT, 0x80000);
    GDIVIDE(c, rds16(c->r[15]) * 8u, c->r[11], img(m, 0x060B1760u));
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
    GJUMP(c, img(m, vs::F_0607052C));
}
