// The stage kind's slide, dash and airborne after-image moves: the after-images (objects repeating the
// actor's action and frame at its place) every third tick of frames 0 to 2, the dash's speeds by frame
// with the cut to frame 10 on a contact, the stop (a speed whose high half is 0: 0 to 0xFFFF) and the ends
// (standing, landing).
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st301/st301.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t SPAWN = game::SPAWN_REQUEST;
constexpr uint32_t TICKS = act::MODE_TIMER;  // s16 the move's tick counter

// The after-image's description up to +52 (R14 = the actor, into the spawn request).
void image_head(uint32_t a) {
    const uint32_t q = SPAWN;
    wr32(q + 4, rd32(a + act::X));
    wr32(q + 8, rd32(a + act::HEIGHT));
    wr32(q + 12, rd32(a + act::DEPTH));
    for (uint32_t o = 36; o >= 16; o -= 4) wr32(q + o, 0);
    wr16(q + 42, rd16(a + act::SCALE));
    wr16(q + 48, 8);
    wr8(q + 52, rd8(a + act::ACTION));
}
// The rest of it from +53.
void image_tail(uint32_t a) {
    const uint32_t q = SPAWN;
    wr8(q + 53, rd8(a + act::FRAME));
    wr8(q + 54, 59);
    wr16(q + 50, rd16(a + act::COLOUR) | 0x1800u);
    wr8(q + 55, rd8(a + act::FACING));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1);
    wr32(q + 0, a);
}

void step_x(uint32_t a) {
    if (rd8(a + act::FACING) == 0)
        wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    else
        wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
}

}  // namespace

// 0609B34C: the slide, R4 = the actor: standing at the end before any move; after-images, the tick
// counter, X along the facing, the height by its speed, the acceleration and the stop below 1.0.
SH2_ENTRY void st301_0609B34C(sh2_ctx *c) {
    push_saves(c, st301::SAVES_0609B34C);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st301::SAVES_0609B34C);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    if (rd8(c->r[14] + act::FRAME) <= 2) {
        GREMAINDER(c, rds16(c->r[14] + TICKS), 3u, 0x0609B362u);
        if (c->r[0] == 0) {
            image_head(c->r[14]);
            image_tail(c->r[14]);
            GCALL_ARGS(c, game::F_060782CC, 0x0609B3E6u, SPAWN);
        }
    }
    wr16(c->r[14] + TICKS, rd16(c->r[14] + TICKS) + 1);
    step_x(c->r[14]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + rd32(c->r[14] + act::AX));
    GABS(c, rd32(c->r[14] + act::VX) & 0xFFFF0000u, 0x0609B462u);
    if (c->r[0] == 0) {
        wr32(c->r[14] + act::VX, 0);
        wr32(c->r[14] + act::AX, 0);
    }
    pop_saves(c, st301::SAVES_0609B34C);
    RTS(c);
}

// 0609B480: the dash, R4 = the actor; R14 = the actor, R13 = 0. 0609B48E: after the pushes (R2 = 9, R3 =
// the frame). 0609B4C0: the contact's cut to frame 10 (R3 = 10 stored at R0, the timer from R13).
// 0609B4F2: the move (R4 = X, R5 = the speed, T = facing 0). 0609B526: the stop (R13 at R0 and R0 + 12).
SH2_INNER(st301_dash, st301::F_0609B480, st301::F_0609B48E, st301::F_0609B4C0, st301::F_0609B4F2,
          st301::F_0609B526)
void st301_dash(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case st301::F_0609B48E: goto pushed;
    case st301::F_0609B4C0: goto cut;
    case st301::F_0609B4F2: goto move;
    case st301::F_0609B526: goto stop;
    default: break;
    }
    push_saves(c, st301::SAVES_0609B480);
    c->r[14] = c->r[4];
    c->r[2] = 9;
    c->r[3] = rd8(c->r[14] + act::FRAME);
pushed:
    c->r[13] = 0;
    if (c->r[3] < c->r[2]) {
        wr32(c->r[14] + act::VX, 0x00040000u);
        wr32(c->r[14] + act::AX, c->r[13]);
    } else if (c->r[3] == c->r[2]) {
        wr32(c->r[14] + act::VX, 0x00100000u);
        wr32(c->r[14] + act::AX, c->r[13]);
        if (rd8(c->r[14] + act::CONTACTS) & 0x08u) {
            c->r[0] = act::FRAME;
            c->r[3] = 10;
        cut:
            wr8(c->r[14] + c->r[0], c->r[3]);
            wr16(c->r[14] + act::FRAME_TIMER, c->r[13]);
        }
    }
    if (rd8(c->r[14] + act::FRAME) == 10 && rd16(c->r[14] + act::FRAME_TIMER) == 0) {
        wr32(c->r[14] + act::VX, 0x00080000u);
        wr32(c->r[14] + act::AX, 0xFFFFC000u);
    }
    c->r[4] = rd32(c->r[14] + act::X);
    c->r[5] = rd32(c->r[14] + act::VX);
    c->t = rd8(c->r[14] + act::FACING) == 0;
move:
    wr32(c->r[14] + act::X, c->t ? c->r[4] + c->r[5] : c->r[4] - c->r[5]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    wr32(c->r[14] + act::VX, rd32(c->r[14] + act::VX) + rd32(c->r[14] + act::AX));
    GABS(c, rd32(c->r[14] + act::VX) & 0xFFFF0000u, 0x0609B518u);
    if (c->r[0] == 0) {
        c->r[0] = act::VX;
    stop:
        wr32(c->r[14] + c->r[0], c->r[13]);
        wr32(c->r[14] + c->r[0] + 12, c->r[13]);
    }
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st301::SAVES_0609B480);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    pop_saves(c, st301::SAVES_0609B480);
    RTS(c);
}

// 0609B568: the airborne after-images, R4 = the actor; R14 = the actor. 0609B5C0: the description
// from +53 on (R4 = the spawn request). 0609B604: the move after the tick counter (R4 = the speed, T =
// facing 0). 0609B63A: on the floor.
SH2_INNER(st301_air_images, st301::F_0609B568, st301::F_0609B5C0, st301::F_0609B604, st301::F_0609B63A)
void st301_air_images(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case st301::F_0609B5C0: goto image_rest;
    case st301::F_0609B604: goto move;
    case st301::F_0609B63A: goto landed;
    default: break;
    }
    push_saves(c, st301::SAVES_0609B568);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) <= 2) {
        GREMAINDER(c, rds16(c->r[14] + TICKS), 3u, 0x0609B57Eu);
        if (c->r[0] == 0) {
            image_head(c->r[14]);
            c->r[4] = SPAWN;
        image_rest:
            image_tail(c->r[14]);
            GCALL_ARGS(c, game::F_060782CC, 0x0609B5EAu, c->r[4]);
        }
    }
    wr16(c->r[14] + TICKS, rd16(c->r[14] + TICKS) + 1);
    c->r[4] = rd32(c->r[14] + act::VX);
    c->t = rd8(c->r[14] + act::FACING) == 0;
move:
    wr32(c->r[14] + act::X, c->t ? rd32(c->r[14] + act::X) + c->r[4] : rd32(c->r[14] + act::X) - c->r[4]);
    wr32(c->r[14] + act::VHEIGHT, rd32(c->r[14] + act::VHEIGHT) + rd32(c->r[14] + act::AHEIGHT));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR)) {
        pop_saves(c, st301::SAVES_0609B568);
        RTS(c);
        return;
    }
landed:
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::FLOOR));
    c->r[4] = c->r[14];
    pop_saves(c, st301::SAVES_0609B568);
    GJUMP(c, game::F_0606ACC0);
}
