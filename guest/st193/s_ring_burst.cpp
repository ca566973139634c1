// The caster fighter's motion mode 33, the charged ring burst, past its prologue (st193_0609CE54), R14
// = the actor, one sub-step: frame 2 charges (sound 46 at its start, a particle every second tick, a
// point spent and the charge raised every tick, released by a button after tick 1 or by negative
// points), frames 2 and 3 show the charge ball at their hand point, and frame 4's first tick fires a
// ring of 16 projectiles (sound 24) sized by the charge; at the animation's end the actor stands, or
// takes action 9 with negative points. Locals (16 bytes at R15): +0 the ring angle, +4 the charge
// increment (the projectile counter in frame 4), +8 and +12 the angle's sine and cosine (swapped in
// the ring's second copy). The ring is four copies of one step in the guest, the count tested after
// the fourth; the return points of the calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st193/s_object_blocks.h"
#include "guest/st193/st193.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t RELEASE = 0x1005u;  // newly pressed buttons that release the charge
constexpr uint32_t ANGLE = 0, STEP = 4, SINE = 8, COSINE = 12;

void leave(sh2_ctx *c) {
    c->r[15] += 16;
    pop_saves(c, st193::SAVES_0609CB56);
    RTS(c);
}

// R0 = R1 / R0 by the kernel's division.
bool divide(sh2_ctx *c, uint32_t num, uint32_t den, uint32_t ret) {
    c->r[1] = num;
    c->r[0] = den;
    GCALL_BOOL(c, k0::F_0601B6A0, ret);
    return true;
}

// The facing sign times the horizontal scale.
uint32_t side(uint32_t a) {
    return (2u * rd8(a + act::FACING) - 1u) * rds16(a + act::SCALE_X);
}

// The hand point of frame 2 (shift 11, factor 0x5800) or 3 (shift 13, factor 0x2400).
uint32_t hand_x(uint32_t a, bool frame3) {
    return rd32(a + act::X) - (side(a) << (frame3 ? 13 : 11));
}
uint32_t hand_h(uint32_t a, bool frame3) {
    return rd32(a + act::HEIGHT) - rds16(a + act::SCALE_Y) * (frame3 ? 0x2400u : 0x5800u);
}

// R0 = (charge / scale) / 256: the size of the ball and of the projectiles.
bool charge_size(sh2_ctx *c, uint32_t ret) {
    const uint32_t a = c->r[14];
    if (!divide(c, rd32(a + act::MOTION_WORD), rds16(a + act::SCALE), ret)) return false;
    return divide(c, c->r[0], c->r[13], ret + 0x08u);
}

// Frame 2's charge particle at a random point around the centre, flying toward the hand point.
bool particle(sh2_ctx *c) {
    const uint32_t a = c->r[14], q = c->r[11];
    c->r[8] = 0x00C00000u;
    c->r[9] = 0xFFA00000u;
    c->r[13] = k0::F_06012336;
    const uint32_t centre[3] = {rd32(a + act::X) - (side(a) << 11),
                                rd32(a + act::HEIGHT) - rds16(a + act::SCALE) * 0x5800u,
                                rd32(a + act::DEPTH)};
    for (uint32_t i = 0; i < 3; i++) {
        const uint32_t ret = 0x0609CF3Cu + 0x1Cu * i;
        GCALL_BOOL(c, c->r[13], ret);
        c->r[1] = c->r[0];
        c->r[0] = c->r[8];
        GCALL_BOOL(c, k0::F_0601B86C, ret + 0x08u);
        c->r[4] = c->r[0];
        GCALL_BOOL(c, k0::F_0601BBBC, ret + 0x0Eu);
        wr32(q + 4 + 4 * i, centre[i] + c->r[0] + c->r[9]);
    }
    wr32(q + 24, c->r[12]);
    wr32(q + 20, c->r[12]);
    wr32(q + 16, c->r[12]);
    wr32(q + 28, hand_x(a, false));
    wr32(q + 32, hand_h(a, false));
    wr32(q + 36, rd32(a + act::DEPTH));
    wr16(q + 42, 64);
    wr8(q + 52, 17);
    wr8(q + 54, 19);
    wr16(q + 50, c->r[10]);
    wr8(q + 55, rd8(a + act::FACING));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS));
    wr32(q + 0, a);
    c->r[4] = q;
    GCALL_BOOL(c, game::F_06077FFC, 0x0609CFEAu);
    return true;
}

// The points of one ring step, by where it is entered.
enum from : uint8_t { HEAD, ALLOC, PLACE, X_POS, DEPTH, SCALE };

// One step of the ring in copy k (0 to 3) from `at`: the angle's sine and cosine, a 320-byte
// projectile at rest on the ring around the point 28.0 ahead (skipped when no records are free), then
// the next angle and the count; false when the routine has ended (after the 16th, or elsewhere).
bool ring_step(sh2_ctx *c, uint32_t k, from at) {
    const uint32_t base = 0x0609D1C0u + 0x130u * k;
    const uint32_t s_at = k == 1 ? COSINE : SINE, c_at = k == 1 ? SINE : COSINE;
    uint32_t v = 0;
    switch (at) {
    case ALLOC: goto alloc;
    case PLACE: goto place;
    case X_POS: goto x_pos;
    case DEPTH: goto depth;
    case SCALE: goto scale;
    default: break;
    }
    c->r[4] = (uint32_t)rds16(c->r[15] + ANGLE);
    GCALL_BOOL(c, k0::F_06009764, base);
    wr16(c->r[15] + s_at, c->r[0]);
    c->r[4] = (uint32_t)rds16(c->r[15] + ANGLE);
    GCALL_BOOL(c, k0::F_06009772, base + 0x0Au);
    wr16(c->r[15] + c_at, c->r[0]);
    c->r[4] = 320;
    GCALL_BOOL(c, k0::F_060094F4, base + 0x12u);
alloc:
    c->r[6] = c->r[0];
    c->r[4] = 176;
    c->r[5] = c->r[9];
    c->r[7] = game::F_0607B5EA;
    GCALL_BOOL(c, k0::F_06009478, base + 0x1Eu);
    c->r[11] = c->r[0];
    if (c->r[11] == 0) goto next;
    {
        const uint32_t o = c->r[11];
        if (!st193_object_blocks(c, o, base + 0x28u)) return false;
        wr8(o + act::KIND, c->r[12]);
        wr8(o + act::ACTION, c->r[8]);
        wr8(o + act::MOTION, 6);
        wr16(o + act::COLOUR, c->r[10]);
    }
    c->r[0] = act::MOTION_WORD;
    c->r[3] = k0::F_0601B6A0;
place:
    c->r[1] = (uint32_t)rds16(c->r[14] + c->r[0]) * 512u;
    c->r[0] = c->r[13];
    GCALL_BOOL(c, c->r[3], base + 0x60u);
    c->r[4] = c->r[0];
    c->r[0] = (uint32_t)rds16(c->r[15] + s_at);
    c->r[1] = rd32(c->r[14] + act::X);
    c->r[5] = (uint32_t)rds16(c->r[14] + act::SCALE_X);
    c->macl = 0x1C00u * side(c->r[14]);
x_pos:
    v = c->r[1] - c->macl;
    if (!divide(c, c->r[0] * c->r[5], c->r[13], base + 0x80u)) return false;
    wr32(c->r[11] + act::X, v + (uint32_t)(int32_t)(int16_t)c->r[4] * c->r[0]);
    wr32(c->r[11] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT));
    c->macl = (uint32_t)rds16(c->r[15] + c_at) * (uint32_t)rds16(c->r[14] + act::SCALE_Y);
    c->r[3] = k0::F_0601B6A0;
depth:
    c->r[1] = c->macl;
    c->r[0] = c->r[13];
    GCALL_BOOL(c, c->r[3], base + 0x9Cu);
    {
        const uint32_t o = c->r[11], a = c->r[14];
        wr32(o + act::DEPTH, rd32(a + act::DEPTH) - (uint32_t)(int32_t)(int16_t)c->r[4] * c->r[0]);
        wr32(o + act::VDEPTH, c->r[12]);
        wr32(o + act::VHEIGHT, c->r[12]);
        wr32(o + act::VX, c->r[12]);
        wr32(o + act::MOTION_WORD, c->r[12]);
        wr32(o + act::AHEIGHT, c->r[12]);
        wr32(o + act::AX, c->r[12]);
        wr8(o + act::FACING, rd8(a + act::FACING));
        wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    }
    if (!charge_size(c, base + 0xC0u)) return false;
    c->r[1] = act::SCALE;
    c->r[5] = c->r[11];
scale:
    wr16(c->r[11] + c->r[1], c->r[0]);
    wr8(c->r[11] + act::BIT, rd8(c->r[14] + act::BIT));
    wr8(c->r[11] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    c->r[4] = c->r[14];
    c->r[5] = c->r[11];
    GCALL_BOOL(c, game::F_0606F434, base + 0xE0u);
next:
    wr16(c->r[15] + ANGLE, (rd16(c->r[15] + ANGLE) + 64u) & 0x3FFu);
    wr16(c->r[15] + STEP, rd16(c->r[15] + STEP) + 1u);
    if (k == 3 && (int32_t)rds16(c->r[15] + STEP) >= 16) {
        leave(c);
        return false;
    }
    return true;
}

// The ring from copy k's point `at` on, to its end.
void ring(sh2_ctx *c, uint32_t k, from at) {
    for (;; k = (k + 1) & 3u, at = HEAD) {
        if (!ring_step(c, k, at)) return;
    }
}

}  // namespace

// 0609CE74: past the prologue (R14 = the actor, R12 = 0, R3 = the stat +268, the locals, angle 0).
// 0609D24C, 0609D2FA: the ring's first copy at the projectile's placement (R0 = 156, R3 = the division,
// R11 = the projectile) and at its scale's store (R0 = the scale, R1 = 164). 0609D4C8: the third copy's
// allocation past the record count (R0). 0609D5C0: the third copy's depth division (MACL = cosine x
// vertical scale, R4 = the spread). 0609D6D2: the fourth copy's X (R0 = sine, R1 = X, R4 = the spread,
// R5 = the horizontal scale, MACL = the point's offset). Inside the ring R8 = 72, R9 = 0x210, R10 =
// 0x1840, R12 = 0, R13 = 256.
SH2_INNER(st193_ring_burst, 0x0609CE74u, 0x0609D24Cu, 0x0609D2FAu, 0x0609D4C8u, 0x0609D5C0u, 0x0609D6D2u)
void st193_ring_burst(sh2_ctx *c, uint32_t e) {
    uint32_t a = c->r[14];
    switch (e) {
    case 0x0609D24Cu: return ring(c, 0, PLACE);
    case 0x0609D2FAu: return ring(c, 0, SCALE);
    case 0x0609D4C8u: return ring(c, 2, ALLOC);
    case 0x0609D5C0u: return ring(c, 2, DEPTH);
    case 0x0609D6D2u: return ring(c, 3, X_POS);
    default: break;
    }
    wr32(c->r[15] + STEP, (c->r[3] + 1u) * 0x2000u);
    if (rd8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        c->r[15] += 16;
        pop_saves(c, st193::SAVES_0609CB56);
        GJUMP(c, (int32_t)rds16(a + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00);
    }
    c->r[10] = 0x1840;
    c->r[11] = game::SPAWN_REQUEST;
    if (rd8(a + act::FRAME) == 2) {
        if (rd16(a + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609CEA4u, 46u);
        GREMAINDER(c, rds16(c->r[14] + act::FRAME_TIMER), 2u, 0x0609CEB2u);
        if (c->r[0] == 0 && !particle(c)) return;
        a = c->r[14];
        c->r[4] = a, c->r[5] = 1;
        GCALL(c, game::F_0606D428, 0x0609CFF4u);
        a = c->r[14];
        wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) + rd32(c->r[15] + STEP));
        if (((int32_t)rds16(a + act::FRAME_TIMER) > 1 && (rd16(a + act::PRESSED) & RELEASE) != 0) ||
            (rd16(a + act::GAUGE) & 0x8000u) != 0) {
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
            wr16(a + act::FRAME_TIMER, 0xFFFF);
        }
    }
    c->r[13] = 256;
    const uint32_t frame = rd8(a + act::FRAME);
    if (frame == 2 || frame == 3) {
        const uint32_t q = c->r[11];
        wr32(q + 4, hand_x(a, frame == 3));
        wr32(q + 8, hand_h(a, frame == 3));
        wr32(q + 12, rd32(a + act::DEPTH));
        if (!charge_size(c, 0x0609D0A0u)) return;
        a = c->r[14];
        wr16(q + 42, c->r[0]);
        wr8(q + 52, 11);
        wr8(q + 54, c->r[12]);
        wr16(q + 50, c->r[10]);
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS) - 1u);
        GCALL_ARGS(c, game::F_060780CA, 0x0609D0DAu, q);
        a = c->r[14];
    }
    if (rd16(a + act::FRAME_TIMER) != 0 || rd8(a + act::FRAME) != 4) return leave(c);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609D0F2u, 24u);
    c->r[9] = 0x210;
    wr16(c->r[15] + STEP, 0);
    c->r[8] = 72;
    ring(c, 0, HEAD);
}
