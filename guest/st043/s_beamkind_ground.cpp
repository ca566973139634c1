// The charge-beam kind's ground attack (motion mode 26: rows of one-shot effects in front of the actor
// at the first tick of cels 1 to 8, standing again at the animation end), its aerial attack (mode 27:
// the jump carried on, one effect on cels 1 to 4, the landing) and the spawner that makes a one-shot
// sprite effect from the spawn request.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/common/stage_effect.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "guest/st043/typeb.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The spawn request's common fields of both attacks: the depth, no speeds, the actor's scale, animation
// 255, the colour from `colour` (OR 0x1800), the facing and the depth bias. +0 and +54 are left.
void request_common(uint32_t a, uint32_t colour) {
    const uint32_t r = game::SPAWN_REQUEST;
    wr32(r + 12, rd32(a + act::DEPTH));
    for (uint32_t off : {36u, 32u, 28u, 24u, 20u, 16u}) wr32(r + off, 0);
    wr16(r + 42, rd16(a + act::SCALE));
    wr8(r + 52, 255);
    wr16(r + 50, rd16(a + colour) | 0x1800u);
    wr8(r + 55, rd8(a + act::FACING));
    wr16(r + 46, rd16(a + act::DEPTH_BIAS));
}

uint32_t front(uint32_t a, uint32_t k) {
    return tb_front(a, (uint32_t)rds16(a + act::SCALE_X), k);
}
void place(uint32_t x, uint32_t h, uint32_t angle) {
    wr32(game::SPAWN_REQUEST + 4, x);
    wr32(game::SPAWN_REQUEST + 8, h);
    wr16(game::SPAWN_REQUEST + 44, angle);
}

void mode26_return(sh2_ctx *c) {
    pop_saves(c, st043::SAVES_060A4C9C);
    RTS(c);
}

// One spawn of the pattern from the request (R4 = it); `ret` its return point.
#define SPAWN_GROUND(c, ret)                                                                                 \
    do {                                                                                                     \
        (c)->r[4] = (c)->r[13];                                                                              \
        GCALL((c), st043::F_060A64C4, (ret));                                                                \
    } while (0)

enum mode26_from : uint32_t {
    // 060A4C9C: motion mode 26.
    M26_TOP = 0x060A4C9Cu,
    // 060A5046: mode 26 inside cel 4 after spawn a (R1 = X, R2 = F x s x 0x3800, R11 = 320, R12 = 0).
    M26_CEL4 = 0x060A5046u,
    // 060A51E8: mode 26 inside cels 7 and 8 after spawn a (R1 = X, R2 = F, R3 = s, R12 = 0x3C00).
    M26_CEL78 = 0x060A51E8u,
};

}  // namespace

SH2_INNER(st043_mode26, 0x060A4C9Cu, 0x060A5046u, 0x060A51E8u)
void st043_mode26(sh2_ctx *c, uint32_t from) {
    if (from == M26_CEL4) goto cel4_b;
    if (from == M26_CEL78) goto cel78_b;
    push_saves(c, st043::SAVES_060A4C9C);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st043::SAVES_060A4C9C);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[13] = game::SPAWN_REQUEST;
    request_common(c->r[14], act::BASE_COLOUR);
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) return mode26_return(c);
    switch (rd8(c->r[14] + act::FRAME)) {
    case 1:
    case 2: {
        const bool two = rd8(c->r[14] + act::FRAME) == 2;
        const uint32_t a = c->r[14];
        place(rd32(a + act::X), tb_above(a, 0x1400), 384);
        SPAWN_GROUND(c, two ? 0x060A4E0Au : 0x060A4D44u);
        place(front(c->r[14], 0x2800), tb_above(c->r[14], 0x1400), 384);
        SPAWN_GROUND(c, two ? 0x060A4E3Cu : 0x060A4D76u);
        place(front(c->r[14], two ? 0x2000 : 0x1400), rd32(c->r[14] + act::HEIGHT), 0);
        SPAWN_GROUND(c, two ? 0x060A4E62u : 0x060A4D9Cu);
        wr32(c->r[13] + 4, front(c->r[14], two ? 0x5000 : 0x4000));
        SPAWN_GROUND(c, two ? 0x060A4E76u : 0x060A4DB0u);
        return mode26_return(c);
    }
    case 3:
        place(front(c->r[14], 0x1000), tb_above(c->r[14], 0x1800), 320);
        SPAWN_GROUND(c, 0x060A4ED2u);
        place(front(c->r[14], 0x3800), tb_above(c->r[14], 0x1800), 320);
        SPAWN_GROUND(c, 0x060A4F04u);
        place(front(c->r[14], 0x4800), rd32(c->r[14] + act::HEIGHT), 0);
        SPAWN_GROUND(c, 0x060A4F2Au);
        wr32(c->r[13] + 4, front(c->r[14], 0x7000));
        SPAWN_GROUND(c, 0x060A4F3Eu);
        return mode26_return(c);
    case 4:
        place(front(c->r[14], 0x1000), tb_above(c->r[14], 0x1800), 320);
        SPAWN_GROUND(c, 0x060A5030u);
        c->r[12] = 0;
        c->r[11] = 320;
        c->r[1] = rd32(c->r[14] + act::X);
        c->r[2] =
            (2u * rd8(c->r[14] + act::FACING) - 1u) * (uint32_t)rds16(c->r[14] + act::SCALE_X) * 0x3800u;
        c->r[0] = act::X;
        goto cel4_b;
    case 5:
    case 6:
        place(front(c->r[14], 0x1400), tb_above(c->r[14], 0x2C00), 256);
        SPAWN_GROUND(c, 0x060A5128u);
        place(front(c->r[14], 0x3C00), tb_above(c->r[14], 0x2C00), 256);
        SPAWN_GROUND(c, 0x060A515Au);
        return mode26_return(c);
    case 7:
    case 8:
        place(front(c->r[14], 0x1400), tb_above(c->r[14], 0x3C00), 192);
        SPAWN_GROUND(c, 0x060A51D2u);
        c->r[12] = 0x3C00;
        c->r[1] = rd32(c->r[14] + act::X);
        c->r[2] = 2u * rd8(c->r[14] + act::FACING) - 1u;
        c->r[3] = (uint32_t)rds16(c->r[14] + act::SCALE_X);
        c->r[4] = c->r[13];
        c->r[0] = act::X;
        goto cel78_b;
    default: return mode26_return(c);
    }
cel4_b:
    // Spawn b of cel 4 from R1 = X and R2 = F x s x 0x3800; then c and d.
    place(c->r[1] - c->r[2], tb_above(c->r[14], 0x1800), c->r[11]);
    SPAWN_GROUND(c, 0x060A5062u);
    place(front(c->r[14], 0x6000), rd32(c->r[14] + act::HEIGHT), c->r[12]);
    SPAWN_GROUND(c, 0x060A5088u);
    wr32(c->r[13] + 4, front(c->r[14], 0x9000));
    SPAWN_GROUND(c, 0x060A509Cu);
    return mode26_return(c);
cel78_b:
    // Spawn b of cels 7 and 8 from R1 = X, R2 = F, R3 = s, R12 = 0x3C00: a tail call of the spawner.
    place(c->r[1] - c->r[2] * c->r[3] * c->r[12], tb_above(c->r[14], 0x3C00), 192);
    c->r[4] = c->r[13];
    pop_saves(c, st043::SAVES_060A4C9C);
    GJUMP(c, st043::F_060A64C4);
}

// 060A522A: motion mode 27: X along the facing by the X speed, the fall, the effect of cels 1 to 4, and
// the landing once the height reaches the floor.
// 060A524A: mode 27 at the store of the new X (R4 = it, R14 the actor, the frame pushed).
SH2_INNER(st043_mode27, 0x060A522Au, 0x060A524Au)
void st043_mode27(sh2_ctx *c, uint32_t entry) {
    const bool at_store = entry == 0x060A524Au;
    if (!at_store) {
        push_saves(c, st043::SAVES_060A522A);
        c->r[14] = c->r[4];
        const uint32_t a = c->r[14], vx = rd32(a + act::VX);
        c->r[4] = rd8(a + act::FACING) == 0 ? rd32(a + act::X) + vx : rd32(a + act::X) - vx;
        c->r[0] = act::X;
    }
    const uint32_t a = c->r[14];
    wr32(a + act::X, c->r[4]);
    const uint32_t vh = rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT);
    wr32(a + act::VHEIGHT, vh);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + vh);
    request_common(a, act::COLOUR);
    if (rd8(a + act::FRAME) - 1u <= 3u && rd16(a + act::FRAME_TIMER) == 0) {
        place(front(a, 0x2000), tb_above(a, 0x2000), 320);
        c->r[4] = game::SPAWN_REQUEST;
        GCALL(c, st043::F_060A64C4, 0x060A52F8u);
    }
    const uint32_t b = c->r[14];
    if ((int32_t)rd32(b + act::HEIGHT) >= (int32_t)rd32(b + act::FLOOR)) {
        c->r[4] = b;
        pop_saves(c, st043::SAVES_060A522A);
        GJUMP(c, game::F_0606ACC0);
    }
    pop_saves(c, st043::SAVES_060A522A);
    RTS(c);
}

namespace {

enum spawner_from : uint32_t {
    // 060A64C4: the spawner, R4 = the spawn request: a 212-byte effect of the one-shot handler with the
    // request's fields, or nothing when no records are free.
    SP_TOP = 0x060A64C4u,
    // 060A64DC: the spawner at its allocation (R0 = the record count, R2 = the allocator, R4/R5 the index
    // range, R7 = the handler).
    SP_ALLOC = 0x060A64DCu,
    // 060A650E: the spawner at the colour store (R14 = the effect, R3 = the request's colour).
    SP_COLOUR = 0x060A650Eu,
    // 060A6550: the spawner at the animation byte (R14 = the effect).
    SP_ACTION = 0x060A6550u,
};

// The effect's fields from the request R13, from the animation byte on; then the frame popped.
void spawner_rest(sh2_ctx *c) {
    const uint32_t o = c->r[14], d = c->r[13];
    wr8(o + obj::ANIMATION, rd8(d + 52));
    stage_effect_copy_rest(o, d);
    pop_saves(c, st043::SAVES_060A64C4);
    RTS(c);
}

}  // namespace

SH2_INNER(st043_spawner, 0x060A64C4u, 0x060A64DCu, 0x060A650Eu, 0x060A6550u)
void st043_spawner(sh2_ctx *c, uint32_t from) {
    if (from == SP_COLOUR) goto colour;
    if (from == SP_ACTION) return spawner_rest(c);
    if (from != SP_ALLOC) {
        push_saves(c, st043::SAVES_060A64C4);
        c->r[13] = c->r[4];
        c->r[4] = 212;
        GCALL(c, k0::F_060094F4, 0x060A64D0u);
        c->r[2] = k0::F_06009478;
        c->r[4] = 176;
        c->r[5] = 528;
        c->r[7] = st043::F_060A62E4;
    }
    c->r[6] = c->r[0];
    GCALL(c, c->r[2], 0x060A64E2u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) {
        pop_saves(c, st043::SAVES_060A64C4);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A64F0u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A64F8u, c->r[14] + obj::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A6500u, c->r[14] + obj::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A6508u, c->r[14] + obj::POS);
    c->r[3] = (uint32_t)rds16(c->r[13] + 50);
    c->r[0] = obj::COLOUR;
colour : {
    const uint32_t o = c->r[14], d = c->r[13];
    wr16(o + obj::COLOUR, c->r[3]);
    wr32(o + obj::X, rd32(d + 4));
    wr32(o + obj::HEIGHT, rd32(d + 8));
    wr32(o + obj::DEPTH, rd32(d + 12));
    wr16(o + obj::SCALE, rd16(d + 42));
    for (uint32_t k = 0; k < 6; ++k) wr32(o + obj::VX + 4 * k, rd32(d + 16 + 4 * k));
    c->r[0] = obj::ANIMATION;
}
    spawner_rest(c);
}

#undef SPAWN_GROUND
