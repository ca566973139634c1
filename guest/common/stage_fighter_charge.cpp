// A fighter kind's motion mode 33, which several stages hold at their own addresses (`at` = the
// routine's start; its return points lie at fixed offsets past it): at animation frame 2 the charge (points
// spent, the charge +156 grown by the stat byte +268, a particle on even ticks, sound 46 on the first), ended
// by a pressed 0x1005 button after the second tick or by negative points; at frames 2 and 3 a glow scaled by
// the charge; on the first tick of frame 4 sound 24 and sixteen ring objects on a circle the charge widens.
// At the animation's end action 9 when the points went negative, else standing.
//
// Frame: R14 to R8, PR and MACL pushed, then 16 bytes: +0 the ring angle, +4 the charge step (the ring's
// object counter as a halfword), +8 and +12 the sine and cosine. R14 = the actor, R12 = 0, R10 = the
// colour 0x1840, R11 = the description record (a ring object in the ring), R13 = 256 from the frame
// tests on; in the ring R8 = the action 72, R9 = the record search's end 528.
#include "guest/common/stage_fighter_charge.h"

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t REQ = game::SPAWN_REQUEST;

void leave(sh2_ctx *c) {
    c->r[15] += 16;
    pop_saves(c, SAVES_FIGHTER_CHARGE);
}

// The facing's factor (-1 for facing 0, +1 for facing 1) times the halfword at `off` times n, wrapping.
uint32_t facing_times(uint32_t a, uint32_t off, uint32_t n) {
    return (2u * (uint32_t)(int32_t)rds8(a + act::FACING) - 1u) * (uint32_t)(int32_t)rds16(a + off) * n;
}
uint32_t ahead_x(uint32_t a, uint32_t n) {
    return rd32(a + act::X) - facing_times(a, act::SCALE_X, n);
}
uint32_t raised(uint32_t a, uint32_t off, uint32_t n) {
    return rd32(a + act::HEIGHT) - (uint32_t)(int32_t)rds16(a + off) * n;
}

// The return points of one of the ring's four copies of the object's code (past the routine's start),
// and where it keeps the sine and the cosine.
struct ring_copy {
    uint32_t sine, cosine, size, alloc, clear[5], q, x, depth, scale1, scale2, stats;
    uint32_t sine_at, cosine_at;
};
constexpr ring_copy RING[4] = {
    {0x350u,
     0x35Au,
     0x364u,
     0x370u,
     {0x380u, 0x388u, 0x3D2u, 0x3DAu, 0x3E2u},
     0x406u,
     0x432u,
     0x456u,
     0x49Au,
     0x4A2u,
     0x4BCu,
     8,
     12},
    {0x4D2u,
     0x4DCu,
     0x4E6u,
     0x4F2u,
     {0x502u, 0x50Au, 0x512u, 0x51Au, 0x522u},
     0x594u,
     0x5C0u,
     0x5E4u,
     0x628u,
     0x630u,
     0x64Au,
     12,
     8},
    {0x660u,
     0x66Au,
     0x674u,
     0x680u,
     {0x690u, 0x698u, 0x6A0u, 0x6A8u, 0x6B0u},
     0x6D4u,
     0x74Eu,
     0x772u,
     0x7B6u,
     0x7BEu,
     0x7D8u,
     8,
     12},
    {0x7EEu,
     0x7F8u,
     0x802u,
     0x80Eu,
     {0x81Eu, 0x826u, 0x82Eu, 0x836u, 0x83Eu},
     0x862u,
     0x88Eu,
     0x900u,
     0x944u,
     0x94Cu,
     0x966u,
     8,
     12},
};

// The particle's request of an even tick at frame 2 past its three random offsets (R1 = the depth's).
void particle_fields(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    wr32(REQ + 24, c->r[12]);
    wr32(REQ + 20, c->r[12]);
    wr32(REQ + 16, c->r[12]);
    wr32(REQ + 28, ahead_x(a, 2048));
    wr32(REQ + 32, raised(a, act::SCALE_Y, 0x5800));
    wr32(REQ + 36, rd32(a + act::DEPTH));
    wr16(REQ + 42, 64);
    wr8(REQ + 52, 17);
    wr8(REQ + 54, 19);
    wr16(REQ + 50, c->r[10]);
    wr8(REQ + 55, rd8(a + act::FACING));
    wr16(REQ + 46, rd16(a + act::DEPTH_BIAS));
    wr32(REQ + 0, a);
}

}  // namespace

void stage_fighter_charge(sh2_ctx *c, uint32_t at, uint32_t from) {
    int k = 0;  // the copy of the ring's object code running
    switch (from) {
    case CHARGE_STEP: goto step;
    case CHARGE_NO_PARTICLE: c->r[0] = 2; goto particle_test;
    case CHARGE_PARTICLE_2: push(c, c->r[1]); goto particle_2;
    case CHARGE_GLOW: goto glow;
    case CHARGE_RADIUS: goto radius;
    case CHARGE_FIRST_PLACE:
        c->r[0] = act::FACING;
        c->r[2] = (uint32_t)(int32_t)rds8(c->r[14] + c->r[0]);
        goto place;
    case CHARGE_FIRST_SIDE: goto side;
    case CHARGE_SECOND_BLOCKS: k = 1; goto blocks;
    case CHARGE_LAST_COLOUR: k = 3; goto colour;
    case CHARGE_LAST_RADIUS: k = 3; goto radius;
    case CHARGE_LAST_X:
        k = 3;
        c->r[0] = c->r[13];
        goto x_quotient;
    case CHARGE_LAST_DEPTH: k = 3; goto last_depth;
    case CHARGE_LAST_SPEEDS: k = 3; goto speeds_x;
    case CHARGE_DEPTH: goto depth;
    case CHARGE_FACING: k = 1; goto facing;
    case CHARGE_CLEAR3: k = 1; goto clear3;
    case CHARGE_PLACE: k = 2; goto place;
    case CHARGE_STATS: k = 2; goto stats;
    case CHARGE_LAST_SPEED: k = 3; goto last_speed;
    default: break;
    }
    push_saves(c, SAVES_FIGHTER_CHARGE);
    c->r[15] -= 16;
    c->r[14] = c->r[4];
    c->r[12] = 0;
    wr16(c->r[15], 0);
    c->r[3] = (rd8(c->r[14] + act::STATS + 2) + 1u) << 15;
step:
    wr32(c->r[15] + 4, (uint32_t)((int32_t)c->r[3] >> 2));
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        const uint32_t to = (int32_t)rds16(c->r[14] + act::GAUGE) < 0 ? game::F_0606C4EC : game::F_0606AA00;
        c->r[4] = c->r[14];
        leave(c);
        GJUMP(c, to);
    }
    c->r[10] = 0x1840;
    c->r[11] = REQ;
    if (rd8(c->r[14] + act::FRAME) == 2) {
        if (rd16(c->r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, at + 0xD0u, 46u);
        GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + act::FRAME_TIMER), 2u, at + 0xDAu);
    particle_test:
        if (c->r[0] == 0) {
            // The particle: a spot within 96.0 of the point ahead, each offset pushed around its draw.
            c->r[8] = 0xC00000u;
            c->r[9] = 0xFFA00000u;
            c->r[13] = k0::F_06012336;
            push(c, ahead_x(c->r[14], 2048));
            GCALL(c, c->r[13], at + 0x104u);
            GBINARY(c, k0::F_0601B86C, c->r[0], c->r[8], at + 0x10Cu);
            GABS(c, c->r[0], at + 0x112u);
            c->r[1] = pop(c);
            wr32(REQ + 4, c->r[1] + c->r[0] + c->r[9]);
            push(c, raised(c->r[14], act::SCALE, 0x5800));
            GCALL(c, c->r[13], at + 0x12Eu);
        particle_2:
            GBINARY(c, k0::F_0601B86C, c->r[0], c->r[8], at + 0x136u);
            GABS(c, c->r[0], at + 0x13Cu);
            c->r[1] = pop(c);
            wr32(REQ + 8, c->r[1] + c->r[0] + c->r[9]);
            GCALL(c, c->r[13], at + 0x146u);
            GBINARY(c, k0::F_0601B86C, c->r[0], c->r[8], at + 0x14Eu);
            GABS(c, c->r[0], at + 0x154u);
            wr32(REQ + 12, rd32(c->r[14] + act::DEPTH) + c->r[0] + c->r[9]);
            particle_fields(c);
            GCALL_ARGS(c, game::F_06077FFC, at + 0x1CAu, REQ);
        }
        GCALL_ARGS(c, game::F_0606D428, at + 0x1D2u, c->r[14], 1u);
        wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + rd32(c->r[15] + 4));
        if (((int32_t)rds16(c->r[14] + act::FRAME_TIMER) > 1 &&
             (rd16(c->r[14] + act::PRESSED) & 0x1005u) != 0) ||
            (int32_t)rds16(c->r[14] + act::GAUGE) < 0) {
            wr8(c->r[14] + act::FRAME, rd8(c->r[14] + act::FRAME) + 1u);
            wr16(c->r[14] + act::FRAME_TIMER, 0xFFFFu);
        }
    }
    c->r[13] = 256;
    if (rd8(c->r[14] + act::FRAME) == 2) {
        wr32(REQ + 4, ahead_x(c->r[14], 2048));
        wr32(REQ + 8, raised(c->r[14], act::SCALE_Y, 0x5800));
    }
    if (rd8(c->r[14] + act::FRAME) != 2 && rd8(c->r[14] + act::FRAME) != 3) goto gate;
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::FRAME);
glow:
    if (c->r[0] == 3) {
        wr32(REQ + 4, ahead_x(c->r[14], 8192));
        wr32(REQ + 8, raised(c->r[14], act::SCALE_Y, 9216));
    }
    wr32(REQ + 12, rd32(c->r[14] + act::DEPTH));
    GDIVIDE(c, rd32(c->r[14] + act::MOTION_WORD), (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE),
            at + 0x2ECu);
    GDIVIDE(c, c->r[0], c->r[13], at + 0x2F4u);
    wr16(REQ + 42, c->r[0]);
    wr8(REQ + 52, 11);
    wr8(REQ + 54, c->r[12]);
    wr16(REQ + 50, c->r[10]);
    wr8(REQ + 55, rd8(c->r[14] + act::FACING));
    wr16(REQ + 46, rd16(c->r[14] + act::DEPTH_BIAS) - 1u);
    GCALL_ARGS(c, game::F_060780CA, at + 0x320u, c->r[11]);
gate:
    if (rd16(c->r[14] + act::FRAME_TIMER) != 0 || rd8(c->r[14] + act::FRAME) != 4) {
        leave(c);
        RTS(c);
        return;
    }
    GCALL_ARGS(c, k0::F_060082B4, at + 0x340u, 24u);
    c->r[9] = 528;
    wr16(c->r[15] + 4, c->r[12]);
    c->r[8] = 72;
ring:
    // One ring object at the angle R15+0 (a 320-byte object from record 176 below 528).
    GCALL_ARGS(c, k0::F_06009764, at + RING[k].sine, (uint32_t)(int32_t)rds16(c->r[15]));
    wr16(c->r[15] + RING[k].sine_at, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, at + RING[k].cosine, (uint32_t)(int32_t)rds16(c->r[15]));
    wr16(c->r[15] + RING[k].cosine_at, c->r[0]);
    GCALL_ARGS(c, k0::F_060094F4, at + RING[k].size, 320u);
    GCALL_ARGS(c, k0::F_06009478, at + RING[k].alloc, 176u, c->r[9], c->r[0], game::F_0607B5EA);
    if (c->r[0] == 0) goto next;
    c->r[11] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, at + RING[k].clear[0], c->r[11]);
blocks:
    GCALL_ARGS(c, game::F_0606CD04, at + RING[k].clear[1], c->r[11] + obj::ANIM);
    c->r[3] = game::F_0606CD3A;
    c->r[4] = c->r[11];
clear3:
    c->r[4] += obj::BOXES;
    GCALL(c, c->r[3], at + RING[k].clear[2]);
    GCALL_ARGS(c, game::F_0606CD5C, at + RING[k].clear[3], c->r[11] + obj::POS);
    GCALL_ARGS(c, game::F_0606CDB8, at + RING[k].clear[4], c->r[11] + 196);
    wr8(c->r[11] + act::KIND, c->r[12]);
    wr8(c->r[11] + act::ACTION, c->r[8]);
    wr8(c->r[11] + act::MOTION, 6);
colour:
    c->r[3] = k0::F_0601B6A0;
    wr16(c->r[11] + obj::COLOUR, c->r[10]);
    c->r[0] = act::MOTION_WORD;
    c->r[1] = (uint32_t)(int32_t)rds16(c->r[14] + c->r[0]);
radius:
    // q = (the charge's integer part, signed) x 512 / 256.
    c->r[1] <<= 9;
    c->r[0] = c->r[13];
    GCALL(c, c->r[3], at + RING[k].q);
    c->r[4] = c->r[0];
    c->r[0] = act::FACING;
    c->r[2] = (uint32_t)(int32_t)rds8(c->r[14] + act::FACING);
    c->r[3] = 0x1C00;
place:
    // X: the centre 28.0 ahead (R3) plus q (the factor's low half, signed) x (sine x sx / 256); R5 = sx,
    // MACL the product.
    c->r[2] = 2u * c->r[2] - 1u;
    c->r[5] = (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE_X);
    c->r[1] = rd32(c->r[14] + act::X);
    c->r[3] = c->r[1] - c->r[3] * (c->r[2] * c->r[5]);
    c->r[1] = (uint32_t)(int32_t)rds16(c->r[15] + RING[k].sine_at) * c->r[5];
    c->macl = c->r[1];
    GDIVIDE(c, c->r[1], c->r[13], at + RING[k].x);
x_quotient:
    c->r[2] = (uint32_t)(int32_t)(int16_t)c->r[4];
    c->r[3] += c->r[2] * c->r[0];
    wr32(c->r[11] + obj::X, c->r[3]);
    wr32(c->r[11] + obj::HEIGHT, rd32(c->r[14] + act::HEIGHT));
    if (k == 3) {
        // The last copy: the depth term from R0 = the cosine and R1 = the scale's offset.
        c->r[0] = (uint32_t)(int32_t)rds16(c->r[15] + RING[k].cosine_at);
        c->r[1] = act::SCALE_Y;
    last_depth:
        c->r[1] += c->r[14];
        c->r[1] = (uint32_t)(int32_t)rds16(c->r[1]) * (uint32_t)(int32_t)(int16_t)c->r[0];
        c->r[3] = k0::F_0601B6A0;
        c->r[0] = c->r[13];
        GCALL(c, c->r[3], at + RING[k].depth);
        c->r[4] = (uint32_t)(int32_t)(int16_t)c->r[4];
        c->r[2] = rd32(c->r[14] + act::DEPTH) - c->r[4] * c->r[0];
        wr32(c->r[11] + obj::DEPTH, c->r[2]);
        c->r[1] = c->r[14] + act::MOTION_WORD;
        wr32(c->r[11] + obj::VDEPTH, c->r[12]);
        wr32(c->r[11] + obj::VHEIGHT, c->r[12]);
        goto speeds_x;
    }
    c->r[4] = (uint32_t)(int32_t)(int16_t)c->r[4];
    GDIVIDE(c,
            (uint32_t)(int32_t)rds16(c->r[15] + RING[k].cosine_at) *
                (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE_Y),
            c->r[13], at + RING[k].depth);
    c->r[0] = c->r[4] * c->r[0];
    c->r[2] = c->r[14] + act::DEPTH;
depth:
    wr32(c->r[11] + obj::DEPTH, rd32(c->r[2]) - c->r[0]);
    wr32(c->r[11] + obj::VDEPTH, c->r[12]);
    wr32(c->r[11] + obj::VHEIGHT, c->r[12]);
speeds_x:
    wr32(c->r[11] + obj::VX, c->r[12]);
    wr32(c->r[11] + act::MOTION_WORD, c->r[12]);
    wr32(c->r[11] + obj::AHEIGHT, c->r[12]);
    c->r[0] = obj::AX;
last_speed:
    wr32(c->r[11] + c->r[0], c->r[12]);
    c->r[0] = obj::FACING;
    c->r[1] = c->r[14] + act::MOTION_WORD;
facing:
    wr8(c->r[11] + obj::FACING, rd8(c->r[14] + act::FACING));
    wr16(c->r[11] + obj::DEPTH_BIAS, rd16(c->r[14] + act::DEPTH_BIAS));
    GDIVIDE(c, rd32(c->r[1]), (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE), at + RING[k].scale1);
    GDIVIDE(c, c->r[0], c->r[13], at + RING[k].scale2);
    wr16(c->r[11] + obj::SCALE, c->r[0]);
    c->r[0] = obj::BIT;
    wr8(c->r[11] + c->r[0], rd8(c->r[14] + c->r[0]));
    c->r[5] = c->r[11];
side:
    wr8(c->r[11] + act::SAVED_SIDE, rd8(c->r[14] + act::SAVED_SIDE));
    c->r[3] = game::F_0606F434;
    c->r[5] = c->r[11];
stats:
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], at + RING[k].stats);
next:
    wr16(c->r[15], (rd16(c->r[15]) + 64u) & 1023u);
    wr16(c->r[15] + 4, rd16(c->r[15] + 4) + 1u);
    if (k < 3) {
        ++k;
        goto ring;
    }
    if ((int32_t)rds16(c->r[15] + 4) < 16) {
        k = 0;
        goto ring;
    }
    leave(c);
    RTS(c);
}
