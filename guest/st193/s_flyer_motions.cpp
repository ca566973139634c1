// The flying fighter's motion modes 26, 28 and 32, R4 = the actor: the rise into the flight, the flight
// (the pad steering three speeds in steps of 0.25 up to 4.0, released axes decaying to 0, the height
// pinned below -384.0 and the depth kept in [-256.0, 1024.0], the landing at the floor, the flight
// action by the speeds, and the dives and shots from the buttons) and the dive. The return points of
// the calls are chosen inside each routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DONE_2 = act::COMMANDS + 4 * 2 + 2, DONE_3 = act::COMMANDS + 4 * 3 + 2;
constexpr int32_t LIMIT = 0x40000, CEILING = (int32_t)0xFE800000u, DEPTH_MIN = (int32_t)0xFF000000u,
                  DEPTH_MAX = 0x4000000, FAST = 0x20000;

// One speed steered by its key: down while above -4.0, up while below 4.0 (strict).
bool slow_down(uint32_t at, uint32_t step) {
    if ((int32_t)rd32(at) <= -LIMIT) return false;
    wr32(at, rd32(at) - step);
    return true;
}
bool speed_up(uint32_t at, uint32_t step) {
    if ((int32_t)rd32(at) >= LIMIT) return false;
    wr32(at, rd32(at) + step);
    return true;
}
// A released axis: 0.25 toward 0, then 0 inside the band below 1.0.
void decay(uint32_t at, uint32_t step) {
    uint32_t v = rd32(at);
    v = (int32_t)v <= 0 ? v + step : v - step;
    wr32(at, (v & 0xFFFF0000u) == 0 ? 0 : v);
}

void leave(sh2_ctx *c) {
    c->r[15] += 4;
    pop_saves(c, st193::SAVES_0609F16C);
}

// A dive from a completed slot 2 (facing 0) or 3 (facing 1); false when neither is completed.
bool dive(sh2_ctx *c, uint32_t setter, uint32_t ret, bool &gone) {
    const uint32_t a = c->r[14];
    uint32_t slot = 0;
    if (rd8(a + DONE_2) == 1) {
        wr8(a + act::FACING, 0);
        slot = DONE_2;
    } else if (rd8(a + DONE_3) == 1) {
        wr8(a + act::FACING, 1);
        slot = DONE_3;
        ret += 0x10u;
    } else {
        return false;
    }
    c->r[4] = a;
    gone = true;
    GCALL_BOOL(c, setter, ret);
    wr8(c->r[14] + slot, c->r[13]);
    return true;
}

}  // namespace

// 0609F16C: the flight (frame R14, R13, R12, PR and a word; R14 = the actor): the forced pad word and
// the steering of X, height and the depth's first key. 0609F224: from the depth's second key on (R4 =
// 0x4000, R5 = -0x4000, R6 = 0x20, R12 = 1, R13 = 0). 0609F328: the ceiling's store (R4 = the ceiling),
// then the depth limits. 0609F392: the slow flight's action (R2 = 2.0), then the buttons.
SH2_INNER(st193_flyer_flight, 0x0609F16Cu, 0x0609F224u, 0x0609F328u, 0x0609F392u)
void st193_flyer_flight(sh2_ctx *c, uint32_t e) {
    uint32_t a = c->r[14];
    uint32_t held = 0;
    bool gone = false;
    switch (e) {
    case 0x0609F224u: goto depth_up;
    case 0x0609F328u: goto ceiling;
    case 0x0609F392u: goto slow;
    default: break;
    }
    push_saves(c, st193::SAVES_0609F16C);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    a = c->r[14];
    if (rd8(k0::STORY_EVENT) != 0) wr16(a + act::HELD, 0x0020);
    held = rd16(a + act::HELD);
    if ((held & 0x0040u) && slow_down(a + act::VX, 0x4000)) wr8(a + act::FACING, 1);
    if ((held & 0x0080u) && speed_up(a + act::VX, 0x4000)) wr8(a + act::FACING, 0);
    if (held & 0x0010u) slow_down(a + act::VHEIGHT, 0x4000);
    if (held & 0x0020u) speed_up(a + act::VHEIGHT, 0x4000);
    if (held & 0x8000u) slow_down(a + act::VDEPTH, 0x4000);
    c->r[4] = 0x4000, c->r[5] = 0xFFFFC000u, c->r[6] = 0x20, c->r[12] = 1, c->r[13] = 0;
depth_up:
    a = c->r[14];
    held = rd16(a + act::HELD);
    if (held & 0x0800u) speed_up(a + act::VDEPTH, c->r[4]);
    if ((held & 0x00C0u) == 0) decay(a + act::VX, c->r[4]);
    if ((held & 0x0030u) == 0) decay(a + act::VHEIGHT, c->r[4]);
    if ((held & 0x8800u) == 0) decay(a + act::VDEPTH, c->r[4]);
    wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    wr32(a + act::DEPTH, rd32(a + act::DEPTH) + rd32(a + act::VDEPTH));
    if ((int32_t)rd32(a + act::HEIGHT) >= CEILING) goto depth;
    c->r[4] = (uint32_t)CEILING;
ceiling:
    wr32(a + act::HEIGHT, c->r[4]);
depth:
    if ((int32_t)rd32(a + act::DEPTH) < DEPTH_MIN) wr32(a + act::DEPTH, (uint32_t)DEPTH_MIN);
    if ((int32_t)rd32(a + act::DEPTH) > DEPTH_MAX) wr32(a + act::DEPTH, (uint32_t)DEPTH_MAX);
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
        leave(c);
        c->r[4] = a;
        GJUMP(c, game::F_0606ACC0);
    }
    c->r[4] = rd32(a + act::VX);
    GCALL(c, k0::F_0601BBBC, 0x0609F37Au);
    a = c->r[14];
    if ((int32_t)c->r[0] >= FAST) {
        wr8(a + act::ACTION, 53);
        goto buttons;
    }
    c->r[2] = FAST;
slow:
    a = c->r[14];
    wr8(a + act::ACTION, 52);
    if ((int32_t)rd32(a + act::VDEPTH) > (int32_t)c->r[2]) {
        wr8(a + act::ACTION, 54);
    } else if ((int32_t)rd32(a + act::VDEPTH) < -(int32_t)c->r[2]) {
        wr8(a + act::ACTION, 55);
    }
buttons:
    a = c->r[14];
    if (rd16(a + act::CHANGED) & 0x0001u) {
        if (dive(c, st193::F_0609EA18, 0x0609F3C8u, gone)) goto done;
        if (gone) return;
    }
    if (rd16(a + act::CHANGED) & 0x0004u) {
        if (dive(c, st193::F_0609EA60, 0x0609F40Cu, gone)) goto done;
        if (gone) return;
    }
    if (rd16(a + act::PRESSED) & 0x0001u) {
        leave(c);
        c->r[4] = a;
        GJUMP(c, st193::F_0609E94C);
    }
    if (rd16(a + act::PRESSED) & 0x0004u) {
        leave(c);
        c->r[4] = a;
        GJUMP(c, st193::F_0609E97C);
    }
done:
    leave(c);
    RTS(c);
}

// 0609EAD8: the rise: from animation frame 2 on the height by its speed; the flight at the end.
SH2_ENTRY void st193_0609EAD8(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::FRAME) > 1) wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, st193::F_0609E888);
    RTS(c);
}

// 0609F0C0: the dive: the speeds by their accelerations, X along the facing, the landing at the floor,
// else the flight once it climbs faster than 4.0.
SH2_ENTRY void st193_0609F0C0(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    wr32(a + act::VX, rd32(a + act::VX) + rd32(a + act::AX));
    const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) != 0 ? x - v : x + v);
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) GJUMP(c, game::F_0606ACC0);
    if ((int32_t)rd32(a + act::VHEIGHT) < -LIMIT) GJUMP(c, st193::F_0609E888);
    RTS(c);
}
