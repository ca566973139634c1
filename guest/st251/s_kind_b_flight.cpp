// Kind B's free flight (motion mode 37): the held directions accelerate the three velocities up to 4.0
// and released axes brake, the position follows within the height and depth limits; landing stands the
// actor; in the air a completed command with the button 0x1000 starts the paid action, the pressed
// buttons the beams or action 176. The return points of its calls are chosen inside the routine.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st251/st251.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t E_LIMITS = 0x0609E818u;  // the depth limits: T = (Z >= -256.0), R5 = -256.0, R4 = 1
constexpr int32_t TOP = (int32_t)0xFE800000u, NEAR = (int32_t)0xFF000000u, FAR = 0x04000000;
constexpr int32_t STEP = 0x2000, LIMIT = 0x00040000;
constexpr uint32_t SLOT8_DONE = act::COMMANDS + 4 * 8 + 2, SLOT9_DONE = act::COMMANDS + 4 * 9 + 2;

// One axis: the decreasing bit, then the increasing one.
void accelerate(uint32_t a, uint32_t v, uint32_t held, uint32_t down, uint32_t up, bool facing) {
    if ((held & down) && (int32_t)rd32(a + v) > -LIMIT) {
        wr32(a + v, rd32(a + v) - STEP);
        if (facing) wr8(a + act::FACING, 1);
    }
    if ((held & up) && (int32_t)rd32(a + v) < LIMIT) {
        wr32(a + v, rd32(a + v) + STEP);
        if (facing) wr8(a + act::FACING, 0);
    }
}
// A released axis: 0x2000 toward 0, then 0 once the whole part is 0.
void brake(uint32_t a, uint32_t v) {
    uint32_t x = rd32(a + v);
    x = (int32_t)x > 0 ? x - STEP : x + STEP;
    if ((x >> 16) == 0) x = 0;
    wr32(a + v, x);
}

}  // namespace

SH2_INNER(st251_kind_b_flight, st251::F_0609E64C, 0x0609E818u)
void st251_kind_b_flight(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    uint32_t a = 0, held = 0;
    if (entry == E_LIMITS) goto limits;
    push_saves(c, st251::SAVES_0609E64C);
    r[14] = r[4];
    a = r[14];
    r[6] = rd16(a + act::HELD) & 0xF0u;
    if (rds8(k0::STORY_EVENT) != 0) wr16(a + act::HELD, 0x0020);
    held = rd16(a + act::HELD);
    accelerate(a, act::VX, held, 0x0040, 0x0080, true);
    accelerate(a, act::VHEIGHT, held, 0x0010, 0x0020, false);
    accelerate(a, act::VDEPTH, held, 0x8000, 0x0800, false);
    if ((held & 0x00C0u) == 0) brake(a, act::VX);
    if ((held & 0x0030u) == 0) brake(a, act::VHEIGHT);
    if ((held & 0x8800u) == 0) brake(a, act::VDEPTH);
    wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    wr32(a + act::DEPTH, rd32(a + act::DEPTH) + rd32(a + act::VDEPTH));
    if ((int32_t)rd32(a + act::HEIGHT) < TOP) wr32(a + act::HEIGHT, (uint32_t)TOP);
    r[13] = 0;
    r[4] = 1;
    r[5] = (uint32_t)NEAR;
    c->t = (int32_t)rd32(a + act::DEPTH) >= NEAR;
limits:
    a = r[14];
    if (!c->t) wr32(a + act::DEPTH, r[5]);
    if ((int32_t)rd32(a + act::DEPTH) > FAR) wr32(a + act::DEPTH, (uint32_t)FAR);
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        r[4] = a;
        pop_saves(c, st251::SAVES_0609E64C);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd16(a + act::CHANGED) & 0x1000u) {
        if (rd8(a + SLOT8_DONE) == 1) {
            wr8(a + act::FACING, r[13]);
            r[4] = a;
            GCALL(c, st251::F_0609E100, 0x0609E856u);
            wr8(r[14] + SLOT8_DONE, r[13]);
            goto out;
        }
        if (rd8(a + SLOT9_DONE) == 1) {
            wr8(a + act::FACING, 1);
            r[4] = a;
            GCALL(c, st251::F_0609E100, 0x0609E872u);
            wr8(r[14] + SLOT9_DONE, 0);
            goto out;
        }
    }
    if (rd16(a + act::PRESSED) & 0x0001u) {
        r[4] = a;
        const uint32_t to = (r[6] == 0x80 || r[6] == 0x40) ? st251::F_0609E054 : st251::F_0609E004;
        pop_saves(c, st251::SAVES_0609E64C);
        GJUMP(c, to);
    }
    if (rd16(a + act::PRESSED) & 0x0004u) {
        r[4] = a;
        pop_saves(c, st251::SAVES_0609E64C);
        GJUMP(c, st251::F_0609E0A4);
    }
out:
    pop_saves(c, st251::SAVES_0609E64C);
    RTS(c);
}
