// Three motion routines of type A: the flight on frame 3 with a height speed the pad steers (an effect
// object in a random direction every call), the object placed 64.0, 192.0 or 320.0 in front on frame 4,
// and the column of sixteen segments on frame 1 with the object dropped from 512.0 above at tick 16.
#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

namespace {

// ---- 0609C408: R14 the actor, R13 0 on frame 3; the frame R14, R13, PR, MACL.

void steer_end(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR))
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    if (rds8(a + act::ANIM_END) != 1) {
        pop_saves(c, st043::SAVES_0609C408);
        RTS(c);
        return;
    }
    c->r[4] = a;
    uint32_t to = game::F_0606AD8C;
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        to = game::F_0606ACC0;
    }
    pop_saves(c, st043::SAVES_0609C408);
    GJUMP(c, to);
}

// From the sound request: the spawn request (R4) filled and spawned, then the pad's steering and the move.
void steer_spawn(sh2_ctx *c) {
    const uint32_t a = c->r[14], s = c->r[4];
    const uint32_t f = (uint32_t)(int32_t)rds8(a + act::FACING), d = 2u * f - 1u;
    wr32(s + 4, rd32(a + act::X) - ((d * (uint32_t)rds16(a + act::SCALE_X)) << 11));
    wr32(s + 8, rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * 0x3000u);
    wr32(s + 12, rd32(a + act::DEPTH));
    for (uint32_t off : {24u, 20u, 16u}) wr32(s + off, 0x10000u);
    wr16(s + 42, (uint32_t)rds16(a + act::SCALE) * 2u);
    wr8(s + 52, 66);
    wr8(s + 54, c->r[13]);
    wr16(s + 50, 0x1840);
    wr8(s + 55, f);
    wr16(s + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    GCALL(c, game::F_060787A4, 0x0609C47Au);
    const uint32_t b = c->r[14];
    const uint32_t held = rd16(b + act::HELD);
    if ((held & 0x10u) && (int32_t)rd32(b + act::VHEIGHT) > (int32_t)0xFFFC0000u)
        wr32(b + act::VHEIGHT, rd32(b + act::VHEIGHT) + 0xFFFF8000u);
    if ((held & 0x20u) && (int32_t)rd32(b + act::VHEIGHT) < 0x00040000)
        wr32(b + act::VHEIGHT, rd32(b + act::VHEIGHT) + 0x8000u);
    const uint32_t vx = rd32(b + act::VX);
    wr32(b + act::X, rd32(b + act::X) + (rd8(b + act::FACING) == 0 ? vx : 0u - vx));
    wr32(b + act::HEIGHT, rd32(b + act::HEIGHT) + rd32(b + act::VHEIGHT));
    if (rd8(b + act::CONTACTS) & 7u) {
        wr16(b + act::FRAME_TIMER, 0);
        wr8(b + act::FRAME, rd8(b + act::FRAME) + 1u);
    }
    steer_end(c);
}

// ---- 0609C596: R13 the actor, R14 the new object; the frame R14, R13, PR.

void place_exit(sh2_ctx *c) {
    pop_saves(c, st043::SAVES_0609C596);
    RTS(c);
}

// From the new object's type byte (R2 = 3).
void place_fields(sh2_ctx *c) {
    const uint32_t a = c->r[13], o = c->r[14];
    wr8(o + act::KIND, c->r[2]);
    wr8(o + act::ACTION, 0xFD);
    wr8(o + act::MOTION, 0);
    wr16(o + act::COLOUR, rd16(a + act::BASE_COLOUR));
    const uint32_t d = 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
    if (rd32(a + act::AX) == 0)
        wr32(o + act::X, rd32(a + act::X) - d * 0x400000u);
    else if (rd32(a + act::AX) == 1)
        wr32(o + act::X, rd32(a + act::X) - d * 0xC00000u);
    else if (rd32(a + act::AX) == 2)
        wr32(o + act::X, rd32(a + act::X) - d * 0x1400000u);
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t off : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT, act::VX})
        wr32(o + off, 0);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + 8, a);
    c->r[5] = o;
    c->r[4] = a;
    pop_saves(c, st043::SAVES_0609C596);
    GJUMP(c, game::F_0606F434);
}

// ---- 0609C73C: R14 the actor; the frame R14, R13, R12, R11, R10, R9, R8, PR, MACL and the segment
// counter at R15.

constexpr uint32_t PAIR = game::EFFECT_REQUEST;  // the two-point record the projection reads
constexpr uint32_t RET_SEGMENT[4] = {0x0609C7D2u, 0x0609C83Au, 0x0609C8A2u, 0x0609C90Au};

void column_exit(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st043::SAVES_0609C73C);
    RTS(c);
}

// From the new object's X (R13 the object): its remaining fields, then the stats.
void column_object(sh2_ctx *c) {
    const uint32_t a = c->r[14], o = c->r[13];
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT) + 0xFE000000u);
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t off : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT, act::VX})
        wr32(o + off, 0);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
    wr16(o + act::SCALE, 0x200);
    wr16(o + act::MODE_TIMER, 192);
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + 8, a);
    c->r[4] = a;
    c->r[5] = o;
    c->r[15] += 4;
    pop_saves(c, st043::SAVES_0609C73C);
    GJUMP(c, game::F_0606F434);
}

}  // namespace

// 0609C408: type A actor R4's flight on frame 3: the sound, an effect object in a random direction,
// the height speed steered by the held up and down bits within 4.0, the move, frame 4 on a contact;
// every call the floor clamp and, at the animation's end, the fall or the landing.
SH2_ENTRY void st043_0609C408(sh2_ctx *c) {
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    push_saves(c, st043::SAVES_0609C408, 1);
    if (rd8(c->r[14] + act::FRAME) != 3) return steer_end(c);
    c->r[13] = 0;
    c->r[4] = 0x36;
    GCALL(c, k0::F_060082B4, 0x0609C42Cu);
    c->r[4] = game::SPAWN_REQUEST;
    c->r[0] = act::FACING;
    steer_spawn(c);
}
// 0609C430: the spawn past the sound (R4 = the spawn request, R13 = 0, R14 = the actor, the frame).
SH2_ENTRY void st043_0609C430(sh2_ctx *c) {
    steer_spawn(c);
}

// 0609C596: type A actor R4 places an object 64.0, 192.0 or 320.0 in front (by +148) at frame 4,
// tick 0, with its stats; the standing action at the animation's end.
SH2_ENTRY void st043_0609C596(sh2_ctx *c) {
    c->r[0] = act::ANIM_END;
    push(c, c->r[14]);
    push_saves(c, st043::SAVES_0609C596, 1);
    c->r[13] = c->r[4];
    const uint32_t a = c->r[13];
    if (rds8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        pop_saves(c, st043::SAVES_0609C596);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    if (rd8(a + act::FRAME) != 4 || rd16(a + act::FRAME_TIMER) != 0) return place_exit(c);
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, 0x0609C5CAu);
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[6] = c->r[0];
    c->r[7] = game::F_0607B5EA;
    GCALL(c, k0::F_06009478, 0x0609C5D6u);
    c->r[14] = c->r[0];
    if (c->r[14] == 0) return place_exit(c);
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606CCFC, 0x0609C5E2u);
    c->r[4] = c->r[14] + 76;
    GCALL(c, game::F_0606CD04, 0x0609C5ECu);
    c->r[4] = c->r[14] + 100;
    GCALL(c, game::F_0606CD3A, 0x0609C5F6u);
    c->r[4] = c->r[14] + 120;
    GCALL(c, game::F_0606CD5C, 0x0609C600u);
    c->r[4] = c->r[14] + 196;
    GCALL(c, game::F_0606CDB8, 0x0609C620u);
    c->r[2] = 3;
    place_fields(c);
}
// 0609C624: the new object's fields from its type byte (R2 = 3, R13 = the actor, R14 = the object).
SH2_ENTRY void st043_0609C624(sh2_ctx *c) {
    place_fields(c);
}

// 0609C73C: type A actor R4's column on frame 1: sixteen segments 32.0 apart above it, of the half-length
// +152, which grows by 2.0 below tick 8 and shrinks by 1.0 above tick 16; at tick 16 an object 512.0
// above with its stats. At the animation's end action 9 when the gauge points are negative, else the
// standing action.
SH2_ENTRY void st043_0609C73C(sh2_ctx *c) {
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    c->r[0] = act::ANIM_END;
    push_saves(c, st043::SAVES_0609C73C, 1);
    c->r[15] -= 4;
    uint32_t a = c->r[14];
    if (rds8(a + c->r[0]) == 1) {
        c->r[4] = a;
        const uint32_t to = (int32_t)rds16(a + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[15] += 4;
        pop_saves(c, st043::SAVES_0609C73C);
        GJUMP(c, to);
        return;
    }
    if (rd8(a + act::FRAME) != 1) return column_exit(c);
    c->r[8] = game::F_0606FDA0;
    c->r[9] = 0x1854;
    c->r[10] = 0x5600;
    c->r[11] = 0x00200000;
    c->r[12] = 0;
    c->r[13] = PAIR;
    wr16(c->r[15], 0);
    do {
        for (uint32_t i = 0; i < 4; ++i) {
            a = c->r[14];
            const uint32_t d = 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
            const uint32_t x = rd32(a + act::X) + d * (uint32_t)rds16(a + act::SCALE_X) * 0x600u;
            const uint32_t y =
                rd32(a + act::HEIGHT) - (uint32_t)rds16(a + act::SCALE_Y) * c->r[10] - c->r[12];
            const uint32_t len = rd32(a + act::AHEIGHT);
            wr32(c->r[13] + 0, x);
            wr32(c->r[13] + 4, y + len);
            wr32(c->r[13] + 8, rd32(a + act::DEPTH));
            wr32(c->r[13] + 12, x);
            wr32(c->r[13] + 16, y - len);
            wr32(c->r[13] + 20, rd32(a + act::DEPTH));
            wr16(c->r[13] + 24, c->r[9]);
            c->r[4] = c->r[13];
            GCALL(c, c->r[8], RET_SEGMENT[i]);
            c->r[12] += c->r[11];
            wr16(c->r[15], rd16(c->r[15]) + 1u);
        }
    } while ((int32_t)rds16(c->r[15]) < 16);
    a = c->r[14];
    if ((int32_t)rds16(a + act::FRAME_TIMER) < 8) wr32(a + act::AHEIGHT, rd32(a + act::AHEIGHT) + 0x20000u);
    if ((int32_t)rds16(a + act::FRAME_TIMER) > 16)
        wr32(a + act::AHEIGHT, rd32(a + act::AHEIGHT) + 0xFFFF0000u);
    if (rd16(a + act::FRAME_TIMER) != 16) return column_exit(c);
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, 0x0609C95Au);
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[6] = c->r[0];
    c->r[7] = game::F_0607BEC6;
    GCALL(c, k0::F_06009478, 0x0609C966u);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return column_exit(c);
    c->r[4] = c->r[13];
    GCALL(c, game::F_0606CCFC, 0x0609C972u);
    c->r[4] = c->r[13] + 76;
    GCALL(c, game::F_0606CD04, 0x0609C97Cu);
    c->r[4] = c->r[13] + 100;
    GCALL(c, game::F_0606CD3A, 0x0609C986u);
    c->r[4] = c->r[13] + 120;
    GCALL(c, game::F_0606CD5C, 0x0609C990u);
    c->r[4] = c->r[13] + 196;
    GCALL(c, game::F_0606CDB8, 0x0609C99Au);
    a = c->r[14];
    {
        const uint32_t d = 2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u;
        wr16(c->r[13] + act::COLOUR, 0x1870);
        wr32(c->r[13] + act::X, rd32(a + act::X) - ((d * (uint32_t)rds16(a + act::SCALE_X)) << 14));
    }
    c->r[0] = act::X;
    column_object(c);
}
// 0609C9FE: the dropped object past its X (R0 = 124, R13 = the object, R14 = the actor, the frame).
SH2_ENTRY void st043_0609C9FE(sh2_ctx *c) {
    column_object(c);
}
