// The motion routine of the column of projected segments: in animation frames 3 to 6 the column is
// placed at tick 0 (up to 384.0 ahead of the actor, in one of three depth lanes), sixteen segments
// 32.0 apart are projected every call, their half-length grows by 2.0 below tick 8 and shrinks by 1.0
// above tick 16, and at tick 16 a falling child is dropped from 512.0 above the column's base. Standing
// again at the animation's end.
//
// In this motion the actor's +136, +140, +144 and +152 hold the column: X, base height, depth lane and
// the segments' half-length.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// The exit tail: R12, R13 and R14 popped and a jump to R2.
SH2_SAME(0x0609D088, tvs_06064BAA)

namespace {

constexpr uint32_t COL_X = 136, COL_BASE = 140, COL_LANE = 144, COL_HALF = 152;
constexpr uint32_t FX = game::EFFECT_REQUEST;

}  // namespace

// 0609CE0C: R4 = the actor (R14); pushes R14 to R8, PR and MACL.
// 0609CE74: the delay slot of the placing's first draw: R3 = d pushed, R0 = the draw, R8 = 0; the rest of
// the placing and everything after.
SH2_INNER(st291_segment_column, 0x0609CE0Cu, 0x0609CE74u)
void st291_segment_column(sh2_ctx *c, uint32_t entry) {
    uint32_t a = 0, block = 0, f = 0;
    int32_t d = 0;
    if (entry == 0x0609CE74u) {
        push(c, c->r[3]);
        goto drawn;
    }
    push_saves(c, st291::SAVES_0609CE0C);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st291::SAVES_0609CE0C);
        GJUMP(c, game::F_0606AA00);
    }
    f = rd8(c->r[14] + act::FRAME);
    if (f < 3 || f > 6) goto epilogue;
    c->r[8] = 0;
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0) goto column;

    // The place: X up to 384.0 ahead along the facing, the actor's height, a lane by a draw of 3.
    c->r[3] = (uint32_t)(2 * (int32_t)rds8(c->r[14] + act::FACING) - 1);
    push(c, c->r[3]);
    GCALL(c, k0::F_06012336, 0x0609CE76u);
drawn:
    c->r[1] = c->r[0], c->r[0] = 0x1800000u;
    GCALL(c, k0::F_0601B86C, 0x0609CE7Eu);
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609CE84u, c->r[0]);
    c->r[3] = pop(c);
    d = (int32_t)c->r[3];
    a = c->r[14];
    wr32(a + COL_X, rd32(a + act::X) - (uint32_t)(d * (int32_t)c->r[0]));
    wr32(a + COL_BASE, rd32(a + act::HEIGHT));
    GCALL(c, k0::F_06012336, 0x0609CE98u);
    c->r[1] = c->r[0], c->r[0] = 3;
    GCALL(c, k0::F_0601B86C, 0x0609CEA0u);
    GCALL_ARGS(c, k0::F_0601BBBC, 0x0609CEA6u, c->r[0]);
    switch ((int16_t)c->r[0]) {
    case 0: wr32(c->r[14] + COL_LANE, 0); break;
    case 1: wr32(c->r[14] + COL_LANE, 0x600000); break;
    case 2: wr32(c->r[14] + COL_LANE, 0xC00000); break;
    default: break;
    }

    // The sixteen segments, centred 32.0 apart above the base, each half-length above and below.
column:
    c->r[13] = FX;
    c->r[11] = 0x1854;
    c->r[10] = 0x200000;
    c->r[9] = 0;  // v
    for (c->r[8] = 0; (int16_t)c->r[8] < 16; c->r[8] += 2) {
        for (uint32_t k = 0; k < 2; ++k) {
            a = c->r[14];
            wr32(FX + 0, rd32(a + COL_X));
            wr32(FX + 4, rd32(a + COL_BASE) - c->r[9] + rd32(a + COL_HALF));
            wr32(FX + 8, rd32(a + COL_LANE));
            wr32(FX + 12, rd32(a + COL_X));
            wr32(FX + 16, rd32(a + COL_BASE) - (rd32(a + COL_HALF) + c->r[9]));
            wr32(FX + 20, rd32(a + COL_LANE));
            wr16(FX + 24, c->r[11]);
            GCALL_ARGS(c, game::F_0606FDA0, k == 0 ? 0x0609CEF6u : 0x0609CF2Au, c->r[13]);
            c->r[9] += c->r[10];
        }
    }
    a = c->r[14];
    if ((int32_t)rds16(a + act::FRAME_TIMER) < 8) wr32(a + COL_HALF, rd32(a + COL_HALF) + 0x20000u);
    if ((int32_t)rds16(a + act::FRAME_TIMER) > 16) wr32(a + COL_HALF, rd32(a + COL_HALF) + 0xFFFF0000u);
    if (rds16(a + act::FRAME_TIMER) != 16) goto epilogue;

    // Tick 16: the falling child 512.0 above the base, its parent the actor, its stats the actor's.
    GCALL_ARGS(c, k0::F_060094F4, 0x0609CF64u, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609CF72u, 176u, 528u, c->r[0], game::F_0607BEC6);
    block = c->r[0];
    if (block == 0) goto epilogue;
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609CF7Eu, block);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609CF88u, block + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609CF92u, block + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609CF9Cu, block + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609CFA6u, block + 196);
    a = c->r[14];
    wr16(block + act::COLOUR, 0x1870);
    wr32(block + act::X, rd32(a + COL_X));
    wr32(block + act::HEIGHT, rd32(a + COL_BASE) + 0xFE000000u);
    wr32(block + act::DEPTH, rd32(a + COL_LANE));
    for (uint32_t o = 156; o >= 136; o -= 4) wr32(block + o, 0);
    wr8(block + act::FACING, rd8(a + act::FACING));
    wr16(block + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(block + act::SCALE, 0x180);
    wr16(block + act::MODE_TIMER, 128);
    wr8(block + act::BIT, rd8(a + act::BIT));
    wr8(block + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(block + 8, a);
    pop_saves(c, st291::SAVES_0609CE0C);
    c->r[2] = game::F_0606F434;
    c->r[4] = a;
    c->r[5] = block;
    GJUMP(c, c->r[2]);

epilogue:
    pop_saves(c, st291::SAVES_0609CE0C);
    RTS(c);
}
