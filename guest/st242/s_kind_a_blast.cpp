// Kind A's motion mode 32, the blast attack of action 222: on the first tick of animation frame 1 a blast
// object above and behind the actor (with sound 32) and an aura bound to it, on the first tick of frame 4
// a second blast in front of it; the blasts grow with the stat byte +268. At the animation's end action
// 9 when the attack drove the points below zero, else standing. Frame: R14 to R8, PR, MACL, then a
// local word (the size bonus as a halfword); R14 = the actor, and for the objects R8 = 176, R9 = the
// record count routine, R10 = 320, R11 = the allocator, R12 = 528, R13 = the object. The return points
// of the calls are chosen inside the routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609AFD8: the common tail: R8 to R14 popped, on to the routine in R2.
SH2_SAME(0x0609AFD8, st043_060A730A)

namespace {

const sh2_saves &S = st242::SAVES_0609AF82;

// The object's blocks cleared (R13 = the object), the first call returning to `ret`; the rest past the
// first.
#define CLEAR_BLOCKS_REST(c, ret)                                                                            \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (ret), (c)->r[13]);                                                \
        CLEAR_REST(c, (ret) + 8u);                                                                           \
    } while (0)
#define CLEAR_REST(c, ret)                                                                                   \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CD04, (ret), (c)->r[13] + 76);                                           \
        GCALL_ARGS((c), game::F_0606CD3A, (ret) + 8u, (c)->r[13] + 100);                                     \
        GCALL_ARGS((c), game::F_0606CD5C, (ret) + 16u, (c)->r[13] + 120);                                    \
        GCALL_ARGS((c), game::F_0606CDB8, (ret) + 24u, (c)->r[13] + 196);                                    \
    } while (0)

// A blast's fields (R13 = the blast): `far` the second, in front, else the first, above and behind.
void blast_fields(sh2_ctx *c, bool far) {
    const uint32_t a = c->r[14], o = c->r[13];
    const int32_t s = 2 * (int32_t)rd8(a + act::FACING) - 1;
    const uint32_t dx = (uint32_t)(s * (int32_t)rds16(a + act::SCALE_X)) << (far ? 13 : 11);
    wr16(o + obj::COLOUR, 0x1850);
    wr32(o + obj::X, far ? rd32(a + act::X) - dx : rd32(a + act::X) + dx);
    wr32(o + obj::HEIGHT,
         rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * (far ? 0x4C00 : 0x6A00)));
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + obj::SCALE, rd16(a + act::SCALE) + rd16(c->r[15]));
    wr16(o + obj::COUNTER, far ? 32 : 16);
    wr16(o + 176, far ? 256 : 0);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + 8, a);
}

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

SH2_INNER(st242_kind_a_blast, st242::F_0609AF82, 0x0609B03Eu, 0x0609B0E4u, 0x0609B138u)
void st242_kind_a_blast(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    switch (entry) {
    case 0x0609B03Eu: goto first_rest;
    case 0x0609B0E4u: goto aura_alloc;
    case 0x0609B138u: goto aura_last;
    default: break;
    }
    push_saves(c, S);
    r[15] -= 4;
    r[14] = r[4];
    wr16(r[15], rd8(r[14] + act::STATS + 2) * 16u);
    if (rd8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        if ((int32_t)rds16(r[14] + act::GAUGE) < 0) {
            r[15] += 4;
            pop_saves(c, S);
            GJUMP(c, game::F_0606C4EC);
        }
        r[15] += 4;
        c->macl = pop(c);
        c->pr = pop(c);
        r[2] = game::F_0606AA00;
        return st043_060A730A(c);
    }
    r[8] = 176, r[9] = k0::F_060094F4, r[10] = 320, r[11] = k0::F_06009478, r[12] = 528;
    if (rd16(r[14] + act::FRAME_TIMER) != 0 || rd8(r[14] + act::FRAME) != 1) goto frame_4;
    // The first blast, with its sound.
    r[4] = r[10];
    GCALL(c, r[9], 0x0609AFFCu);
    r[6] = r[0], r[4] = r[8], r[5] = r[12], r[7] = game::F_0607D306;
    GCALL(c, r[11], 0x0609B008u);
    r[13] = r[0];
    if (r[13] == 0) goto aura_count;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609B03Eu, r[13]);
first_rest:
    CLEAR_REST(c, 0x0609B046u);
    blast_fields(c, false);
    GCALL_ARGS(c, game::F_0606F434, 0x0609B0C6u, r[14], r[13]);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609B0CEu, 32u);
aura_count:
    // The aura, bound to the actor through +196.
    r[4] = r[10];
    GCALL(c, r[9], 0x0609B0DCu);
    r[6] = r[0], r[5] = r[12], r[7] = game::F_0607CBDA;
aura_alloc:
    r[4] = r[8];
    GCALL(c, r[11], 0x0609B0EAu);
    r[13] = r[0];
    if (r[13] == 0) goto frame_4;
    CLEAR_BLOCKS_REST(c, 0x0609B0F6u);
    wr32(r[13] + 8, r[14]);
    wr16(r[13] + obj::FRAME_TIMER, 54);
    wr8(r[13] + act::BIT, rd8(r[14] + act::BIT));
    wr8(r[13] + act::SAVED_SIDE, rd8(r[14] + act::SAVED_SIDE));
    wr16(r[13] + obj::SCALE, rd16(r[14] + act::SCALE));
    wr8(r[13] + obj::FACING, rd8(r[14] + act::FACING));
    r[0] = obj::DEPTH_BIAS;
aura_last:
    wr16(r[13] + r[0], rd16(r[14] + act::DEPTH_BIAS));
    wr32(r[14] + act::STATUS_OBJ, r[13]);
    GCALL_ARGS(c, game::F_0606F434, 0x0609B148u, r[14], r[13]);
frame_4:
    if (rd16(r[14] + act::FRAME_TIMER) != 0 || rd8(r[14] + act::FRAME) != 4) return leave(c);
    // The second blast, in front.
    r[4] = r[10];
    GCALL(c, r[9], 0x0609B15Eu);
    r[6] = r[0], r[4] = r[8], r[5] = r[12], r[7] = game::F_0607D306;
    GCALL(c, r[11], 0x0609B16Au);
    r[13] = r[0];
    if (r[13] == 0) return leave(c);
    CLEAR_BLOCKS_REST(c, 0x0609B176u);
    blast_fields(c, true);
    r[4] = r[14], r[5] = r[13];
    r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, game::F_0606F434);
}

#undef CLEAR_BLOCKS_REST
#undef CLEAR_REST
