// The fighter's small motion modes: 27 the straight flight that a press breaks off, 30 the movement whose
// vertical speed the pad steers, 31 the circle about a centre, 33 the free flight under the pad (or the
// dive it hands over to), 34 the dive that raises a landing effect. Each moves the actor by the speeds
// its action's starter left and most end the action at the animation's end through GAME.BIN's falling,
// landing or standing setter. Frames (modes 27, 31, 34): R14, then PR (mode 31 a local word below); R14 =
// the actor. The return points of the calls are chosen inside the routines.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st242::SAVES_060A190E;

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
void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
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

// 060A190E: mode 27. 060A193E: the end test, R0 = the end flag (sign-extended), R14 = the actor, the
// frame pushed; 060A1948: the break-off test, R0 = the action (sign-extended).
SH2_INNER(st242_fighter_flight, st242::F_060A190E, 0x060A193Eu, 0x060A1948u)
void st242_fighter_flight(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == 0x060A193Eu) goto end_test;
    if (entry == 0x060A1948u) goto break_test;
    push_saves(c, S);
    r[14] = r[4];
    wr32(r[14] + act::X, stepped_x(r[14]));
    rise(r[14]);
    r[0] = (uint32_t)(int32_t)rds8(r[14] + act::ANIM_END);
end_test:
    if (r[0] == 1) goto fall;
    r[0] = (uint32_t)(int32_t)rds8(r[14] + act::ACTION);
break_test:
    if (r[0] != 23 || !(rd16(r[14] + act::PRESSED) & 0x0002u)) return leave(c);
fall:
    // The fall, then the checks run again this frame with command check C alone.
    GCALL_ARGS(c, game::F_0606AD8C, 0x060A195Cu, r[14]);
    wr8(r[14] + act::RERUN, 1);
    wr8(r[14] + act::CHECKS, 0x10);
    leave(c);
}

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

// 060A202E: mode 31 of actor R4: X and depth on a circle of radius 320 table steps about (+136, +144),
// the angle +180 stepping by +154; at frame 2's first tick the facing turns; at frame 4 the depth +156.
SH2_ENTRY void st242_060A202E(sh2_ctx *c) {
    uint32_t *r = c->r;
    push_saves(c, S);
    r[15] -= 4;
    r[14] = r[4];
    if (rds8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        const uint32_t a = r[14];
        r[15] += 4;
        pop_saves(c, S);
        return fall_or_land(c, a);
    }
    if (rd8(r[14] + act::FRAME) < 4) {
        if (rd8(r[14] + act::FRAME) == 2 && rd16(r[14] + act::FRAME_TIMER) == 0)
            wr8(r[14] + act::FACING, 1u - rd8(r[14] + act::FACING));
        GCALL_ARGS(c, k0::F_06009764, 0x060A2082u, (uint32_t)(int32_t)rds16(r[14] + 180));
        wr16(r[15], r[0]);
        GCALL_ARGS(c, k0::F_06009772, 0x060A208Eu, (uint32_t)(int32_t)rds16(r[14] + 180));
        wr32(r[14] + act::X, rd32(r[14] + act::VX) + (uint32_t)(320 * (int32_t)rds16(r[15])));
        wr32(r[14] + act::DEPTH, rd32(r[14] + act::VDEPTH) + 320u * r[0]);
        wr16(r[14] + 180, rd16(r[14] + 180) + rd16(r[14] + 154));
    }
    if (rd8(r[14] + act::FRAME) == 4) wr32(r[14] + act::DEPTH, rd32(r[14] + act::MOTION_WORD));
    r[15] += 4;
    leave(c);
}

// 060A2178: mode 33 of actor R4 (no frame). 060A217C: from the dive test, R0 = the pressed word
// (sign-extended); 060A21DE: the vertical step, R0 = 140, R3 = the vertical acceleration.
SH2_INNER(st242_fighter_free_flight, st242::F_060A2178, 0x060A217Cu, 0x060A21DEu)
void st242_fighter_free_flight(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    const uint32_t a = r[4];
    if (entry == 0x060A21DEu) goto vertical;
    if (entry != 0x060A217Cu) r[0] = (uint32_t)(int32_t)rds16(a + act::PRESSED);
    if ((r[0] & 0x0005u) && sx(rd32(a + act::VHEIGHT)) > -0x70000) GJUMP(c, st242::F_060A15B0);
    {
        const uint32_t held = rd16(a + act::HELD);
        if ((held & 0x0040u) && sx(rd32(a + act::VX)) > -0x40000)
            wr32(a + act::VX, rd32(a + act::VX) - 0x8000u);
        if ((held & 0x0080u) && sx(rd32(a + act::VX)) < 0x40000)
            wr32(a + act::VX, rd32(a + act::VX) + 0x8000u);
    }
    wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    r[0] = act::VHEIGHT, r[3] = rd32(a + act::AHEIGHT);
vertical:
    wr32(a + r[0], rd32(a + r[0]) + r[3]);
    rise(a);
    if (sx(rd32(a + act::HEIGHT)) >= sx(rd32(a + act::FLOOR))) {
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        GJUMP(c, game::F_0606ACC0);
    }
    RTS(c);
}

// 060A220C: mode 34 of actor R4: in frame 2 the dive along the facing, and at the floor the next frame
// and the landing effect; at the animation's end standing. 060A2252: the new X in R4 stored at R14 + R0
// (R0 = 124), the frame pushed.
SH2_INNER(st242_fighter_dive, st242::F_060A220C, 0x060A2252u)
void st242_fighter_dive(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    if (entry == 0x060A2252u) goto store_x;
    push_saves(c, S);
    r[14] = r[4];
    if (rds8(r[14] + act::FRAME) == 2) {
        r[4] = stepped_x(r[14]), r[0] = act::X;
    store_x:
        wr32(r[14] + r[0], r[4]);
        rise(r[14]);
        if (sx(rd32(r[14] + act::HEIGHT)) >= sx(rd32(r[14] + act::FLOOR))) {
            const uint32_t a = r[14], q = game::SPAWN_REQUEST;
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
            wr16(a + act::FRAME_TIMER, 0);
            wr32(q + 4, rd32(a + act::X));
            wr32(q + 8, rd32(a + act::HEIGHT));
            wr32(q + 12, rd32(a + act::DEPTH));
            wr16(q + 42, rd16(a + act::SCALE));
            wr8(q + 55, rd8(a + act::FACING));
            wr16(q + 46, rd16(a + act::DEPTH_BIAS));
            GCALL_ARGS(c, game::F_0607862C, 0x060A22A2u, q);
        }
    }
    if (rds8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    leave(c);
}
