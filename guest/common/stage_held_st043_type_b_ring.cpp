// Motion mode 47 of ST043.BIN's type B character, the ring move, written once against ST043.BIN's
// addresses for the stages that hold the character at a shift (ST103.BIN's type B, 0x42C higher).
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st032/st032.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

namespace stg043ring {
// The ring's second iteration at the call of its cosine (R3 = the cosine routine, R4 = the angle's copy,
// the sine in its local).
constexpr uint32_t F_060A275A = 0x060A275Au;
}  // namespace stg043ring

namespace {

// Locals (from R15): the angle, the counter, the angle's copy, its sine, and the charge step (the
// launch keeps the cosine in its upper half).
constexpr uint32_t L_ANGLE = 0, L_COUNT = 4, L_ARG = 8, L_SINE = 12, L_STEP = 16, L_BYTES = 20;
constexpr uint32_t DESC = game::SPAWN_REQUEST;

// Return points of one copy of the ring's iteration.
struct ring_copy {
    uint32_t sine, cosine, div_x, div_h, div_z1, div_z2, ring, rem, rand1, abs1, rand2, abs2, scatter;
};
// Each copy's calls at the same distances from the point past its cosine (R4 = the cosine, R2 = the
// division): the cosine's call 8 bytes before it, R4 = R0 in its slot (the angle for the call) and again
// at its return point (the cosine), 4 bytes before; the sine's return point before the cosine's set-up.
constexpr ring_copy ring_at(uint32_t x) {
    return {x - 0xE,  x - 4,    x + 0x20, x + 0x4E,  x + 0x78,  x + 0x80, x + 0xA8,
            x + 0xB4, x + 0xCC, x + 0xD4, x + 0x100, x + 0x108, x + 0x150};
}
// The third copy's second absolute value has its AND in its slot at 060A2A0C (an entry): it returns at
// 060A2A0E, and the draw before it returns 8 bytes earlier.
constexpr ring_copy ring_third(uint32_t x) {
    ring_copy r = ring_at(x);
    r.rand2 = x + 0xF8;
    r.abs2 = x + 0x100;
    return r;
}
// The further copy's X division returns before its X store, which is an entry (060A2C90).
constexpr ring_copy ring_further(uint32_t x) {
    ring_copy r = ring_at(x);
    r.div_x = x + 0x1A;
    return r;
}
// The fourth copy's X is an entry (060A2A78): its sine and cosine return before it.
constexpr ring_copy ring_fourth(uint32_t x) {
    ring_copy r = ring_at(x);
    r.sine = 0x060A2A6Au;
    r.cosine = 0x060A2A74u;
    return r;
}
constexpr ring_copy RING[5] = {ring_at(0x060A25B6u), ring_at(0x060A2762u), ring_third(0x060A290Eu),
                               ring_fourth(0x060A2AB6u), ring_further(0x060A2C70u)};

// Return points of one copy of the launch's iteration.
struct launch_copy {
    uint32_t sine, cosine, count, alloc, b0, b1, b2, b3, b4, div_x, div_h, div_z1, div_z2, stats, sound;
};
constexpr launch_copy LAUNCH[5] = {
    {0x060A2E9Cu, 0x060A2EA4u, 0x060A2EAEu, 0x060A2EBAu, 0x060A2ECAu, 0x060A2ED2u, 0x060A2EDAu, 0x060A2EE2u,
     0x060A2EEAu, 0x060A2F14u, 0x060A2F4Eu, 0x060A2F9Au, 0x060A2FA2u, 0x060A2FC2u, 0x060A2FC8u},
    {0x060A2FDCu, 0x060A2FE4u, 0x060A2FEEu, 0x060A3046u, 0x060A3056u, 0x060A305Eu, 0x060A3066u, 0x060A306Eu,
     0x060A3076u, 0x060A30A0u, 0x060A30DAu, 0x060A3126u, 0x060A312Eu, 0x060A314Eu, 0x060A3154u},
    {0x060A3168u, 0x060A3170u, 0x060A317Au, 0x060A3186u, 0x060A3196u, 0x060A319Eu, 0x060A31F2u, 0x060A31FAu,
     0x060A3202u, 0x060A322Cu, 0x060A3266u, 0x060A32B2u, 0x060A32BAu, 0x060A32DAu, 0x060A32E0u},
    {0x060A32F4u, 0x060A32FCu, 0x060A3306u, 0x060A3312u, 0x060A3322u, 0x060A332Au, 0x060A3332u, 0x060A333Au,
     0x060A3342u, 0x060A33B8u, 0x060A33F2u, 0x060A343Eu, 0x060A3446u, 0x060A3466u, 0x060A346Cu},
    {0x060A3498u, 0x060A34A0u, 0x060A34AAu, 0x060A34B6u, 0x060A34C6u, 0x060A34CEu, 0x060A34D6u, 0x060A34DEu,
     0x060A34E6u, 0x060A355Cu, 0x060A3596u, 0x060A35E2u, 0x060A35EAu, 0x060A360Au, 0x060A3610u},
};

inline int16_t local16(const sh2_ctx *c, uint32_t off) {
    return rds16(c->r[15] + off);
}

// Where an entry joins the ring's iteration or the launch's.
enum ring_step {
    G_TOP,         // the loop's entry test
    G_X,           // after the cosine (R4 = the cosine, R2 = the division)
    G_SCATTER,     // after the ring object's spawn
    G_HEIGHT,      // the height base (R0 = 168, R3 = s * 3072, R4 = the cosine, R5 = s)
    G_HEIGHT_Q,    // after the height division (R0 = the quotient, R2 = the base)
    G_SIZE,        // after the size divisions (R0 = the size word)
    G_LAST,        // the scatter's last fields (R1 = 19, R3 = 0x1840, R4 = the request; R0 = 54)
    G_DX,          // the scatter's X from R0 (the delay slot of the absolute value: R4 &= R0)
    G_DH,          // the scatter's height centre (R1 = the height, R3 = +164 * 0x3000)
    G_COSINE,      // the cosine call's slot or its return point: R4 = R0, then R2 = the division
    G_HEIGHT_S,    // inside the height (R0 = 168, R3 = R5 = +168, R4 = the cosine)
    G_STORE3,      // the height store (R0 = 3 x the quotient, R1 = 156, R2 = the centre height)
    G_STORE48,     // the same with R0 = 48 x the quotient
    G_X_STORED,    // from the height on, the X stored (R4 = the cosine)
    G_DX_VALUE,    // the scatter's X from R0 (the offset), R2 = -0x200000 and R3 = 124
    G_BASE,        // the height from its base in R1 (R4 = the cosine, R5 = +168)
    G_STORED,      // the height store of R2 (R1 = 156)
    G_SPARK36,     // the scatter after the request's +28 and +32 were copied
    G_COPY,        // the scatter from its copy of the ring point on (its test passed)
    G_REST,        // the scatter from its depth on (its height stored)
    G_H3X,         // the height offset from R3 = 2 x +168 (R0 = 168, R2 = R5 = +168, R4 = the cosine)
    G_DEPTH,       // the depth from R3 (R0 = 132, R1 = the actor's +156 field's address)
    G_DRAW,        // the draw order from R3 = +174 (R4 = the request), then the ring object
    G_DX_SUM,      // the scatter's X from R0 = X + the offset, R2 = -0x200000
    G_DX_STORED,   // the scatter's height from R0 = 164, its X written
    G_MARK52,      // the scatter's byte +52 from R3 (R0 = 52, R3 = 17, R1 = 19, R4 = the request)
    G_DIV2,        // the size's second division call (R1 = the first quotient, R2 = the division)
    G_DEPTH_SET,   // the scatter's depth store (R3 = the depth, R0 = 42, R1 = 19, R4 = the request)
    G_SINE,        // the sine from the angle's copy already stored
    G_PUSH_H,      // the push of R1 (the scatter's height centre) in the second draw's slot, the draw not
                   // made (R0 its value on the own path)
    G_SPARK_CALL,  // the scatter's call (R4 = the request, its other fields written): the owner, the call
    G_X3,          // the X store (R0 = 3 x the quotient, R3 = X)
    G_X_R4,        // the X from the cosine in R4 (the division loaded here)
    G_DEPTH_LOAD,  // the depth's load, the height stored (R1 = 156 loaded here)
    G_FIFTY,       // the ring object's +50 on, +42 to +54 written (R3 = 0x1840, R4 = the request loaded here)
    G_DH_X,        // the scatter's height centre, its X written (R0 = 164 loaded here)
    G_DX_SUM_R0,   // the scatter's X store from R0 = X + the offset (R2 = -0x200000 loaded here)
    G_POPPED,      // the scatter's height from R0 = its offset, the centre on the stack
    G_ORDER,       // the scatter's draw order on (R4 = the request loaded here)
    G_R2_TAKEN,    // the second absolute value's slot, the call not made (the centre pushed, R0 the offset)
    G_COSINE_CALL,  // the cosine's call through R3 with the angle's copy in R4, the sine stored
};

// ---- The launch (R8 = 11, R9 = 170, R10 = 64, R11 = 256, R12 = 0, R13 the actor, R14 the child) ----

enum launch_step {
    N_TOP,
    N_HEIGHT_Q,
    N_SIDE,
    N_HEIGHT_LOAD,
    N_X_Q,
    N_OWNER,
    N_NEXT,
    N_HEIGHT_S,
    N_SIDE_A,
    N_COUNT,         // the record count's call (R4 = 320)
    N_TYPED,         // from the type byte on (R2 = 1, R14 the cleared child)
    N_SIZED,         // from the scale word on (R0 = the size word)
    N_HEIGHT_STORE,  // the height store (R0 = 2 x the quotient, R3 = the quotient, R2 = the centre height)
    N_ZEROS,         // from the speeds on (+128 and +132 stored)
    N_CLEARED3,      // the last two block services (R4 = R14 = the child)
    N_CLEARED2,      // the last three block services (R14 the child)
    N_CLEARED4,      // the last block service (R4 = 196, R14 the child)
    N_H_TIMES,       // the height offset from R3 = R4 = +168 (R0 = 168, the X stored)
    N_TYPE_DONE,     // after the type byte (R0 = 86, R2 = 1, R3 = 7)
    N_H_PRODUCT,     // the height product (R0 = the cosine, R2 = the centre height, R3 = the division)
    N_COUNTED,       // after the record count (R0 = the count)
    N_ALLOC_CALL,    // the allocation call (R0 = the count, R2 = the allocation, R4, R5, R7 set)
    N_ZEROS_152,     // after the speeds and +156 (R0 = 156): +152, +148 and the rest
    N_H_DIVISION,    // the height product before the division's load (R0 = the cosine, R2 = the centre
                     // height, R4 = +168)
    N_SCALE_AT,      // the scale word's store through R1 (R0 = the size word, R1 = child + 164, R5 the child)
    N_CLEARED1,      // after the first block service (R14 the child)
    N_CLEAR,         // the first block service's call (R14 the new child)
    N_BIAS,          // the draw order's store (R0 = 174, R3 = the actor's + 1)
    N_ANGLE,         // the loop's angle update and test after body D (R3 = the step's angle)
    N_SINE,          // the sine call's return point (R0 = the sine, R14 = the angle)
    N_HEIGHT_RET,    // the height division's return point (R0 = the quotient, R2 = the centre height)
    N_X_STEP,        // the X from its operands' loads (the action, the mode and +160 stored)
    N_SIZE_STEP,     // the scale's two divisions from their start (the draw order stored)
};

void ring_return(sh2_ctx *c, const sh2_reloc *) {
    c->r[15] += L_BYTES;
    pop_saves(c, st043::SAVES_060A2500);
    RTS(c);
}

// Body k = 0..4 (A to E of the guest's copies); `from` the point an entry joins it.
void launch_loop(sh2_ctx *c, const sh2_reloc *m, int k, launch_step from) {
    uint32_t a, o;
    switch (from) {
    case N_TOP: goto top;
    case N_HEIGHT_Q: goto height_q;
    case N_SIDE: goto side;
    case N_HEIGHT_LOAD: goto height_load;
    case N_X_Q: goto x_q;
    case N_OWNER: goto owner;
    case N_NEXT: goto next;
    case N_HEIGHT_S: goto height_s;
    case N_SIDE_A: goto side_a;
    case N_COUNT: goto count;
    case N_TYPED: goto typed;
    case N_SIZED: goto sized;
    case N_HEIGHT_STORE:
        wr32(c->r[14] + obj::HEIGHT, c->r[2] - ((c->r[0] + c->r[3]) << 7));
        goto height_stored;
    case N_ZEROS: goto zeros;
    case N_CLEARED3: goto cleared3;
    case N_CLEARED2: goto cleared2;
    case N_CLEARED4: c->r[4] += c->r[14]; goto cleared4;
    case N_H_TIMES: goto h_times;
    case N_TYPE_DONE: goto type_done;
    case N_H_PRODUCT: goto h_product;
    case N_COUNTED: goto counted;
    case N_ALLOC_CALL: goto alloc_call;
    case N_ZEROS_152: goto zeros_152;
    case N_H_DIVISION: c->r[3] = k0::F_0601B6A0; goto h_product;
    case N_SCALE_AT: wr16(c->r[1], c->r[0]); goto scaled;
    case N_CLEARED1: goto cleared1;
    case N_CLEAR: goto clear;
    case N_BIAS: wr16(c->r[14] + c->r[0], c->r[3]); goto biased;
    case N_ANGLE: wr16(c->r[15] + L_ANGLE, c->r[3] + c->r[9]); goto tested;
    case N_SINE: goto sine_back;
    case N_HEIGHT_RET: goto height_back;
    case N_X_STEP: goto x_step;
    case N_SIZE_STEP: goto biased;
    }
top:
    if (local16(c, L_COUNT) >= 2) {
        if (local16(c, L_COUNT) >= 6) goto leave;
        k = 4;
    } else {
        k = 0;
    }
body:
    c->r[14] = (uint32_t)local16(c, L_ANGLE);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009764, img(m, LAUNCH[k].sine));
sine_back:
    wr16(c->r[15] + L_SINE, c->r[0]);
    c->r[4] = c->r[14];
    GCALL(c, k0::F_06009772, img(m, LAUNCH[k].cosine));
    wr16(c->r[15] + L_STEP, c->r[0]);
    c->r[4] = 0x140;
count:
    GCALL(c, k0::F_060094F4, img(m, LAUNCH[k].count));
counted:
    c->r[4] = 0xB0;
    c->r[5] = 0x210;
    c->r[7] = game::F_0607B5EA;
    c->r[2] = k0::F_06009478;
alloc_call:
    // R0 = the count, moved into R6 in the call's delay slot.
    c->r[6] = c->r[0];
    GCALL(c, c->r[2], img(m, LAUNCH[k].alloc));
    c->r[14] = c->r[0];
    if (c->r[14] == 0) goto next;
clear:
    GCALL_ARGS(c, game::F_0606CCFC, img(m, LAUNCH[k].b0), c->r[14]);
cleared1:
    GCALL_ARGS(c, game::F_0606CD04, img(m, LAUNCH[k].b1), c->r[14] + 76);
cleared2:
    GCALL_ARGS(c, game::F_0606CD3A, img(m, LAUNCH[k].b2), c->r[14] + 100);
cleared3:
    GCALL_ARGS(c, game::F_0606CD5C, img(m, LAUNCH[k].b3), c->r[14] + 120);
    c->r[4] = c->r[14] + 196;
cleared4:
    GCALL(c, game::F_0606CDB8, img(m, LAUNCH[k].b4));
    c->r[2] = 1;
typed:
    o = c->r[14];
    c->r[3] = 7;
    wr8(o + obj::KIND, c->r[2]);
    c->r[0] = obj::ANIMATION;
type_done:
    // R0 = 86, R3 = 7, R8 = 11: the action, then the rest.
    o = c->r[14];
    wr8(o + c->r[0], c->r[8]);
    wr8(o + obj::STEP, c->r[3]);
    wr16(o + obj::COLOUR, c->r[10]);
x_step:
    c->r[4] = (uint32_t)rds16(c->r[13] + act::SCALE_X);
    c->r[3] = rd32(c->r[13] + act::X) - c->r[12];
    c->r[0] = (uint32_t)local16(c, L_SINE);
    c->r[2] = k0::F_0601B6A0;
x_q:
    // R0 = the sine, R4 = +166, R3 = X - R12, R2 = the division.
    c->r[1] = c->r[0] * c->r[4];
    c->r[0] = c->r[11];
    GCALL(c, c->r[2], img(m, LAUNCH[k].div_x));
    wr32(c->r[14] + obj::X, c->r[3] + c->r[0] * 384u);
    c->r[0] = act::SCALE_Y;
height_s:
    // R0 = 168.
    c->r[4] = c->r[2] = (uint32_t)rds16(c->r[13] + c->r[0]);
    c->r[3] = c->r[4];
h_times:
    // R0 = 168, R3 = R4 = +168.
    c->r[3] = c->r[4] * 0x3000u;
    c->r[0] = act::HEIGHT;
height_load:
    // R0 = 128, R3 = +168 * 0x3000, R4 = +168.
    c->r[1] = rd32(c->r[13] + c->r[0]) - c->r[3];
height_q:
    // R1 = the ellipse's centre height, R4 = +168.
    c->r[0] = (uint32_t)local16(c, L_STEP);
    c->r[2] = c->r[1];
    c->r[3] = k0::F_0601B6A0;
h_product:
    // R0 = the cosine, R2 = the centre height, R3 = the division, R4 = +168.
    c->r[1] = c->r[0] * c->r[4];
    c->r[0] = c->r[11];
    GCALL(c, c->r[3], img(m, LAUNCH[k].div_h));
height_back:
    wr32(c->r[14] + obj::HEIGHT, c->r[2] - c->r[0] * 384u);
height_stored:
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + act::DEPTH));
zeros:
    o = c->r[14];
    for (uint32_t off : {144u, 140u, 136u, 156u}) wr32(o + off, c->r[12]);
    c->r[0] = 156;
zeros_152:
    // R0 = 156: +152 and +148, then the facing on.
    a = c->r[13];
    o = c->r[14];
    for (uint32_t off : {152u, 148u}) wr32(o + off, c->r[12]);
    wr8(o + obj::FACING, c->r[12]);
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
biased:
    GDIVIDE(c, rd32(c->r[13] + act::MOTION_WORD), (uint32_t)rds16(c->r[13] + act::SCALE),
            img(m, LAUNCH[k].div_z1));
    GDIVIDE(c, c->r[0], c->r[11], img(m, LAUNCH[k].div_z2));
sized:
    c->r[5] = c->r[14];
    wr16(c->r[14] + obj::SCALE, c->r[0]);
scaled:
    wr16(c->r[14] + obj::LIFE, c->r[10]);
    c->r[0] = act::BIT;
    wr8(c->r[14] + c->r[0], rd8(c->r[13] + c->r[0]));
side_a:
    // R0 = 259, R5 = R14 = the child.
    c->r[3] = game::F_0606F434;
    c->r[0] += 2;
    c->r[2] = (uint32_t)rds8(c->r[13] + c->r[0]);
side:
    // R0 = 261, R2 = the actor's +261, R3 = the stat copy, R5 = R14 = the child.
    wr8(c->r[14] + c->r[0], c->r[2]);
owner:
    // R3 = the stat copy, R5 = R14 = the child.
    wr32(c->r[14] + obj::PARENT, c->r[13]);
    c->r[4] = c->r[13];
    GCALL(c, c->r[3], img(m, LAUNCH[k].stats));
    GCALL_ARGS(c, k0::F_060082B4, img(m, LAUNCH[k].sound), 29);
next:
    wr16(c->r[15] + L_COUNT, local16(c, L_COUNT) + 1);
    wr16(c->r[15] + L_ANGLE, local16(c, L_ANGLE) + c->r[9]);
    if (k < 3) {
        ++k;
        goto body;
    }
tested:
    if (k == 3 && local16(c, L_COUNT) < 2) {
        k = 0;
        goto body;
    }
    if (local16(c, L_COUNT) < 6) {
        k = 4;
        goto body;
    }
leave:
    ring_return(c, m);
}

// The step-3 test (R13 the actor, the driver's frame and registers): the launch on step 3's first tick.
void ring_step3(sh2_ctx *c, const sh2_reloc *m) {
    const uint32_t a = c->r[13];
    if (rd8(a + act::FRAME) == 3 && rd16(a + act::FRAME_TIMER) == 0) {
        wr16(c->r[15] + L_COUNT, 0);
        wr16(c->r[15] + L_ANGLE, 0);
        launch_loop(c, m, 0, N_TOP);
        return;
    }
    ring_return(c, m);
}

// ---- The ring phase's end, the launch test and the return ----

// Where the ring phase's end is entered: after the loop; at its release test; at the release.
enum tail_from { T_SOUND, T_TEST, T_RELEASE };

void ring_tail(sh2_ctx *c, const sh2_reloc *m, tail_from from = T_SOUND) {
    uint32_t a = c->r[13];
    if (from == T_TEST) goto test;
    if (from == T_RELEASE) goto release;
    if (rds16(a + act::FRAME_TIMER) == 1) GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060A2E3Au), 46);
    GCALL_ARGS(c, game::F_0606D428, img(m, 0x060A2E46u), c->r[13], 1);
    a = c->r[13];
    wr32(a + act::MOTION_WORD, rd32(a + act::MOTION_WORD) + rd32(c->r[15] + L_STEP));
test:
    if (((int32_t)rds16(a + act::FRAME_TIMER) > 1 && (rd16(a + act::PRESSED) & 0x1005) != 0) ||
        (int32_t)rds16(a + act::GAUGE) < 0) {
    release:
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
        wr16(a + act::FRAME_TIMER, 0xFFFF);
        ring_return(c, m);
        return;
    }
    ring_step3(c, m);
}

// ---- The ring loop (R14 the request; the driver's other registers) ----

void ring_loop(sh2_ctx *c, const sh2_reloc *m, int k, ring_step from) {
    uint32_t a;
    switch (from) {
    case G_TOP: goto top;
    case G_X: goto x;
    case G_SCATTER: goto scatter;
    case G_HEIGHT: goto height;
    case G_HEIGHT_Q: goto height_q;
    case G_SIZE: goto size;
    case G_LAST: goto last;
    case G_DX: goto dx;
    case G_DH: goto dh;
    case G_COSINE: goto cosine;
    case G_HEIGHT_S: c->r[3] *= 3072u; goto height;
    case G_STORE3: wr32(DESC + 8, c->r[2] - (c->r[0] << 7)); goto height_stored;
    case G_STORE48: wr32(DESC + 8, c->r[2] - (c->r[0] << 3)); goto height_stored;
    case G_X_STORED: goto x_stored;
    case G_DX_VALUE:
        wr32(DESC + 4, rd32(c->r[13] + c->r[3]) + c->r[0] + c->r[2]);
        c->r[0] = act::SCALE;
        goto dx_stored;
    case G_BASE: c->r[2] = c->r[1]; goto base;
    case G_STORED: wr32(DESC + 8, c->r[2]); goto height_stored;
    case G_SPARK36: goto spark36;
    case G_COPY: goto copy;
    case G_REST: goto rest;
    case G_H3X: goto h3x;
    case G_DEPTH: goto depth;
    case G_DRAW: goto draw;
    case G_DX_SUM: goto dx_sum;
    case G_DX_STORED: goto dx_stored;
    case G_MARK52: goto mark52;
    case G_DIV2: goto div2;
    case G_DEPTH_SET: goto depth_set;
    case G_SINE: goto sine;
    case G_PUSH_H: push(c, c->r[1]); goto pushed;
    case G_SPARK_CALL: goto spark_call;
    case G_X3: wr32(DESC + 4, c->r[3] + (c->r[0] << 7)); goto x_stored;
    case G_X_R4: c->r[2] = k0::F_0601B6A0; goto x;
    case G_DEPTH_LOAD: c->r[1] = act::MOTION_WORD; goto height_stored;
    case G_FIFTY:
        c->r[3] = 0x1840;
        c->r[4] = DESC;
        goto fifty;
    case G_DH_X: c->r[0] = act::SCALE; goto dx_stored;
    case G_DX_SUM_R0: c->r[2] = 0xFFE00000u; goto dx_sum;
    case G_POPPED: goto popped;
    case G_ORDER: c->r[4] = DESC; goto order;
    case G_R2_TAKEN: goto r2_taken;
    case G_COSINE_CALL: GCALL(c, c->r[3], img(m, RING[k].cosine)); goto cosine;
    }
top:
    if (local16(c, L_COUNT) >= 2) goto further;
iteration:
    wr16(c->r[15] + L_ARG, local16(c, L_ANGLE));
sine:
    c->r[4] = (uint32_t)local16(c, L_ARG);
    GCALL(c, k0::F_06009764, img(m, RING[k].sine));
    wr16(c->r[15] + L_SINE, c->r[0]);
    c->r[4] = (uint32_t)local16(c, L_ARG);
    GCALL(c, k0::F_06009772, img(m, RING[k].cosine));
cosine:
    c->r[4] = c->r[0];
    c->r[2] = k0::F_0601B6A0;
x:
    // R4 = the cosine, R2 = the division.
    c->r[1] = (uint32_t)local16(c, L_SINE) * (uint32_t)rds16(c->r[13] + act::SCALE_X);
    c->r[0] = c->r[11];
    GCALL(c, c->r[2], img(m, RING[k].div_x));
    wr32(DESC + 4, rd32(c->r[13] + act::X) - c->r[12] + c->r[0] * 384u);
x_stored:
    c->r[0] = act::SCALE_Y;
    c->r[5] = (uint32_t)rds16(c->r[13] + c->r[0]);
    c->r[2] = c->r[5];
    c->r[3] = c->r[5] * 2u;
h3x:
    // R0 = 168, R3 = 2 x +168, R5 = +168, R4 = the cosine: 3 x +168, times 1024.
    c->r[3] = (c->r[3] + c->r[5]) << 10;
height:
    // R0 = 168, R3 = s * 3072, R4 = the cosine, R5 = s.
    c->r[3] <<= 2;
    c->r[2] = rd32(c->r[13] + c->r[0] - 40) - c->r[3];
base:
    // R2 = the centre height, R4 = the cosine, R5 = +168.
    c->r[1] = (uint32_t)(int32_t)(int16_t)c->r[4] * (uint32_t)(int32_t)(int16_t)c->r[5];
    c->r[0] = c->r[11];
    GCALL(c, k0::F_0601B6A0, img(m, RING[k].div_h));
    c->r[3] = c->r[0];
height_q:
    // R0 = the quotient, R2 = the centre height.
    wr32(DESC + 8, c->r[2] - c->r[0] * 384u);
    c->r[1] = act::MOTION_WORD;
height_stored:
    // R1 = 156: the depth, then the size from the long there.
    c->r[0] = act::DEPTH;
    c->r[3] = rd32(c->r[13] + c->r[0]);
    c->r[1] += c->r[13];
depth:
    // R0 = 132, R3 = the depth, R1 = the address of the actor's +156.
    wr32(DESC + 12, c->r[3]);
    GDIVIDE(c, rd32(c->r[1]), (uint32_t)rds16(c->r[13] + act::SCALE), img(m, RING[k].div_z1));
    c->r[1] = c->r[0];
    c->r[2] = k0::F_0601B6A0;
div2:
    // R1 = the first quotient, R2 = the division; R0 = R11 in the call's delay slot.
    c->r[0] = c->r[11];
    GCALL(c, c->r[2], img(m, RING[k].div_z2));
    c->r[1] = 42;
    c->r[3] = 0x1840;
    c->r[4] = DESC;
size:
    // R0 = the size word; R1 = 42, R3 = 0x1840 and R4 = the request, which the further copy loads here.
    if (k == 4) {
        c->r[1] = 42;
        c->r[3] = 0x1840;
        c->r[4] = DESC;
    }
    wr16(c->r[4] + c->r[1], c->r[0]);
    wr8(c->r[4] + 52, c->r[8]);
    wr8(c->r[4] + 54, c->r[12]);
fifty:
    // R3 = 0x1840, R4 = the request: the ring object's +50 on.
    a = c->r[13];
    wr16(c->r[4] + 50, c->r[3]);
    wr8(c->r[4] + 55, rd8(a + act::FACING));
    c->r[3] = (uint32_t)rds16(a + act::DEPTH_BIAS);
draw:
    // R3 = +174, R4 = the request: the draw order one lower, then the ring object.
    wr16(c->r[4] + 46, c->r[3] - 1);
    c->r[4] = c->r[14];
    GCALL(c, game::F_060780CA, img(m, RING[k].ring));
scatter:
    GREMAINDER(c, (uint32_t)rds16(c->r[13] + act::FRAME_TIMER), 8, img(m, RING[k].rem));
    if (c->r[0] != 0) goto next;
copy:
    wr32(DESC + 28, rd32(DESC + 4));
    wr32(DESC + 32, rd32(DESC + 8));
spark36:
    wr32(DESC + 36, rd32(DESC + 12));
    GRANDOM(c, img(m, RING[k].rand1));
    c->r[4] = 0x3FFFFF;
    c->r[4] &= c->r[0];
    GCALL(c, k0::F_0601BBBC, img(m, RING[k].abs1));
    goto dx_value;
dx:
    // The delay slot of the absolute value entered: its AND, the call not made.
    c->r[4] &= c->r[0];
dx_value:
    c->r[0] += rd32(c->r[13] + act::X);
    c->r[2] = 0xFFE00000u;
dx_sum:
    // R0 = X + the offset, R2 = -0x200000.
    wr32(DESC + 4, c->r[0] + c->r[2]);
    c->r[0] = act::SCALE;
dx_stored:
    // R0 = 164, the X written.
    c->r[1] = rd32(c->r[13] + act::HEIGHT);
    c->r[3] = (uint32_t)rds16(c->r[13] + c->r[0]) * 0x3000u;
dh:
    // R1 = the height, R3 = +164 * 0x3000: the centre pushed across the second draw.
    push(c, c->r[1] - c->r[3]);
    GRANDOM(c, img(m, RING[k].rand2));
pushed:
    c->r[4] = c->r[0] & 0x3FFFFF;
    GCALL(c, k0::F_0601BBBC, img(m, RING[k].abs2));
popped:
r2_taken:
    // R0 = the height's offset, the centre on the stack (entered at the second absolute value's slot,
    // the slot's AND leaves only R4, which the depth's store loads again).
    c->r[1] = pop(c);
    wr32(DESC + 8, c->r[1] + c->r[0] - 0x200000u);
rest:
    c->r[3] = rd32(c->r[13] + act::DEPTH);
    c->r[0] = 42;
    c->r[1] = 19;
    c->r[4] = DESC;
depth_set:
    // R3 = the depth, R0 = 42, R1 = 19, R4 = the request.
    wr32(c->r[4] + 12, c->r[3]);
    for (uint32_t off : {24u, 20u, 16u}) wr32(c->r[4] + off, 0);
    wr16(c->r[4] + c->r[0], c->r[10]);
    c->r[0] = 52;
    c->r[3] = 17;
mark52:
    // R0 = 52, R3 = 17, R1 = 19, R4 = the request.
    wr8(c->r[4] + c->r[0], c->r[3]);
    c->r[0] = 54;
    c->r[3] = 0x1840;
last:
    // R1 = 19, R3 = 0x1840, R4 = the request; R0 = 54, which the fourth copy loads here.
    if (k == 3) c->r[0] = 54;
    a = c->r[13];
    wr8(c->r[4] + c->r[0], c->r[1]);
    wr16(c->r[4] + 50, c->r[3]);
    wr8(c->r[4] + 55, rd8(a + act::FACING));
order:
    // R4 = the request: the scatter's draw order, the owner, the call.
    wr16(c->r[4] + 46, rd16(c->r[13] + act::DEPTH_BIAS));
spark_call:
    wr32(c->r[4] + 0, c->r[13]);
    GCALL(c, game::F_06077FFC, img(m, RING[k].scatter));
next:
    wr16(c->r[15] + L_COUNT, local16(c, L_COUNT) + 1);
    wr16(c->r[15] + L_ANGLE, local16(c, L_ANGLE) + c->r[9]);
    wr16(c->r[15] + L_ARG, local16(c, L_ANGLE));
    if (k < 3) {
        ++k;
        goto iteration;
    }
    if (k == 3 && local16(c, L_COUNT) < 2) {
        k = 0;
        goto iteration;
    }
further:
    if (local16(c, L_COUNT) < 6) {
        k = 4;
        goto iteration;
    }
    ring_tail(c, m);
}

// ---- The driver (R13 the actor) ----

// Where the driver is entered: its head; with R14, R13 and R12 pushed; at the charge step's division (the
// prologue done); at the first tick's sound call.
enum driver_from { D_HEAD, D_PUSHED, D_CHARGE, D_SOUND };

void ring_body(sh2_ctx *c, const sh2_reloc *m, driver_from from) {
    uint32_t a;
    if (from == D_CHARGE) goto charge;
    if (from == D_SOUND) goto sound;
    if (from == D_HEAD) {
        push(c, c->r[14]);
        push(c, c->r[13]);
        push(c, c->r[12]);
    }
    c->r[13] = c->r[4];
    push_saves(c, st043::SAVES_060A2500, 3);
    c->r[10] = 64;
    c->r[15] -= L_BYTES;
    c->r[0] = act::STATS + 2;
    c->r[3] = k0::F_0601B6A0;
charge:
    // R0 = 268, R3 = the division, R10 = 64: the charge step from the stat byte.
    c->r[1] = ((uint32_t)rd8(c->r[13] + c->r[0]) + 1) << 18;
    c->r[0] = c->r[10];
    GCALL(c, c->r[3], img(m, 0x060A252Au));
    wr32(c->r[15] + L_STEP, c->r[0]);
    a = c->r[13];
    if (rds8(a + act::ANIM_END) == 1) {
        c->r[4] = a;
        c->r[15] += L_BYTES;
        pop_saves(c, st043::SAVES_060A2500);
        GJUMP(c, img(m, st043::F_060A0244));
    }
    c->r[8] = 11;
    c->r[9] = 170;
    c->r[11] = c->r[9] + 86;
    c->r[12] = 0;
    if (rd8(a + act::FRAME) == 2) {
        if (rd16(a + act::FRAME_TIMER) == 0) {
            c->r[3] = k0::F_060082B4;
        sound:
            // R3 = the sound request: sound 46 on the first tick (its call past the exit piece at 060A2548).
            c->r[4] = 46;
            GCALL(c, c->r[3], img(m, 0x060A2574u));
        }
        c->r[14] = DESC;
        wr16(c->r[15] + L_COUNT, 0);
        wr16(c->r[15] + L_ANGLE, 0);
        ring_loop(c, m, 0, G_TOP);
        return;
    }
    ring_step3(c, m);
}

}  // namespace

// 060A2500: the ring charge, once per frame (R4 = the actor).
SH2_BODY(stg_060A2500, st043::F_060A2500)
void stg_060A2500(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_body(c, m, D_HEAD);
}
// 060A251C: the charge step's division, the prologue done (R0 = 268, R3 = the division, R10 = 64).
SH2_BODY(stg_060A251C, st043::F_060A251C)
void stg_060A251C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_body(c, m, D_CHARGE);
}
// 060A2570: the first tick's sound call (R3 = the sound request), then the ring.
SH2_BODY(stg_060A2570, st043::F_060A2570)
void stg_060A2570(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_body(c, m, D_SOUND);
}
// 060A2506: the same with R14, R13 and R12 pushed.
SH2_BODY(stg_060A2506, st043::F_060A2506)
void stg_060A2506(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_body(c, m, D_PUSHED);
}
// Inside the ring loop (the driver's frame and registers, R14 the request).
// 060A25B0: the first copy's cosine call's slot, the call not made: R4 = R0, then on as past the call.
SH2_BODY(stg_060A25B0, st043::F_060A25B0)
void stg_060A25B0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 0, G_COSINE);
}
// 060A2562: the step-3 test (R13 the actor, the driver's frame and registers).
SH2_BODY(stg_060A2562, st043::F_060A2562)
void stg_060A2562(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_step3(c, m);
}
// 060A25B6: the first copy after the cosine (R4 = the cosine, R2 = the division).
SH2_BODY(stg_060A25B6, st043::F_060A25B6)
void stg_060A25B6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 0, G_X);
}
// 060A25F4: the first copy's height from its base (R1 = the centre height, R4 = the cosine, R5 = +168).
SH2_BODY(stg_060A25F4, st043::F_060A25F4)
void stg_060A25F4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 0, G_BASE);
}
// 060A260A: the ring's first copy at its height store (R0 = 3 x the quotient, R1 = 156, R2 = the centre
// height).
SH2_BODY(stg_060A260A, st043::F_060A260A)
void stg_060A260A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 0, G_STORE3);
}
// 060A2614: the first copy's height store (R1 = 156, R2 = the height).
SH2_BODY(stg_060A2614, st043::F_060A2614)
void stg_060A2614(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 0, G_STORED);
}
// 060A265E: the first copy after the ring object's spawn.
SH2_BODY(stg_060A265E, st032::F_060A265E)
void stg_060A265E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 0, G_SCATTER);
}
// 060A275C: the ring's second iteration at its cosine call's slot (R4 = R0; R0 the cosine on the own path).
SH2_BODY(stg_060A275C, st043::F_060A275C)
void stg_060A275C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 1, G_COSINE);
}
// 060A275A: the ring's second iteration at the call of its cosine through R3 with R4 the angle's copy
// (a stage's table states that register, the sine already stored), then on as past the call.
SH2_BODY(stg_060A275A, stg043ring::F_060A275A)
void stg_060A275A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 1, G_COSINE_CALL);
}
// 060A2798: the second copy's height base (R0 = 168, R3 = s * 3072, R4 = the cosine, R5 = s).
SH2_BODY(stg_060A2798, st043::F_060A2798)
void stg_060A2798(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 1, G_HEIGHT);
}
// 060A27B0: the second copy after the height division (R0 = the quotient, R2 = the centre height).
SH2_BODY(stg_060A27B0, st043::F_060A27B0)
void stg_060A27B0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 1, G_HEIGHT_Q);
}
// 060A27B6: the ring's second copy at its height store (as 060A260A).
SH2_BODY(stg_060A27B6, st043::F_060A27B6)
void stg_060A27B6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 1, G_STORE3);
}
// 060A2834: the second copy's scatter X from R0 (the offset), R2 = -0x200000, R3 = 124.
SH2_BODY(stg_060A2834, st043::F_060A2834)
void stg_060A2834(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 1, G_DX_VALUE);
}
// 060A293A: the ring's third copy inside its height (R0 = 168, R3 = R5 = +168, R4 = the cosine).
SH2_BODY(stg_060A293A, st043::F_060A293A)
void stg_060A293A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 2, G_HEIGHT_S);
}
// 060A298E: the third copy after the size divisions (R0 = the size word, R1 = 42, R3 = 0x1840, R4 =
// the request).
SH2_BODY(stg_060A298E, st043::F_060A298E)
void stg_060A298E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 2, G_SIZE);
}
// 060A29CC: the third copy's scatter after the request's +28 and +32 were copied.
SH2_BODY(stg_060A29CC, st043::F_060A29CC)
void stg_060A29CC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 2, G_SPARK36);
}
// 060A2A36: the third copy's scatter from byte +54 (R0 = 54, R1 = 19, R3 = 0x1840, R4 = the request).
SH2_BODY(stg_060A2A36, st043::F_060A2A36)
void stg_060A2A36(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 2, G_LAST);
}
// 060A2AFA: the fourth copy's height from its base (as 060A25F4).
SH2_BODY(stg_060A2AFA, st043::F_060A2AFA)
void stg_060A2AFA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 3, G_BASE);
}
// 060A2B14: the ring's fourth copy at its height store (R0 = 48 x the quotient, R1 = 156, R2 = the centre
// height).
SH2_BODY(stg_060A2B14, st043::F_060A2B14)
void stg_060A2B14(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 3, G_STORE48);
}
// 060A2B76: the fourth copy's scatter from its copy of the ring point on.
SH2_BODY(stg_060A2B76, st043::F_060A2B76)
void stg_060A2B76(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 3, G_COPY);
}
// 060A2B88: the fourth copy's delay slot of the absolute value (R0, R4 as found: R4 &= R0, the X from R0).
SH2_BODY(stg_060A2B88, st043::F_060A2B88)
void stg_060A2B88(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 3, G_DX);
}
// 060A2B8E: the fourth copy's scatter X from R0 (the offset), R2 = -0x200000, R3 = 124.
SH2_BODY(stg_060A2B8E, st043::F_060A2B8E)
void stg_060A2B8E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 3, G_DX_VALUE);
}
// 060A2BC4: the fourth copy's scatter from its depth on (its height stored).
SH2_BODY(stg_060A2BC4, st043::F_060A2BC4)
void stg_060A2BC4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 3, G_REST);
}
// 060A2BE2: the fourth copy's scatter from byte +54 (R1 = 19, R3 = 0x1840, R4 = the request).
SH2_BODY(stg_060A2BE2, st043::F_060A2BE2)
void stg_060A2BE2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 3, G_LAST);
}
// 060A2C0C: the loop's test after the fourth copy, where the driver enters the loop.
SH2_BODY(stg_060A2C0C, st043::F_060A2C0C)
void stg_060A2C0C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 0, G_TOP);
}
// 060A2C9C: the further copy from its height on (R4 = the cosine, the X stored).
SH2_BODY(stg_060A2C9C, st043::F_060A2C9C)
void stg_060A2C9C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 4, G_X_STORED);
}
// 060A2CF0: the further copy after the size divisions (R0 = the size word).
SH2_BODY(stg_060A2CF0, st043::F_060A2CF0)
void stg_060A2CF0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 4, G_SIZE);
}
// 060A2D20: the further copy's scatter test.
SH2_BODY(stg_060A2D20, st043::F_060A2D20)
void stg_060A2D20(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 4, G_SCATTER);
}
// 060A2D66: the further copy's scatter height (R1 = the height, R3 = +164 * 0x3000).
SH2_BODY(stg_060A2D66, st043::F_060A2D66)
void stg_060A2D66(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 4, G_DH);
}
// Inside the launch (the driver's frame and registers, R14 the child).
// 060A2E40: the ring phase's release test.
SH2_BODY(stg_060A2E40, st043::F_060A2E40)
void stg_060A2E40(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_tail(c, m, T_TEST);
}
// 060A2E50: the ring phase's release: the next frame, the timer at -1, the return.
SH2_BODY(stg_060A2E50, st043::F_060A2E50)
void stg_060A2E50(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_tail(c, m, T_RELEASE);
}
// 060A2E5E: the launch test (frame 3, timer 0) after the ring phase.
SH2_BODY(stg_060A2E5E, st043::F_060A2E5E)
void stg_060A2E5E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_step3(c, m);
}
// 060A2EA8: the launch's first body at its record count (R4 = 320).
SH2_BODY(stg_060A2EA8, st043::F_060A2EA8)
void stg_060A2EA8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 0, N_COUNT);
}
// 060A2ED2: the launch's first body after its second block service (R14 the child).
SH2_BODY(stg_060A2ED2, st043::F_060A2ED2)
void stg_060A2ED2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 0, N_CLEARED2);
}
// 060A2EEC: the first body from the child's type byte on (R2 = 1, R14 the cleared child).
SH2_BODY(stg_060A2EEC, st043::F_060A2EEC)
void stg_060A2EEC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 0, N_TYPED);
}
// 060A2F4E: body A's height division's return point (R0 = the quotient, R2 = the centre height).
SH2_BODY(stg_060A2F4E, st043::F_060A2F4E)
void stg_060A2F4E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 0, N_HEIGHT_RET);
}
// 060A2FC8: body A's sound request's return point, where its failed allocation also goes on: the
// counter and the angle, then body B.
SH2_BODY(stg_060A2FC8, st043::F_060A2FC8)
void stg_060A2FC8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 0, N_NEXT);
}
// 060A32F4: body D's sine call's return point (R0 = the sine, R14 = the angle).
SH2_BODY(stg_060A32F4, st043::F_060A32F4)
void stg_060A32F4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 3, N_SINE);
}
// 060A34CE: body E's second block service's return point (R14 the child): the last three services on.
SH2_BODY(stg_060A34CE, st043::F_060A34CE)
void stg_060A34CE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 4, N_CLEARED2);
}
// 060A2F22: body A's X stored and its height begun, past the X division's return (060A2F14) and its
// product by 384. The X step before the point only loads the sine local, +166 and X - R12, multiplies
// and calls the kernel's divide, which changes nothing but registers, and stores nothing: the row runs
// the step from its start, the division made again, and stores the same X.
SH2_BODY(stg_060A2F22, st043::F_060A2F22)
void stg_060A2F22(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 0, N_X_STEP);
}
// 060A2F9C: body A's second scale division, past the first one's return (060A2F9A). The scale step
// before the point is the first division of +156 by +164, with nothing stored: the row runs the step
// from its start, both divisions made (the kernel's divide, whose only effect is on registers).
SH2_BODY(stg_060A2F9C, st043::F_060A2F9C)
void stg_060A2F9C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 0, N_SIZE_STEP);
}
// Points inside the launch's field writes that lie between the return points of their calls. Each
// runs its step again from that step's start, which needs no register beyond the launch's own (R8 to R14
// and the locals) and constants the row loads: the stretch from the start to the point makes no call
// but the kernel's divide (whose only effect is on registers) and stores only fields of the new orb with
// the values they already hold there, so running it again changes nothing.
//
// From the type byte on (R2 = 1): the type, action, mode and +160 stored again.
// 060A2EF4 and 060A2EF6: body A's divide address and its action, mode, +160 and X, past 060A2EEC.
SH2_BODY(stg_060A2EF4, st043::F_060A2EF4)
void stg_060A2EF4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[2] = 1;
    launch_loop(c, m, 0, N_TYPED);
}
SH2_BODY(stg_060A2EF6, st043::F_060A2EF6)
void stg_060A2EF6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[2] = 1;
    launch_loop(c, m, 0, N_TYPED);
}
// 060A3084: body B's mode, +160 and X, 4 bytes past its entry after the type byte (060A3080).
SH2_BODY(stg_060A3084, st043::F_060A3084)
void stg_060A3084(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[2] = 1;
    launch_loop(c, m, 1, N_TYPED);
}
// From the X step's start (the X's operands loaded, the division made again, the same X stored): points
// past the last block service's return and before the height division's.
// 060A2F1C: body A's X times 384, past the X division's return 060A2F14.
SH2_BODY(stg_060A2F1C, st043::F_060A2F1C)
void stg_060A2F1C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 0, N_X_STEP);
}
// 060A30B6: body B's height offset, past the X division's return 060A30A0.
SH2_BODY(stg_060A30B6, st043::F_060A30B6)
void stg_060A30B6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 1, N_X_STEP);
}
// 060A3218: body C's X and height offset, past its last block service's return 060A3202 (its type,
// action, mode and +160 were stored before its third service).
SH2_BODY(stg_060A3218, st043::F_060A3218)
void stg_060A3218(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 2, N_X_STEP);
}
// 060A325C: body C's height, depth, zeroed speeds and facing, past the X division's return 060A322C.
SH2_BODY(stg_060A325C, st043::F_060A325C)
void stg_060A325C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 2, N_X_STEP);
}
// From the height step's start (R0 = 168: +168 loaded, the division made again, the same height, depth,
// zeros, facing and draw order stored): points past the height division's return and before the first
// scale division's.
// 060A2F5C and 060A2F92: body A's height, depth, zeros, facing and +174, and its first scale division.
SH2_BODY(stg_060A2F5C, st043::F_060A2F5C)
void stg_060A2F5C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[0] = act::SCALE_Y;
    launch_loop(c, m, 0, N_HEIGHT_S);
}
SH2_BODY(stg_060A2F92, st043::F_060A2F92)
void stg_060A2F92(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[0] = act::SCALE_Y;
    launch_loop(c, m, 0, N_HEIGHT_S);
}
// 060A30F8: body B's last zeros, facing, +174 and first scale division.
SH2_BODY(stg_060A30F8, st043::F_060A30F8)
void stg_060A30F8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[0] = act::SCALE_Y;
    launch_loop(c, m, 1, N_HEIGHT_S);
}
// 060A32A0: body C's +174 and scale on.
SH2_BODY(stg_060A32A0, st043::F_060A32A0)
void stg_060A32A0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[0] = act::SCALE_Y;
    launch_loop(c, m, 2, N_HEIGHT_S);
}
// 060A33D6: body D's height, 8 bytes past its entry at the load of +168 (060A33CE, R0 = 168).
SH2_BODY(stg_060A33D6, st043::F_060A33D6)
void stg_060A33D6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[0] = act::SCALE_Y;
    launch_loop(c, m, 3, N_HEIGHT_S);
}
// 060A33F8 and 060A3412: body D's height store, depth and zeros, and its last zeros, facing, +174 and
// scale on.
SH2_BODY(stg_060A33F8, st043::F_060A33F8)
void stg_060A33F8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[0] = act::SCALE_Y;
    launch_loop(c, m, 3, N_HEIGHT_S);
}
SH2_BODY(stg_060A3412, st043::F_060A3412)
void stg_060A3412(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[0] = act::SCALE_Y;
    launch_loop(c, m, 3, N_HEIGHT_S);
}
// 060A35C4 and 060A35DC: body E's last zeroed word, facing, +174 and the scale's operands, and its
// scale on, past the speeds' entry 060A35C0 (R0 = 156).
SH2_BODY(stg_060A35C4, st043::F_060A35C4)
void stg_060A35C4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[0] = act::SCALE_Y;
    launch_loop(c, m, 4, N_HEIGHT_S);
}
SH2_BODY(stg_060A35DC, st043::F_060A35DC)
void stg_060A35DC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[0] = act::SCALE_Y;
    launch_loop(c, m, 4, N_HEIGHT_S);
}
// 060A3128: body B's second scale division, past the first one's return 060A3126 (+174 stored before
// it): the scale step from its start, both divisions made, nothing stored between.
SH2_BODY(stg_060A3128, st043::F_060A3128)
void stg_060A3128(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 1, N_SIZE_STEP);
}
// 060A32CC: body C's +261, owner and stat copy, past the second scale division's return 060A32BA (+174
// stored before the first): the scale step from its start, both divisions made, the scale, +182 and +259
// stored again with the same values.
SH2_BODY(stg_060A32CC, st043::F_060A32CC)
void stg_060A32CC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 2, N_SIZE_STEP);
}
// Points between a return and the next call, run from that return: nothing between them calls.
// 060A3072: body B's last block service (R4 = 196 loaded again), past the fourth's return 060A306E.
SH2_BODY(stg_060A3072, st043::F_060A3072)
void stg_060A3072(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[4] = 196;
    launch_loop(c, m, 1, N_CLEARED4);
}
// 060A3334: body D's fourth and last block services, past the third's return 060A3332.
SH2_BODY(stg_060A3334, st043::F_060A3334)
void stg_060A3334(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 3, N_CLEARED3);
}
// 060A345C: body D's +261, owner and stat copy, 4 bytes past its entry at the stat copy's load
// (060A3458, R0 = 259, R5 = the child): that entry's loads made again.
SH2_BODY(stg_060A345C, st043::F_060A345C)
void stg_060A345C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    c->r[0] = act::BIT;
    c->r[5] = c->r[14];
    launch_loop(c, m, 3, N_SIDE_A);
}
// 060A3158: the counter's store from R0 (the counter + 1 on both ways there) and the angle, past body
// B's sound request's return 060A3154: the counter read and raised again, as that return goes on.
SH2_BODY(stg_060A3158, st043::F_060A3158)
void stg_060A3158(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 1, N_NEXT);
}
// 060A348E: the remainder loop's body before its sine call, past the counter test after body D: the
// loop's test made again (the counter, 4 or 5 there, picks the remainder's body) and the angle loaded.
SH2_BODY(stg_060A348E, st043::F_060A348E)
void stg_060A348E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 4, N_TOP);
}
// 060A2F40: body A's height division (R1 = the centre height, R4 = +168).
SH2_BODY(stg_060A2F40, st043::F_060A2F40)
void stg_060A2F40(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 0, N_HEIGHT_Q);
}
// 060A2FA2: the first body from the child's scale word on (R0 = the size word).
SH2_BODY(stg_060A2FA2, st043::F_060A2FA2)
void stg_060A2FA2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 0, N_SIZED);
}
// 060A2FBA: body A's store of +261 (R0 = 261, R2 = the byte, R3 = the stat copy, R5 = the child).
SH2_BODY(stg_060A2FBA, st043::F_060A2FBA)
void stg_060A2FBA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 0, N_SIDE);
}
// 060A30C8: body B's centre height (R0 = 128, R3 = +168 * 0x3000, R4 = +168).
SH2_BODY(stg_060A30C8, st043::F_060A30C8)
void stg_060A30C8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 1, N_HEIGHT_LOAD);
}
// 060A3224: body C's X division (R0 = the sine, R4 = +166, R3 = X - R12, R2 = the division).
SH2_BODY(stg_060A3224, st043::F_060A3224)
void stg_060A3224(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 2, N_X_Q);
}
// 060A326A: body C at its height store (R0 = 2 x the quotient, R3 = the quotient, R2 = the centre height).
SH2_BODY(stg_060A326A, st043::F_060A326A)
void stg_060A326A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 2, N_HEIGHT_STORE);
}
// 060A3280: body C from the child's speeds on (its height and depth stored).
SH2_BODY(stg_060A3280, st043::F_060A3280)
void stg_060A3280(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 2, N_ZEROS);
}
// 060A32D4: body C's owner and stat copy (R3 = the stat copy, R5 = the child).
SH2_BODY(stg_060A32D4, st043::F_060A32D4)
void stg_060A32D4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 2, N_OWNER);
}
// 060A3318: body D without a child: the counter and the angle.
SH2_BODY(stg_060A3318, st043::F_060A3318)
void stg_060A3318(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 3, N_NEXT);
}
// 060A333C: body D before its last block service (R4 = 196, R14 the child).
SH2_BODY(stg_060A333C, st043::F_060A333C)
void stg_060A333C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 3, N_CLEARED4);
}
// 060A33CE: body D from the load of +168 (R0 = 168).
SH2_BODY(stg_060A33CE, st043::F_060A33CE)
void stg_060A33CE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 3, N_HEIGHT_S);
}
// 060A34D8: body E at its last two block services (R4 = R14 = the child).
SH2_BODY(stg_060A34D8, st043::F_060A34D8)
void stg_060A34D8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 4, N_CLEARED3);
}
// 060A3458: body D from the stat copy's load (R0 = 259, R5 = the child).
SH2_BODY(stg_060A3458, st043::F_060A3458)
void stg_060A3458(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 3, N_SIDE_A);
}
// 060A35FC: body E from the stat copy's load (R0 = 259, R5 = the child).
SH2_BODY(stg_060A35FC, st043::F_060A35FC)
void stg_060A35FC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 4, N_SIDE_A);
}
// 060A2F2E: body A's height offset from R3 = R4 = +168 (R0 = 168, the X stored).
SH2_BODY(stg_060A2F2E, st043::F_060A2F2E)
void stg_060A2F2E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 0, N_H_TIMES);
}
// 060A3068: body B at its fourth block service (R4 = R14 = the child).
SH2_BODY(stg_060A3068, st043::F_060A3068)
void stg_060A3068(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 1, N_CLEARED3);
}
// 060A3080: body B after the type byte (R0 = 86, R2 = 1, R3 = 7).
SH2_BODY(stg_060A3080, st043::F_060A3080)
void stg_060A3080(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 1, N_TYPE_DONE);
}
// 060A325E: body C at its height product (R0 = the cosine, R2 = the centre height, R3 = the division, R4 =
// +168).
SH2_BODY(stg_060A325E, st043::F_060A325E)
void stg_060A325E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 2, N_H_PRODUCT);
}
// 060A3306: body D after its record count (R0 = the count).
SH2_BODY(stg_060A3306, st043::F_060A3306)
void stg_060A3306(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 3, N_COUNTED);
}
// 060A34B2: body E at its allocation call (R0 = the count, R2 = the allocation, R4, R5, R7 set).
SH2_BODY(stg_060A34B2, st043::F_060A34B2)
void stg_060A34B2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 4, N_ALLOC_CALL);
}
// 060A35C0: body E after its speeds and +156 (R0 = 156).
SH2_BODY(stg_060A35C0, st043::F_060A35C0)
void stg_060A35C0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 4, N_ZEROS_152);
}
// 060A25E6: the ring's first copy at its height offset (R3 = 2 x +168, R5 = +168).
SH2_BODY(stg_060A25E6, st043::F_060A25E6)
void stg_060A25E6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 0, G_H3X);
}
// 060A261C: the first copy's depth (R0 = 132, R3 = the depth, R1 = the address of +156).
SH2_BODY(stg_060A261C, st043::F_060A261C)
void stg_060A261C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 0, G_DEPTH);
}
// 060A2652: the first copy's draw order (R3 = +174, R4 = the request).
SH2_BODY(stg_060A2652, st043::F_060A2652)
void stg_060A2652(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 0, G_DRAW);
}
// 060A2674: the first copy's scatter after the request's +28 and +32 were copied.
SH2_BODY(stg_060A2674, st043::F_060A2674)
void stg_060A2674(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 0, G_SPARK36);
}
// 060A268E: the first copy's scatter X (R0 = X + the offset, R2 = -0x200000).
SH2_BODY(stg_060A268E, st043::F_060A268E)
void stg_060A268E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 0, G_DX_SUM);
}
// 060A26D8: the first copy's scatter byte +52 (R0 = 52, R3 = 17, R1 = 19).
SH2_BODY(stg_060A26D8, st043::F_060A26D8)
void stg_060A26D8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 0, G_MARK52);
}
// 060A2840: the second copy's scatter height (R0 = 164, the X written).
SH2_BODY(stg_060A2840, st043::F_060A2840)
void stg_060A2840(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 1, G_DX_STORED);
}

// 060A2B32: the fourth copy's second size division at its call (R1 = the first quotient, R2 = the
// division; R0 = R11 in the slot). 060A2BD0: the fourth copy's scatter at its depth store (R3 = the depth,
// R0 = 42, R1 = 19, R4 = the request).
SH2_BODY(stg_060A2B32, st043::F_060A2B32)
void stg_060A2B32(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 3, G_DIV2);
}
SH2_BODY(stg_060A2BD0, st043::F_060A2BD0)
void stg_060A2BD0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 3, G_DEPTH_SET);
}
// 060A2F44: body A's height product before the division's load (R0 = the cosine, R2 = the centre height,
// R4 = +168, R14 the child). 060A2FA8: body A's scale store through R1 (R0 = the size word, R1 = child +
// 164, R5 the child).
SH2_BODY(stg_060A2F44, st043::F_060A2F44)
void stg_060A2F44(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 0, N_H_DIVISION);
}
SH2_BODY(stg_060A2FA8, st043::F_060A2FA8)
void stg_060A2FA8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 0, N_SCALE_AT);
}
// 060A3056: body B past its first block service (R14 the new child).
SH2_BODY(stg_060A3056, st043::F_060A3056)
void stg_060A3056(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 1, N_CLEARED1);
}
// 060A331C: body D's first block service on its new child (R14). 060A342E: body D's draw order store
// (R0 = 174, R3 = the actor's + 1). 060A3474: the loop's angle update after body D (R3 = the step's
// angle, the counter counted), then its test.
SH2_BODY(stg_060A331C, st043::F_060A331C)
void stg_060A331C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 3, N_CLEAR);
}
SH2_BODY(stg_060A342E, st043::F_060A342E)
void stg_060A342E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 3, N_BIAS);
}
SH2_BODY(stg_060A3474, st043::F_060A3474)
void stg_060A3474(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    launch_loop(c, m, 3, N_ANGLE);
}
// Entries a holder places at a point of the loop (the copy and the step) without naming the
// registers there: the head and every other entry of that routine are rows and no code jumps to the point,
// so the registers left open are the ones this body holds there; the constants it holds are loaded by the
// entry itself. 060A2644: the first copy's ring object from its +50 on. 060A26AA: the first copy's
// scatter height (its X written). 060A2A78: the fourth copy's X (R4 = the cosine). 060A2AEA: the fourth
// copy's height (R4 = the cosine, the X stored). 060A2B1E: the fourth copy's depth's load (its height
// stored). 060A2B4A: the fourth copy's ring object from its +50 on. 060A2C6A: the further copy's cosine
// call's slot. 060A2C9A: the further copy's height (R4 = the cosine, the X stored). 060A2D50: the further
// copy's scatter X store (R0 = X + the offset). 060A2D80: the further copy's scatter height from its
// offset (R0, the centre on the stack). 060A2DB0: the further copy's scatter draw order on.
SH2_BODY(stg_060A2644, st043::F_060A2644)
void stg_060A2644(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 0, G_FIFTY);
}
SH2_BODY(stg_060A26AA, st043::F_060A26AA)
void stg_060A26AA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 0, G_DH_X);
}
SH2_BODY(stg_060A2A78, st043::F_060A2A78)
void stg_060A2A78(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 3, G_X_R4);
}
SH2_BODY(stg_060A2AEA, st043::F_060A2AEA)
void stg_060A2AEA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 3, G_X_STORED);
}
SH2_BODY(stg_060A2B1E, st043::F_060A2B1E)
void stg_060A2B1E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 3, G_DEPTH_LOAD);
}
SH2_BODY(stg_060A2B4A, st043::F_060A2B4A)
void stg_060A2B4A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 3, G_FIFTY);
}
SH2_BODY(stg_060A2C6A, st043::F_060A2C6A)
void stg_060A2C6A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 4, G_COSINE);
}
SH2_BODY(stg_060A2C9A, st043::F_060A2C9A)
void stg_060A2C9A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 4, G_X_STORED);
}
SH2_BODY(stg_060A2D50, st043::F_060A2D50)
void stg_060A2D50(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 4, G_DX_SUM_R0);
}
SH2_BODY(stg_060A2D80, st043::F_060A2D80)
void stg_060A2D80(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 4, G_POPPED);
}
SH2_BODY(stg_060A2DB0, st043::F_060A2DB0)
void stg_060A2DB0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 4, G_ORDER);
}
// 060A270A: the second copy's sine, the angle's copy already stored. 060A2858: the second copy's push of
// the scatter's height centre R1 in the second draw's delay slot, the draw not made (R0 as it left it).
// 060A2A4C: the third copy's scatter call (R4 = the request, its other fields written; the owner in the
// call's slot). 060A2B22: the fourth copy's depth (R0 = 132, R3 = the depth, R1 = the address of +156).
// 060A2C90: the further copy's X store (R0 = 3 x the quotient, R3 = X, R0 x 128 added to R3; R4 the
// cosine, which the X's division keeps).
SH2_BODY(stg_060A270A, st043::F_060A270A)
void stg_060A270A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 1, G_SINE);
}
SH2_BODY(stg_060A2858, st043::F_060A2858)
void stg_060A2858(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 1, G_PUSH_H);
}
// 060A2A0C: the third copy's second absolute value's slot, the call not made: R0 taken as the offset.
SH2_BODY(stg_060A2A0C, st043::F_060A2A0C)
void stg_060A2A0C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 2, G_R2_TAKEN);
}
SH2_BODY(stg_060A2A4C, st043::F_060A2A4C)
void stg_060A2A4C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 2, G_SPARK_CALL);
}
SH2_BODY(stg_060A2B22, st043::F_060A2B22)
void stg_060A2B22(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 3, G_DEPTH);
}
SH2_BODY(stg_060A2C90, st043::F_060A2C90)
void stg_060A2C90(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    ring_loop(c, m, 4, G_X3);
}
