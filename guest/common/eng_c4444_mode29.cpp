// Character kind 060C4444: motion mode 29, the three-phase special move of action 220, by its phase
// byte +282 and its step counter +180: a 144-step charge (an orb at the chest every step whose scale
// follows the size value +156, growing then shrinking, and every second step a particle drawn in from a
// random point around the chest), a 256-step release (the moving point sent 200 up on its three axes
// over 120 frames, a child at the object every step, two focus points for the camera, the size growing)
// and a 64-step wind-down (the moving point back over 60 frames), then standing. The object does not
// move.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = vs::SAVES_060C5258;  // R14 .. R8, PR, MACL

constexpr uint32_t SPREAD = 0x00C00000u;       // particle offsets: |random % SPREAD| - SPREAD / 2
constexpr uint32_t COLOUR = 0x1840u;           // R11
constexpr uint32_t RAMP_ON = 0x06028918u;      // kernel: u16, the moving point's step switch (0x0063)
constexpr uint32_t EDGE_MARGIN = 0x00100000u;  // focus points stay 16.0 inside the screen edges
constexpr uint32_t FOCUS_POINTS = 32;          // the size of each of the camera's focus lists
// The child's speeds and accelerations, in write order.
constexpr uint32_t STILL[6] = {act::VDEPTH, act::VHEIGHT, act::VX, act::MOTION_WORD, act::AHEIGHT, act::AX};

uint32_t sw(uint32_t a, uint32_t off) {
    return (uint32_t)(int32_t)rds16(a + off);
}
// The chest: y - S x 0x3800 (56.0 at scale 1.0).
uint32_t chest(sh2_ctx *c, uint32_t a) {
    c->macl = sw(a, act::SCALE) * 0x3800u;
    return rd32(a + act::HEIGHT) - c->macl;
}
uint32_t counter(uint32_t a) {
    return rd16(a + act::MODE_TIMER);
}

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// One particle offset into R0: |random % SPREAD| through R9 (random), the remainder and R8 (abs).
#define M29_DRAW(c, r_rand, r_mod, r_abs)                                                                    \
    do {                                                                                                     \
        GCALL(c, c->r[9], r_rand);                                                                           \
        c->r[1] = c->r[0];                                                                                   \
        c->r[0] = c->r[10];                                                                                  \
        GCALL(c, k0::F_0601B86C, r_mod);                                                                     \
        c->r[4] = c->r[0];                                                                                   \
        GCALL(c, c->r[8], r_abs);                                                                            \
    } while (0)

// The moving point sent `target` above its base on each axis over `frames` frames.
#define M29_RAMP(c, m, target, frames, r_publish, r_move)                                                    \
    do {                                                                                                     \
        wr16(RAMP_ON, 0x0063u);                                                                              \
        c->r[4] = c->r[5] = c->r[6] = (target);                                                              \
        GCALL(c, img(m, vs::F_06064084), r_publish);                                                         \
        c->r[4] = 0;                                                                                         \
        c->r[5] = (frames);                                                                                  \
        c->r[6] = k0::COLOUR_OFFSET_A;                                                                       \
        c->r[7] = k0::COLOUR_OFFSET_TARGET;                                                                  \
        GCALL(c, img(m, vs::F_060640BA), r_move);                                                            \
    } while (0)

// Phase 0, the charge (R13 = the request, R8 = abs, R9 = random, R10 = SPREAD).
void charge(sh2_ctx *c, const sh2_reloc *m) {
    if (counter(c->r[14]) == 0) {
        c->r[4] = 46;
        GCALL(c, k0::F_060082B4, img(m, 0x060C52A0u));
    }
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[8] = k0::F_0601BBBC;
    c->r[9] = k0::F_06012336;
    c->r[10] = SPREAD;
    c->r[1] = sw(c->r[14], act::MODE_TIMER);
    c->r[0] = 2;
    GCALL(c, k0::F_0601B7A4, img(m, 0x060C52C6u));
    if (c->r[0] == 0) {
        M29_DRAW(c, img(m, 0x060C52CEu), img(m, 0x060C52D6u), img(m, 0x060C52DEu));
        wr32(c->r[13] + 4, rd32(c->r[14] + act::X) + c->r[0] - SPREAD / 2);
        M29_DRAW(c, img(m, 0x060C5308u), img(m, 0x060C5310u), img(m, 0x060C5318u));
        wr32(c->r[13] + 8, chest(c, c->r[14]) + c->r[0] - SPREAD / 2);
        M29_DRAW(c, img(m, 0x060C533Eu), img(m, 0x060C5346u), img(m, 0x060C534Eu));
        {
            const uint32_t a = c->r[14], q = c->r[13];
            wr32(q + 12, rd32(a + act::DEPTH) + c->r[0] - SPREAD / 2);
            for (uint32_t f = 24; f >= 16; f -= 4) wr32(q + f, c->r[12]);
            wr32(q + 28, rd32(a + act::X));
            wr32(q + 32, chest(c, a));
            wr32(q + 36, rd32(a + act::DEPTH));
            wr16(q + 42, 64);
            wr8(q + 52, 17);
            wr8(q + 54, 19);
            wr16(q + 50, c->r[11]);
            wr8(q + 55, rd8(a + act::FACING));
            wr16(q + 46, rd16(a + act::DEPTH_BIAS));
            wr32(q + 0, a);
            c->r[4] = q;
        }
        GCALL(c, img(m, vs::F_060790F4), img(m, 0x060C53A4u));
    }
    {
        // The orb, its scale S x v / 256 from the size before this step's change.
        const uint32_t a = c->r[14], q = c->r[13];
        wr32(q + 4, rd32(a + act::X));
        wr32(q + 8, chest(c, a));
        wr32(q + 12, rd32(a + act::DEPTH));
        c->macl = sw(a, act::SCALE) * rd32(a + act::MOTION_WORD);
        wr16(q + 42, (uint32_t)((int32_t)c->macl / 256));
        wr8(q + 52, 11);
        wr8(q + 54, 0);
        wr16(q + 50, c->r[11]);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1u);
        c->r[4] = q;
    }
    GCALL(c, img(m, vs::F_060791C2), img(m, 0x060C5400u));
    {
        const uint32_t a = c->r[14];
        const uint32_t v = rd32(a + act::MOTION_WORD);
        wr32(a + act::MOTION_WORD, (int32_t)sw(a, act::MODE_TIMER) >= 128 ? v - 32u : v + 4u);
        wr16(a + act::MODE_TIMER, counter(a) + 1u);
        if ((int32_t)sw(a, act::MODE_TIMER) < 144) return leave(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D6E8), img(m, 0x060C54B6u));
    c->r[4] = c->r[14];
    GCALL(c, img(m, vs::F_0606D70A), img(m, 0x060C54BEu));
    wr8(c->r[14] + act::ACTION, 221);
    wr16(c->r[14] + act::MODE_TIMER, 0);
    wr8(c->r[14] + act::PHASE, 1);
    leave(c);
}

// One focus point at (x, the object's y and z), unless the camera's lists are full (the count is not
// tested by the move itself: a 33rd point would run into the next list).
void focus_point(const sh2_reloc *m, uint32_t a, uint32_t x) {
    const uint32_t cam = bss(m, vs::CAMERA), n = rd8(cam + cam::COUNT);
    if (n >= FOCUS_POINTS) return;
    wr32(cam + cam::POINT_X + 4 * n, x);
    wr32(cam + cam::POINT_H + 4 * n, rd32(a + act::HEIGHT));
    wr32(cam + cam::POINT_Z + 4 * n, rd32(a + act::DEPTH));
    wr8(cam + cam::COUNT, n + 1);
}

// Phase 1, the release (R13 = the new child or 0).
void release(sh2_ctx *c, const sh2_reloc *m) {
    if (counter(c->r[14]) == 40) wr8(k0::FLAGS_DD80 + 3, rd8(k0::FLAGS_DD80 + 3) | 1u);
    if (counter(c->r[14]) == 0) M29_RAMP(c, m, 200, 120, img(m, 0x060C552Cu), img(m, 0x060C5540u));
    if (counter(c->r[14]) == 0) {
        c->r[4] = 38;
        GCALL(c, k0::F_060082B4, img(m, 0x060C5554u));
    }
    c->r[4] = 320;
    GCALL(c, k0::F_060094F4, img(m, 0x060C555Au));
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = 528;
    c->r[7] = img(m, vs::F_0607C6E2);
    GCALL(c, k0::F_06009478, img(m, 0x060C5562u));
    c->r[13] = c->r[0];
    if (c->r[13] != 0) {
        c->r[4] = c->r[13];
        GCALL(c, img(m, vs::F_0606DDF4), img(m, 0x060C556Au));
        c->r[4] = c->r[13] + act::ANIM;
        GCALL(c, img(m, vs::F_0606DDFC), img(m, 0x060C5570u));
        c->r[4] = c->r[13] + act::BOXES;
        GCALL(c, img(m, vs::F_0606DE32), img(m, 0x060C5576u));
        c->r[4] = c->r[13] + act::POS;
        GCALL(c, img(m, vs::F_0606DE54), img(m, 0x060C557Cu));
        c->r[4] = c->r[13] + act::STATUS_OBJ;
        GCALL(c, img(m, vs::F_0606DEB0), img(m, 0x060C5580u));
        {
            const uint32_t a = c->r[14], o = c->r[13];
            wr8(o + act::KIND, 1);
            wr8(o + act::ACTION, 12);
            wr8(o + act::MOTION, 0);
            wr16(o + act::COLOUR, c->r[11]);
            wr32(o + act::X, rd32(a + act::X));
            wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
            wr32(o + act::DEPTH, rd32(a + act::DEPTH));
            for (uint32_t f : STILL) wr32(o + f, c->r[12]);
            wr8(o + act::FACING, rd8(a + act::FACING));
            wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) - 1u);
            wr16(o + act::SCALE, rd16(a + act::MOTION_WORD + 2) + rd16(a + act::SCALE));
            wr8(o + act::BIT, rd8(a + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr32(o + obj::PARENT, a);
            c->r[4] = a;
            c->r[5] = o;
        }
        GCALL(c, img(m, vs::F_0607052C), img(m, 0x060C55FAu));
    }
    {
        const uint32_t a = c->r[14], cam = bss(m, vs::CAMERA);
        const int32_t x = (int32_t)rd32(a + act::X);
        const int32_t left = (int32_t)rd32(cam + cam::EDGE_L), right = (int32_t)rd32(cam + cam::EDGE_R);
        if (left < x && x < right) {
            // Half the width: the child's scale S' times 0x2000; without a child, the scale it would
            // have had.
            const uint32_t s = c->r[13] != 0 ? rd16(c->r[13] + act::SCALE)
                                             : rd16(a + act::MOTION_WORD + 2) + rd16(a + act::SCALE);
            c->macl = (uint32_t)(int32_t)(int16_t)s * 0x2000u;
            int32_t x1 = (int32_t)((uint32_t)x + c->macl);
            if (x1 >= right - (int32_t)EDGE_MARGIN) x1 = right - (int32_t)EDGE_MARGIN;
            focus_point(m, a, (uint32_t)x1);
            int32_t x2 = (int32_t)((uint32_t)x - c->macl);
            if (x2 <= left + (int32_t)EDGE_MARGIN) x2 = left + (int32_t)EDGE_MARGIN;
            focus_point(m, a, (uint32_t)x2);
        }
        if ((int32_t)rd32(a + act::MOTION_WORD) < 0x1800)
            wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) + 32);
        wr16(a + act::MODE_TIMER, counter(a) + 1u);
        if ((int32_t)sw(a, act::MODE_TIMER) >= 256) {
            wr16(a + act::MODE_TIMER, 0);
            wr8(a + act::PHASE, 2);
        }
    }
    leave(c);
}

// Phase 2, the wind-down.
void wind_down(sh2_ctx *c, const sh2_reloc *m) {
    if (counter(c->r[14]) == 40) wr8(k0::FLAGS_DD80 + 3, rd8(k0::FLAGS_DD80 + 3) & ~1u);
    if (counter(c->r[14]) == 0) M29_RAMP(c, m, 0, 60, img(m, 0x060C56C0u), img(m, 0x060C56D4u));
    wr16(c->r[14] + act::MODE_TIMER, counter(c->r[14]) + 1u);
    if ((int32_t)sw(c->r[14], act::MODE_TIMER) < 64) return leave(c);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, img(m, vs::F_0606BAF8));
}

}  // namespace

// 060C5258: motion mode 29 by the phase +282 (any other phase does nothing). R14 = the object, R12 = 0,
// R11 = 0x1840; in the charge R13 = the request, R8 = the absolute value, R9 = the random routine, R10 =
// 0x00C00000; in the release R13 = the new child.
SH2_BODY(eng_060C5258, vs::F_060C5258)
void eng_060C5258(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[13] = bss(m, vs::SPAWN_REQUEST);
    c->r[12] = 0;
    c->r[11] = COLOUR;
    switch (rd8(c->r[14] + act::PHASE)) {
    case 0: return charge(c, m);
    case 1: return release(c, m);
    case 2: return wind_down(c, m);
    default: return leave(c);
    }
}

#undef M29_DRAW
#undef M29_RAMP
