// Three moves of the stage's characters that move them by their own speed: the sliding trail and the
// airborne trail (trail images of the character every third tick of frames 0 to 2) and the dash (its
// speed set by the frame, braking to a stop).
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/moves.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The sliding step: X, the height by its speed, the X speed by its acceleration, and the stop once
// the speed lies in [0, 1.0).
void slide(uint32_t a) {
    move_step_x(a);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    const uint32_t vx = rd32(a + act::VX) + rd32(a + act::AX);
    wr32(a + act::VX, vx);
    if ((vx & 0xFFFF0000u) == 0) {
        wr32(a + act::VX, 0);
        wr32(a + act::AX, 0);
    }
}
// A trail image's request from the actor `a` (before the spawn).
void trail_request(uint32_t a) {
    const uint32_t s = game::SPAWN_REQUEST;
    wr32(s + 4, rd32(a + act::X));
    wr32(s + 8, rd32(a + act::HEIGHT));
    wr32(s + 12, rd32(a + act::DEPTH));
    for (uint32_t off : {36u, 32u, 28u, 24u, 20u, 16u}) wr32(s + off, 0);
    wr16(s + 42, rd16(a + act::SCALE));
    wr16(s + 48, 8);
    wr8(s + 52, rd8(a + act::ACTION));
    wr8(s + 53, rd8(a + act::FRAME));
    wr8(s + 54, 59);
    wr16(s + 50, rd16(a + act::COLOUR) | 0x1800u);
    wr8(s + 55, rd8(a + act::FACING));
    wr16(s + 46, rd16(a + act::DEPTH_BIAS) - 1);
    wr32(s + 0, a);
}

enum slide_from : uint32_t {
    // 0609BF98: the sliding trail, R4 = the actor; the standing action at the animation's end.
    S_HEAD = 0x0609BF98u,
    // 0609BFF4: its trail image and on (the frame pushed, R14 the actor, R13 = 0).
    S_IMAGE = 0x0609BFF4u,
    // 0609C058: its slide and return (R14 the actor, R13 = 0).
    S_MOVE = 0x0609C058u,
};

}  // namespace

// Sliding trail: R14 the actor, R13 = 0.
SH2_INNER(st043_slide_body, 0x0609BF98u, 0x0609BFF4u, 0x0609C058u)
void st043_slide_body(sh2_ctx *c, uint32_t from) {
    switch (from) {
    case S_HEAD: break;
    case S_IMAGE: goto image;
    case S_MOVE: goto move;
    }
    push_saves(c, st043::SAVES_0609BF98);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st043::SAVES_0609BF98);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[13] = 0;
    if (rd8(c->r[14] + act::FRAME) > 2) goto counter;
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::MODE_TIMER), 3u, 0x0609BFD0u);
    if (c->r[0] != 0) goto counter;
image:
    trail_request(c->r[14]);
    c->r[4] = game::SPAWN_REQUEST;
    GCALL(c, game::F_060782CC, 0x0609C03Cu);
counter:
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1);
move:
    slide(c->r[14]);
    pop_saves(c, st043::SAVES_0609BF98);
    RTS(c);
}

namespace {

enum air_from : uint32_t {
    // 0609C1B4: the airborne trail, R4 = the actor; the landing action on the floor.
    A_HEAD = 0x0609C1B4u,
    // 0609C24C: its flight and landing (the frame pushed, R14 the actor).
    A_MOVE = 0x0609C24Cu,
};

}  // namespace

// Airborne trail: R14 the actor.
SH2_INNER(st043_air_trail_body, 0x0609C1B4u, 0x0609C24Cu)
void st043_air_trail_body(sh2_ctx *c, uint32_t from) {
    if (from == A_MOVE) goto move;
    push_saves(c, st043::SAVES_0609C1B4);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) > 2) goto counter;
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::MODE_TIMER), 3u, 0x0609C1C8u);
    if (c->r[0] != 0) goto counter;
    trail_request(c->r[14]);
    c->r[4] = game::SPAWN_REQUEST;
    GCALL(c, game::F_060782CC, 0x0609C230u);
counter:
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1);
move : {
    const uint32_t a = c->r[14];
    move_step_x(a);
    move_fall(a);
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        c->r[4] = a;
        pop_saves(c, st043::SAVES_0609C1B4);
        GJUMP(c, game::F_0606ACC0);
    }
}
    pop_saves(c, st043::SAVES_0609C1B4);
    RTS(c);
}

// 0609C0CC: the dash, R4 = the actor: 4.0 through frame 8, 16.0 in frame 9 (cut short by bit 0x08 of
// +284), braking from 8.0 by 0.25 from the start of frame 10; the standing action at the end.
SH2_ENTRY void st043_0609C0CC(sh2_ctx *c) {
    push_saves(c, st043::SAVES_0609BF98);
    c->r[14] = c->r[4];
    c->r[13] = 0;
    const uint32_t a = c->r[14];
    if (rd8(a + act::FRAME) < 9) {
        wr32(a + act::VX, 0x00040000u);
        wr32(a + act::AX, 0);
    }
    if (rd8(a + act::FRAME) == 9) {
        wr32(a + act::VX, 0x00100000u);
        wr32(a + act::AX, 0);
        if ((rd8(a + act::CONTACTS) & 0x08u) != 0) {
            wr8(a + act::FRAME, 10);
            wr16(a + act::FRAME_TIMER, 0);
        }
    }
    if (rd8(a + act::FRAME) == 10 && rds16(a + act::FRAME_TIMER) == 0) {
        wr32(a + act::VX, 0x00080000u);
        wr32(a + act::AX, 0xFFFFC000u);
    }
    slide(a);
    c->r[4] = a;
    pop_saves(c, st043::SAVES_0609BF98);
    if (rds8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}
