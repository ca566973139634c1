// Kind C's two moves that leave a 320-byte object: the child placed 64.0, 192.0 or 320.0 in front of the
// actor by the starter's selector on step 4's first tick (0609FA3E), and the light column of step 1,
// sixteen segments of the half-length in +152 drawn every frame, which grows and shrinks by the timer
// and leaves a falling object 512.0 above the actor at timer 16 (0609FBE4). Each ends in the stat bytes'
// copy as a tail call, or at the animation's end in standing (the column: action 9 below zero points).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LINE = game::EFFECT_REQUEST;

int32_t s16_of(uint32_t a, uint32_t off) {
    return (int32_t)(int16_t)rd16(a + off);
}
int32_t dir_of(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}
// The object's motion longwords +156 down to +136 from `from` on, = zero.
void zero_motion(uint32_t o, uint32_t from, uint32_t zero) {
    for (uint32_t off = from; off >= act::VX; off -= 4) wr32(o + off, zero);
}

}  // namespace

// 0609FA3E: R4 = the actor (R13), the object R14. 0609FAB8: the blocks from the position block's on.
// 0609FAF8: selector 0's X (R2 = facing x 0x80000 - 0x40000, R4 = 0). 0609FB2A: the rest (R4 = 0).
SH2_INNER(st222_kind_c_child, 0x0609FA3Eu, 0x0609FAB8u, 0x0609FAF8u, 0x0609FB2Au)
void st222_kind_c_child(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st222::SAVES_0609FA3E;
    uint32_t a = 0, o = 0;
    switch (e) {
    case 0x0609FAB8u: goto blocks;
    case 0x0609FAF8u: goto near;
    case 0x0609FB2Au: goto rest;
    default: break;
    }
    push_saves(c, S);
    c->r[13] = c->r[4];
    if (rd8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[13] + act::FRAME) != 4 || rd16(c->r[13] + act::FRAME_TIMER) != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607B5EA, 0x0609FA6Cu, 0x0609FA7Cu);
    if (c->r[0] == 0) {
        pop_saves(c, S);
        RTS(c);
    }
    c->r[14] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609FA88u, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609FA96u, c->r[14] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609FAA4u, c->r[14] + 100);
blocks:
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609FABEu, c->r[14] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609FACCu, c->r[14] + 196);
    a = c->r[13], o = c->r[14];
    wr8(o + act::KIND, 3);
    wr8(o + act::ACTION, 253);
    wr8(o + act::MOTION, 0);
    wr16(o + act::COLOUR, rd16(a + act::BASE_COLOUR));
    c->r[4] = 0;
    switch (rd32(a + act::AX)) {
    case 0:
        c->r[2] = rd8(a + act::FACING) * 0x80000u - 0x40000u;
    near:
        wr32(c->r[14] + act::X, rd32(c->r[13] + act::X) - c->r[2] * 16);
        break;
    case 1: wr32(o + act::X, rd32(a + act::X) - (uint32_t)dir_of(a) * 0xC00000u); break;
    case 2: wr32(o + act::X, rd32(a + act::X) - (uint32_t)dir_of(a) * 0x1400000u); break;
    default: break;
    }
rest:
    a = c->r[13], o = c->r[14];
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    zero_motion(o, act::MOTION_WORD, c->r[4]);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + 8, a);
    c->r[4] = c->r[13];
    c->r[5] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_0606F434);
}

// 0609FBE4: R4 = the actor (R14), the segment counter a halfword on the stack below the frame, the
// object R13. 0609FE90: the object's fields after its blocks (R2 = the X scale, R3 = 2 x facing).
// 0609FED0: from its +140 on (R0 = 140, R1 = 0, R4 = the actor, R5 = the object). 0609FF02: the frame
// popped, the stat bytes' copy (R4, R5) as a tail call.
SH2_INNER(st222_kind_c_column, 0x0609FBE4u, 0x0609FE90u, 0x0609FED0u, 0x0609FF02u)
void st222_kind_c_column(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st222::SAVES_0609FBE4;
    uint32_t a = 0, o = 0;
    int32_t t = 0;
    switch (e) {
    case 0x0609FE90u: goto fields;
    case 0x0609FED0u: goto from_140;
    case 0x0609FF02u: goto copy;
    default: break;
    }
    push_saves(c, S);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        const bool stands = s16_of(c->r[14], act::GAUGE) >= 0;
        c->r[15] += 4;
        pop_saves(c, S);
        GJUMP(c, stands ? game::F_0606AA00 : game::F_0606C4EC);
    }
    if (rd8(c->r[14] + act::FRAME) != 1) goto out;
    // The column: sixteen segments 32.0 apart, from 86.0 above the actor up.
    for (wr16(c->r[15], 0); rds16(c->r[15]) < 16; wr16(c->r[15], rd16(c->r[15]) + 1u)) {
        a = c->r[14];
        const uint32_t x = rd32(a + act::X) + (uint32_t)(dir_of(a) * s16_of(a, act::SCALE_X)) * 0x600u;
        const uint32_t h = rd32(a + act::HEIGHT) - (uint32_t)(s16_of(a, act::SCALE_Y) * 0x5600) -
                           (uint32_t)rds16(c->r[15]) * 0x200000u;
        const uint32_t w = rd32(a + act::AHEIGHT);
        wr32(LINE + 0, x);
        wr32(LINE + 4, h + w);
        wr32(LINE + 8, rd32(a + act::DEPTH));
        wr32(LINE + 12, x);
        wr32(LINE + 16, h - w);
        wr32(LINE + 20, rd32(a + act::DEPTH));
        wr16(LINE + 24, 0x1854);
        GCALL_ARGS(c, game::F_0606FDA0, 0x0609FCEEu, LINE);
    }
    a = c->r[14];
    t = s16_of(a, act::FRAME_TIMER);
    if (t < 8) wr32(a + act::AHEIGHT, rd32(a + act::AHEIGHT) + 0x20000u);
    if (t > 16) wr32(a + act::AHEIGHT, rd32(a + act::AHEIGHT) - 0x10000u);
    if (t != 16) goto out;
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607BEC6, 0x0609FD3Eu, 0x0609FD4Eu);
    if (c->r[0] == 0) goto out;
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x0609FD5Au, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x0609FD64u, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x0609FD6Eu, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x0609FD78u, c->r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x0609FD82u, c->r[13] + 196);
    c->r[2] = (uint32_t)s16_of(c->r[14], act::SCALE_X);
    c->r[3] = 2 * (uint32_t)rds8(c->r[14] + act::FACING);
fields:
    a = c->r[14], o = c->r[13];
    wr16(o + act::COLOUR, 0x1870);
    wr32(o + act::X, rd32(a + act::X) - (c->r[3] - 1) * c->r[2] * 0x4000u);
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) + 0xFE000000u);
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    zero_motion(o, act::MOTION_WORD, 0);
    c->r[0] = act::VHEIGHT;
    c->r[1] = 0;
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
from_140:
    a = c->r[14], o = c->r[13];
    zero_motion(o, c->r[0], c->r[1]);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + act::SCALE, 0x200);
    wr16(o + act::MODE_TIMER, 0xC0);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + 8, a);
copy:
    c->r[15] += 4;
    pop_saves(c, S);
    GJUMP(c, game::F_0606F434);
out:
    c->r[15] += 4;
    pop_saves(c, S);
    RTS(c);
}
