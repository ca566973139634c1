// Kind E's motion mode 17, its exit: the task ending once the animation ends; on every tick of frame 0
// the jagged lines (two 1-in-16 chances) and the particles with their sound (1 in 8) through the
// fighter; at the first tick of frame 1 the 320-byte burst object left in its place and sound 24. Every
// masked or reduced draw passes through the absolute value.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_effect.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

namespace {

void exit_return(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st12vs::SAVES_0609FAFC);
    RTS(c);
}

}  // namespace

// 0609FAFC: motion mode 17, R4 = the fighter (R14; a halfword local: the particle's offset).
SH2_ENTRY void st12vs_0609FAFC(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609FAFC);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        wr16(a + tsk::STATE, 2);
        return exit_return(c);
    }
    if (rd8(a + act::FRAME) == 0) {
        const uint32_t q = game::EFFECT_REQUEST, half = (uint32_t)rds16(a + act::SCALE_Y) * 0x2000u;
        wr32(q + 0, rd32(a + act::X));
        wr32(q + 4, rd32(a + act::HEIGHT) - half);
        wr32(q + 8, rd32(a + act::DEPTH));
        wr32(q + 12, rd32(a + act::X));
        wr32(q + 16, rd32(a + act::HEIGHT) + half);
        wr32(q + 20, rd32(a + act::DEPTH));
        wr16(q + 26, 4);
        for (c->r[11] = 0; c->r[11] < 2; c->r[11]++) {  // the two line chances
            const uint32_t at = 0x0609FB50u + 0x1Cu * c->r[11];
            GRANDOM_MASK_ABS(c, 15u, at, at + 6u);
            if (c->r[0] != 0) continue;
            GRANDOM_MOD_ABS(c, 6u, at + 0x0Cu, at + 0x10u, at + 0x14u);
            wr16(game::EFFECT_REQUEST + 24, c->r[0] + 81u);
            GCALL_ARGS(c, game::F_0606F9C2, at + 0x1Au, game::EFFECT_REQUEST);
        }
        GRANDOM_MASK_ABS(c, 7u, 0x0609FB90u, 0x0609FB96u);
        if (c->r[0] == 0) {
            GCALL_ARGS(c, k0::F_060082B4, 0x0609FB9Eu, 30u);
            GRANDOM_MASK_ABS(c, 63u, 0x0609FBA4u, 0x0609FBAAu);
            wr16(c->r[15], c->r[0] - 32u);
            GRANDOM_MOD_ABS(c, 24u, 0x0609FBB2u, 0x0609FBB8u, 0x0609FBBEu);
            const uint32_t d = game::SPAWN_REQUEST, s = 2u * (uint32_t)rds8(a + act::FACING) - 1u;
            const uint32_t off = (uint32_t)rds16(c->r[15]);
            wr32(d + 4, rd32(a + act::X) - ((s * off * (uint32_t)rds16(a + act::SCALE_X)) << 8));
            c->macl = (uint32_t)((int32_t)(int16_t)c->r[0] * (int32_t)rds16(a + act::SCALE_Y));
            wr32(d + 8, rd32(a + act::HEIGHT) - (c->macl << 8));
            wr32(d + 12, rd32(a + act::DEPTH));
            wr16(d + 42, rd16(a + act::SCALE));
            GRANDOM_MASK_ABS(c, 1u, 0x0609FBE6u, 0x0609FBECu);
            wr8(d + 52, c->r[0] ? 9 : 4);
            wr8(d + 54, 0);
            wr16(d + 50, 0x1850);
            wr8(d + 55, rd8(a + act::FACING));
            wr16(d + 46, rd16(a + act::DEPTH_BIAS) + 1u);
            GCALL_ARGS(c, game::F_060780CA, 0x0609FC14u, d);
        }
    }
    if (rd8(a + act::FRAME) != 1 || rds16(a + act::FRAME_TIMER) != 0) return exit_return(c);
    GNEW_TASK(c, 320u, 176u, 528u, game::F_0607B5EA, 0x0609FC2Cu, 0x0609FC3Au);
    if (c->r[0] == 0) return exit_return(c);
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609FC46u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609FC50u, c->r[13] + 76u);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609FC5Au, c->r[13] + 100u);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609FC64u, c->r[13] + 120u);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609FC6Eu, c->r[13] + 196u);
    const uint32_t p = c->r[13];
    stage_burst_object_fields(p, a);
    GCALL_ARGS(c, game::F_0606F434, 0x0609FD1Cu, a, p);
    c->r[15] += 4;
    pop_saves(c, st12vs::SAVES_0609FAFC);
    c->r[4] = 24;
    GJUMP(c, k0::F_060082B4);
}
