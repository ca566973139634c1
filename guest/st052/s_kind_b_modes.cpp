// Actor kind B's motion modes 27 to 29. Modes 27 and 28 (the rushes of actions 218 and 219): the actor
// pushed on by its X speed through the first 7 or 15 frames, a trail object left every fourth frame,
// standing at the end with the check routine asked to run again. Mode 29 (action 221, paid with gauge
// points): on frame 2 a launched object, a sound and a companion object the actor keeps, on frame 5 a
// second launched object ahead, at the end standing, or action 9 once the gauge has gone below zero.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

void leave(sh2_ctx *c) {
    pop_saves(c, st052::SAVES_0609C816);
    RTS(c);
}

// The end of a rush: standing, the check routine run again with bits 0 to 2.
void rush_end(sh2_ctx *c, uint32_t ret) {
    GCALL_ARGS(c, game::F_0606AA00, ret, c->r[14]);
    wr8(c->r[14] + act::RERUN, 1);
    wr8(c->r[14] + act::CHECKS, 7);
    leave(c);
}

// A rush's step on a moving frame (R4 = the frame): X on by the speed along the facing, and on the first
// sub-step of frames 1, 5, 9 ... the trail object, by a tail call of GAME.BIN's spawner.
void rush_step(sh2_ctx *c) {
    const uint32_t a = c->r[14], f = c->r[4] & 0xFFu;
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
    if ((f & 3u) != 1 || rd16(a + act::FRAME_TIMER) != 0) return leave(c);
    const uint32_t q = game::SPAWN_REQUEST;
    wr32(q + 4, rd32(a + act::X));
    wr32(q + 8, rd32(a + act::HEIGHT));
    wr32(q + 12, rd32(a + act::DEPTH));
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(q + off, 0);
    wr16(q + 42, (uint32_t)((int32_t)rds16(a + act::SCALE) * 2));
    wr8(q + 52, 65);
    wr8(q + 54, 0);
    wr16(q + 50, 128);
    wr8(q + 55, 1u - rd8(a + act::FACING));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS));
    c->r[4] = q;
    pop_saves(c, st052::SAVES_0609C816);
    GJUMP(c, game::F_06077FFC);
}

// Mode 28 from its frame test: R3 = the first moving frame, R4 = the frame.
void rush_28(sh2_ctx *c) {
    const uint32_t f = c->r[4] & 0xFFu;
    if (f < c->r[3] || f >= 16) return leave(c);
    rush_step(c);
}

constexpr uint32_t FRAME_2 = 0, FRAME_5 = 1;

void leave_29(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st052::SAVES_0609DB8C);
    RTS(c);
}

// A launched object's fields (its blocks cleared): `which` says the frame-2 or the frame-5 one.
void launched_fields(sh2_ctx *c, uint32_t o, uint32_t which) {
    const uint32_t a = c->r[14];
    if (which == FRAME_2) {
        wr32(o + act::X, rd32(a + act::X));
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x6A00));
    } else {
        const uint32_t d = (uint32_t)((int32_t)rds16(a + act::SCALE_X) * 0x2400);
        wr32(o + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + d : rd32(a + act::X) - d);
        wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + act::SCALE_Y) * 0x4000));
    }
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr16(o + act::COLOUR, 0x1850);
    wr16(o + act::SCALE, rd16(a + act::SCALE) + rd16(c->r[15]));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + 176, which == FRAME_2 ? 0 : 0x0100);
    wr16(o + act::MODE_TIMER, 16);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + 8, a);
}

// The blocks of the new object R13 cleared, at return points from `ret` on, 8 apart. False when a
// callee ended elsewhere.
bool clear_blocks(sh2_ctx *c, uint32_t ret) {
    static const uint32_t fn[5] = {game::F_0606CCFC, game::F_0606CD04, game::F_0606CD3A, game::F_0606CD5C,
                                   game::F_0606CDB8};
    static const uint32_t block[5] = {0, act::ANIM, act::BOXES, act::POS, act::STATUS_OBJ};
    for (int i = 0; i < 5; ++i) {
        c->r[4] = c->r[13] + block[i];
        GCALL_BOOL(c, fn[i], ret + 8u * (uint32_t)i);
    }
    return true;
}

// A run of 320 bytes with `handler` in R13 (R8 to R12 the allocation's routines and bounds). False when
// a callee ended elsewhere.
bool new_object(sh2_ctx *c, uint32_t handler, uint32_t ret) {
    c->r[4] = c->r[11];
    GCALL_BOOL(c, c->r[8], ret);
    c->r[6] = c->r[0];
    c->r[4] = c->r[9], c->r[5] = c->r[12], c->r[7] = handler;
    GCALL_BOOL(c, c->r[10], ret + 8);
    c->r[13] = c->r[0];
    return true;
}

// Mode 29 from its frame-5 test.
void mode_29_frame_5(sh2_ctx *c) {
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd8(c->r[14] + act::FRAME) != 5) return leave_29(c);
    if (!new_object(c, game::F_0607D306, 0x0609DD4Cu)) return;
    if (c->r[13] == 0) return leave_29(c);
    if (!clear_blocks(c, 0x0609DD5Eu)) return;
    launched_fields(c, c->r[13], FRAME_5);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    c->r[15] += 4;
    pop_saves(c, st052::SAVES_0609DB8C);
    GJUMP(c, game::F_0606F434);
}

// The companion past its timer (R13 = it), then the frame-5 test.
void companion_rest(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    wr16(o + c->r[0], c->r[2]);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr32(a + act::STATUS_OBJ, o);
    GCALL_ARGS(c, game::F_0606F434, 0x0609DD30u, a, o);
    mode_29_frame_5(c);
}

}  // namespace

// 0609D9C0: motion mode 27 of actor R4: frames 1 to 7 move, trail objects on frames 1 and 5.
SH2_ENTRY void st052_0609D9C0(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609C816);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) return rush_end(c, 0x0609D9D2u);
    c->r[4] = rd8(c->r[14] + act::FRAME);
    if (c->r[4] == 0 || c->r[4] >= 8) return leave(c);
    rush_step(c);
}
// 0609DAA4: motion mode 28 of actor R4: frames 1 to 15 move, trail objects on frames 1, 5, 9 and 13.
SH2_ENTRY void st052_0609DAA4(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609C816);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) return rush_end(c, 0x0609DAB6u);
    c->r[4] = rd8(c->r[14] + act::FRAME);
    c->r[3] = 1;
    rush_28(c);
}
SH2_ENTRY void st052_0609DAD0(sh2_ctx *c) {
    rush_28(c);
}

// 0609DB8C: motion mode 29 of actor R4.
SH2_ENTRY void st052_0609DB8C(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609DB8C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    wr16(c->r[15], 8u * rd8(c->r[14] + act::STATS + 2));
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        const bool spent = (int32_t)rds16(c->r[14] + act::GAUGE) < 0;
        c->r[15] += 4;
        pop_saves(c, st052::SAVES_0609DB8C);
        GJUMP(c, spent ? game::F_0606C4EC : game::F_0606AA00);
    }
    c->r[8] = k0::F_060094F4, c->r[9] = 176, c->r[10] = k0::F_06009478, c->r[11] = 320, c->r[12] = 528;
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd8(c->r[14] + act::FRAME) != 2) return mode_29_frame_5(c);
    if (!new_object(c, game::F_0607D306, 0x0609DBCAu)) return;
    if (c->r[13] != 0) {
        if (!clear_blocks(c, 0x0609DBDCu)) return;
        launched_fields(c, c->r[13], FRAME_2);
        GCALL_ARGS(c, game::F_0606F434, 0x0609DC7Au, c->r[14], c->r[13]);
        GCALL_ARGS(c, k0::F_060082B4, 0x0609DC84u, 32);
    }
    if (!new_object(c, game::F_0607CBDA, 0x0609DC8Eu)) return;
    if (c->r[13] == 0) return mode_29_frame_5(c);
    if (!clear_blocks(c, 0x0609DCA0u)) return;
    wr32(c->r[13] + 8, c->r[14]);
    c->r[0] = act::FRAME_TIMER;
    c->r[2] = 56;
    companion_rest(c);
}
// 0609DD10: the companion past its timer (R0 = 84, R2 = 56, R13 = the companion).
SH2_ENTRY void st052_0609DD10(sh2_ctx *c) {
    companion_rest(c);
}
