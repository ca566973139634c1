// Kind B's spray shot (action 223, motion mode 36): on every fourth tick of animation frame 4 one
// projectile at an angle swinging about 384 steps by the sine of the phase +180 (mirrored for facing
// 1), the phase 32 steps on per firing tick with or without a projectile; at the animation's end
// flight. Frame: R14, R13, PR, MACL, then the sine and the cosine as two halfwords; R14 = the actor,
// R13 = the projectile. The return points of the calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_unit.h"

// 0609F260: the spray shot of actor R4.
SH2_ENTRY void st242_0609F260(sh2_ctx *c) {
    uint32_t *r = c->r;
    const sh2_saves &S = st242::SAVES_0609E978;
    push_saves(c, S);
    r[15] -= 4;
    r[14] = r[4];
    if (rd8(r[14] + act::FRAME) == 4) {
        GREMAINDER(c, (uint32_t)(int32_t)rds16(r[14] + act::FRAME_TIMER), 4u, 0x0609F27Au);
        if (r[0] == 0) {
            GCALL_ARGS(c, k0::F_06009764, 0x0609F29Au, rd16(r[14] + 180) & 0x3FFu);
            int32_t angle = 384 + (int32_t)(int16_t)r[0] / 128;
            if (rd8(r[14] + act::FACING) != 0) angle = 1024 - angle;
            GCALL_ARGS(c, k0::F_06009764, 0x0609F2B6u, (uint32_t)angle);
            wr16(r[15], r[0]);
            GCALL_ARGS(c, k0::F_06009772, 0x0609F2C0u, (uint32_t)angle);
            wr16(r[15] + 2, r[0]);
            GNEW_TASK(c, 0x140u, 0xB0u, 0x210u, game::F_0607B5EA, 0x0609F2CCu, 0x0609F2D8u);
            r[13] = r[0];
            if (r[13] != 0) {
                GCALL_ARGS(c, k0::F_060082B4, 0x0609F2E2u, 54u);
                GCALL_ARGS(c, game::F_0606CCFC, 0x0609F2ECu, r[13]);
                GCALL_ARGS(c, game::F_0606CD04, 0x0609F2F6u, r[13] + 76);
                GCALL_ARGS(c, game::F_0606CD3A, 0x0609F300u, r[13] + 100);
                GCALL_ARGS(c, game::F_0606CD5C, 0x0609F30Au, r[13] + 120);
                GCALL_ARGS(c, game::F_0606CDB8, 0x0609F314u, r[13] + 196);
                const uint32_t o = r[13], a = r[14];
                const int32_t s = 2 * (int32_t)rd8(a + act::FACING) - 1;
                wr8(o + obj::KIND, 1);
                wr8(o + act::ACTION, 1);
                wr8(o + act::MOTION, 10);
                wr16(o + obj::COLOUR, 0x1840);
                wr32(o + obj::X,
                     rd32(a + act::X) - (uint32_t)(s * (int32_t)rds16(a + act::SCALE_X) * 0x2400));
                wr32(o + obj::HEIGHT,
                     rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x2000));
                wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
                int32_t vx = (int32_t)rds16(r[15]) * 0x1800;
                if (rd8(a + act::FACING) != 0) vx = -vx;
                GDIVIDE(c, (uint32_t)vx, 256u, 0x0609F35Au);
                wr32(r[13] + act::VX, r[0]);
                GDIVIDE(c, (uint32_t)(-((int32_t)rds16(r[15] + 2) * 0x1800)), 256u, 0x0609F36Au);
                wr32(r[13] + act::VHEIGHT, r[0]);
                for (uint32_t f = act::VDEPTH; f <= act::MOTION_WORD; f += 4) wr32(r[13] + f, 0);
                wr8(r[13] + obj::FACING, rd8(r[14] + act::FACING));
                wr16(r[13] + obj::DEPTH_BIAS, rd16(r[14] + act::DEPTH_BIAS));
                GDIVIDE(c, (uint32_t)((int32_t)rds16(r[14] + act::SCALE) * 384), 256u, 0x0609F394u);
                wr16(r[13] + obj::SCALE, r[0]);
                wr8(r[13] + act::BIT, rd8(r[14] + act::BIT));
                wr8(r[13] + act::SAVED_SIDE, rd8(r[14] + act::SAVED_SIDE));
                GCALL_ARGS(c, game::F_0606F434, 0x0609F3AEu, r[14], r[13]);
            }
            wr16(r[14] + 180, rd16(r[14] + 180) + 32u);
        }
    }
    r[4] = r[14];
    const bool ended = rd8(r[14] + act::ANIM_END) == 1;
    r[15] += 4;
    pop_saves(c, S);
    if (ended) GJUMP(c, st242::F_0609CF72);
    RTS(c);
}
