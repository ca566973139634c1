// Motion mode 41, the pad-steered flight: the held pad bits steer the three speeds (the others brake),
// the position moves by them inside the height and depth limits, the actor lands on its floor, the
// flight action follows the X speed, and a strike request or a new press starts an airborne attack.
//
// Frame: R14 and PR pushed, R14 = the actor. The listing gives no return points of the calls: the ones
// below are chosen inside the routine, one per call site in the routine's order.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st171/st171.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t STEP = 0x6000;     // speed change a frame, steering and braking alike
constexpr int32_t BOUND = 0x60000;    // steering raises a speed below it and lowers one above -BOUND
constexpr int32_t TOP = -0x01800000;  // the least height
constexpr int32_t NEAR = -0x01000000, FAR = 0x04000000;  // the least and greatest depth
constexpr uint32_t SIDE_PLUS = 338, SIDE_MINUS = 342;    // u8 strike requests toward +X and -X
constexpr uint32_t STRIKE = 0x1000;                      // the strike request bit of the third pad word

// One axis: its speed's offset and its lowering and raising bits of the held word.
struct axis {
    uint32_t speed, down, up;
    bool facing;  // the X axis turns the actor with the speed
};
constexpr axis AXES[] = {{act::VX, 0x0040, 0x0080, true},
                         {act::VHEIGHT, 0x0010, 0x0020, false},
                         {act::VDEPTH, 0x8000, 0x0800, false}};

// Steering and braking of the three axes by the held word (memory only).
void steer(uint32_t a) {
    const uint32_t held = rd16(a + act::HELD);
    for (const axis &x : AXES) {
        if ((held & x.down) && (int32_t)rd32(a + x.speed) > -BOUND) {
            wr32(a + x.speed, rd32(a + x.speed) - STEP);
            if (x.facing) wr8(a + act::FACING, 1);
        }
        if ((held & x.up) && (int32_t)rd32(a + x.speed) < BOUND) {
            wr32(a + x.speed, rd32(a + x.speed) + STEP);
            if (x.facing) wr8(a + act::FACING, 0);
        }
    }
    for (const axis &x : AXES) {
        if (held & (x.down | x.up)) continue;
        uint32_t v = rd32(a + x.speed);
        v = (int32_t)v > 0 ? v - STEP : v + STEP;
        if ((v & 0xFFFF0000u) == 0) v = 0;
        wr32(a + x.speed, v);
    }
}

}  // namespace

// 0609BBB4: R4 = the actor.
SH2_ENTRY void st171_0609BBB4(sh2_ctx *c) {
    push_saves(c, st171::SAVES_0609BBB4);
    c->r[14] = c->r[4];
    if (rds8(k0::STORY_EVENT) != 0) wr16(c->r[14] + act::HELD, 0x0020);
    steer(c->r[14]);
    wr32(c->r[14] + act::X, rd32(c->r[14] + act::X) + rd32(c->r[14] + act::VX));
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    wr32(c->r[14] + act::DEPTH, rd32(c->r[14] + act::DEPTH) + rd32(c->r[14] + act::VDEPTH));
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) < TOP) wr32(c->r[14] + act::HEIGHT, (uint32_t)TOP);
    if ((int32_t)rd32(c->r[14] + act::DEPTH) < NEAR) wr32(c->r[14] + act::DEPTH, (uint32_t)NEAR);
    if ((int32_t)rd32(c->r[14] + act::DEPTH) > FAR) wr32(c->r[14] + act::DEPTH, (uint32_t)FAR);

    // Landing on the floor.
    if ((int32_t)rd32(c->r[14] + act::HEIGHT) >= (int32_t)rd32(c->r[14] + act::FLOOR)) {
        c->r[4] = c->r[14];
        pop_saves(c, st171::SAVES_0609BBB4);
        GJUMP(c, game::F_0606ACC0);
    }

    // The flight action by the X speed: 54 while moving, 53 while not.
    GABS(c, rd32(c->r[14] + act::VX), 0x0609BDB2u);
    if (c->r[0] != 0 && rd8(c->r[14] + act::ACTION) == 53) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609BDC4u, c->r[14]);
        wr8(c->r[14] + act::ACTION, 54);
    } else if (c->r[0] == 0 && rd8(c->r[14] + act::ACTION) == 54) {
        GCALL_ARGS(c, game::F_0606C5F0, 0x0609BDE2u, c->r[14]);
        c->r[0] = act::ACTION;
        c->r[3] = 53;
        wr8(c->r[14] + c->r[0], c->r[3]);
    }

    // A strike request toward the side whose flag is set (+X first), the flag cleared after the call.
    if (rd16(c->r[14] + act::CHANGED) & STRIKE) {
        if (rd8(c->r[14] + SIDE_PLUS) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            GCALL_ARGS(c, st171::F_0609A61E, 0x0609BE14u, c->r[14]);
            wr8(c->r[14] + SIDE_PLUS, 0);
            goto exit;
        }
        if (rd8(c->r[14] + SIDE_MINUS) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            GCALL_ARGS(c, st171::F_0609A61E, 0x0609BE2Cu, c->r[14]);
            wr8(c->r[14] + SIDE_MINUS, 0);
            goto exit;
        }
    }

    // The attack buttons: the projectile throw before the attack of motion mode 39.
    if (rd16(c->r[14] + act::PRESSED) & 0x0001) {
        c->r[4] = c->r[14];
        pop_saves(c, st171::SAVES_0609BBB4);
        GJUMP(c, st171::F_0609A40A);
    }
    if (rd16(c->r[14] + act::PRESSED) & 0x0004) {
        c->r[4] = c->r[14];
        pop_saves(c, st171::SAVES_0609BBB4);
        GJUMP(c, st171::F_0609A3D0);
    }
exit:
    pop_saves(c, st171::SAVES_0609BBB4);
    RTS(c);
}
