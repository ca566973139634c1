// Fighter B's effect shower (its motion routine 060A24E2): effects and thrown sparks around the fighter
// on every tick of animation frame 0, the large GAME.BIN object on the first tick of frame 1, and the
// fighter's own end (task state 2) once the animation has played out. The frame keeps the effect
// request in R13, the random and absolute-value routines in R12 and R11, and 0 in R10.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/large_child.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st271::SAVES_060A24E2;

constexpr uint32_t EFFECT = game::EFFECT_REQUEST;
constexpr uint32_t SPAWN = game::SPAWN_REQUEST;

void done(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 060A24E2: the shower of actor R4 (from fighter B's motion table). 060A25B6: the second line from its
// pattern's store on (R0 = the pattern, R2 = the line routine, R13 the request), then the spark and the
// large object.
SH2_INNER(st271_fighter_b_shower, st271::F_060A24E2, 0x060A25B6u)
void st271_fighter_b_shower(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A25B6u) goto second_line;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = EFFECT;
    c->r[12] = k0::F_06012336;
    c->r[11] = k0::F_0601BBBC;
    c->r[10] = 0;
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        return done(c);
    }
    if (rd8(c->r[14] + act::FRAME) == 0) {
        {
            const uint32_t a = c->r[14];
            const int32_t spread = (int32_t)rds16(a + act::SCALE_Y) * 0x2000;
            c->macl = (uint32_t)spread;
            wr32(EFFECT + 0, rd32(a + act::X));
            wr32(EFFECT + 4, rd32(a + act::HEIGHT) - (uint32_t)spread);
            wr32(EFFECT + 8, rd32(a + act::DEPTH));
            wr32(EFFECT + 12, rd32(a + act::X));
            wr32(EFFECT + 16, rd32(a + act::HEIGHT) + (uint32_t)spread);
            wr32(EFFECT + 20, rd32(a + act::DEPTH));
            wr16(EFFECT + 26, 4);
        }
        // Two rolls of one chance in 16 for a line.
        GRANDOM_MASK_ABS(c, 15u, 0x060A2566u, 0x060A256Cu);
        if (c->r[0] == 0) {
            GRANDOM_MOD_ABS(c, 6, 0x060A2574u, 0x060A257Eu, 0x060A2584u);
            wr16(EFFECT + 24, 0x61 + c->r[0]);
            GCALL_ARGS(c, game::F_0606F9C2, 0x060A258Eu, EFFECT);
        }
        GRANDOM_MASK_ABS(c, 15u, 0x060A2596u, 0x060A259Cu);
        if (c->r[0] == 0) {
            GRANDOM_MOD_ABS(c, 6, 0x060A25A4u, 0x060A25AEu, 0x060A25B4u);
            c->r[0] += 0x61;
            c->r[2] = game::F_0606F9C2;
        second_line:
            wr16(c->r[13] + 24, c->r[0]);
            c->r[4] = c->r[13];
            GCALL(c, c->r[2], 0x060A25BCu);
        }
        // One chance in 8 for a thrown spark with its sound.
        GRANDOM_MASK_ABS(c, 7u, 0x060A25C4u, 0x060A25CAu);
        if (c->r[0] == 0) {
            GCALL_ARGS(c, k0::F_060082B4, 0x060A25D4u, 0x1E);
            GRANDOM_MASK_ABS(c, 63u, 0x060A25DCu, 0x060A25E2u);
            c->r[6] = c->r[0] - 32;
            GRANDOM_MOD_ABS(c, 24, 0x060A25EAu, 0x060A25F4u, 0x060A25FAu);
            c->r[7] = c->r[0];
            {
                const uint32_t f = c->r[14];
                const uint32_t s = 2 * (uint32_t)(int32_t)rds8(f + act::FACING) - 1;
                const uint32_t side = s * c->r[6] * (uint32_t)rds16(f + act::SCALE_X);
                const uint32_t up = c->r[7] * (uint32_t)rds16(f + act::SCALE_Y);
                c->macl = up;
                wr32(SPAWN + 4, rd32(f + act::X) - side * 256);
                wr32(SPAWN + 8, rd32(f + act::HEIGHT) - up * 256);
                wr32(SPAWN + 12, rd32(f + act::DEPTH));
                wr16(SPAWN + 42, rd16(f + act::SCALE));
            }
            GRANDOM_MASK_ABS(c, 1u, 0x060A2634u, 0x060A263Au);
            {
                const uint32_t f = c->r[14];
                wr8(SPAWN + 52, c->r[0] == 0 ? 4u : 9u);
                wr8(SPAWN + 54, c->r[10]);
                wr16(SPAWN + 50, 0x1850);
                wr8(SPAWN + 55, rd8(f + act::FACING));
                wr16(SPAWN + 46, rd16(f + act::DEPTH_BIAS) + 1);
            }
            GCALL_ARGS(c, game::F_060780CA, 0x060A2664u, SPAWN);
        }
    }
    // The large object on the first tick of frame 1.
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return done(c);
    ST271_NEW_LARGE_OBJECT(13, game::F_0607B5EA, 0x060A2682u);
    if (c->r[13] == 0) return done(c);
    st271_large_child_start(c->r[13], c->r[14]);
    {
        const int32_t scale = rds16(c->r[14] + act::SCALE);
        st271_large_child_rest(c->r[13], c->r[14], scale, (uint32_t)scale);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x060A2770u, c->r[14], c->r[13]);
    pop_saves(c, S);
    c->r[4] = 24;
    GJUMP(c, k0::F_060082B4);
}
