// Fighter A's motion mode 17: random sparks around the fighter while animation frame 0 shows, one large
// GAME.BIN object carrying twice its scale and its stats on the first tick of frame 1, and the fighter's
// own end (task state 2) once the animation has played out.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/large_child.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st271::SAVES_0609FEC8;

constexpr uint32_t EFFECT = game::EFFECT_REQUEST;  // the effect request: two points, the pattern +24
constexpr uint32_t SPAWN = game::SPAWN_REQUEST;    // the spawn description of the spark

uint32_t muls16(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
    return c->macl;
}

void done(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609FEC8: mode 17 of actor R4. 0609FED0: with R14 and R13 pushed, R14 the actor, R0 = 88. 0609FF02:
// the frame-0 test's branch (T = 1: frame 0, the sparks; else the child's test). 060A0104: the child
// R13's last fields from the scale on (R14 the actor, R0 = 164, the frame pushed).
SH2_INNER(st271_fighter_a_sparks, st271::F_0609FEC8, st271::F_0609FED0, st271::F_0609FF02, st271::F_060A0104)
void st271_fighter_a_sparks(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case st271::F_0609FED0: goto pushed;
    case st271::F_0609FF02: goto frame_test;
    case st271::F_060A0104: goto child_rest;
    default: break;
    }
    push(c, c->r[14]);
    push(c, c->r[13]);
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
pushed:
    push_saves(c, S, 2);
    c->r[15] -= 4;
    if (rds8(c->r[14] + c->r[0]) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        return done(c);
    }
    c->t = rd8(c->r[14] + act::FRAME) == 0 ? 1u : 0u;
frame_test:
    if (!c->t) goto child_test;
    {
        const uint32_t a = c->r[14];
        wr32(EFFECT + 0, rd32(a + act::X));
        wr32(EFFECT + 4, rd32(a + act::HEIGHT) - muls16(c, 0x5000u, rd16(a + act::SCALE_Y)));
        wr32(EFFECT + 8, rd32(a + act::DEPTH));
        wr32(EFFECT + 12, rd32(a + act::X));
        wr32(EFFECT + 16, rd32(a + act::HEIGHT));
        wr32(EFFECT + 20, rd32(a + act::DEPTH));
        wr16(EFFECT + 26, 8);
    }
    // Two rolls of one chance in 16 for an effect, the count in the local word.
    wr32(c->r[15], 0);
    while ((int32_t)rd32(c->r[15]) < 2) {
        GRANDOM(c, 0x0609FF5Au);
        if ((c->r[0] & 0x0Fu) == 0) {
            GRANDOM_MOD(c, 6, 0x0609FF64u, 0x0609FF6Eu);
            wr16(EFFECT + 24, 81 + c->r[0]);
            GCALL_ARGS(c, game::F_0606F9C2, 0x0609FF7Au, EFFECT);
        }
        wr32(c->r[15], rd32(c->r[15]) + 1);
    }
    // One chance in 8 for a spark object with its sound.
    GRANDOM(c, 0x0609FF88u);
    if ((c->r[0] & 0x07u) != 0) return done(c);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609FF94u, 30);
    GRANDOM_MOD(c, 96, 0x0609FF9Cu, 0x0609FFA6u);
    c->r[12] = c->r[0] - 48;
    GRANDOM_MOD(c, 80, 0x0609FFAEu, 0x0609FFB8u);
    c->r[11] = c->r[0];
    GRANDOM(c, 0x0609FFC0u);
    c->r[10] = (c->r[0] & 1u) ? 9u : 4u;
    {
        const uint32_t a = c->r[14];
        const uint32_t facing = (uint32_t)(int32_t)rds8(a + act::FACING);
        const uint32_t s = 2 * facing - 1;
        const uint32_t side = muls16(c, muls16(c, s, c->r[12]), rd16(a + act::SCALE_X));
        wr32(SPAWN + 4, rd32(a + act::X) - (side << 8));
        const uint32_t up = muls16(c, c->r[11], rd16(a + act::SCALE_Y));
        wr32(SPAWN + 8, rd32(a + act::HEIGHT) - (up << 8));
        wr32(SPAWN + 12, rd32(a + act::DEPTH));
        wr16(SPAWN + 42, rd16(a + act::SCALE));
        wr8(SPAWN + 52, c->r[10]);
        wr8(SPAWN + 54, 0);
        wr16(SPAWN + 50, 0x1850);
        wr8(SPAWN + 55, facing);
        wr16(SPAWN + 46, rd16(a + act::DEPTH_BIAS) + 1);
    }
    GCALL_ARGS(c, game::F_060780CA, 0x060A0040u, SPAWN);
    return done(c);
child_test:
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return done(c);
    ST271_NEW_LARGE_OBJECT(13, game::F_0607B5EA, 0x060A0064u);
    if (c->r[13] == 0) return done(c);
    st271_large_child_start(c->r[13], c->r[14]);
    c->r[0] = act::SCALE;
child_rest : {
    const int32_t scale = rds16(c->r[14] + c->r[0]);
    st271_large_child_rest(c->r[13], c->r[14], scale, (uint32_t)scale * 2);
}
    GCALL_ARGS(c, game::F_0606F434, 0x060A0150u, c->r[14], c->r[13]);
    c->r[15] += 4;
    pop_saves(c, S);
    c->r[4] = 24;
    GJUMP(c, k0::F_060082B4);
}
