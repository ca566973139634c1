// The spark burst move of the stage's own kind: on frame 0 now and then a jagged line through the actor
// and a strike particle around it, on the first tick of frame 1 a projectile of its own, and when the
// animation has run out the actor ends itself.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST, LINE = game::EFFECT_REQUEST;

// R4 = the actor: a front-signed product (2 x facing - 1) x v x w, as the guest builds it.
uint32_t signed_by_facing(uint32_t a, int32_t v, int32_t w) {
    return (uint32_t)((2 * (int32_t)rd8(a + act::FACING) - 1) * v * w);
}

}  // namespace

// 0609A1FA: R4 = the actor; R14 = the actor, R13 = the spawn request, R12 = the line request, R11 the
// particle's offset, then the projectile.
// 0609A488: the projectile's attribute copy through R3 (R5 = the projectile) and sound 24 as a tail.
SH2_INNER(st301_spark_burst, st301::F_0609A1FA, st301::F_0609A488)
void st301_spark_burst(sh2_ctx *c, uint32_t entry) {
    if (entry == st301::F_0609A488) goto copy;
    push_saves(c, st301::SAVES_0609A1FA);
    c->r[14] = c->r[4];
    c->r[13] = SPAWN;
    c->r[12] = LINE;
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        goto out;
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        {
            const uint32_t x = rd32(c->r[14] + act::X), y = rd32(c->r[14] + act::HEIGHT),
                           z = rd32(c->r[14] + act::DEPTH);
            const uint32_t h = (uint32_t)rds16(c->r[14] + act::SCALE_Y) << 13;
            wr32(c->r[12] + 0, x);
            wr32(c->r[12] + 4, y - h);
            wr32(c->r[12] + 8, z);
            wr32(c->r[12] + 12, x);
            wr32(c->r[12] + 16, y + h);
            wr32(c->r[12] + 20, z);
            wr16(c->r[12] + 26, 4);
        }
        GRANDOM(c, 0x0609A244u);
        if ((c->r[0] & 15u) == 0) {
            GRANDOM_MOD(c, 6u, 0x0609A24Eu, 0x0609A256u);
            wr16(c->r[12] + 24, 97 + c->r[0]);
            GCALL_ARGS(c, game::F_0606F9C2, 0x0609A262u, c->r[12]);
        }
        GRANDOM(c, 0x0609A26Au);
        if ((c->r[0] & 15u) == 0) {
            GRANDOM_MOD(c, 6u, 0x0609A274u, 0x0609A27Cu);
            wr16(c->r[12] + 24, 97 + c->r[0]);
            GCALL_ARGS(c, game::F_0606F9C2, 0x0609A288u, c->r[12]);
        }
        GRANDOM(c, 0x0609A290u);
        if ((c->r[0] & 7u) == 0) {
            GCALL_ARGS(c, k0::F_060082B4, 0x0609A29Au, 30u);
            GRANDOM(c, 0x0609A2A0u);
            c->r[11] = (uint32_t)(int32_t)(int16_t)((c->r[0] & 63u) - 32u);  // the offset
            GRANDOM_MOD(c, 24u, 0x0609A2AAu, 0x0609A2B2u);
            {
                const int32_t o = (int32_t)c->r[11];
                wr32(c->r[13] + 4, rd32(c->r[14] + act::X) -
                                       (signed_by_facing(c->r[14], o, rds16(c->r[14] + act::SCALE_X)) << 8));
                wr32(c->r[13] + 8,
                     rd32(c->r[14] + act::HEIGHT) -
                         ((uint32_t)((int32_t)c->r[0] * (int32_t)rds16(c->r[14] + act::SCALE_Y)) << 8));
                wr32(c->r[13] + 12, rd32(c->r[14] + act::DEPTH));
                wr16(c->r[13] + 42, rd16(c->r[14] + act::SCALE));
            }
            GRANDOM(c, 0x0609A2EAu);
            wr8(c->r[13] + 52, (c->r[0] & 1u) == 0 ? 4 : 9);
            wr8(c->r[13] + 54, 0);
            wr16(c->r[13] + 50, 0x1850);
            wr8(c->r[13] + 55, rd8(c->r[14] + act::FACING));
            wr16(c->r[13] + 46, rd16(c->r[14] + act::DEPTH_BIAS) + 1);
            GCALL_ARGS(c, game::F_060780CA, 0x0609A31Au, c->r[13]);
        }
    }
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 0) goto out;
    GNEW_TASK(c, 320u, 176u, 528u, game::F_0607B5EA, 0x0609A33Cu, 0x0609A34Au);
    if (c->r[0] == 0) goto out;
    c->r[11] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609A358u, c->r[11]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609A362u, c->r[11] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609A36Cu, c->r[11] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609A376u, c->r[11] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609A380u, c->r[11] + act::STATUS_OBJ);
    c->r[5] = c->r[11];
    {
        const uint32_t p = c->r[11], a = c->r[14];
        wr8(p + act::KIND, 1);
        wr8(p + act::ACTION, 12);
        wr8(p + act::MOTION, 44);
        wr16(p + act::COLOUR, 0x1840);
        wr32(p + act::X, rd32(a + act::X));
        wr32(p + act::HEIGHT, rd32(a + act::HEIGHT));
        wr32(p + act::DEPTH, rd32(a + act::DEPTH));
        wr32(p + act::VDEPTH, 0);
        wr32(p + act::VHEIGHT, 0);
        wr32(p + act::VX, 0);
        wr32(p + act::AHEIGHT, 0);
        wr32(p + act::AX, 0);
        wr32(p + 156, (uint32_t)((int32_t)rds16(a + act::SCALE) * 32 / 256));
        wr16(p + 182, 64);
        wr8(p + act::FACING, rd8(a + act::FACING));
        wr16(p + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
        wr16(p + act::SCALE, rd16(a + act::SCALE));
        wr8(p + act::BIT, rd8(a + act::BIT));
        wr8(p + 261, 254);
        wr32(p + obj::PARENT, a);
    }
    c->r[3] = game::F_0606F434;
copy:
    GCALL_ARGS(c, c->r[3], 0x0609A48Eu, c->r[14]);
    pop_saves(c, st301::SAVES_0609A1FA);
    c->r[4] = 24;
    GJUMP(c, k0::F_060082B4);
    return;
out:
    pop_saves(c, st301::SAVES_0609A1FA);
    RTS(c);
}
