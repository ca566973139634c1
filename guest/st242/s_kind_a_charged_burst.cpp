// Kind A's motion mode 33, the charged burst of action 223, keyed by the animation frame. Frame 2 charges:
// sound 46 on its first tick, a particle around the point above and in front on every even tick, one
// point spent and the charge in +156 grown by (stat +268 + 1) / 8 per tick, until a button after the
// second tick or a gauge below zero moves on to frame 3. Frames 2 and 3 show a ball sized by the charge,
// at the upper point and at the point further in front. The first tick of frame 4 gives sound 24 and the
// ring: sixteen objects 64 angle steps apart on an ellipse 28.0 in front, its radius and their size from
// the charge. At the animation's end action 9 when the gauge is below zero, else standing.
//
// Frame: R14 to R8, PR, MACL, then 16 bytes: halfword +0 the ring's angle, longword +4 the charge step
// (the ring's counter in its first halfword), halfwords +8 and +12 the ring's sine and cosine (the second
// of the ring's four bodies keeps them the other way round). R14 = the actor, R12 = 0, R10 = 0x1840,
// R11 = the spawn request, R13 = 256 from the display on; in the ring R8 = 72, R9 = 528 and R11 = the
// object. The return points the guest's listing does not give are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st242::SAVES_0609B280;
constexpr uint32_t LOCALS = 16, ANGLE = 0, STEP = 4, COUNTER = 4;
constexpr uint32_t LOOK = 0x1840;

enum : uint32_t {
    E_RELEASE = 0x0609B480u,         // R0 = 87, R2 = the frame, R3 = -1
    E_UPPER = 0x0609B4F2u,           // R2 = the facing sign, R3 = the X scale word
    E_FORWARD = 0x0609B526u,         // R0 = 187, R2 = twice the facing
    E_FORWARD_HEIGHT = 0x0609B552u,  // R0 = 128, R2 = the height offset
    E_RING = 0x0609B5C0u,
    E_RING1_CLEARS = 0x0609B604u,
    E_RING1_POSITION = 0x0609B6A8u,
    E_RING1_FACING = 0x0609B704u,
    E_RING2 = 0x0609B744u,
    E_RING2_CLEARS = 0x0609B782u,
    E_RING2_LOOK = 0x0609B7B2u,
    E_RING2_X = 0x0609B80Eu,
    E_RING2_HEIGHT = 0x0609B854u,
    E_RING2_DEPTH_OFFSET = 0x0609B858u,
    E_RING2_DEPTH = 0x0609B866u,   // inside the depth: the offset taken again
    E_RING2_SPEEDS = 0x0609B884u,  // inside the speeds: from the first
    E_RING2_BIAS = 0x0609B898u,
    E_RING2_SCALE = 0x0609B8B6u,  // past the size's divisions: the size from its start
    E_RING3 = 0x0609B8CAu,
    E_RING3_COSINE = 0x0609B8E8u,  // R0 = the cosine
    E_RING3_OBJECT = 0x0609B8FEu,  // R0 = the object or 0
    E_RING3_LAST_CLEAR = 0x0609B92Au,
    E_RING3_X = 0x0609B94Cu,
    E_RING3_HEIGHT = 0x0609B9DCu,
    E_RING3_SPEEDS = 0x0609BA12u,  // inside the speeds: from the first
    E_RING4_COUNT = 0x0609BA80u,   // R0 = the record count
    E_RING4_X = 0x0609BADCu,
    E_RING4_HEIGHT = 0x0609BB1Cu,
    E_RING4_DEPTH = 0x0609BB8Au,  // inside the depth: the offset taken again
    E_RING4_SIZE = 0x0609BBBAu,
    E_RING_TEST = 0x0609BBE6u,
};

// The return points of one of the ring's four bodies, in call order.
struct ring_rets {
    uint32_t sine, cosine, count, alloc, clear0, clear76, clear100, clear120, clear196, div_x, div_z, size1,
        size2, stats;
};
constexpr ring_rets RING[4] = {
    {0x0609B5D0u, 0x0609B5DAu, 0x0609B5E6u, 0x0609B5F2u, 0x0609B600u, 0x0609B60Eu, 0x0609B616u, 0x0609B61Eu,
     0x0609B628u, 0x0609B6C6u, 0x0609B6EAu, 0x0609B716u, 0x0609B720u, 0x0609B73Au},
    {0x0609B754u, 0x0609B75Eu, 0x0609B768u, 0x0609B774u, 0x0609B784u, 0x0609B78Cu, 0x0609B794u, 0x0609B79Cu,
     0x0609B7A6u, 0x0609B830u, 0x0609B862u, 0x0609B8A8u, 0x0609B8B0u, 0x0609B8C6u},
    {0x0609B8DAu, 0x0609B8EAu, 0x0609B8F2u, 0x0609B900u, 0x0609B90Cu, 0x0609B914u, 0x0609B922u, 0x0609B928u,
     0x0609B934u, 0x0609B9C0u, 0x0609BA00u, 0x0609BA2Au, 0x0609BA34u, 0x0609BA4Au},
    {0x0609BA66u, 0x0609BA70u, 0x0609BA82u, 0x0609BA8Eu, 0x0609BA9Au, 0x0609BAA2u, 0x0609BAAAu, 0x0609BAB2u,
     0x0609BABCu, 0x0609BB10u, 0x0609BB80u, 0x0609BBC4u, 0x0609BBCEu, 0x0609BBE4u},
};

int32_t facing_sign(uint32_t a) {
    return 2 * (int32_t)rd8(a + act::FACING) - 1;
}
// The point above and in front of the actor that the charge gathers at.
uint32_t upper_x(uint32_t a) {
    return rd32(a + act::X) - ((uint32_t)(facing_sign(a) * (int32_t)rds16(a + act::SCALE_X)) << 11);
}
uint32_t upper_height(uint32_t a, uint32_t scale_word) {
    return rd32(a + act::HEIGHT) - (uint32_t)((int32_t)rds16(a + scale_word) * 0x5800);
}
// The ring's radius factor: twice the charge's whole part.
uint32_t radius_factor(uint32_t a) {
    return (uint32_t)((int32_t)((uint32_t)shar(rd32(a + act::MOTION_WORD), 16) << 9) / 256);
}
// The sine's and the cosine's local words in body `b`.
uint32_t sine_at(int b) {
    return b == 1 ? 12u : 8u;
}
uint32_t cosine_at(int b) {
    return b == 1 ? 8u : 12u;
}

// The depth offset of body `b`'s object: the cosine times the depth scale word over 256, which the
// routine's run-time division gives truncated toward zero.
uint32_t depth_offset(const sh2_ctx *c, int b, uint32_t a) {
    return (uint32_t)(((int32_t)rds16(c->r[15] + cosine_at(b)) * (int32_t)rds16(a + act::SCALE_Y)) / 256);
}

void leave(sh2_ctx *c) {
    c->r[15] += LOCALS;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// The ring's bodies also from the steps of an object's place: each body's position from its X (0609B6A8,
// 0609B80E, 0609B94C, 0609BADC: the X's division ahead), its height from the height's copy, past the X's
// store (0609B854, 0609B9DC, 0609BB1C), body 2's depth offset from its division (0609B858). The radius
// factor, which the routine computes before the X, is a function of the charge alone and is taken again
// there.
SH2_INNER(st242_kind_a_charged_burst, st242::F_0609B280, 0x0609B480u, 0x0609B4F2u, 0x0609B526u, 0x0609B552u,
          0x0609B5C0u, 0x0609B604u, 0x0609B6A8u, 0x0609B704u, 0x0609B744u, 0x0609B782u, 0x0609B7B2u,
          0x0609B80Eu, 0x0609B854u, 0x0609B858u, 0x0609B898u, 0x0609B8CAu, 0x0609B8E8u, 0x0609B8FEu,
          0x0609B92Au, 0x0609B94Cu, 0x0609B9DCu, 0x0609BA80u, 0x0609BADCu, 0x0609BB1Cu, 0x0609BBBAu,
          0x0609BBE6u)
void st242_kind_a_charged_burst(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    int b = 0;  // the ring's body
    switch (entry) {
    case E_RELEASE: goto release;
    case E_UPPER: goto upper;
    case E_FORWARD: goto forward;
    case E_FORWARD_HEIGHT: goto forward_height;
    case E_RING: goto ring;
    case E_RING1_CLEARS: goto clears;
    case E_RING1_POSITION: goto position;
    case E_RING1_FACING: goto facing;
    case E_RING2: goto next;
    case E_RING2_CLEARS: b = 1; goto clears;
    case E_RING2_LOOK: b = 1; goto look;
    case E_RING2_X: b = 1; goto position;
    case E_RING2_HEIGHT: b = 1; goto height;
    case E_RING2_DEPTH_OFFSET: b = 1; goto offset;
    case E_RING2_DEPTH:
        b = 1;
        r[0] = depth_offset(c, b, r[14]);
        goto depth;
    case E_RING2_SPEEDS: b = 1; goto speeds;
    case E_RING2_BIAS: b = 1; goto facing_bias;
    case E_RING2_SCALE: b = 1; goto size;
    case E_RING3: b = 1; goto next;
    case E_RING3_COSINE: b = 2; goto cosine_back;
    case E_RING3_OBJECT: b = 2; goto object_back;
    case E_RING3_LAST_CLEAR: b = 2; goto last_clear;
    case E_RING3_X: b = 2; goto position;
    case E_RING3_HEIGHT: b = 2; goto height;
    case E_RING3_SPEEDS: b = 2; goto speeds;
    case E_RING4_COUNT: b = 3; goto count_back;
    case E_RING4_X: b = 3; goto position;
    case E_RING4_HEIGHT: b = 3; goto height;
    case E_RING4_DEPTH:
        b = 3;
        r[0] = depth_offset(c, b, r[14]);
        goto depth;
    case E_RING4_SIZE: b = 3; goto size;
    case E_RING_TEST: b = 3; goto next;
    default: break;
    }
    push_saves(c, S);
    r[15] -= LOCALS;
    r[14] = r[4];
    wr16(r[15] + ANGLE, 0);
    wr32(r[15] + STEP, (rd8(r[14] + act::STATS + 2) + 1u) << 13);
    r[12] = 0, r[10] = LOOK, r[11] = game::SPAWN_REQUEST;
    if (rd8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        const bool spent_out = (int32_t)rds16(r[14] + act::GAUGE) < 0;
        r[15] += LOCALS;
        pop_saves(c, S);
        GJUMP(c, spent_out ? game::F_0606C4EC : game::F_0606AA00);
    }
    if (rd8(r[14] + act::FRAME) == 2) {
        // Charging.
        if (rd16(r[14] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x0609B2DCu, 0x2Eu);
        GREMAINDER(c, (uint32_t)(int32_t)rds16(r[14] + act::FRAME_TIMER), 2u, 0x0609B2EAu);
        if (r[0] == 0) {
            // A particle at a random place around the upper point, carrying the point.
            GRANDOM_MOD_ABS(c, 0x00C00000u, 0x0609B2F6u, 0x0609B300u, 0x0609B308u);
            wr32(r[11] + 4, upper_x(r[14]) + r[0] - 0x00600000u);
            GRANDOM_MOD_ABS(c, 0x00C00000u, 0x0609B31Eu, 0x0609B328u, 0x0609B330u);
            wr32(r[11] + 8, upper_height(r[14], act::SCALE) + r[0] - 0x00600000u);
            GRANDOM_MOD_ABS(c, 0x00C00000u, 0x0609B342u, 0x0609B34Cu, 0x0609B354u);
            wr32(r[11] + 12, rd32(r[14] + act::DEPTH) + r[0] - 0x00600000u);
            wr32(r[11] + 24, r[12]);
            wr32(r[11] + 20, r[12]);
            wr32(r[11] + 16, r[12]);
            wr32(r[11] + 28, upper_x(r[14]));
            wr32(r[11] + 32, upper_height(r[14], act::SCALE_Y));
            wr32(r[11] + 36, rd32(r[14] + act::DEPTH));
            wr16(r[11] + 42, 64);
            wr8(r[11] + 52, 17);
            wr8(r[11] + 54, 19);
            wr16(r[11] + 50, r[10]);
            wr8(r[11] + 55, rd8(r[14] + act::FACING));
            wr16(r[11] + 46, rd16(r[14] + act::DEPTH_BIAS));
            wr32(r[11] + 0, r[14]);
            GCALL_ARGS(c, game::F_06077FFC, 0x0609B3E8u, r[11]);
        }
        GCALL_ARGS(c, game::F_0606D428, 0x0609B3F2u, r[14], 1u);
        wr32(r[14] + act::MOTION_WORD, rd32(r[14] + act::MOTION_WORD) + rd32(r[15] + STEP));
        if (((int32_t)rds16(r[14] + act::FRAME_TIMER) > 1 && (rd16(r[14] + act::PRESSED) & 0x1005u) != 0) ||
            (int32_t)rds16(r[14] + act::GAUGE) < 0) {
            r[0] = act::FRAME, r[2] = rd8(r[14] + act::FRAME), r[3] = 0xFFFFFFFFu;
        release:
            wr8(r[14] + r[0], r[2] + 1u);
            wr16(r[14] + act::FRAME_TIMER, r[3]);
        }
    }
    // The ball, sized by the charge, at the frame's point.
    r[13] = 256;
    if (rd8(r[14] + act::FRAME) == 2) {
        r[2] = (uint32_t)facing_sign(r[14]), r[3] = (uint32_t)(int32_t)rds16(r[14] + act::SCALE_X);
    upper:
        wr32(r[11] + 4, rd32(r[14] + act::X) - ((r[2] * r[3]) << 11));
        wr32(r[11] + 8, upper_height(r[14], act::SCALE_Y));
        goto ball;
    }
    if (rd8(r[14] + act::FRAME) != 3) goto burst_test;
    r[0] = act::FACING, r[2] = 2u * rd8(r[14] + act::FACING);
forward:
    wr32(r[11] + 4,
         rd32(r[14] + act::X) - (((r[2] - 1u) * (uint32_t)(int32_t)rds16(r[14] + act::SCALE_X)) << 13));
    r[0] = act::HEIGHT, r[2] = (uint32_t)((int32_t)rds16(r[14] + act::SCALE_Y) * 0x2400);
forward_height:
    wr32(r[11] + 8, rd32(r[14] + r[0]) - r[2]);
ball:
    wr32(r[11] + 12, rd32(r[14] + act::DEPTH));
    GDIVIDE(c, rd32(r[14] + act::MOTION_WORD), (uint32_t)(int32_t)rds16(r[14] + act::SCALE), 0x0609B57Au);
    GDIVIDE(c, r[0], r[13], 0x0609B584u);
    wr16(r[11] + 42, r[0]);
    wr8(r[11] + 52, 11);
    wr8(r[11] + 54, r[12]);
    wr16(r[11] + 50, r[10]);
    wr8(r[11] + 55, rd8(r[14] + act::FACING));
    wr16(r[11] + 46, rd16(r[14] + act::DEPTH_BIAS) - 1u);
    GCALL_ARGS(c, game::F_060780CA, 0x0609B5A8u, r[11]);
burst_test:
    if (rd16(r[14] + act::FRAME_TIMER) != 0 || rd8(r[14] + act::FRAME) != 4) return leave(c);
    GCALL_ARGS(c, k0::F_060082B4, 0x0609B5BEu, 0x18u);

ring:
    // Sixteen objects, one per angle; a failed allocation leaves its angle empty.
    r[9] = 528;
    wr16(r[15] + COUNTER, 0);
    r[8] = 72;
body:
    GCALL_ARGS(c, k0::F_06009764, RING[b].sine, (uint32_t)rd16(r[15] + ANGLE));
    wr16(r[15] + sine_at(b), r[0]);
    GCALL_ARGS(c, k0::F_06009772, RING[b].cosine, (uint32_t)rd16(r[15] + ANGLE));
cosine_back:
    wr16(r[15] + cosine_at(b), r[0]);
    GCALL_ARGS(c, k0::F_060094F4, RING[b].count, 0x140u);
count_back:
    GCALL_ARGS(c, k0::F_06009478, RING[b].alloc, 176u, r[9], r[0], game::F_0607B5EA);
object_back:
    r[11] = r[0];
    if (r[11] == 0) goto next;
    GCALL_ARGS(c, game::F_0606CCFC, RING[b].clear0, r[11]);
clears:
    GCALL_ARGS(c, game::F_0606CD04, RING[b].clear76, r[11] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, RING[b].clear100, r[11] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, RING[b].clear120, r[11] + 120);
last_clear:
    GCALL_ARGS(c, game::F_0606CDB8, RING[b].clear196, r[11] + 196);
    wr8(r[11] + obj::KIND, r[12]);
    wr8(r[11] + act::ACTION, r[8]);
    wr8(r[11] + act::MOTION, 6);
look:
    wr16(r[11] + obj::COLOUR, r[10]);
position:
    // The place on the ring: the centre 28.0 in front, the radius from the charge.
    GDIVIDE(c, (uint32_t)((int32_t)rds16(r[15] + sine_at(b)) * (int32_t)rds16(r[14] + act::SCALE_X)), r[13],
            RING[b].div_x);
    wr32(r[11] + obj::X, rd32(r[14] + act::X) -
                             (uint32_t)(facing_sign(r[14]) * (int32_t)rds16(r[14] + act::SCALE_X) * 0x1C00) +
                             radius_factor(r[14]) * r[0]);
height:
    wr32(r[11] + obj::HEIGHT, rd32(r[14] + act::HEIGHT));
offset:
    GDIVIDE(c, (uint32_t)((int32_t)rds16(r[15] + cosine_at(b)) * (int32_t)rds16(r[14] + act::SCALE_Y)), r[13],
            RING[b].div_z);
depth:
    wr32(r[11] + obj::DEPTH, rd32(r[14] + act::DEPTH) - radius_factor(r[14]) * r[0]);
speeds:
    wr32(r[11] + obj::VDEPTH, r[12]);
    wr32(r[11] + obj::VHEIGHT, r[12]);
    wr32(r[11] + obj::VX, r[12]);
    wr32(r[11] + obj::ADEPTH, r[12]);
    wr32(r[11] + obj::AHEIGHT, r[12]);
    wr32(r[11] + obj::AX, r[12]);
facing:
    wr8(r[11] + obj::FACING, rd8(r[14] + act::FACING));
facing_bias:
    wr16(r[11] + obj::DEPTH_BIAS, rd16(r[14] + act::DEPTH_BIAS));
size:
    GDIVIDE(c, rd32(r[14] + act::MOTION_WORD), (uint32_t)(int32_t)rds16(r[14] + act::SCALE), RING[b].size1);
    GDIVIDE(c, r[0], r[13], RING[b].size2);
    wr16(r[11] + obj::SCALE, r[0]);
    wr8(r[11] + act::BIT, rd8(r[14] + act::BIT));
    wr8(r[11] + act::SAVED_SIDE, rd8(r[14] + act::SAVED_SIDE));
    GCALL_ARGS(c, game::F_0606F434, RING[b].stats, r[14], r[11]);
next:
    wr16(r[15] + ANGLE, (rd16(r[15] + ANGLE) + 64u) & 0x3FFu);
    wr16(r[15] + COUNTER, rd16(r[15] + COUNTER) + 1u);
    if (b < 3) {
        ++b;
        goto body;
    }
    if ((int32_t)rds16(r[15] + COUNTER) < 16) {
        b = 0;
        goto body;
    }
    leave(c);
}

// Points inside an object's depth and speeds, past the depth offset's division: body 2's and body 4's
// depth (0609B866, 0609BB8A), body 2's and body 3's remaining speeds (0609B884, 0609BA12). Before each in
// its step lie only the depth's arithmetic and store and the speeds' stores of R12 = 0, and no call: the
// rows run the step from its start (the depth from the division's quotient, which the rows take again
// from the cosine in the frame and the scale word, as the division by 256 truncates toward zero; the
// speeds from the first) and store the same values again.
SH2_ENTRY void st242_0609B866(sh2_ctx *c) {
    st242_kind_a_charged_burst(c, E_RING2_DEPTH);
}
SH2_ENTRY void st242_0609B884(sh2_ctx *c) {
    st242_kind_a_charged_burst(c, E_RING2_SPEEDS);
}
SH2_ENTRY void st242_0609BA12(sh2_ctx *c) {
    st242_kind_a_charged_burst(c, E_RING3_SPEEDS);
}
SH2_ENTRY void st242_0609BB8A(sh2_ctx *c) {
    st242_kind_a_charged_burst(c, E_RING4_DEPTH);
}

// 0609B8B6: body 2's scale store, byte copies and stats, past the size's two divisions (their returns
// 0609B8A8 and 0609B8B0), with the size in no register known there. The size step before the point only
// loads the charge and the scale word and calls the kernel's divide twice, whose only effect is on
// registers (a scale word of 0 stores the same error word again), and stores nothing: the row runs the
// step from its start, both divisions made again, and stores the same scale.
SH2_ENTRY void st242_0609B8B6(sh2_ctx *c) {
    st242_kind_a_charged_burst(c, E_RING2_SCALE);
}
