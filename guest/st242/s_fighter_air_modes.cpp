// The fighter's motion mode 30, the movement whose vertical speed the pad steers: it moves the actor by
// the speeds its action's starter left and ends the action at the animation's end through GAME.BIN's
// falling or landing setter. Modes 27, 31, 33 and 34 are ST281.BIN's shapeshifter's, held through the
// map (guest/common/stage_held_shapeshifter_modes.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

int32_t sx(uint32_t v) {
    return (int32_t)v;
}
// X moved by the X speed along the facing.
uint32_t stepped_x(uint32_t a) {
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    return rds8(a + act::FACING) == 0 ? x + v : x - v;
}
void rise(uint32_t a) {
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
}
// The end of a movement: the fall while above the floor, else the landing on it (the frame popped).
void fall_or_land(sh2_ctx *c, uint32_t a) {
    if (sx(rd32(a + act::HEIGHT)) < sx(rd32(a + act::FLOOR))) GJUMP(c, game::F_0606AD8C);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    GJUMP(c, game::F_0606ACC0);
}
void clamp(uint32_t a) {
    if (sx(rd32(a + act::HEIGHT)) >= sx(rd32(a + act::FLOOR))) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
}

}  // namespace

// 060A1F7C: mode 30 of actor R4 (no frame); 060A1F88: from the steering test, R5 = the frame.
SH2_INNER(st242_fighter_steered, st242::F_060A1F7C, 0x060A1F88u)
void st242_fighter_steered(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    const uint32_t a = r[4];
    if (entry == 0x060A1F88u) goto steer;
    r[5] = rd8(a + act::FRAME);
    if (r[5] == 0) {
        clamp(a);
        goto end_test;
    }
steer:
    if (sx(r[5]) <= sx(rd32(a + act::MOTION_WORD))) {
        const uint32_t held = rd16(a + act::HELD);
        if ((held & 0x0010u) && sx(rd32(a + act::VHEIGHT)) > -0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) - 0x8000u);
        if ((held & 0x0020u) && sx(rd32(a + act::VHEIGHT)) < 0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + 0x8000u);
        wr32(a + act::X, stepped_x(a));
        rise(a);
    }
    clamp(a);
end_test:
    if (rds8(a + act::ANIM_END) != 1) {
        RTS(c);
        return;
    }
    fall_or_land(c, a);
}
