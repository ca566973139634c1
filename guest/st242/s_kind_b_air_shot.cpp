// Kind B's air shot (action 178, motion mode 34): the actor flies on its speeds with gravity, jumps again
// in the air on a newly pressed jump bit while air jumps are left, fires one projectile at a random
// angle of 320 to 383 (of 1024) with a muzzle flash on the first tick of animation frame 1, and lands on
// reaching the floor. Frame: R14, R13, R12, PR, MACL, then the sine and the cosine as two halfwords;
// R14 = the actor, R13 = the projectile. The return points of the calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_unit.h"

// 0609EC58: the air shot of actor R4.
SH2_ENTRY void st242_0609EC58(sh2_ctx *c) {
    uint32_t *r = c->r;
    const sh2_saves &S = st242::SAVES_0609EC58;
    push_saves(c, S);
    r[15] -= 4;
    r[14] = r[4];
    const uint32_t a = r[14];
    const uint32_t vx = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + vx : rd32(a + act::X) - vx);
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((rd16(a + act::PRESSED) & 0x0010u) && rd8(a + act::AIR_JUMPS) != 0)
        GCALL_ARGS(c, game::F_0606ABD6, 0x0609ECA2u, r[14]);
    if (rd8(r[14] + act::FRAME) == 1 && rd16(r[14] + act::FRAME_TIMER) == 0) {
        GRANDOM(c, 0x0609ECB8u);
        r[12] = (r[0] & 0x3Fu) | 0x140u;
        GCALL_ARGS(c, k0::F_06009764, 0x0609ECC4u, r[12]);
        wr16(r[15], r[0]);
        GCALL_ARGS(c, k0::F_06009772, 0x0609ECCEu, r[12]);
        wr16(r[15] + 2, r[0]);
        GNEW_TASK(c, 0x140u, 0xB0u, 0x210u, game::F_0607B5EA, 0x0609ECDAu, 0x0609ECE6u);
        r[13] = r[0];
        if (r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609ECF2u, r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609ECFCu, r[13] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609ED06u, r[13] + 100);
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609ED10u, r[13] + 120);
            GCALL_ARGS(c, game::F_0606CDB8, 0x0609ED1Au, r[13] + 196);
            const uint32_t o = r[13], b = r[14];
            const int32_t s = 2 * (int32_t)rd8(b + act::FACING) - 1;
            wr8(o + obj::KIND, 1);
            wr8(o + act::ACTION, 7);
            wr8(o + act::MOTION, 4);
            wr16(o + obj::COLOUR, 0x0040);
            wr32(o + obj::X, rd32(b + act::X) - (uint32_t)(s * (int32_t)rds16(b + act::SCALE_X) * 0x2000));
            wr32(o + obj::HEIGHT,
                 rd32(b + act::HEIGHT) - (uint32_t)((int32_t)rds16(b + act::SCALE_Y) * 0x2000));
            wr32(o + obj::DEPTH, rd32(b + act::DEPTH));
            wr32(o + act::VX, (uint32_t)((int32_t)rds16(r[15]) * 32));
            wr32(o + act::VHEIGHT, (uint32_t)(-((int32_t)rds16(r[15] + 2) * 32)));
            for (uint32_t f = act::VDEPTH; f <= act::MOTION_WORD; f += 4) wr32(o + f, 0);
            wr8(o + obj::FACING, rd8(b + act::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(b + act::DEPTH_BIAS) + 1u);
            wr16(o + obj::SCALE, rd16(b + act::SCALE));
            wr16(o + 182, 64);
            wr8(o + act::BIT, rd8(b + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(b + act::SAVED_SIDE));
            wr32(o + 8, b);
            GCALL_ARGS(c, game::F_0606F434, 0x0609EDA4u, r[14], r[13]);
            GCALL_ARGS(c, k0::F_060082B4, 0x0609EDACu, 29u);
            const uint32_t q = game::SPAWN_REQUEST, p = r[13];
            wr32(q + 4, rd32(p + obj::X));
            wr32(q + 8, rd32(p + obj::HEIGHT));
            wr32(q + 12, rd32(p + obj::DEPTH));
            for (uint32_t f = 16; f <= 36; f += 4) wr32(q + f, 0);
            wr16(q + 42, rd16(p + obj::SCALE));
            wr8(q + 52, 16);
            wr8(q + 54, 0);
            wr16(q + 50, rd16(p + obj::COLOUR) | 0x1800u);
            wr8(q + 55, rd8(p + obj::FACING));
            wr16(q + 46, rd16(p + obj::DEPTH_BIAS));
            GCALL_ARGS(c, game::F_06077FFC, 0x0609EDF8u, q);
        }
    }
    r[4] = r[14];
    const bool landed = (int32_t)rd32(r[14] + act::HEIGHT) >= (int32_t)rd32(r[14] + act::FLOOR);
    r[15] += 4;
    pop_saves(c, S);
    if (landed) GJUMP(c, game::F_0606ACC0);
    RTS(c);
}
