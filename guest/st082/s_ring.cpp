// The special kind's charged ring attack (its last motion case): while animation frame 2 shows, a ring
// of six sparks around a point above the actor every tick (each followed by an extra spark at a random
// point near the actor on every eighth tick), a point spent and the charge +156 grown each tick, until
// a newly pressed button after the second tick or negative points move the animation on to frame 3;
// on frame 3's first tick six 320-byte children on the same ring, sized by the charge; at the
// animation's end the actor goes back to the kind's stance starter.
//
// One guest routine: R14 to R8, PR and MACL pushed, 20 bytes of locals. R8 = 11, R9 = 170 (the spoke
// step), R10 = 64, R11 = 256, R12 = 0, R13 = the actor; R14 = the spawn request in frame 2, in frame 3
// the spoke angle and then the new child. The guest holds the ring's spoke four times in a row and a
// fifth time with its own back edge, and the children's spoke likewise; each is one loop here, the copy
// it runs in kept for its return points and for the registers its entries take.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

// 060A23C0: the shared epilogue the ring attack runs on into: PR and R8 to R14 popped, return (another
// module's code).
SH2_SAME(0x060A23C0, vs_0609BFE2)

namespace {

// Locals (from R15): the spoke angle, the spoke counter, the angle's copy handed to the sine and
// cosine, the sine, and the charge step (frame 3 keeps the cosine in its first halfword).
constexpr uint32_t L_ANGLE = 0, L_COUNT = 4, L_ARG = 8, L_SINE = 12, L_STEP = 16, L_BYTES = 20;
constexpr uint32_t DESC = game::SPAWN_REQUEST;
constexpr uint32_t CHARGE = act::MOTION_WORD;  // s32 the charge: the spark and child scale's numerator
constexpr uint32_t SPARK_COLOUR = 0x1840;
constexpr uint32_t EXTRA_MASK = 0x3FFFFF;  // the random offsets: 0 to 64 units, centred by 0x200000
constexpr uint32_t EXIT_BUTTONS = 0x1005;
constexpr uint32_t CHILD_BYTES = 320, CHILD_FIRST = 0xB0u, CHILD_END = 0x210u;
constexpr uint32_t CHARGE_SOUND = 46, CHILD_SOUND = 29;

inline int16_t local16(const sh2_ctx *c, uint32_t off) {
    return rds16(c->r[15] + off);
}
// muls.w: the product of two sign-extended halfwords.
inline uint32_t muls(uint32_t a, uint32_t b) {
    return (uint32_t)((int32_t)(int16_t)a * (int32_t)(int16_t)b);
}
inline uint32_t s16_at(uint32_t a) {
    return (uint32_t)(int32_t)rds16(a);
}

// Return points of one copy of the ring's spoke.
struct ring_copy {
    uint32_t sine, cosine, div_x, div_h, div_s1, div_s2, spark, rem, rand1, abs1, rand2, abs2, extra;
};
constexpr ring_copy RING[5] = {
    {0x060A1300u, 0x060A1308u, 0x060A1326u, 0x060A1350u, 0x060A1378u, 0x060A1380u, 0x060A13A6u, 0x060A13B4u,
     0x060A1410u, 0x060A141Au, 0x060A1444u, 0x060A144Cu, 0x060A148Eu},
    {0x060A14A8u, 0x060A14B0u, 0x060A1500u, 0x060A1530u, 0x060A155Cu, 0x060A1564u, 0x060A1590u, 0x060A159Eu,
     0x060A15B4u, 0x060A15BCu, 0x060A15E4u, 0x060A15ECu, 0x060A163Au},
    {0x060A1694u, 0x060A169Eu, 0x060A16B4u, 0x060A16E0u, 0x060A170Cu, 0x060A1714u, 0x060A1744u, 0x060A1752u,
     0x060A1768u, 0x060A1770u, 0x060A17A2u, 0x060A17AAu, 0x060A17E0u},
    {0x060A1804u, 0x060A180Cu, 0x060A181Cu, 0x060A188Eu, 0x060A18B8u, 0x060A18CAu, 0x060A18EEu, 0x060A1900u,
     0x060A191Au, 0x060A1922u, 0x060A1948u, 0x060A1954u, 0x060A199Cu},
    {0x060A19E0u, 0x060A19E8u, 0x060A1A1Eu, 0x060A1A50u, 0x060A1A80u, 0x060A1A88u, 0x060A1AB0u, 0x060A1ABEu,
     0x060A1ACCu, 0x060A1AD8u, 0x060A1AF8u, 0x060A1B08u, 0x060A1B4Eu},
};

// Return points of one copy of the children's spoke.
struct child_copy {
    uint32_t sine, cosine, count, alloc, b0, b1, b2, b3, b4, div_x, div_h, div_s1, div_s2, stats, sound;
};
constexpr child_copy CHILD[5] = {
    {0x060A1C2Cu, 0x060A1C36u, 0x060A1C40u, 0x060A1C4Eu, 0x060A1C5Cu, 0x060A1C64u, 0x060A1C6Cu, 0x060A1C74u,
     0x060A1C7Cu, 0x060A1CA6u, 0x060A1CE2u, 0x060A1D2Cu, 0x060A1D34u, 0x060A1D5Cu, 0x060A1D64u},
    {0x060A1D6Cu, 0x060A1D74u, 0x060A1D7Eu, 0x060A1D86u, 0x060A1DEAu, 0x060A1DF2u, 0x060A1DFAu, 0x060A1E02u,
     0x060A1E0Au, 0x060A1E36u, 0x060A1E76u, 0x060A1EB8u, 0x060A1EC0u, 0x060A1EE8u, 0x060A1EF0u},
    {0x060A1F04u, 0x060A1F0Cu, 0x060A1F16u, 0x060A1F22u, 0x060A1F72u, 0x060A1F7Au, 0x060A1F82u, 0x060A1F8Cu,
     0x060A1F94u, 0x060A1FC0u, 0x060A2000u, 0x060A2040u, 0x060A2048u, 0x060A2070u, 0x060A2078u},
    {0x060A208Cu, 0x060A2094u, 0x060A209Eu, 0x060A20AAu, 0x060A20BAu, 0x060A20C2u, 0x060A20CAu, 0x060A20D2u,
     0x060A20DAu, 0x060A2140u, 0x060A2182u, 0x060A21D0u, 0x060A21D8u, 0x060A2200u, 0x060A2208u},
    {0x060A2230u, 0x060A2238u, 0x060A2242u, 0x060A224Eu, 0x060A2256u, 0x060A225Eu, 0x060A2266u, 0x060A226Eu,
     0x060A2276u, 0x060A22C0u, 0x060A2300u, 0x060A2370u, 0x060A2378u, 0x060A23A0u, 0x060A23A8u},
};

// 060A1C08: the locals dropped, MACL popped, then the shared epilogue (PR, R8 to R14, return).
void ring_return(sh2_ctx *c) {
    c->r[15] += L_BYTES;
    pop_saves(c, st082::SAVES_060A1294);
    RTS(c);
}

// ---- Frame 3: the children (R14 the angle, then the child) ----

// Where an entry joins the children's spoke.
enum child_step {
    K_TOP,     // the counter tests
    K_ALLOC,   // the allocation (R0 = the record count)
    K_SLOT,    // the allocation's delay slot: R6 = R0, R0 taken as the child
    K_CLEAR,   // the clears from the first (R14 = the child)
    K_CLEAR3,  // the clears from the +120 block (R4 = the child)
    K_CLEAR4,  // the +196 clear (R4 = 196, R14 = the child)
    K_FIELDS,  // the +196 clear's delay slot: R4 += R14, the clear not made
    K_X_Q,     // the X division (R0 = the sine, R4 = +166, R3 = X, R2 = the division)
    K_X,       // the X store (R0 = 3 x the quotient, R3 = X)
    K_H_Q,     // the height division (R0 = the cosine, R4 = +168, R2 = the height base)
    K_H_SLOT,  // the height division's delay slot: R0 = R11 taken as the quotient (R2 = the base)
    K_H,       // the height store (R0 = 192 x the quotient, R2 = the base)
    K_FACING,  // the facing store (R0 = 187)
    K_BIAS,    // the +174 store
    K_SCALE,   // the scale store (R0 = the scale, R1 = 164, R5 = the child)
    K_SIDE,    // the +261 copy (R0 = 261, R3 = the stat copy, R5 = the child)
};

// Copy k = 0..3 of a group, 4 the remainder loop's.
void children(sh2_ctx *c, int k, child_step from) {
    uint32_t a, o;
    switch (from) {
    case K_TOP: goto top;
    case K_ALLOC: goto alloc;
    case K_SLOT: goto slot;
    case K_CLEAR: goto clear;
    case K_CLEAR3: goto clear3;
    case K_CLEAR4: goto clear4;
    case K_FIELDS: goto fields_slot;
    case K_X_Q: goto x_q;
    case K_X: goto x;
    case K_H_Q: goto h_q;
    case K_H_SLOT: goto h_slot;
    case K_H: goto h;
    case K_FACING: goto facing;
    case K_BIAS: goto bias;
    case K_SCALE: goto scale;
    case K_SIDE: goto side;
    }
top:
    if (local16(c, L_COUNT) >= 2) {
        if (local16(c, L_COUNT) >= 6) goto leave;
        k = 4;
    } else {
        k = 0;
    }
spoke:
    c->r[14] = s16_at(c->r[15] + L_ANGLE);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009764, CHILD[k].sine);
    wr16(c->r[15] + L_SINE, c->r[0]);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009772, CHILD[k].cosine);
    wr16(c->r[15] + L_STEP, c->r[0]);
    c->r[4] = CHILD_BYTES;
    GCALL(c, k0::F_060094F4, CHILD[k].count);
alloc:
    c->r[4] = CHILD_FIRST;
    c->r[5] = CHILD_END;
    c->r[7] = game::F_0607B5EA;
    c->r[6] = c->r[0];
    GCALL(c, k0::F_06009478, CHILD[k].alloc);
    goto result;
slot:
    c->r[6] = c->r[0];
result:
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto next;
clear:
    GCALL_ARGS(c, game::F_0606CCFC, CHILD[k].b0, c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, CHILD[k].b1, c->r[14] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, CHILD[k].b2, c->r[14] + 100);
    c->r[4] = c->r[14];
clear3:
    c->r[4] += 120;
    GCALL(c, game::F_0606CD5C, CHILD[k].b3);
    c->r[4] = 196;
clear4:
    c->r[4] += c->r[14];
    GCALL(c, game::F_0606CDB8, CHILD[k].b4);
    goto fields;
fields_slot:
    c->r[4] += c->r[14];
fields:
    o = c->r[14];
    wr8(o + obj::KIND, 1);
    wr8(o + obj::ANIMATION, c->r[8]);
    wr8(o + obj::STEP, 7);
    wr16(o + obj::COLOUR, c->r[10]);
    c->r[4] = s16_at(c->r[13] + act::SCALE_X);
    c->r[3] = rd32(c->r[13] + act::X);
    c->r[0] = s16_at(c->r[15] + L_SINE);
    c->r[2] = k0::F_0601B6A0;
x_q:
    c->r[1] = muls(c->r[0], c->r[4]);
    c->r[0] = c->r[11];
    GCALL(c, c->r[2], CHILD[k].div_x);
    c->r[0] *= 3;
x:
    wr32(c->r[14] + obj::X, c->r[3] + (c->r[0] << 7));
    a = c->r[13];
    c->r[4] = s16_at(a + act::SCALE_Y);
    c->r[2] = rd32(a + act::HEIGHT) - c->r[4] * 0x3000u;
    c->r[0] = s16_at(c->r[15] + L_STEP);
h_q:
    c->r[1] = muls(c->r[0], c->r[4]);
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, CHILD[k].div_h);
    goto h_quotient;
h_slot:
    c->r[0] = c->r[11];
h_quotient:
    c->r[0] *= 192;
h:
    a = c->r[13];
    o = c->r[14];
    wr32(o + obj::HEIGHT, c->r[2] - (c->r[0] << 1));
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    for (uint32_t off : {144u, 140u, 136u, 156u, 152u, 148u}) wr32(o + off, c->r[12]);
    c->r[0] = obj::FACING;
facing:
    wr8(c->r[14] + c->r[0], c->r[12]);
bias:
    wr16(c->r[14] + obj::DEPTH_BIAS, rd16(c->r[13] + act::DEPTH_BIAS) + 1u);
    GDIVIDE(c, rd32(c->r[13] + CHARGE), s16_at(c->r[13] + act::SCALE), CHILD[k].div_s1);
    GDIVIDE(c, c->r[0], c->r[11], CHILD[k].div_s2);
    c->r[1] = obj::SCALE;
    c->r[5] = c->r[14];
scale:
    wr16(c->r[5] + c->r[1], c->r[0]);
    wr16(c->r[14] + obj::LIFE, c->r[10]);
    wr8(c->r[14] + act::BIT, rd8(c->r[13] + act::BIT));
    c->r[0] = act::SAVED_SIDE;
    c->r[3] = game::F_0606F434;
side:
    wr8(c->r[14] + c->r[0], rd8(c->r[13] + c->r[0]));
    wr32(c->r[14] + obj::PARENT, c->r[13]);
    c->r[4] = c->r[13];
    GCALL(c, c->r[3], CHILD[k].stats);
    GCALL_ARGS(c, k0::F_060082B4, CHILD[k].sound, CHILD_SOUND);
next:
    wr16(c->r[15] + L_COUNT, local16(c, L_COUNT) + 1);
    wr16(c->r[15] + L_ANGLE, local16(c, L_ANGLE) + c->r[9]);
    if (k < 3) {
        ++k;
        goto spoke;
    }
    if (k == 3) goto top;
    if (local16(c, L_COUNT) < 6) goto spoke;
leave:
    ring_return(c);
}

// 060A1BC4 on: the frame-3 gate, from the phase-exit test or straight from the frame dispatch.
void frame3_gate(sh2_ctx *c) {
    const uint32_t a = c->r[13];
    if (rd8(a + act::FRAME) == 3 && rd16(a + act::FRAME_TIMER) == 0) {
        wr16(c->r[15] + L_COUNT, 0);
        wr16(c->r[15] + L_ANGLE, 0);
        children(c, 0, K_TOP);
        return;
    }
    ring_return(c);
}

// 060A1BC4: the phase-exit test: a button of 0x1005 newly pressed after the second tick, or negative
// points, moves the animation to frame 3 with the timer at -1.
void phase_exit(sh2_ctx *c) {
    const uint32_t a = c->r[13];
    if (((int32_t)rds16(a + act::FRAME_TIMER) > 1 && (rd16(a + act::PRESSED) & EXIT_BUTTONS) != 0) ||
        (int32_t)rds16(a + act::GAUGE) < 0) {
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
        wr16(a + act::FRAME_TIMER, 0xFFFF);
        ring_return(c);
        return;
    }
    frame3_gate(c);
}

// The ring's end: the sound on the second tick, one point spent, the charge grown by the step.
void ring_end(sh2_ctx *c) {
    if (rds16(c->r[13] + act::FRAME_TIMER) == 1) GCALL_ARGS(c, k0::F_060082B4, 0x060A1B70u, CHARGE_SOUND);
    GCALL_ARGS(c, game::F_0606D428, 0x060A1B80u, c->r[13], 1);
    wr32(c->r[13] + CHARGE, rd32(c->r[13] + CHARGE) + rd32(c->r[15] + L_STEP));
    phase_exit(c);
}

// ---- Frame 2: the spark ring (R14 the spawn request) ----

// Where an entry joins the ring's spoke (the copy it lies in names the registers it takes).
enum ring_step {
    G_TOP,         // the test sequence: counter < 2 the first copy, < 6 the remainder, else the ring end
    G_REST,        // the remainder's own test: counter < 6
    G_HEAD2,       // copy 2's head: angle = R3 + 170
    G_HEAD3,       // copy 3's head: local +8 = R3 (the angle)
    G_HEAD4,       // copy 4's head: angle += 170
    G_SINE4,       // copy 4's sine through R3 (R4 = the angle)
    G_COS_SLOT,    // the cosine call's delay slot: R0 taken as the cosine
    G_X_Q,         // the X division (R4 = the cosine, R2 = the division)
    G_X8,          // copy 4: R3 += R0 x 8 (R0 = 48 q, R3 = X - R12)
    G_X_STORE,     // copy 4: D+4 = R3
    G_X384,        // the remainder: D+4 = R3 + 384 R0
    G_H_LOAD,      // the remainder's height (R4 = the cosine)
    G_H_BASE,      // the height (R0 = 168, R5 = +168; R3 = +168 in copy 2)
    G_H_2Q,        // copy 4: R0 = 2 R0 (R0 = R3 = q, R2 = the height base)
    G_H_STORE,     // the height store (copy 3: R0 = 192 q; copy 4: R0 = 2q, R3 = q; remainder: R0 = 48 q)
    G_SCALE_AT,    // the remainder's scale (R0 = 164, R1 = the charge's address)
    G_SCALE_SLOT,  // copy 4: the second scale division's delay slot, R0 = R11
    G_SCALE,       // the scale store (R0 = the scale; copy 4: R1 = 42, R3 = 0x1840)
    G_LAST,        // copy 3: D+R0 = 0 (R0 = 54, R3 = 0x1840)
    G_SPARK,       // the remainder: D+46 (R0 = 174), the spark (R4 = the request)
    G_TEST,        // copy 4: the extra-spark test (the remainder through R3)
    G_EXTRA_R2,    // copy 4: the extra spark from D+28 = R2
    G_EXTRA_3A,    // copy 3: the extra spark after D+28
    G_ABS1,        // the remainder: the X offset's absolute value (R0 = random, R4 = 0x3FFFFF, R2 = abs)
    G_EXTRA_X,     // copy 1: D+4 = R0
    G_BASE,        // the height base (R0 = 128; R3 = 3 x +164 in copy 1, +164 x 0x3000 in copy 4)
    G_PUSH,        // copy 3: the base pushed (R1 = the base, R3 = the random routine)
    G_RAND2,       // copy 4: after the second random value (R0 = it, the base on the stack)
    G_ABS2,        // the remainder: the height offset's absolute value (R0 = random, R4 = 0x3FFFFF)
    G_ZERO,        // copy 1: D+20, D+16, D+R0 (R0 = 42, R1 = 19, R3 = 17)
    G_KIND,        // copy 2: D+52 = R3 (R1 = 19, R3 = 17)
    G_SIDE,        // copy 4: D+54 = R1 (R1 = 19)
    G_EXTRA_TAIL,  // the remainder: from D+50 (R3 = 0x1840, R4 = the request)
};

// Copy k = 0..3 (copies 1 to 4), 4 the remainder body.
void ring(sh2_ctx *c, int k, ring_step from) {
    uint32_t a;
    switch (from) {
    case G_TOP: goto top;
    case G_REST: goto rest;
    case G_HEAD2: goto head2;
    case G_HEAD3: goto head3;
    case G_HEAD4: goto head4;
    case G_SINE4: goto sine4;
    case G_COS_SLOT: goto cos_slot;
    case G_X_Q: goto x_q;
    case G_X8: goto x8;
    case G_X_STORE: goto x_store;
    case G_X384: goto x384;
    case G_H_LOAD: goto h_load;
    case G_H_BASE: goto h_base;
    case G_H_2Q: goto h_2q;
    case G_H_STORE: goto h_store;
    case G_SCALE_AT: goto scale_at;
    case G_SCALE_SLOT: goto scale_slot;
    case G_SCALE: goto scale;
    case G_LAST: goto last;
    case G_SPARK: goto spark;
    case G_TEST: goto test;
    case G_EXTRA_R2: goto extra_r2;
    case G_EXTRA_3A: goto extra_3a;
    case G_ABS1: goto abs1;
    case G_EXTRA_X: goto extra_x;
    case G_BASE: goto base;
    case G_PUSH: goto push_base;
    case G_RAND2: goto rand2;
    case G_ABS2: goto abs2;
    case G_ZERO: goto zero;
    case G_KIND: goto kind;
    case G_SIDE: goto side;
    case G_EXTRA_TAIL: goto extra_tail;
    }
top:
    if (local16(c, L_COUNT) < 2) {
        k = 0;
        goto head;
    }
rest:
    if (local16(c, L_COUNT) >= 6) {
        ring_end(c);
        return;
    }
    k = 4;
    goto head;

    // The copies' heads: the angle's copy, its sine and cosine.
head2:
    c->r[3] += c->r[9];
    wr16(c->r[15] + L_ANGLE, c->r[3]);
    wr16(c->r[15] + L_ARG, c->r[3]);
    goto sine;
head4:
    wr16(c->r[15] + L_ANGLE, local16(c, L_ANGLE) + c->r[9]);
    wr16(c->r[15] + L_ARG, local16(c, L_ANGLE));
    c->r[0] = c->r[4] = s16_at(c->r[15] + L_ARG);
    c->r[3] = k0::F_06009764;
sine4:
    GCALL(c, c->r[3], RING[k].sine);
    goto sine_done;
head:
    c->r[3] = s16_at(c->r[15] + L_ANGLE);
head3:
    wr16(c->r[15] + L_ARG, c->r[3]);
sine:
    c->r[4] = s16_at(c->r[15] + L_ARG);
    GCALL(c, k0::F_06009764, RING[k].sine);
sine_done:
    wr16(c->r[15] + L_SINE, c->r[0]);
    c->r[4] = s16_at(c->r[15] + L_ARG);
    GCALL(c, k0::F_06009772, RING[k].cosine);
cos_slot:
    c->r[4] = c->r[0];
    c->r[2] = k0::F_0601B6A0;

    // X: the sine times +166, over 256, times 384, from the actor's X.
x_q:
    c->r[1] = muls(s16_at(c->r[15] + L_SINE), s16_at(c->r[13] + act::SCALE_X));
    c->r[0] = c->r[11];
    GCALL(c, c->r[2], RING[k].div_x);
    c->r[3] = rd32(c->r[13] + act::X) - c->r[12];
    if (k == 3) {
        c->r[2] = c->r[0];
        c->r[0] *= 48;
        goto x8;
    }
    wr32(c->r[14] + 4, c->r[3] + c->r[0] * 384u);
    goto h_load;
x8:
    c->r[3] += c->r[0] << 3;
x_store:
    wr32(c->r[14] + 4, c->r[3]);
    goto h_load;
x384:
    wr32(c->r[14] + 4, c->r[3] + c->r[0] * 384u);

    // Height: the base +168 x 0x3000 above the actor, less the cosine times +168, over 256, times 384.
h_load:
    c->r[0] = act::SCALE_Y;
    c->r[5] = c->r[3] = s16_at(c->r[13] + c->r[0]);
h_base:
    c->r[2] = rd32(c->r[13] + c->r[0] - 40) - c->r[5] * 0x3000u;
    c->r[1] = muls(c->r[4], c->r[5]);
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, RING[k].div_h);
    c->r[3] = c->r[0];
    c->r[1] = CHARGE;
    if (k == 2) {
        c->r[0] *= 192;
    } else if (k == 3) {
        goto h_2q;
    } else if (k == 4) {
        c->r[0] *= 48;
    }
    goto h_store;
h_2q:
    c->r[0] <<= 1;
h_store:
    // R0 is q x 384 split as the copy splits it: 2 x 192 q, (2q + q) x 128, 8 x 48 q, or 384 q.
    switch (k) {
    case 2: wr32(c->r[14] + 8, c->r[2] - (c->r[0] << 1)); break;
    case 3: wr32(c->r[14] + 8, c->r[2] - ((c->r[0] + c->r[3]) << 7)); break;
    case 4: wr32(c->r[14] + 8, c->r[2] - (c->r[0] << 3)); break;
    default: wr32(c->r[14] + 8, c->r[2] - c->r[0] * 384u); break;
    }
    wr32(c->r[14] + 12, rd32(c->r[13] + act::DEPTH));
    if (k == 4) {
        c->r[1] += c->r[13];
        c->r[0] = act::SCALE;
        goto scale_at;
    }
    // The scale: the charge over +164, over 256.
    GDIVIDE(c, rd32(c->r[13] + c->r[1]), s16_at(c->r[13] + act::SCALE), RING[k].div_s1);
    GDIVIDE(c, c->r[0], c->r[11], RING[k].div_s2);
    goto scaled;
scale_slot:
    c->r[0] = c->r[11];
scaled:
    c->r[1] = 42;
    c->r[3] = SPARK_COLOUR;
    if (k == 2) {
        wr16(c->r[14] + 42, c->r[0]);
        wr8(c->r[14] + 52, c->r[8]);
        c->r[0] = 54;
        goto last;
    }
    goto scale;
scale_at:
    c->r[0] = s16_at(c->r[13] + c->r[0]);
    c->r[1] = rd32(c->r[1]);
    GDIVIDE(c, c->r[1], c->r[0], RING[k].div_s1);
    GDIVIDE(c, c->r[0], c->r[11], RING[k].div_s2);
    c->r[1] = 42;
    c->r[3] = SPARK_COLOUR;
scale:
    // Copy 4 and the remainder take the offset 42 in R1 and the colour in R3.
    a = c->r[13];
    wr16(c->r[14] + (k >= 3 ? c->r[1] : 42u), c->r[0]);
    wr8(c->r[14] + 52, c->r[8]);
    wr8(c->r[14] + 54, c->r[12]);
    wr16(c->r[14] + 50, k >= 3 ? c->r[3] : SPARK_COLOUR);
    wr8(c->r[14] + 55, rd8(a + act::FACING));
    if (k == 4) {
        c->r[0] = act::DEPTH_BIAS;
        c->r[4] = DESC;
        goto spark;
    }
    wr16(c->r[14] + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    c->r[4] = c->r[14];
    goto spawn;
last:
    a = c->r[13];
    wr8(c->r[14] + c->r[0], c->r[12]);
    wr16(c->r[14] + 50, c->r[3]);
    wr8(c->r[14] + 55, rd8(a + act::FACING));
    wr16(c->r[14] + 46, rd16(a + act::DEPTH_BIAS) - 1u);
    c->r[4] = c->r[14];
    goto spawn;
spark:
    wr16(c->r[4] + 46, rd16(c->r[13] + c->r[0]) - 1u);
spawn:
    GCALL(c, game::F_060780CA, RING[k].spark);
    c->r[3] = k0::F_0601B7A4;

    // The extra spark on every eighth tick (the timer's remainder by 8, signed).
test:
    c->r[1] = s16_at(c->r[13] + act::FRAME_TIMER);
    c->r[0] = 8;
    GCALL(c, c->r[3], RING[k].rem);
    if (c->r[0] != 0) goto advance;
    c->r[2] = rd32(c->r[14] + 4);
extra_r2:
    wr32(c->r[14] + 28, c->r[2]);
extra_3a:
    wr32(c->r[14] + 32, rd32(c->r[14] + 8));
    wr32(c->r[14] + 36, rd32(c->r[14] + 12));
    GRANDOM(c, RING[k].rand1);
    c->r[4] = EXTRA_MASK;
    c->r[2] = k0::F_0601BBBC;
abs1:
    c->r[4] &= c->r[0];
    GCALL(c, c->r[2], RING[k].abs1);
    c->r[0] = rd32(c->r[13] + act::X) + c->r[0] - 0x200000u;
extra_x:
    wr32(c->r[14] + 4, c->r[0]);
    c->r[1] = s16_at(c->r[13] + act::SCALE);
    c->r[0] = act::HEIGHT;
    c->r[3] = k == 0 ? c->r[1] * 3u : c->r[1] * 0x3000u;
base:
    c->r[1] = rd32(c->r[13] + c->r[0]) - (k == 0 ? c->r[3] << 12 : c->r[3]);
    c->r[3] = k0::F_06012336;
push_base:
    push(c, c->r[1]);
    GCALL(c, c->r[3], RING[k].rand2);
rand2:
    c->r[4] = EXTRA_MASK;
abs2:
    c->r[4] &= c->r[0];
    GCALL(c, k0::F_0601BBBC, RING[k].abs2);
    c->r[1] = pop(c);
    wr32(c->r[14] + 8, c->r[1] + c->r[0] - 0x200000u);
    wr32(c->r[14] + 12, rd32(c->r[13] + act::DEPTH));
    wr32(c->r[14] + 24, c->r[12]);
    c->r[0] = 42;
    c->r[1] = 19;
    c->r[3] = 17;
zero:
    wr32(c->r[14] + 20, c->r[12]);
    wr32(c->r[14] + 16, c->r[12]);
    wr16(c->r[14] + c->r[0], c->r[10]);
kind:
    wr8(c->r[14] + 52, c->r[3]);
side:
    wr8(c->r[14] + 54, c->r[1]);
    c->r[3] = SPARK_COLOUR;
    c->r[4] = DESC;
extra_tail:
    a = c->r[13];
    wr16(c->r[4] + 50, c->r[3]);
    wr8(c->r[4] + 55, rd8(a + act::FACING));
    wr16(c->r[4] + 46, rd16(a + act::DEPTH_BIAS));
    wr32(c->r[4] + 0, a);
    GCALL(c, game::F_06077FFC, RING[k].extra);

    // The advance: copies 1 and 3 raise the counter only, the copy after them raises the angle first.
advance:
    wr16(c->r[15] + L_COUNT, local16(c, L_COUNT) + 1);
    switch (k) {
    case 0:
        c->r[3] = s16_at(c->r[15] + L_ANGLE);
        k = 1;
        goto head2;
    case 1:
        c->r[3] = (uint32_t)(int32_t)(int16_t)(local16(c, L_ANGLE) + c->r[9]);
        wr16(c->r[15] + L_ANGLE, c->r[3]);
        k = 2;
        goto head3;
    case 2: k = 3; goto head4;
    case 3: wr16(c->r[15] + L_ANGLE, local16(c, L_ANGLE) + c->r[9]); goto top;
    default: wr16(c->r[15] + L_ANGLE, local16(c, L_ANGLE) + c->r[9]); goto rest;
    }
}

}  // namespace

// 060A1294: the charged ring attack, once per frame (R4 = the actor).
// ---- The routine's head (R4 = the actor) ----
SH2_ENTRY void st082_060A1294(sh2_ctx *c) {
    push_saves(c, st082::SAVES_060A1294);
    c->r[15] -= L_BYTES;
    c->r[13] = c->r[4];
    c->r[10] = 64;
    // The charge step: (stat +268 + 1) x 0x40000 / 64, that is (stat + 1) x 0x1000.
    GDIVIDE(c, ((uint32_t)rd8(c->r[13] + act::STATS + 2) + 1u) << 18, c->r[10], 0x060A12A8u);
    wr32(c->r[15] + L_STEP, c->r[0]);
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        c->r[15] += L_BYTES;
        pop_saves(c, st082::SAVES_060A1294);
        GJUMP(c, st082::F_0609EFD8);
    }
    c->r[8] = 11;
    c->r[9] = 170;
    c->r[11] = 256;
    c->r[12] = 0;
    if (rd8(c->r[13] + act::FRAME) != 2) {
        frame3_gate(c);
        return;
    }
    if (rd16(c->r[13] + act::FRAME_TIMER) == 0) GCALL_ARGS(c, k0::F_060082B4, 0x060A12DAu, CHARGE_SOUND);
    c->r[14] = DESC;
    wr16(c->r[15] + L_COUNT, 0);
    wr16(c->r[15] + L_ANGLE, 0);
    ring(c, 0, G_TOP);
}

// Inside the spark ring (the routine's frame and registers, R14 the spawn request).
// 060A1424: copy 1's extra spark from its X store (R0 = the X).
SH2_ENTRY void st082_060A1424(sh2_ctx *c) {
    ring(c, 0, G_EXTRA_X);
}
// 060A1432: copy 1's extra spark from its height base (R0 = 128, R3 = 3 x +164).
SH2_ENTRY void st082_060A1432(sh2_ctx *c) {
    ring(c, 0, G_BASE);
}
// 060A1464: copy 1's extra spark from D+20 (R0 = 42, R1 = 19, R3 = 17).
SH2_ENTRY void st082_060A1464(sh2_ctx *c) {
    ring(c, 0, G_ZERO);
}
// 060A1496: copy 2, spoke 1: the angle R3 + 170.
SH2_ENTRY void st082_060A1496(sh2_ctx *c) {
    ring(c, 1, G_HEAD2);
}
// 060A14F6: copy 2's X (R4 = the cosine, R2 = the division).
SH2_ENTRY void st082_060A14F6(sh2_ctx *c) {
    ring(c, 1, G_X_Q);
}
// 060A1522: copy 2's height (R0 = 168, R3 = R5 = +168, R4 = the cosine).
SH2_ENTRY void st082_060A1522(sh2_ctx *c) {
    ring(c, 1, G_H_BASE);
}
// 060A1570: copy 2's scale store (R0 = the scale), the spark and the extra-spark test.
SH2_ENTRY void st082_060A1570(sh2_ctx *c) {
    ring(c, 1, G_SCALE);
}
// 060A1616: copy 2's extra spark from D+52 (R1 = 19, R3 = 17).
SH2_ENTRY void st082_060A1616(sh2_ctx *c) {
    ring(c, 1, G_KIND);
}
// 060A1646: copy 3, spoke 2 (R3 = the angle).
SH2_ENTRY void st082_060A1646(sh2_ctx *c) {
    ring(c, 2, G_HEAD3);
}
// 060A169C: copy 3's cosine call's delay slot: R0 taken as the cosine, no call.
SH2_ENTRY void st082_060A169C(sh2_ctx *c) {
    ring(c, 2, G_COS_SLOT);
}
// 060A16CC: copy 3's height (R0 = 168, R4 = the cosine, R5 = +168).
SH2_ENTRY void st082_060A16CC(sh2_ctx *c) {
    ring(c, 2, G_H_BASE);
}
// 060A16FC: copy 3's height store (R0 = 192 q, R1 = 156, R2 = the height base).
SH2_ENTRY void st082_060A16FC(sh2_ctx *c) {
    ring(c, 2, G_H_STORE);
}
// 060A172C: copy 3's D+54 (R0 = 54, R3 = 0x1840), the spark and the extra-spark test.
SH2_ENTRY void st082_060A172C(sh2_ctx *c) {
    ring(c, 2, G_LAST);
}
// 060A175C: copy 3's extra spark after its D+28.
SH2_ENTRY void st082_060A175C(sh2_ctx *c) {
    ring(c, 2, G_EXTRA_3A);
}
// 060A1796: copy 3's extra spark, the base pushed (R1 = the base, R3 = the random routine).
SH2_ENTRY void st082_060A1796(sh2_ctx *c) {
    ring(c, 2, G_PUSH);
}
// 060A17EC: copy 4, spoke 3: the angle + 170.
SH2_ENTRY void st082_060A17EC(sh2_ctx *c) {
    ring(c, 3, G_HEAD4);
}
// 060A17FC: copy 4's sine through R3 (R4 = the angle).
SH2_ENTRY void st082_060A17FC(sh2_ctx *c) {
    ring(c, 3, G_SINE4);
}
// 060A180A: copy 4's cosine call's delay slot: R0 taken as the cosine, no call.
SH2_ENTRY void st082_060A180A(sh2_ctx *c) {
    ring(c, 3, G_COS_SLOT);
}
// 060A186E: copy 4's X: R3 += R0 x 8 (R0 = 48 q, R3 = X - R12).
SH2_ENTRY void st082_060A186E(sh2_ctx *c) {
    ring(c, 3, G_X8);
}
// 060A1874: copy 4's X store (R3 = the X, R4 = the cosine).
SH2_ENTRY void st082_060A1874(sh2_ctx *c) {
    ring(c, 3, G_X_STORE);
}
// 060A18A0: copy 4's height: R0 = 2 R0 (R0 = R3 = q, R1 = 156, R2 = the height base).
SH2_ENTRY void st082_060A18A0(sh2_ctx *c) {
    ring(c, 3, G_H_2Q);
}
// 060A18A2: copy 4's height store (R0 = 2q, R3 = q, R1 = 156, R2 = the height base).
SH2_ENTRY void st082_060A18A2(sh2_ctx *c) {
    ring(c, 3, G_H_STORE);
}
// 060A18C8: copy 4's second scale division's delay slot: R0 = R11 stored as the scale, no call.
SH2_ENTRY void st082_060A18C8(sh2_ctx *c) {
    ring(c, 3, G_SCALE_SLOT);
}
// 060A18CE: copy 4's scale store (R0 = the scale, R1 = 42, R3 = 0x1840) and the spark.
SH2_ENTRY void st082_060A18CE(sh2_ctx *c) {
    ring(c, 3, G_SCALE);
}
// 060A18FA: copy 4's extra-spark test (R3 = the remainder routine).
SH2_ENTRY void st082_060A18FA(sh2_ctx *c) {
    ring(c, 3, G_TEST);
}
// 060A1908: copy 4's extra spark from D+28 = R2.
SH2_ENTRY void st082_060A1908(sh2_ctx *c) {
    ring(c, 3, G_EXTRA_R2);
}
// 060A193E: copy 4's extra spark from its height base (R0 = 128, R3 = +164 x 0x3000).
SH2_ENTRY void st082_060A193E(sh2_ctx *c) {
    ring(c, 3, G_BASE);
}
// 060A1948: copy 4's extra spark after the second random value (R0; the base on the stack).
SH2_ENTRY void st082_060A1948(sh2_ctx *c) {
    ring(c, 3, G_RAND2);
}
// 060A1974: copy 4's extra spark from D+54 (R1 = 19).
SH2_ENTRY void st082_060A1974(sh2_ctx *c) {
    ring(c, 3, G_SIDE);
}
// 060A19AA: the remainder body's test, counter < 6.
SH2_ENTRY void st082_060A19AA(sh2_ctx *c) {
    ring(c, 4, G_REST);
}
// 060A1A1E: the remainder's X store (R0 = the quotient, R3 = X - R12, R4 = the cosine).
SH2_ENTRY void st082_060A1A1E(sh2_ctx *c) {
    ring(c, 4, G_X384);
}
// 060A1A30: the remainder's height (R4 = the cosine).
SH2_ENTRY void st082_060A1A30(sh2_ctx *c) {
    ring(c, 4, G_H_LOAD);
}
// 060A1A62: the remainder's height store (R0 = 48 q, R1 = 156, R2 = the height base).
SH2_ENTRY void st082_060A1A62(sh2_ctx *c) {
    ring(c, 4, G_H_STORE);
}
// 060A1A74: the remainder's scale (R0 = 164, R1 = the address of the charge).
SH2_ENTRY void st082_060A1A74(sh2_ctx *c) {
    ring(c, 4, G_SCALE_AT);
}
// 060A1AA4: the remainder's D+46 and spark (R0 = 174, R3 = 0x1840, R4 = the request).
SH2_ENTRY void st082_060A1AA4(sh2_ctx *c) {
    ring(c, 4, G_SPARK);
}
// 060A1AD4: the remainder's extra spark at the X offset's absolute value (R0 = the random value,
// R4 = 0x3FFFFF, R2 = the absolute value routine).
SH2_ENTRY void st082_060A1AD4(sh2_ctx *c) {
    ring(c, 4, G_ABS1);
}
// 060A1B04: the same for the height offset (the base on the stack).
SH2_ENTRY void st082_060A1B04(sh2_ctx *c) {
    ring(c, 4, G_ABS2);
}
// 060A1B34: the remainder's extra spark from D+50 (R3 = 0x1840, R4 = the request).
SH2_ENTRY void st082_060A1B34(sh2_ctx *c) {
    ring(c, 4, G_EXTRA_TAIL);
}
// 060A1BC4: the phase-exit test, then the frame-3 gate.
SH2_ENTRY void st082_060A1BC4(sh2_ctx *c) {
    phase_exit(c);
}
// 060A1C08: the return.
SH2_ENTRY void st082_060A1C08(sh2_ctx *c) {
    ring_return(c);
}

// Inside the children (the routine's frame and registers; R14 the child).
// 060A1C4C: the first spoke's allocation delay slot: R6 = R0, R0 taken as the child, no call.
SH2_ENTRY void st082_060A1C4C(sh2_ctx *c) {
    children(c, 0, K_SLOT);
}
// 060A1C78: the first spoke's +196 clear (R4 = 196, R14 = the child).
SH2_ENTRY void st082_060A1C78(sh2_ctx *c) {
    children(c, 0, K_CLEAR4);
}
// 060A1CA0: the first spoke's X division (R0 = the sine, R4 = +166, R3 = X, R2 = the division).
SH2_ENTRY void st082_060A1CA0(sh2_ctx *c) {
    children(c, 0, K_X_Q);
}
// 060A1CE0: the first spoke's height division delay slot: R0 = R11 taken as the quotient, no call.
SH2_ENTRY void st082_060A1CE0(sh2_ctx *c) {
    children(c, 0, K_H_SLOT);
}
// 060A1D16: the first spoke's facing store (R0 = 187).
SH2_ENTRY void st082_060A1D16(sh2_ctx *c) {
    children(c, 0, K_FACING);
}
// 060A1D4C: the first spoke's +261 copy (R0 = 261, R3 = the stat copy, R5 = the child).
SH2_ENTRY void st082_060A1D4C(sh2_ctx *c) {
    children(c, 0, K_SIDE);
}
// 060A1D82: the second spoke's allocation (R0 = the record count).
SH2_ENTRY void st082_060A1D82(sh2_ctx *c) {
    children(c, 1, K_ALLOC);
}
// 060A1E08: the second spoke's +196 clear delay slot: R4 += R14, no call.
SH2_ENTRY void st082_060A1E08(sh2_ctx *c) {
    children(c, 1, K_FIELDS);
}
// 060A1E3A: the second spoke's X store (R0 = 3 x the quotient, R3 = X).
SH2_ENTRY void st082_060A1E3A(sh2_ctx *c) {
    children(c, 1, K_X);
}
// 060A1E7A: the second spoke's height store (R0 = 192 x the quotient, R2 = the base).
SH2_ENTRY void st082_060A1E7A(sh2_ctx *c) {
    children(c, 1, K_H);
}
// 060A1F88: the third spoke's clears from the +120 block (R4 = the child).
SH2_ENTRY void st082_060A1F88(sh2_ctx *c) {
    children(c, 2, K_CLEAR3);
}
// 060A217C: the fourth spoke's height division (R0 = the cosine, R4 = +168, R2 = the base).
SH2_ENTRY void st082_060A217C(sh2_ctx *c) {
    children(c, 3, K_H_Q);
}
// 060A21DE: the fourth spoke's scale store (R0 = the scale, R1 = 164, R5 = the child).
SH2_ENTRY void st082_060A21DE(sh2_ctx *c) {
    children(c, 3, K_SCALE);
}
// 060A2252: the remainder spoke's clears (R14 = the child).
SH2_ENTRY void st082_060A2252(sh2_ctx *c) {
    children(c, 4, K_CLEAR);
}
// 060A2360: the remainder spoke from the +174 store.
SH2_ENTRY void st082_060A2360(sh2_ctx *c) {
    children(c, 4, K_BIAS);
}
