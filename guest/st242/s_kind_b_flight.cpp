// Kind B's flight (action 52 or 54, motion mode 37): the held pad steers the actor in the three axes,
// accelerating by 0.375 a tick up to 8.0 (X) or 6.0 (height, depth) and braking by itself on an axis
// none of whose bits is held; a suppressed frame holds only down. The position stays under the highest
// point and inside the depth range; on the floor it lands; the X speed chooses hovering (52) or fast
// flight (54); the two buttons fire the air shots. Frame: R14, PR; R14 = the actor. The hop back
// (action 56, motion mode 38) moves away from the facing and up during animation frame 2 and returns to
// flight at its end. The return points of the calls are chosen inside the routines.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STEP = 0x6000, TOP_X = 0x80000, TOP = 0x60000;
constexpr int32_t HIGHEST = -0x1800000, NEAREST = -0x1000000, FARTHEST = 0x4000000;

// One axis's speed at +field: the bit `less` lowers it, `more` raises it, each below its top; with
// neither held it brakes toward 0 and stops once 0 <= speed < 1.0. On the X axis each step also turns
// the actor toward it.
void steer(uint32_t a, uint32_t field, uint16_t held, uint16_t less, uint16_t more, int32_t top,
           bool turns = false) {
    int32_t v = (int32_t)rd32(a + field);
    if ((held & less) && v > -top) {
        v -= (int32_t)STEP;
        if (turns) wr8(a + act::FACING, 1);
    }
    if ((held & more) && v < top) {
        v += (int32_t)STEP;
        if (turns) wr8(a + act::FACING, 0);
    }
    if ((held & (less | more)) == 0) {
        v = v > 0 ? v - (int32_t)STEP : v + (int32_t)STEP;
        if (((uint32_t)v & 0xFFFF0000u) == 0) v = 0;
    }
    wr32(a + field, (uint32_t)v);
}

}  // namespace

SH2_INNER(st242_kind_b_flight, st242::F_0609F4A0, 0x0609F5FCu, 0x0609F65Au)
void st242_kind_b_flight(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    const sh2_saves &S = st242::SAVES_0609BE3A;
    switch (entry) {
    case 0x0609F5FCu: goto depth;
    case 0x0609F65Au: goto limits;
    default: break;
    }
    push_saves(c, S);
    r[14] = r[4];
    if (rd8(k0::STORY_EVENT) != 0) wr16(r[14] + act::HELD, 0x0020);
    {
        const uint32_t a = r[14];
        const uint16_t held = rd16(a + act::HELD);
        steer(a, act::VX, held, 0x0040, 0x0080, (int32_t)TOP_X, true);
        steer(a, act::VHEIGHT, held, 0x0010, 0x0020, (int32_t)TOP);
    }
    r[4] = (uint32_t) - (int32_t)STEP, r[5] = STEP, r[6] = 0, r[7] = 0xFFFF0000u;
depth : {
    const uint32_t a = r[14];
    steer(a, act::VDEPTH, rd16(a + act::HELD), 0x8000, 0x0800, (int32_t)TOP);
    wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    wr32(a + act::DEPTH, rd32(a + act::DEPTH) + rd32(a + act::VDEPTH));
    r[4] = (uint32_t)HIGHEST;
    c->t = (int32_t)rd32(a + act::HEIGHT) >= HIGHEST;
}
limits : {
    const uint32_t a = r[14];
    if ((int32_t)rd32(a + act::HEIGHT) < HIGHEST) wr32(a + act::HEIGHT, (uint32_t)HIGHEST);
    if ((int32_t)rd32(a + act::DEPTH) < NEAREST) wr32(a + act::DEPTH, (uint32_t)NEAREST);
    if ((int32_t)rd32(a + act::DEPTH) > FARTHEST) wr32(a + act::DEPTH, (uint32_t)FARTHEST);
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
        r[4] = r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606ACC0);
    }
}
    GABS(c, rd32(r[14] + act::VX), 0x0609F6A2u);
    if (r[0] <= 0x3FFFFu && rd8(r[14] + act::ACTION) == 54) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609F6B4u, r[14]);
        wr8(r[14] + act::ACTION, 52);
    } else if (r[0] >= 0x40000u && rd8(r[14] + act::ACTION) == 52) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609F6CCu, r[14]);
        wr8(r[14] + act::ACTION, 54);
    }
    r[4] = r[14];
    const uint16_t pressed = rd16(r[14] + act::PRESSED);
    pop_saves(c, S);
    if (pressed & 0x0001) GJUMP(c, st242::F_0609CED4);
    if (pressed & 0x0004) GJUMP(c, st242::F_0609CE94);
    RTS(c);
}

// 0609F726: the hop back of actor R4.
SH2_ENTRY void st242_0609F726(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::FRAME) == 2) {
        wr32(a + act::X,
             rd8(a + act::FACING) == 1 ? rd32(a + act::X) + 0x40000u : rd32(a + act::X) - 0x40000u);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) - 0x60000u);
    }
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, st242::F_0609CF72);
    RTS(c);
}
