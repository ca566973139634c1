// Kind A's motion mode 17, R4 = the actor, which stays where it is: while its animation is at frame 0,
// each call up to two bolts straight through it (one in 16 each, colours 81 to 86) and one time in eight
// sound 30 and a small GAME.BIN object at a random point near it; at frame 1's first tick a 320-byte
// child in GAME.BIN's motion mode 44 at its place, its stats copied, and sound 24; once the animation has
// ended its task is marked for removal. Frame R14 to R10, PR, MACL and a local halfword (the small
// object's X offset): R14 = the actor, R13 = the bolt request, R12 = the child, R10 = 0. The return points
// of the calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st211/st211.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves S = st211::SAVES_0609C99C;
constexpr uint32_t BOLT = game::EFFECT_REQUEST, OBJECT = game::SPAWN_REQUEST;

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}

// A signed 16 x 16 product in MACL.
uint32_t muls(sh2_ctx *c, uint32_t a, uint32_t b) {
    c->macl = (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
    return c->macl;
}

// Frame 1's first tick: the child, its stats, then sound 24 as a tail call.
void release(sh2_ctx *c) {
    if (rd8(c->r[14] + act::FRAME) != 1 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return leave(c);
    GNEW_TASK(c, 320u, 176u, 528u, game::F_0607B5EA, 0x0609CB62u, 0x0609CB72u);
    c->r[12] = c->r[0];
    if (c->r[12] == 0) return leave(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609CB7Eu, c->r[12]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609CB88u, c->r[12] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609CB92u, c->r[12] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609CB9Cu, c->r[12] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609CBA6u, c->r[12] + act::STATUS_OBJ);
    const uint32_t a = c->r[14], o = c->r[12];
    wr8(o + act::KIND, 1);
    wr8(o + act::ACTION, 12);
    wr8(o + act::MOTION, 44);
    wr16(o + act::COLOUR, 0x1840);
    wr32(o + act::X, rd32(a + act::X));
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr32(o + act::VDEPTH, c->r[10]);
    wr32(o + act::VHEIGHT, c->r[10]);
    wr32(o + act::VX, c->r[10]);
    wr32(o + act::AHEIGHT, c->r[10]);
    wr32(o + act::AX, c->r[10]);
    wr32(o + act::MOTION_WORD, (uint32_t)((int32_t)rds16(a + act::SCALE) * 16 / 256));
    wr16(o + 182, 0x40);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, 0xFE);
    wr32(o + 8, a);
    GCALL_ARGS(c, game::F_0606F434, 0x0609CC2Cu, c->r[14], c->r[12]);
    c->r[4] = 24;
    c->r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, k0::F_060082B4);
}

// Frame 0 from the bolt request's height on (its X stored): the two bolts, the small object, then the
// child's test.
void frame0(sh2_ctx *c) {
    {
        const uint32_t a = c->r[14], q = c->r[13];
        const uint32_t span = muls(c, rd16(a + act::SCALE_Y), 0x2000);
        wr32(q + 4, rd32(a + act::HEIGHT) - span);
        wr32(q + 8, rd32(a + act::DEPTH));
        wr32(q + 12, rd32(a + act::X));
        wr32(q + 16, rd32(a + act::HEIGHT) + muls(c, rd16(a + act::SCALE_Y), 0x2000));
        wr32(q + 20, rd32(a + act::DEPTH));
        wr16(q + 26, 4);
    }
    GRANDOM_MASK_ABS(c, 0xF, 0x0609CA1Eu, 0x0609CA28u);
    if (c->r[0] == 0) {
        GRANDOM_MOD_ABS(c, 6u, 0x0609CA32u, 0x0609CA3Au, 0x0609CA42u);
        wr16(c->r[13] + 24, c->r[0] + 81);
        GCALL_ARGS(c, game::F_0606F9C2, 0x0609CA50u, c->r[13]);
    }
    GRANDOM_MASK_ABS(c, 0xF, 0x0609CA58u, 0x0609CA62u);
    if (c->r[0] == 0) {
        GRANDOM_MOD_ABS(c, 6u, 0x0609CA6Cu, 0x0609CA74u, 0x0609CA7Cu);
        wr16(c->r[13] + 24, c->r[0] + 81);
        GCALL_ARGS(c, game::F_0606F9C2, 0x0609CA8Au, c->r[13]);
    }
    GRANDOM_MASK_ABS(c, 7, 0x0609CA92u, 0x0609CA9Cu);
    if (c->r[0] != 0) return release(c);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609CAA4u, 30u);
    GRANDOM_MASK_ABS(c, 63, 0x0609CAACu, 0x0609CAB6u);
    wr16(c->r[15], c->r[0] - 32);
    GRANDOM_MOD_ABS(c, 24u, 0x0609CAC0u, 0x0609CAC8u, 0x0609CAD0u);
    {
        const uint32_t a = c->r[14];
        const uint32_t facing = 2 * rds8(a + act::FACING) - 1;
        muls(c, facing, rds16(c->r[15]));
        wr32(OBJECT + 4, rd32(a + act::X) - (muls(c, c->macl, rd16(a + act::SCALE_X)) << 8));
        wr32(OBJECT + 8, rd32(a + act::HEIGHT) - (muls(c, c->r[0], rd16(a + act::SCALE_Y)) << 8));
        wr32(OBJECT + 12, rd32(a + act::DEPTH));
        wr16(OBJECT + 42, rd16(a + act::SCALE));
    }
    GRANDOM_MASK_ABS(c, 1, 0x0609CB06u, 0x0609CB10u);
    {
        const uint32_t a = c->r[14];
        wr8(OBJECT + 52, c->r[0] != 0 ? 9 : 4);
        wr8(OBJECT + 54, c->r[10]);
        wr16(OBJECT + 50, 0x1850);
        wr8(OBJECT + 55, rd8(a + act::FACING));
        wr16(OBJECT + 46, rd16(a + act::DEPTH_BIAS) + 1u);
    }
    GCALL_ARGS(c, game::F_060780CA, 0x0609CB3Au, OBJECT);
    release(c);
}

}  // namespace

// 0609C99C: motion mode 17. 0609C9FE: frame 0 past the bolt request's X (R0 = +124 stored at R13 + 0,
// R10 = 0, the frame and local in place).
SH2_INNER(st211_kind_a_bolts, st211::F_0609C99C, 0x0609C9FEu)
void st211_kind_a_bolts(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609C9FEu) return frame0(c);
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        wr16(c->r[14] + act::STATE, 2);
        return leave(c);
    }
    c->r[10] = 0;
    if (rd8(c->r[14] + act::FRAME) != 0) return release(c);
    c->r[13] = BOLT;
    c->r[0] = act::X;
    wr32(c->r[13], rd32(c->r[14] + c->r[0]));
    frame0(c);
}
