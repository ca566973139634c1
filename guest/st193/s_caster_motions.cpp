// The caster fighter's motion modes 26, 30 and 32 and the prologue of mode 33, one sub-step each, R4 =
// the actor: the transformation (lightning in animation frames 0 to 2, a rise in frame 1, a flash with a
// ground effect at frame 3, and at the end the actor and its linked part retyped 72 and 73 with a new
// sub-task), the dash leaving a copy of itself every third call, and the object cast (two objects and a
// sound at frame 1, a third object at frame 4). Objects come from task records 176 to 527; a failed
// allocation skips its object. The return points of the calls are chosen inside each routine; mode 32's
// halfword of locals sits in the word it reserves.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/s_object_blocks.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SUBTASK = 44;  // the stage sub-task the transformed actor gets

// One lightning roll (R9 = the effect routine, R10 = random, R11 = absolute value, R13 = the effect
// request, R14 = the actor): one in 16, two bolts of one kind from the point above the actor down to it.
bool roll(sh2_ctx *c, uint32_t ret) {
    GCALL_BOOL(c, c->r[10], ret);
    c->r[4] = c->r[0] & 15u;
    GCALL_BOOL(c, c->r[11], ret + 0x08u);
    if (c->r[0] != 0) return true;
    const uint32_t a = c->r[14], q = c->r[13];
    wr32(q + 0, rd32(a + act::X));
    wr32(q + 4, rd32(a + act::HEIGHT) - rds16(a + act::SCALE_Y) * 0x6000u);
    wr32(q + 8, rd32(a + act::DEPTH));
    wr32(q + 12, rd32(a + act::X));
    wr32(q + 16, rd32(a + act::HEIGHT));
    wr32(q + 20, rd32(a + act::DEPTH));
    wr16(q + 26, 4);
    GCALL_BOOL(c, c->r[10], ret + 0x30u);
    c->r[1] = c->r[0];
    c->r[0] = 6;
    GCALL_BOOL(c, k0::F_0601B86C, ret + 0x38u);
    c->r[4] = c->r[0];
    GCALL_BOOL(c, c->r[11], ret + 0x3Eu);
    wr16(q + 24, c->r[0] + 81u);
    c->r[4] = q;
    GCALL_BOOL(c, c->r[9], ret + 0x48u);
    c->r[4] = q;
    GCALL_BOOL(c, c->r[9], ret + 0x50u);
    return true;
}

void leave_26(sh2_ctx *c) {
    pop_saves(c, st193::SAVES_0609C4F8);
    RTS(c);
}

// The animation's end: the ramp back to the base over 120 frames, the sub-task replaced, the actor and
// its linked part retyped 72 and 73 for a new set-up, action 1 on the floor. Without a linked part
// (+432 = 0) nothing of the part is touched.
void transformed(sh2_ctx *c) {
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    GCALL_ARGS(c, game::F_06063760, 0x0609C522u, c->r[12], c->r[12], c->r[12]);
    GCALL_ARGS(c, game::F_06063796, 0x0609C532u, c->r[12], 120u, k0::COLOUR_OFFSET_A,
               k0::COLOUR_OFFSET_TARGET);
    c->r[13] = rd32(k0::STORY_SUBTASKS + 4u * rd8(c->r[14] + act::SLOT));
    if (c->r[13] != 0) {
        GCALL_ARGS(c, k0::F_060093FA, 0x0609C546u, c->r[13]);
        GCALL_ARGS(c, game::F_06061C5E, 0x0609C54Eu, c->r[14], SUBTASK);
    }
    GCALL_ARGS(c, k0::F_06005D28, 0x0609C556u, c->r[14] + act::DRAW);
    const uint32_t a = c->r[14];
    wr8(a + act::KIND, 72);
    c->r[1] = rd16(game::KIND72_CHARS);
    wr16(a + act::COLOUR, c->r[1]);
    wr16(a + act::BASE_COLOUR, c->r[1]);
    wr16(a + act::GAUGE_MAX, 0xFFFF);
    wr16(a + act::POINTS_MAX, 0xFFFF);
    wr16(a + act::STATE, c->r[12]);
    c->r[13] = rd32(a + act::PART2);
    if (c->r[13] != 0) {
        GCALL_ARGS(c, k0::F_06005D28, 0x0609C584u, c->r[13] + act::DRAW);
        wr8(c->r[13] + act::KIND, 73);
        c->r[1] = rd16(game::KIND73_CHARS);
        wr16(c->r[13] + act::COLOUR, c->r[1]);
        wr16(c->r[13] + act::BASE_COLOUR, c->r[1]);
        wr16(c->r[13] + act::STATE, c->r[12]);
    }
    GCALL_ARGS(c, game::F_0606C5F0, 0x0609C5A4u, c->r[14]);
    GCALL_ARGS(c, game::F_0606C612, 0x0609C5AAu, c->r[14]);
    wr8(c->r[14] + act::ACTION, 1);
    wr8(c->r[14] + act::MOTION, 1);
    wr8(c->r[14] + act::CROUCH, c->r[12]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    leave_26(c);
}

// Frame 3's first tick: sound 38, the ramp toward base + 255 and the ground effect object.
void flash(sh2_ctx *c) {
    GCALL_ARGS(c, k0::F_060082B4, 0x0609C6F2u, 38u);
    wr16(k0::ZFX2_OFFSET_ENABLE, 0x0063);
    GCALL_ARGS(c, game::F_06063760, 0x0609C704u, 255u, 255u, 255u);
    GCALL_ARGS(c, game::F_06063796, 0x0609C714u, c->r[12], 120u, k0::COLOUR_OFFSET_A,
               k0::COLOUR_OFFSET_TARGET);
    GNEW_TASK(c, 212u, 176u, 0x210u, game::F_06077D06, 0x0609C71Eu, 0x0609C72Cu);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return leave_26(c);
    if (!st193_object_blocks(c, c->r[13], 0x0609C738u, 4)) return;
    const uint32_t a = c->r[14], o = c->r[13];
    wr32(o + obj::X, rd32(a + act::X));
    wr32(o + obj::HEIGHT, rd32(a + act::FLOOR));
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr16(o + obj::COLOUR, 0x1850);
    wr16(o + obj::SCALE, rds16(a + act::SCALE) * 6u);
    wr8(o + obj::FACING, c->r[12]);
    wr16(o + obj::DEPTH_BIAS, rds16(a + act::DEPTH_BIAS) - 1u);
    wr16(o + obj::COUNTER, 0x110);
    leave_26(c);
}

}  // namespace

// 0609C4F8: the transformation (frame R14 .. R9, PR; R14 = the actor, R12 = 0). 0609C624: its two
// lightning rolls (R9 the effect routine, R10 random, R11 absolute value, R13 the effect request).
SH2_INNER(st193_caster_transformation, 0x0609C4F8u, 0x0609C624u)
void st193_caster_transformation(sh2_ctx *c, uint32_t e) {
    uint32_t frame = 0;
    if (e == 0x0609C624u) goto rolls;
    push_saves(c, st193::SAVES_0609C4F8);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    if (rd8(c->r[14] + act::ANIM_END) == 1) return transformed(c);
    c->r[9] = game::F_0606F9C2;
    c->r[10] = k0::F_06012336;
    c->r[11] = k0::F_0601BBBC;
    c->r[13] = game::EFFECT_REQUEST;
    frame = rd8(c->r[14] + act::FRAME);
    if (frame == 1) wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) - 0x4000u);
    if (frame > 2) {
        if (frame == 3 && rd16(c->r[14] + act::FRAME_TIMER) == 0) return flash(c);
        return leave_26(c);
    }
rolls:
    if (!roll(c, 0x0609C626u)) return;
    if (!roll(c, 0x0609C67Cu)) return;
    leave_26(c);
}

// 0609C9D4: the dash with a trail (frame R14, PR; R14 = the actor): at its end standing on the floor or
// falling; else a copy of the actor when the motion counter is a multiple of 3 (signed), the counter
// counted, the actor moved by its speeds.
SH2_ENTRY void st193_0609C9D4(sh2_ctx *c) {
    push_saves(c, st193::SAVES_0609B320);
    c->r[14] = c->r[4];
    uint32_t a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, st193::SAVES_0609B320);
        GJUMP(c, (int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR) ? game::F_0606AA00
                                                                                 : game::F_0606AD8C);
    }
    GREMAINDER(c, rds16(a + act::MODE_TIMER), 3u, 0x0609CA08u);
    if (c->r[0] == 0) {
        const uint32_t q = game::SPAWN_REQUEST;
        wr32(q + 4, rd32(a + act::X));
        wr32(q + 8, rd32(a + act::HEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        for (uint32_t off = 36; off >= 16; off -= 4) wr32(q + off, 0);
        wr16(q + 42, rd16(a + act::SCALE));
        wr16(q + 48, 8);
        wr8(q + 52, rd8(a + act::ACTION));
        wr8(q + 53, rd8(a + act::FRAME));
        wr8(q + 54, 59);
        wr16(q + 50, rd16(a + act::COLOUR) | 0x1800u);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rds16(a + act::DEPTH_BIAS) - 1u);
        wr32(q + 0, a);
        GCALL_ARGS(c, game::F_060782CC, 0x0609CA7Au, q);
        a = c->r[14];
    }
    wr16(a + act::MODE_TIMER, rd16(a + act::MODE_TIMER) + 1u);
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    pop_saves(c, st193::SAVES_0609B320);
    RTS(c);
}

namespace {

void leave_32(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st193::SAVES_0609CB56);
    RTS(c);
}

// The five block set-ups of a 320-byte object R13.
bool blocks(sh2_ctx *c, uint32_t ret) {
    return st193_object_blocks(c, c->r[13], ret);
}

// The allocation of a 320-byte object with `handler` past its record count (R0; R8 = 176, R12 = 0x210,
// R11 = the allocator), into R13.
bool allocate(sh2_ctx *c, uint32_t handler, uint32_t ret) {
    c->r[6] = c->r[0];
    c->r[4] = c->r[8];
    c->r[5] = c->r[12];
    c->r[7] = handler;
    GCALL_BOOL(c, c->r[11], ret);
    c->r[13] = c->r[0];
    return true;
}

// The facing sign times the horizontal size factor.
uint32_t side(uint32_t a) {
    return (2u * rd8(a + act::FACING) - 1u) * rds16(a + act::SCALE_X);
}

// O3's fields from its X on (R0 = 124, R2 = the X, R13 = O3), then its stats copied by a tail jump.
void o3_tail(sh2_ctx *c) {
    wr32(c->r[13] + c->r[0], c->r[2]);
    const uint32_t a = c->r[14], o = c->r[13];
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - rds16(a + act::SCALE_Y) * 0x4C00u);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rds16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + obj::SCALE, rd16(a + act::SCALE) + rd16(c->r[15]));
    wr16(o + obj::COUNTER, 32);
    wr16(o + obj::HEADING, 0x100);
    wr8(o + obj::BIT, rd8(a + act::BIT));
    wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + obj::PARENT, a);
    c->r[4] = a;
    c->r[5] = o;
    c->r[15] += 4;
    pop_saves(c, st193::SAVES_0609CB56);
    GJUMP(c, game::F_0606F434);
}

// Frame 4's first tick (read again): O3 toward the other side, else the return.
void third(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if (rd16(a + act::FRAME_TIMER) != 0 || rd8(a + act::FRAME) != 4) return leave_32(c);
    c->r[4] = c->r[10];
    GCALL(c, c->r[9], 0x0609CD2Eu);
    if (!allocate(c, game::F_0607D306, 0x0609CD3Au)) return;
    if (c->r[13] == 0) return leave_32(c);
    if (!blocks(c, 0x0609CD46u)) return;
    wr16(c->r[13] + obj::COLOUR, 0x1850);
    c->r[2] = rd32(c->r[14] + act::X) - (side(c->r[14]) << 13);
    c->r[0] = act::X;
    o3_tail(c);
}

// O2, past its record count: the second object, kept at the actor's +196, its stats copied; then frame
// 4's test.
void second(sh2_ctx *c) {
    if (!allocate(c, game::F_0607CBDA, 0x0609CCBCu)) return;
    if (c->r[13] != 0) {
        if (!blocks(c, 0x0609CCC8u)) return;
        const uint32_t a = c->r[14], o = c->r[13];
        wr32(o + obj::PARENT, a);
        wr16(o + act::FRAME_TIMER, 54);
        wr8(o + obj::BIT, rd8(a + act::BIT));
        wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr16(o + obj::SCALE, rd16(a + act::SCALE));
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
        wr32(a + act::STATUS_OBJ, o);
        GCALL_ARGS(c, game::F_0606F434, 0x0609CD10u, a, o);
    }
    third(c);
}

}  // namespace

// 0609CB56: the object cast (frame R14 .. R8, PR, MACL and a word holding L = stat +268 << 4; R8 = 176,
// R9 the record count, R10 = 320, R11 the allocator, R12 = 0x210). 0609CCB0: O2's allocation past its
// record count (R0). 0609CDD6: O3's fields from its X (R0 = 124, R2 = the X, R13 = O3).
SH2_INNER(st193_caster_cast, 0x0609CB56u, 0x0609CCB0u, 0x0609CDD6u)
void st193_caster_cast(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609CCB0u) return second(c);
    if (e == 0x0609CDD6u) return o3_tail(c);
    push_saves(c, st193::SAVES_0609CB56);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    uint32_t a = c->r[14];
    wr16(c->r[15], rd8(a + act::STATS + 2) << 4);
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        c->r[15] += 4;
        pop_saves(c, st193::SAVES_0609CB56);
        GJUMP(c, (int32_t)rds16(a + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00);
    }
    c->r[8] = 176;
    c->r[9] = k0::F_060094F4;
    c->r[10] = 320;
    c->r[11] = k0::F_06009478;
    c->r[12] = 0x210;
    if (rd16(a + act::FRAME_TIMER) != 0 || rd8(a + act::FRAME) != 1) return third(c);
    c->r[4] = c->r[10];
    GCALL(c, c->r[9], 0x0609CB9Au);
    if (!allocate(c, game::F_0607D306, 0x0609CBA6u)) return;
    if (c->r[13] != 0) {
        if (!blocks(c, 0x0609CBB2u)) return;
        const uint32_t o = c->r[13];
        a = c->r[14];
        wr16(o + obj::COLOUR, 0x1850);
        wr32(o + obj::X, rd32(a + act::X) + (side(a) << 11));
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - rds16(a + act::SCALE_Y) * 0x6A00u);
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::DEPTH_BIAS, rds16(a + act::DEPTH_BIAS) + 1u);
        wr16(o + obj::SCALE, rd16(a + act::SCALE) + rd16(c->r[15]));
        wr16(o + obj::COUNTER, 16);
        wr16(o + obj::HEADING, 0);
        wr8(o + obj::BIT, rd8(a + act::BIT));
        wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(o + obj::PARENT, a);
        GCALL_ARGS(c, game::F_0606F434, 0x0609CC96u, a, o);
        GCALL_ARGS(c, k0::F_060082B4, 0x0609CC9Eu, 32u);
    }
    c->r[4] = c->r[10];
    GCALL(c, c->r[9], 0x0609CCAEu);
    second(c);
}

// 0609CE54: the ring burst's prologue (frame R14 .. R8, PR, MACL and 16 bytes of locals, the first
// halfword 0; R14 = the actor, R12 = 0, R0 = 268, R3 = the stat byte +268), then its body
// (s_ring_burst.cpp).
SH2_ENTRY void st193_0609CE54(sh2_ctx *c) {
    push_saves(c, st193::SAVES_0609CB56);
    c->r[15] -= 16;
    wr16(c->r[15], 0);
    c->r[14] = c->r[4];
    c->r[12] = 0;
    c->r[0] = act::STATS + 2;
    c->r[3] = rd8(c->r[14] + c->r[0]);
    GJUMP(c, st193::F_0609CE74);
}
