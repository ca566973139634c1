// Kind B's spray shot (action 223, motion mode 36): on every fourth tick of animation frame 4 one
// projectile at an angle swinging about 384 steps by the sine of the phase +180 (mirrored for facing
// 1), the phase 32 steps on per firing tick with or without a projectile; at the animation's end
// flight. Frame: R14, R13, PR, MACL, then the sine and the cosine as two halfwords; R13 = the actor,
// R14 = the projectile. The return points of the calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {
const sh2_saves &S = st242::SAVES_0609E978;
}  // namespace

// 0609F260: the spray shot of actor R4; the firing angle is kept in R14 until the projectile takes it.
// 0609F282: the end test, the frame built, R13 = the actor (T = 0). 0609F328: the projectile's fields past
// its allocation and its first stores, R14 = the projectile, R13 = the actor, R2 = 0x1840, R3 = 10, R4 =
// 1, the sine and cosine in the locals; the type, action, motion mode and look are stored from those
// registers again (the same values in the same fields), then the rest.
SH2_INNER(st242_kind_b_spray, st242::F_0609F260, 0x0609F282u, 0x0609F328u)
void st242_kind_b_spray(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == 0x0609F282u) goto end_test;
    if (entry == 0x0609F328u) goto fields;
    push_saves(c, S);
    r[15] -= 4;
    r[13] = r[4];
    if (rd8(r[13] + act::FRAME) != 4) goto end_test;
    GREMAINDER(c, (uint32_t)(int32_t)rds16(r[13] + act::FRAME_TIMER), 4u, 0x0609F27Au);
    if (r[0] != 0) goto end_test;
    GCALL_ARGS(c, k0::F_06009764, 0x0609F29Au, rd16(r[13] + 180) & 0x3FFu);
    r[14] = (uint32_t)(384 + (int32_t)(int16_t)r[0] / 128);
    if (rd8(r[13] + act::FACING) != 0) r[14] = 1024u - r[14];
    GCALL_ARGS(c, k0::F_06009764, 0x0609F2B6u, r[14]);
    wr16(r[15], r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x0609F2C0u, r[14]);
    wr16(r[15] + 2, r[0]);
    GNEW_TASK(c, 0x140u, 0xB0u, 0x210u, game::F_0607B5EA, 0x0609F2CCu, 0x0609F2D8u);
    r[14] = r[0];
    if (r[14] != 0) {
        GCALL_ARGS(c, k0::F_060082B4, 0x0609F2E2u, 54u);
        GCALL_ARGS(c, game::F_0606CCFC, 0x0609F2ECu, r[14]);
        GCALL_ARGS(c, game::F_0606CD04, 0x0609F2F6u, r[14] + 76);
        GCALL_ARGS(c, game::F_0606CD3A, 0x0609F300u, r[14] + 100);
        GCALL_ARGS(c, game::F_0606CD5C, 0x0609F30Au, r[14] + 120);
        GCALL_ARGS(c, game::F_0606CDB8, 0x0609F314u, r[14] + 196);
        r[2] = 0x1840, r[3] = 10, r[4] = 1;
    fields:
        wr8(r[14] + obj::KIND, r[4]);
        wr8(r[14] + act::ACTION, r[4]);
        wr8(r[14] + act::MOTION, r[3]);
        wr16(r[14] + obj::COLOUR, r[2]);
        {
            const uint32_t o = r[14], a = r[13];
            const int32_t s = 2 * (int32_t)rd8(a + act::FACING) - 1;
            wr32(o + obj::X, rd32(a + act::X) - (uint32_t)(s * (int32_t)rds16(a + act::SCALE_X) * 0x2400));
            wr32(o + obj::HEIGHT,
                 rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x2000));
            wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        }
        r[1] = (uint32_t)((int32_t)rds16(r[15]) * 0x1800);
        if (rd8(r[13] + act::FACING) != 0) r[1] = 0u - r[1];
        GDIVIDE(c, r[1], 256u, 0x0609F35Au);
        wr32(r[14] + obj::VX, r[0]);
        GDIVIDE(c, (uint32_t)(-((int32_t)rds16(r[15] + 2) * 0x1800)), 256u, 0x0609F36Au);
        wr32(r[14] + obj::VHEIGHT, r[0]);
        wr32(r[14] + obj::VDEPTH, 0);
        wr32(r[14] + obj::AX, 0);
        wr32(r[14] + obj::AHEIGHT, 0);
        wr32(r[14] + obj::ADEPTH, 0);
        wr8(r[14] + obj::FACING, rd8(r[13] + act::FACING));
        wr16(r[14] + obj::DEPTH_BIAS, rd16(r[13] + act::DEPTH_BIAS));
        GDIVIDE(c, (uint32_t)((int32_t)rds16(r[13] + act::SCALE) * 384), 256u, 0x0609F394u);
        wr16(r[14] + obj::SCALE, r[0]);
        wr8(r[14] + act::BIT, rd8(r[13] + act::BIT));
        wr8(r[14] + act::SAVED_SIDE, rd8(r[13] + act::SAVED_SIDE));
        GCALL_ARGS(c, game::F_0606F434, 0x0609F3AEu, r[13], r[14]);
    }
    wr16(r[13] + 180, rd16(r[13] + 180) + 32u);
end_test:
    r[4] = r[13];
    {
        const bool ended = rd8(r[13] + act::ANIM_END) == 1;
        r[15] += 4;
        pop_saves(c, S);
        if (ended) GJUMP(c, st242::F_0609CF72);
    }
    RTS(c);
}
