// The fourth character kind's spawning modes: 27 (action 217) and 28 (action 216) leave a growing object
// 16 pixels times the X scale ahead on the first tick of step 4 (27) or 3 (28) and start a shake; 30
// (action 222) makes a rotating ray on the first tick of step 2 and holds it at the actor's side through
// that step, turning it from the eighth tick on. The routines save R14, R13, PR and MACL; the return
// points are chosen inside them.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st241/st241.h"
#include "runtime/sh2_unit.h"

// 0609D6D2: R13 and R14 popped, then the routine at R3.
SH2_SAME(0x0609D6D2, vs_0609D480)

namespace {

constexpr sh2_saves FRAME{14, 13, SH2_PR, SH2_MACL};
constexpr uint32_t GROWER = 0x0607C074u, RAY = 0x0607E040u;  // GAME.BIN: the children's handlers
constexpr uint32_t LINK = 12;                                // the actor's ray

// A run of three records in the object slots with `handler`, into R`dst`; when there is one, its blocks
// cleared. The calls return `ret` + 0, 10, 20, ... Only in an entry's last statement.
#define D_SPAWN(c, dst, handler, ret)                                                                        \
    do {                                                                                                     \
        GNEW_TASK((c), 0x140u, 0xB0u, 0x210u, (handler), (ret), (ret) + 10u);                                \
        (c)->r[dst] = (c)->r[0];                                                                             \
        if ((c)->r[dst] != 0) {                                                                              \
            GCALL_ARGS((c), game::F_0606CCFC, (ret) + 20u, (c)->r[dst]);                                     \
            GCALL_ARGS((c), game::F_0606CD04, (ret) + 28u, (c)->r[dst] + 76u);                               \
            GCALL_ARGS((c), game::F_0606CD3A, (ret) + 36u, (c)->r[dst] + 100u);                              \
            GCALL_ARGS((c), game::F_0606CD5C, (ret) + 44u, (c)->r[dst] + 120u);                              \
            GCALL_ARGS((c), game::F_0606CDB8, (ret) + 52u, (c)->r[dst] + 196u);                              \
        }                                                                                                    \
    } while (0)

// The signed offset `v` times d = 1 - 2 x the actor's facing (MACL = the product).
uint32_t ahead(sh2_ctx *c, uint32_t a, uint32_t v) {
    c->macl = (1u - 2u * rd8(a + act::FACING)) * v;
    return c->macl;
}

// Modes 27 and 28 of the actor R13 from the test of the end flag (T = it is 1): the end, or on the
// spawn tick the growing object and the shake, which starts through the common pop of R13 and R14.
void grower(sh2_ctx *c, uint32_t ret, uint32_t done, uint8_t step, uint32_t growth, uint32_t strength) {
    if (c->t) {
        c->r[4] = c->r[13];
        pop_saves(c, FRAME);
        GJUMP(c, done);
    }
    if (rd8(c->r[13] + act::FRAME) != step || rd16(c->r[13] + act::FRAME_TIMER) != 0) {
        pop_saves(c, FRAME);
        RTS(c);
    }
    D_SPAWN(c, 14, GROWER, ret);
    if (c->r[14] != 0) {
        const uint32_t a = c->r[13], o = c->r[14];
        wr16(o + 182, 32);
        wr8(o + 186, 0);
        wr8(o + act::MOTION, 27);
        wr8(o + 108, 1);
        wr16(o + 160, 0x1870);
        wr32(o + act::X, rd32(a + act::X) + ahead(c, a, (uint32_t)rds16(a + act::SCALE_X) << 12));
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
        wr32(o + act::DEPTH, rd32(a + act::DEPTH));
        for (uint32_t f = 152; f >= 136; f -= 4) wr32(o + f, 0);
        wr32(o + 156, growth);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::SCALE, rd16(a + act::SCALE));
    }
    c->r[4] = game::SHAKE;
    c->r[5] = strength;
    c->r[6] = 64;
    c->r[3] = game::F_0606F06C;
    c->macl = pop(c);
    c->pr = pop(c);
    vs_0609D480(c);
}

void grower_head(sh2_ctx *c, uint32_t ret, uint32_t done, uint8_t step, uint32_t growth, uint32_t strength) {
    push_saves(c, FRAME);
    c->r[13] = c->r[4];
    c->t = rds8(c->r[13] + act::ANIM_END) == 1;
    grower(c, ret, done, step, growth, strength);
}

// Mode 30's attach step of the actor R14, on the spawn tick and every later call in step 2, then the
// return. The ray is written only while the record still holds this actor's ray (its parent at +8): a
// record freed and taken by another task while the actor ran no sub-step is let go without a write.
void ray_attach(sh2_ctx *c) {
    if (rd8(c->r[14] + act::FRAME) == 2 && rd32(c->r[14] + LINK) != 0) {
        const uint32_t a = c->r[14], o = rd32(a + LINK);
        if (rd32(o + 8) != a) {
            wr32(a + LINK, 0);
        } else {
            if (rd16(o + tsk::STATE) >= 2) wr32(a + LINK, 0);
            wr32(o + act::X, rd32(a + act::X) + ahead(c, a, (uint32_t)rds16(a + act::SCALE_X) << 11));
            c->macl = (uint32_t)rds16(a + act::SCALE_Y) * 0x5000u;
            wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - c->macl);
            wr32(o + act::DEPTH, rd32(a + act::DEPTH));
            if (rds16(a + act::FRAME_TIMER) > 7) wr16(o + 176, rd16(o + 176) - 2u);
        }
    }
    pop_saves(c, FRAME);
    RTS(c);
}

// Mode 30 of the actor R14 from 0609D8A0 (R13 = the new ray, R0 = 174, R2 = the value for +174 stored
// there), the rest of its fields and the stats, then the attach step.
void ray_rest(sh2_ctx *c) {
    wr16(c->r[13] + c->r[0], c->r[2]);
    {
        const uint32_t a = c->r[14], o = c->r[13];
        wr16(o + act::SCALE, (uint32_t)((int32_t)rds16(a + act::SCALE) / 2));  // toward zero
        wr16(o + 180, 64);
        wr16(o + 176, 384);
        wr8(o + 259, rd8(a + 259));
        wr8(o + 261, rd8(a + 261));
        wr32(o + 8, a);
    }
    GCALL_ARGS(c, game::F_0606F434, 0x0609D8D6u, c->r[14], c->r[13]);
    ray_attach(c);
}

}  // namespace

// 0609D494: mode 27 of actor R4 (action 18 at the end; the object grows by 0.25, shake 16 for 64).
SH2_ENTRY void st241_0609D494(sh2_ctx *c) {
    grower_head(c, 0x0609D4D4u, game::F_0606AA36, 4, 64, 16);
}
// 0609D5B0: mode 28 of actor R4 (standing at the end; the object grows by 0.125, shake 8 for 64).
SH2_ENTRY void st241_0609D5B0(sh2_ctx *c) {
    grower_head(c, 0x0609D5F0u, game::F_0606AA00, 3, 32, 8);
}
// 0609D5C0: after the end flag's test (T = it is 1), R13 = the actor, the frame pushed.
SH2_ENTRY void st241_0609D5C0(sh2_ctx *c) {
    grower(c, 0x0609D5F0u, game::F_0606AA00, 3, 32, 8);
}

// 0609D7F8: mode 30 of actor R4: standing at the end; on the first tick of step 2 the ray (linked at
// +12, 0 when no run was free), its first fields and the stats; then the attach step.
SH2_ENTRY void st241_0609D7F8(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, FRAME);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[14] + act::FRAME) == 2 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        D_SPAWN(c, 13, RAY, 0x0609D82Cu);
        wr32(c->r[14] + LINK, c->r[13]);
        if (c->r[13] != 0) {
            wr16(c->r[13] + 160, 0x1870);
            wr8(c->r[13] + act::FACING, rd8(c->r[14] + act::FACING));
            c->r[0] = act::DEPTH_BIAS;
            c->r[2] = rd16(c->r[14] + act::DEPTH_BIAS) - 4u;
            return ray_rest(c);
        }
    }
    ray_attach(c);
}
// 0609D8A0: with a new ray, R13 = the ray, R14 = the actor, the frame pushed, R0 = 174 and R2 = the
// value for +174.
SH2_ENTRY void st241_0609D8A0(sh2_ctx *c) {
    ray_rest(c);
}

#undef D_SPAWN
