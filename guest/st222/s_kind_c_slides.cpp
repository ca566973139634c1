// Kind C's slides and flights: the slide along X by the speed, which takes the acceleration and stops
// below 1.0 (0609F440 with its trail of large objects in steps 0 to 2, 0609F574 with its speeds by step
// and the brake on contact), and three flights under gravity to the landing (0609F65C with the same
// trail, 0609F760 that waits in step 0 throwing a spark with sound 54 every other tick, and 0609F8B0 that
// flies in step 3 only, steered by the held pad word, sparking every tick, and ends on contact).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t D = game::SPAWN_REQUEST;

int32_t s16_of(uint32_t a, uint32_t off) {
    return (int32_t)(int16_t)rd16(a + off);
}
void move_x(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + v : rd32(a + act::X) - v);
}
// The speed takes the acceleration; R4 = its whole part for the stop test.
void speed_on(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
    c->r[4] = rd32(a + act::VX) & 0xFFFF0000u;
}
void stop_if_zero(sh2_ctx *c) {
    if (c->r[0] != 0) return;
    wr32(c->r[14] + act::VX, 0);
    wr32(c->r[14] + act::AX, 0);
}
// The trail's description: a large object of the actor's sprite at its place, owned by it.
void trail_fields(uint32_t a) {
    wr32(D + 4, rd32(a + act::X));
    wr32(D + 8, rd32(a + act::HEIGHT));
    wr32(D + 12, rd32(a + act::DEPTH));
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(D + off, 0);
    wr16(D + 42, rd16(a + act::SCALE));
    wr16(D + 48, 8);
    wr8(D + 52, rd8(a + act::ACTION));
    wr8(D + 53, rd8(a + act::FRAME));
    wr8(D + 54, 59);
    wr16(D + 50, rd16(a + act::COLOUR) | 0x1800u);
    wr8(D + 55, rd8(a + act::FACING));
    wr16(D + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    wr32(D + 0, a);
}
// The sparks' common fields after the speeds.
void spark_codes(uint32_t a, uint32_t behaviour) {
    wr16(D + 42, (uint32_t)(s16_of(a, act::SCALE) * 2));
    wr8(D + 52, 66);
    wr8(D + 54, behaviour);
    wr16(D + 50, 0x1840);
    wr8(D + 55, rd8(a + act::FACING));
    wr16(D + 46, rd16(a + act::DEPTH_BIAS) - 1u);
}
bool landed(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR);
}

// The flight's frame of actor R14 under gravity, then on the floor the landing as a tail call; the
// frame S popped.
void fly(sh2_ctx *c, const sh2_saves &S) {
    const uint32_t a = c->r[14];
    move_x(a);
    const uint32_t v = rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT);
    wr32(a + act::VHEIGHT, v);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + v);
    if (landed(a)) {
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        c->r[4] = a;
        pop_saves(c, S);
        GJUMP(c, game::F_0606ACC0);
    }
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609F440: R4 = the actor (R14); standing at the animation's end, else the trail, the counter, the slide.
SH2_ENTRY void st222_0609F440(sh2_ctx *c) {
    const sh2_saves &S = st222::SAVES_0609F440;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(c->r[14] + act::FRAME) <= 2) {
        GREMAINDER(c, (uint32_t)s16_of(c->r[14], act::MODE_TIMER), 3u, 0x0609F46Au);
        if (c->r[0] == 0) {
            trail_fields(c->r[14]);
            GCALL_ARGS(c, game::F_060782CC, 0x0609F4D6u, D);
        }
    }
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1u);
    move_x(c->r[14]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    speed_on(c);
    GCALL(c, k0::F_0601BBBC, 0x0609F52Au);
    stop_if_zero(c);
    pop_saves(c, S);
    RTS(c);
}

// 0609F574: R4 = the actor (R14); the speeds by step, X. 0609F5FC: the height stored (R14 + R0 = R2),
// the speed and its stop test, standing at the animation's end.
SH2_INNER(st222_kind_c_dash, 0x0609F574u, 0x0609F5FCu)
void st222_kind_c_dash(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st222::SAVES_0609F440;
    if (e == 0x0609F5FCu) goto height;
    push_saves(c, S);
    c->r[14] = c->r[4];
    {
        const uint32_t a = c->r[14], step = rd8(a + act::FRAME);
        if (step < 9) {
            wr32(a + act::VX, 0x40000);
            wr32(a + act::AX, 0);
        } else if (step == 9) {
            wr32(a + act::VX, 0x100000);
            wr32(a + act::AX, 0);
            if (rd8(a + act::CONTACTS) & 0x08u) {
                wr8(a + act::FRAME, 10);
                wr16(a + act::FRAME_TIMER, 0);
            }
        }
        if (rd8(a + act::FRAME) == 10 && rd16(a + act::FRAME_TIMER) == 0) {
            wr32(a + act::VX, 0x80000);
            wr32(a + act::AX, 0xFFFFC000u);
        }
        move_x(a);
        c->r[13] = 0;
        c->r[0] = act::HEIGHT;
        c->r[2] = rd32(a + act::VHEIGHT) + rd32(a + act::HEIGHT);
    }
height:
    wr32(c->r[14] + c->r[0], c->r[2]);
    speed_on(c);
    GCALL(c, k0::F_0601BBBC, 0x0609F614u);
    stop_if_zero(c);
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    pop_saves(c, S);
    RTS(c);
}

// 0609F65C: R4 = the actor (R14); the trail in steps 0 to 2, the counter, the flight to the landing.
SH2_ENTRY void st222_0609F65C(sh2_ctx *c) {
    const sh2_saves &S = st222::SAVES_0609F65C;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) < 3) {
        GREMAINDER(c, (uint32_t)s16_of(c->r[14], act::MODE_TIMER), 3u, 0x0609F680u);
        if (c->r[0] == 0) {
            trail_fields(c->r[14]);
            GCALL_ARGS(c, game::F_060782CC, 0x0609F6E6u, D);
        }
    }
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1u);
    fly(c, S);
}

// 0609F760: R4 = the actor (R14); past step 0 the flight to the landing; in step 0 a spark with sound 54
// on the even ticks, the spawn as a tail call.
SH2_ENTRY void st222_0609F760(sh2_ctx *c) {
    const sh2_saves &S = st222::SAVES_0609F760;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::FRAME) != 0) {
        fly(c, S);
        return;
    }
    GREMAINDER(c, (uint32_t)s16_of(c->r[14], act::FRAME_TIMER), 2u, 0x0609F7A0u);
    if (c->r[0] != 0) {
        pop_saves(c, S);
        RTS(c);
    }
    GCALL_ARGS(c, k0::F_060082B4, 0x0609F7AAu, 54u);
    {
        const uint32_t a = c->r[14];
        wr32(D + 4, rd32(a + act::X));
        wr32(D + 8, rd32(a + act::HEIGHT) - (uint32_t)(s16_of(a, act::SCALE_Y) * 0x3000));
        wr32(D + 12, rd32(a + act::DEPTH));
    }
    GRANDOM(c, 0x0609F7D6u);
    wr32(D + 16, 0u - (uint32_t)(s16_of(c->r[14], act::SCALE_X) * (int32_t)(c->r[0] & 0x3FFu)));
    GRANDOM(c, 0x0609F7F8u);
    {
        const uint32_t a = c->r[14];
        wr32(D + 20, (uint32_t)(s16_of(a, act::SCALE_Y) * ((int32_t)(c->r[0] & 0x7FFu) - 0x400)));
        for (uint32_t off = 24; off <= 36; off += 4) wr32(D + off, 0);
        spark_codes(a, 1);
    }
    c->r[4] = D;
    pop_saves(c, S);
    GJUMP(c, game::F_06077FFC);
}

// 0609F8B0: R4 = the actor (R14); in step 3 sound 54, a spark, the steered flight without gravity and the
// step's end on contact; in every step the floor clamp, and at the animation's end the landing or the fall.
SH2_ENTRY void st222_0609F8B0(sh2_ctx *c) {
    const sh2_saves &S = st222::SAVES_0609F8B0;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) == 3) {
        GCALL_ARGS(c, k0::F_060082B4, 0x0609F8CCu, 54u);
        {
            const uint32_t a = c->r[14];
            const int32_t dir = 2 * (int32_t)rds8(a + act::FACING) - 1;
            wr32(D + 4, rd32(a + act::X) - (uint32_t)(dir * s16_of(a, act::SCALE_X)) * 0x800u);
            wr32(D + 8, rd32(a + act::HEIGHT) - (uint32_t)(s16_of(a, act::SCALE_Y) * 0x3000));
            wr32(D + 12, rd32(a + act::DEPTH));
            for (uint32_t off = 16; off <= 24; off += 4) wr32(D + off, 0x10000);
            spark_codes(a, 0);
        }
        GCALL_ARGS(c, game::F_060787A4, 0x0609F93Au, D);
        const uint32_t a = c->r[14], held = rd16(a + act::HELD);
        if ((held & 0x10u) && (int32_t)rd32(a + act::VHEIGHT) > -0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) - 0x8000u);
        if ((held & 0x20u) && (int32_t)rd32(a + act::VHEIGHT) < 0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + 0x8000u);
        move_x(a);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if (rd8(a + act::CONTACTS) & 0x07u) {
            wr16(a + act::FRAME_TIMER, 0);
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
        }
    }
    const uint32_t a = c->r[14];
    if (landed(a)) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        const bool down = landed(a);
        if (down) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        pop_saves(c, S);
        GJUMP(c, down ? game::F_0606ACC0 : game::F_0606AD8C);
    }
    pop_saves(c, S);
    RTS(c);
}
