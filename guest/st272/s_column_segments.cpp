// The column fighter's segment column (one of its motion modes): while animation frame 1 shows, 16
// stacked segments beside the actor on its facing's side, their half-length growing for the first 8
// ticks and shrinking after tick 16; at tick 16 a 320-byte object on the other side, 512.0 up; at the
// animation's end standing, or action 9 with the points negative. One guest routine with three entries
// (the loop is unrolled four times; two entries lie inside its third and fourth segment).
//
// Loop registers: R8 = GAME.BIN's segment draw, R9 = 0x1854, R10 = 0x5600, R11 = 32.0, R12 = the
// segment's offset (k x 32.0), R13 = the effect request, R14 = the actor; k in the halfword at R15.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t HALF = act::AHEIGHT;  // s32: the segments' half-length (+152)
// The point of each of the four unrolled segments where the entries lie (the third's and the fourth's)
// and the segment draw's return point past it.
constexpr uint32_t SEGMENT_POINT = 0x0609BF2Cu, SEGMENT_STRIDE = 100, DRAW_RET = 0x12;

// The column's X: 6.0 x the X scale to the side the facing gives.
uint32_t column_x(uint32_t a) {
    return rd32(a + act::X) + (2 * (uint32_t)rds8(a + act::FACING) - 1) * rds16(a + act::SCALE_X) * 0x600u;
}

enum entry_point : uint32_t {
    E_START = 0x0609BE68u,
    E_THIRD = 0x0609BFF4u,
    E_FOURTH = 0x0609C058u,
};

}  // namespace

// 0609BE68: R4 = the actor: pushes R14 to R8, PR and MACL, one word for k.
// 0609BFF4: inside the third segment, past the request's first four longwords: R0 = 152 (the half-
// length's offset), R5 = the segment's centre height. 0609C058: the same inside the fourth, R3 = the
// half-length read.
SH2_INNER(st272_segments, 0x0609BE68u, 0x0609BFF4u, 0x0609C058u)
void st272_segments(sh2_ctx *c, uint32_t e) {
    uint32_t p = 0, a = 0, x = 0, n = 0;
    switch ((entry_point)e) {
    case E_START: break;
    case E_THIRD:
        p = 2;
        c->r[3] = rd32(c->r[14] + c->r[0]);
        goto segment_end;
    case E_FOURTH: p = 3; goto segment_end;
    }
    push_saves(c, st272::SAVES_0609BE68);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    a = c->r[14];
    if (rds8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        c->r[15] += 4;
        pop_saves(c, st272::SAVES_0609BE68);
        GJUMP(c, (int32_t)rds16(a + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00);
    }
    if (rd8(a + act::FRAME) != 1) goto out;

    // The column.
    c->r[8] = game::F_0606FDA0;
    c->r[9] = 0x1854;
    c->r[10] = 0x5600;
    c->r[11] = 0x00200000u;
    c->r[12] = 0;
    c->r[13] = game::EFFECT_REQUEST;
    wr16(c->r[15], 0);
    for (;;) {
        a = c->r[14];
        x = column_x(a);
        c->r[5] = rd32(a + act::HEIGHT) - rds16(a + act::SCALE_Y) * c->r[10] - c->r[12];
        wr32(c->r[13] + 0, x);
        wr32(c->r[13] + 4, c->r[5] + rd32(a + HALF));
        wr32(c->r[13] + 8, rd32(a + act::DEPTH));
        wr32(c->r[13] + 12, x);
        c->r[3] = rd32(a + HALF);
    segment_end:
        wr32(c->r[13] + 16, c->r[5] - c->r[3]);
        wr32(c->r[13] + 20, rd32(c->r[14] + act::DEPTH));
        wr16(c->r[13] + 24, c->r[9]);
        GCALL_ARGS(c, c->r[8], SEGMENT_POINT + SEGMENT_STRIDE * p + DRAW_RET, c->r[13]);
        wr16(c->r[15], rd16(c->r[15]) + 1);
        c->r[12] += c->r[11];
        if (++p == 4) {
            p = 0;
            if ((int32_t)rds16(c->r[15]) >= 16) break;
        }
    }

    // The half-length, then the object at tick 16.
    a = c->r[14];
    if ((int32_t)rds16(a + act::FRAME_TIMER) < 8)
        wr32(a + HALF, rd32(a + HALF) + 0x00020000u);
    else if ((int32_t)rds16(a + act::FRAME_TIMER) > 16)
        wr32(a + HALF, rd32(a + HALF) - 0x00010000u);
    if (rds16(a + act::FRAME_TIMER) != 16) goto out;
    GCALL_ARGS(c, k0::F_060094F4, 0x0609C0D0u, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x0609C0DCu, 0xB0u, 0x210u, c->r[0], game::F_0607BEC6);
    if (c->r[0] == 0) goto out;
    n = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609C0E8u, n);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609C0F0u, n + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609C0F8u, n + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609C100u, n + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609C108u, n + obj::STATE_BLOCK);
    a = c->r[14];
    wr16(n + act::COLOUR, 0x1870);
    wr32(n + act::X,
         rd32(a + act::X) - (2 * (uint32_t)rds8(a + act::FACING) - 1) * rds16(a + act::SCALE_X) * 0x4000u);
    wr32(n + act::HEIGHT, rd32(a + act::HEIGHT) + 0xFE000000u);
    wr32(n + act::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t o = 156; o >= 136; o -= 4) wr32(n + o, 0);
    wr8(n + act::FACING, rd8(a + act::FACING));
    wr16(n + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(n + act::SCALE, 0x0200);
    wr16(n + act::MODE_TIMER, 0x00C0);
    wr8(n + act::BIT, rd8(a + act::BIT));
    wr8(n + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(n + 8, a);
    c->r[15] += 4;
    pop_saves(c, st272::SAVES_0609BE68);
    c->r[4] = a;
    c->r[5] = n;
    GJUMP(c, game::F_0606F434);
out:
    c->r[15] += 4;
    pop_saves(c, st272::SAVES_0609BE68);
    RTS(c);
}
