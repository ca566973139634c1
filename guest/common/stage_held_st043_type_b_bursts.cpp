// Motion routines of ST043.BIN's type B character for modes 42 to 46, written once against ST043.BIN's
// addresses for the stages that hold the character at a shift (ST103.BIN's type B, 0x42C higher): the
// take-off with its trail, the object above, the rotating ring, the companion with the radial spray and
// the falling spray.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

void vs_06092A9C(sh2_ctx *c);  // R14 popped, return (guest/common/leaf.cpp)

namespace stg043burst {
// The anchored spray at its companion's facing store and at its spray child's first block.
constexpr uint32_t F_060A2128 = 0x060A2128u;
constexpr uint32_t F_060A218C = 0x060A218Cu;
}  // namespace stg043burst

namespace {

constexpr uint32_t CHILD_BYTES = 0x140;  // 320 bytes: three task records
constexpr uint32_t CHILD_LO = 0xB0, CHILD_HI = 0x210;

// The five block set-ups of a new child (R14), each with its return point.
#define CHILD_BLOCKS(c, r1, r2, r3, r4, r5)                                                                  \
    do {                                                                                                     \
        GCALL_ARGS((c), game::F_0606CCFC, (r1), (c)->r[14]);                                                 \
        GCALL_ARGS((c), game::F_0606CD04, (r2), (c)->r[14] + 76);                                            \
        GCALL_ARGS((c), game::F_0606CD3A, (r3), (c)->r[14] + 100);                                           \
        GCALL_ARGS((c), game::F_0606CD5C, (r4), (c)->r[14] + 120);                                           \
        GCALL_ARGS((c), game::F_0606CDB8, (r5), (c)->r[14] + 196);                                           \
    } while (0)

// The trail effect's request from the actor `a`, from the zeroed speeds on: scale k + k16 / 2, colour
// `colour`, action 65.
inline void trail_tail(uint32_t k, uint32_t k16, uint32_t colour) {
    const uint32_t s = game::SPAWN_REQUEST;
    for (uint32_t off : {36u, 32u, 28u, 24u, 20u, 16u}) wr32(s + off, 0);
    wr16(s + 42, k + (uint32_t)((int32_t)k16 / 2));
    wr8(s + 52, 65);
    wr8(s + 54, 0);
    wr16(s + 50, colour);
}
inline void trail_position(uint32_t a) {
    const uint32_t s = game::SPAWN_REQUEST;
    wr32(s + 4, rd32(a + act::X));
    wr32(s + 8, rd32(a + act::HEIGHT));
    wr32(s + 12, rd32(a + act::DEPTH));
}

// ---- The take-off (R14 the actor) ----

enum takeoff_from { T_START, T_LIFT, T_TRAIL, T_SPAWN };

void takeoff_body(sh2_ctx *c, const sh2_reloc *m, takeoff_from from) {
    uint32_t a, s, k;
    switch (from) {
    case T_START: break;
    case T_LIFT: goto lift;
    case T_TRAIL: goto trail;
    case T_SPAWN: goto spawn;
    }
    push_saves(c, st043::SAVES_060A1BF4);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::FRAME) == 16) {
        c->r[0] = act::HEIGHT;
        c->r[3] = 0xFFF80000u;
        goto lift;
    }
    if (rd8(c->r[14] + act::FRAME) >= 16) goto end_test;
    GREMAINDER(c, rd32(c->r[14] + act::MOTION_WORD), 20, img(m, 0x060A1C26u));
    if (c->r[0] != 0) goto count;
    c->r[4] = game::SPAWN_REQUEST;
    trail_position(c->r[14]);
    c->r[1] = 0;
    for (uint32_t off : {36u, 32u, 28u, 24u, 20u}) wr32(c->r[4] + off, c->r[1]);
    c->r[0] = act::SCALE;
    c->r[5] = 0;
trail:
    // R0 = 164, R1 = 0, R4 = the request, R5 = 0: the last zero speed on.
    a = c->r[14];
    s = c->r[4];
    wr32(s + 16, c->r[1]);
    k = (uint32_t)rds16(a + c->r[0]);
    wr16(s + 42, k + (uint32_t)((int32_t)k / 2));
    wr8(s + 52, 65);
    wr8(s + 54, c->r[5]);
    wr16(s + 50, 0x1850);
    wr8(s + 55, rd8(a + act::FACING));
    c->r[0] = act::DEPTH_BIAS;
spawn:
    wr16(c->r[4] + 46, rd16(c->r[14] + c->r[0]));
    GCALL(c, game::F_06077FFC, img(m, 0x060A1C82u));
count:
    wr32(c->r[14] + act::MOTION_WORD, rd32(c->r[14] + act::MOTION_WORD) + 1);
    goto end_test;
lift:
    wr32(c->r[14] + c->r[0], rd32(c->r[14] + c->r[0]) + c->r[3]);
end_test:
    c->r[4] = c->r[14];
    if (rds8(c->r[14] + act::ANIM_END) == 1) {
        pop_saves(c, st043::SAVES_060A1BF4);
        GJUMP(c, img(m, st043::F_060A0244));
    }
    // PR popped, then the shared epilogue's pop of R14 and the return, run in place (ST043.BIN jumps to
    // its copy at 060A1CA0; other holders have no entry there).
    c->pr = pop(c);
    vs_06092A9C(c);
}

// ---- The single child (R13 the actor, R14 the child) ----

enum single_from {
    S_START,
    S_FRAME,
    S_COUNT,
    S_ALLOC,
    S_MADE,
    S_BLOCKS,
    S_FIELDS182,
    S_FIELDS,
    S_POSITION,
    S_HEIGHT,
    S_DEPTH,
    S_LAST
};

void single_body(sh2_ctx *c, const sh2_reloc *m, single_from from) {
    uint32_t a, o;
    switch (from) {
    case S_START: break;
    case S_FRAME: goto frame;
    case S_COUNT: goto count;
    case S_ALLOC: goto alloc;
    case S_MADE: goto made;
    case S_BLOCKS: goto blocks;
    case S_FIELDS182: goto fields182;
    case S_FIELDS: c->r[5] = 32; goto fields;
    case S_POSITION: goto position;
    case S_HEIGHT: goto height;
    case S_DEPTH: goto depth;
    case S_LAST:
        c->r[4] = 0;
        c->r[5] = 32;
        goto last;
    }
    push_saves(c, st043::SAVES_060A1CA4);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {  // R4 still the actor
        pop_saves(c, st043::SAVES_060A1CA4);
        GJUMP(c, game::F_0606AA00);
    }
frame:
    if (rd8(c->r[13] + act::FRAME) != 2 || rd16(c->r[13] + act::FRAME_TIMER) != 0) goto done;
count:
    // The record count of 320 bytes (R4 = 320, set again here), then the allocation's arguments.
    c->r[4] = CHILD_BYTES;
    GCALL(c, k0::F_060094F4, img(m, 0x060A1CF8u));
    c->r[2] = k0::F_06009478;
    c->r[4] = CHILD_LO;
    c->r[5] = CHILD_HI;
    c->r[7] = game::F_0607C074;
alloc:
    // R0 = the record count, R2 = the allocation, R4, R5, R7 its arguments: R6 takes the count.
    c->r[6] = c->r[0];
    GCALL(c, c->r[2], img(m, 0x060A1D06u));
    if (c->r[0] == 0) goto done;
    c->r[14] = c->r[0];
made:
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x060A1D16u), c->r[14]);
    c->r[2] = game::F_0606CD04;
    c->r[4] = c->r[14];
blocks:
    // R2 = the animation block's set-up, R4 = the child.
    c->r[4] += 76;
    GCALL(c, c->r[2], img(m, 0x060A1D1Eu));
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x060A1D26u), c->r[14] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x060A1D2Eu), c->r[14] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x060A1D34u), c->r[14] + 196);
fields182:
    // R13 the actor, R14 the child: its fields from +182 on (R5 = 32, set again here).
    c->r[5] = 32;
    o = c->r[14];
    wr16(o + obj::LIFE, c->r[5]);
    wr8(o + obj::KIND, 0);
    wr8(o + obj::STEP, 28);
    c->r[0] = 108;
    wr8(o + c->r[0], 3);
    c->r[3] = 0x1850;
    c->r[4] = 0;
    c->r[5] = 32;
fields:
    // R0 = 108, R3 = the colour, R4 = 0: the colour, the position and the speeds down to +140.
    a = c->r[13];
    o = c->r[14];
    c->r[0] += 52;
    wr16(o + c->r[0], c->r[3]);
position:
    // R4 = 0 and R5 = 32: the position, the speeds and the counter.
    a = c->r[13];
    o = c->r[14];
    wr32(o + obj::X, rd32(a + act::X));
    c->r[0] = obj::HEIGHT;
    c->r[3] = (uint32_t)rds16(a + act::SCALE_Y) << 14;
height:
    // R0 = 128, R3 = the height offset, R4 = 0, R5 = 32: the height, then the depth.
    a = c->r[13];
    o = c->r[14];
    wr32(o + c->r[0], rd32(a + c->r[0]) - c->r[3]);
    c->r[0] = obj::DEPTH;
    c->r[3] = rd32(a + act::DEPTH);
depth:
    // R0 = 132, R3 = the depth, R4 = 0: the depth, then the speeds down to +140.
    o = c->r[14];
    wr32(o + c->r[0], c->r[3]);
    for (uint32_t off : {152u, 148u, 144u, 140u}) wr32(o + off, c->r[4]);
    c->r[0] = 140;
last:
    // R0 = 140: the X speed, the counter, the facing and the scale.
    a = c->r[13];
    o = c->r[14];
    c->r[0] -= 4;
    wr32(o + c->r[0], c->r[4]);
    wr32(o + obj::ADEPTH, c->r[5]);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::SCALE, rd16(a + act::SCALE));
done:
    pop_saves(c, st043::SAVES_060A1CA4);
    RTS(c);
}

// ---- The spiral burst (R13 the actor, R14 the child; R9 = K16, R10 = 256, R11 = K, R12 = 0) ----

enum spiral_from {
    P_START,
    P_REST,
    P_R10,
    P_LOCALS,
    P_BODY,
    P_SIZE,
    P_SIZE5,
    P_FRAME,
    P_TRAIL_BLOCK,
    P_TRAIL,
    P_TRAIL8,
    P_SPAWN,
    P_NEW,
    P_BLOCKS3,
    P_TYPED,
    P_HEIGHT,
    P_DEPTH,
    P_SPEEDS,
    P_LIFE
};

void spiral_body(sh2_ctx *c, const sh2_reloc *m, spiral_from from) {
    uint32_t a, o, s;
    switch (from) {
    case P_START: break;
    case P_REST: goto rest;
    case P_R10: goto r10;
    case P_LOCALS: goto locals;
    case P_BODY: goto body;
    case P_SIZE: goto size;
    case P_SIZE5: goto size5;
    case P_FRAME: goto frame;
    case P_TRAIL_BLOCK: goto trail_block;
    case P_TRAIL: goto trail;
    case P_TRAIL8: goto trail8;
    case P_SPAWN: goto spawn;
    case P_NEW: goto new_child;
    case P_BLOCKS3: goto blocks3;
    case P_TYPED: goto typed;
    case P_HEIGHT: goto height;
    case P_DEPTH: goto depth;
    case P_SPEEDS: goto speeds;
    case P_LIFE: goto life;
    }
    push(c, c->r[14]);
    push(c, c->r[13]);
    c->r[13] = c->r[4];
rest:
    push_saves(c, st043::SAVES_060A1D9E, 2);
r10:
    c->r[10] = 256;
locals:
    c->r[15] -= 8;
body:
    c->r[11] = (uint32_t)rds8(c->r[13] + act::STATS + 2);
    c->r[0] = (uint32_t)rds8(c->r[13] + act::ANIM_END);
size:
    // R0 = the end flag, R10 = 256, R11 = the stat byte: its low byte times 5, then 20, plus 256.
    c->r[11] = (c->r[11] & 0xFFu) * 5;
size5:
    // R0 = the end flag, R10 = 256, R11 = 5 x the stat byte.
    c->r[11] = c->r[11] * 4 + c->r[10];
    if (c->r[0] == 1) {
        c->r[4] = c->r[13];
        c->r[15] += 8;
        pop_saves(c, st043::SAVES_060A1D9E);
        GJUMP(c, game::F_0606AA00);
    }
    c->r[12] = 0;
    c->r[3] = (uint32_t)rds8(c->r[13] + act::FRAME);
frame:
    // R3 = the animation frame (a signed byte), R12 = 0: the trail in frames 0 to 2 (unsigned).
    if (c->r[3] >= 3u) goto burst;
trail_block:
    // R10 = 256, R11 = the size, R12 = 0 and the locals: the trail's block, R9 first.
    c->r[9] = (uint32_t)(int32_t)(int16_t)c->r[11];
    GREMAINDER(c, rd32(c->r[13] + act::MOTION_WORD), 20, img(m, 0x060A1E0Cu));
    if (c->r[0] != 0) goto count;
    c->r[4] = game::SPAWN_REQUEST;
    c->r[0] = act::X;
trail:
    // R0 = 124, R4 = the request: the position, the zeroed speeds, the scale and the colour.
    a = c->r[13];
    s = c->r[4];
    wr32(s + 4, rd32(a + c->r[0]));
    c->r[0] = act::HEIGHT;
trail8:
    // R0 = 128, R4 = the request, its +4 written.
    a = c->r[13];
    s = c->r[4];
    wr32(s + 8, rd32(a + c->r[0]));
    wr32(s + 12, rd32(a + act::DEPTH));
    trail_tail(c->r[11], c->r[9], 0x1880);
    c->r[0] = act::FACING;
    c->r[1] = (uint32_t)rds8(a + c->r[0]);
spawn:
    // R1 = the facing, R4 = the request.
    wr8(c->r[4] + 55, c->r[1]);
    wr16(c->r[4] + 46, rd16(c->r[13] + act::DEPTH_BIAS));
    GCALL(c, game::F_06077FFC, img(m, 0x060A1E88u));
count:
    wr32(c->r[13] + act::MOTION_WORD, rd32(c->r[13] + act::MOTION_WORD) + 1);
burst:
    if (rd8(c->r[13] + act::FRAME) != 2) goto done;
    GREMAINDER(c, (uint32_t)rds16(c->r[13] + act::FRAME_TIMER), 64, img(m, 0x060A1EA2u));
    if (c->r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060A1EAAu), 34);
    GREMAINDER(c, (uint32_t)rds16(c->r[13] + act::FRAME_TIMER), 2, img(m, 0x060A1EB4u));
    if (c->r[0] != 0) goto done;
    c->r[4] = ((uint32_t)rds16(c->r[13] + act::FRAME_TIMER) << 5) & 0x3FFu;
    GCALL(c, k0::F_06009764, img(m, 0x060A1EC4u));
    wr16(c->r[15] + 0, c->r[0]);
    c->r[4] = ((uint32_t)rds16(c->r[13] + act::FRAME_TIMER) << 5) & 0x3FFu;
    GCALL(c, k0::F_06009772, img(m, 0x060A1ED4u));
    wr16(c->r[15] + 4, c->r[0]);
new_child:
    // The sine and cosine words stored: the child's record count and allocation, then its blocks (the
    // third one's call at 060A1F16 with R3 its routine and R4 the child, +100 added in its slot).
    GNEW_TASK(c, CHILD_BYTES, CHILD_LO, CHILD_HI, game::F_0607B5EA, img(m, 0x060A1EECu), img(m, 0x060A1EFCu));
    if (c->r[0] == 0) goto done;
    c->r[14] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x060A1F08u), c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x060A1F10u), c->r[14] + 76);
    c->r[3] = game::F_0606CD3A;
    c->r[4] = c->r[14];
blocks3:
    // R3 = the third block's set-up, R4 = the child: the last three blocks.
    c->r[4] += 100;
    GCALL(c, c->r[3], img(m, 0x060A1F1Au));
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x060A1F22u), c->r[14] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x060A1F2Au), c->r[14] + 196);
    o = c->r[14];
    a = c->r[13];
    wr8(o + obj::KIND, 1);
    c->r[3] = 10;
    c->r[5] = 32;
typed:
    // R3 = 10 (the child's animation), R5 = 32 (its life), R9 = R11 = the size, R10 = 256, R12 = 0.
    a = c->r[13];
    o = c->r[14];
    wr8(o + obj::ANIMATION, c->r[3]);
    wr8(o + obj::STEP, 35);
    wr16(o + obj::COLOUR, 0x1880);
    GDIVIDE(c, (uint32_t)rds16(c->r[13] + act::SCALE_X) * (uint32_t)rds16(c->r[15] + 0), c->r[10],
            img(m, 0x060A1F40u));
    wr32(c->r[14] + obj::X, rd32(a + act::X) + (uint32_t)(((int32_t)c->r[9] / 32) * 4) * c->r[0]);
    c->r[0] = obj::X;
    c->r[1] = c->r[13] + act::SCALE_Y;
height:
    // R0 = 124, R1 = the actor's +168: the height copied, then the depth offset's division.
    wr32(c->r[14] + c->r[0] + 4, rd32(c->r[13] + c->r[0] + 4));
    GDIVIDE(c, (uint32_t)rds16(c->r[1]) * (uint32_t)rds16(c->r[15] + 4), c->r[10], img(m, 0x060A1FDEu));
    c->r[4] = (uint32_t)(((int32_t)c->r[9] / 32) * 4);
    c->macl = c->r[4] * c->r[0];
    c->r[2] = c->r[13] + act::DEPTH;
    c->r[3] = c->r[9] << 8;
depth:
    // R2 = the actor's depth field, MACL = the depth offset, R3 = K16 << 8, R5 = the life (32), R12 = 0.
    a = c->r[13];
    o = c->r[14];
    wr32(o + obj::DEPTH, rd32(c->r[2]) - c->macl);
    c->r[3] = 0u - (c->r[3] << 2);
    c->r[0] = obj::VX;
speeds:
    // R0 = 136, R3 = the height speed, R12 = 0: the speeds and the rest.
    a = c->r[13];
    o = c->r[14];
    wr32(o + c->r[0], c->r[12]);
    wr32(o + obj::VHEIGHT, c->r[3]);
    wr32(o + obj::VDEPTH, c->r[12]);
    for (uint32_t off : {156u, 152u, 148u}) wr32(o + off, c->r[12]);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::HEADING, c->r[12]);
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
    wr16(o + obj::SCALE, c->r[11]);
    c->r[0] = obj::LIFE;
life:
    // R0 = 182, R5 = the life (32): the life, the attribute bytes and the stats copy by a jump.
    a = c->r[13];
    o = c->r[14];
    wr16(o + c->r[0], c->r[5]);
    wr8(o + obj::BIT, rd8(a + act::BIT) - 4);
    wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    c->r[4] = a;
    c->r[5] = o;
    c->r[15] += 8;
    pop_saves(c, st043::SAVES_060A1D9E);
    GJUMP(c, game::F_0606F434);
done:
    c->r[15] += 8;
    pop_saves(c, st043::SAVES_060A1D9E);
    RTS(c);
}

// ---- The radial burst (R13 the actor, R14 the child; R11 = 256, R12 = K) ----

enum radial_from {
    R_START,
    R_SIZE,
    R_SOUND64,
    R_TIMER,
    R_ANGLE,
    R_SINE,
    R_COS,
    R_COUNT_SLOT,
    R_ALLOC,
    R_BLOCKS3,
    R_FIELDS,
    R_TYPE,
    R_COLOUR,
    R_HEIGHT,
    R_QUOTIENT2,
    R_ORDER,
    R_LAST,
    R_MASK,  // the angle's mask (R14 = the timer x 32, R3 = 0x3FF)
};

void radial_body(sh2_ctx *c, const sh2_reloc *m, radial_from from) {
    uint32_t a, o;
    switch (from) {
    case R_START: break;
    case R_SIZE: goto size;
    case R_SOUND64: goto sound64;
    case R_TIMER: goto timer;
    case R_ANGLE: goto angle;
    case R_SINE: goto sine;
    case R_COS: goto cos;
    case R_COUNT_SLOT: goto count_slot;  // the record count's slot: the call not made, R0 the count
    case R_ALLOC: goto alloc;
    case R_BLOCKS3: goto blocks3;
    case R_FIELDS: goto fields;
    case R_TYPE: goto type;
    case R_COLOUR: goto colour;
    case R_HEIGHT: goto height;
    case R_QUOTIENT2: c->r[0] = c->r[11]; goto quotient2;  // the division's slot: the call not made
    case R_ORDER: goto order;
    case R_LAST: goto last;
    case R_MASK: goto mask;
    }
    push_saves(c, st043::SAVES_060A22D4);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    c->r[11] = 256;
    c->r[12] = (uint32_t)rd8(c->r[13] + act::STATS + 2);
size:
    // R11 = 256, R12 = the stat byte: the size, then the end test.
    c->r[12] = (c->r[12] & 0xFFu) * 16 + c->r[11];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {  // R4 still the actor
        c->r[15] += 8;
        pop_saves(c, st043::SAVES_060A22D4);
        GJUMP(c, game::F_0606AA00);
    }
    // The frame-2 test and the remainder by 64 lie before the plain exit at 060A2332; the sound and the
    // even-tick test follow from 060A2344 on, ahead of the angle (060A235A).
    if (rd8(c->r[13] + act::FRAME) != 2) goto done;
    GREMAINDER(c, (uint32_t)rds16(c->r[13] + act::FRAME_TIMER), 64, img(m, 0x060A2326u));
    if (c->r[0] == 0) {
    sound64:
        // The timer a multiple of 64: the sound, then the every-other-tick test.
        GCALL_ARGS(c, k0::F_060082B4, img(m, 0x060A234Au), 35);
    }
    GREMAINDER(c, (uint32_t)rds16(c->r[13] + act::FRAME_TIMER), 2, img(m, 0x060A2354u));
    if (c->r[0] != 0) goto done;
timer:
    // The angle from the timer, on an even tick.
    c->r[0] = act::FRAME_TIMER;
    c->r[3] = 0x3FF;
angle:
    // R0 = 84, R3 = 0x3FF.
    c->r[14] = (uint32_t)rds16(c->r[13] + c->r[0]) << 5;
mask:
    // R14 = the timer x 32, R3 = 0x3FF.
    c->r[14] &= c->r[3];
    c->r[2] = k0::F_06009764;
sine:
    // R2 = the sine, R14 = the angle.
    c->r[4] = c->r[14];
    GCALL(c, c->r[2], img(m, 0x060A2370u));
    wr16(c->r[15] + 4, c->r[0]);
    c->r[3] = k0::F_06009772;
cos:
    // R3 = the cosine, R14 = the angle.
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x060A2378u));
    wr16(c->r[15] + 0, c->r[0]);
    GCALL_ARGS(c, k0::F_060094F4, img(m, 0x060A2382u), CHILD_BYTES);
count_slot:
    c->r[5] = CHILD_HI;
alloc:
    // R0 = the record count, R5 = the end index.
    c->r[4] = CHILD_LO;
    c->r[7] = game::F_0607B5EA;
    c->r[6] = c->r[0];
    GCALL(c, k0::F_06009478, img(m, 0x060A238Eu));
    if (c->r[0] == 0) goto done;
    c->r[14] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x060A239Cu), c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x060A23A4u), c->r[14] + 76);
blocks3:
    // R14 the child: its last three blocks.
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x060A23ACu), c->r[14] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x060A23B4u), c->r[14] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x060A23BCu), c->r[14] + 196);
    c->r[2] = 1;
fields:
    // R2 = 1, R11 = 256, R12 = K.
    c->r[0] = obj::KIND;
    c->r[3] = 17;
type:
    // R0 = 186, R2 = 1, R3 = 17: the type byte and the action.
    a = c->r[13];
    o = c->r[14];
    wr8(o + c->r[0], c->r[2]);
    wr8(o + obj::ANIMATION, c->r[3]);
    wr8(o + obj::STEP, 22);
    c->r[0] = obj::COLOUR;
    c->r[3] = 0x1850;
colour:
    // R0 = 160, R3 = the colour: the colour word and the rest.
    a = c->r[13];
    o = c->r[14];
    wr16(o + c->r[0], c->r[3]);
    c->macl = (2u * (uint32_t)rds8(a + act::FACING) - 1u) * (uint32_t)rds16(a + act::SCALE_X);
    wr32(o + obj::X, rd32(a + act::X) - (c->macl << 11));
    c->r[2] = (uint32_t)rds16(a + act::SCALE_Y) * 0x2400u;
height:
    // R2 = h x 0x2400, its last shift by 2 to do: the height, the depth and the speeds.
    a = c->r[13];
    o = c->r[14];
    c->r[2] <<= 2;
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT) - c->r[2]);
    wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
    GDIVIDE(c, (uint32_t)rds16(c->r[15] + 4) * 8u, c->r[11], img(m, 0x060A2424u));
    wr32(c->r[14] + obj::VX, (uint32_t)(int32_t)(int16_t)c->r[12] * c->r[0]);
    wr32(c->r[14] + obj::VHEIGHT, 0x00080000u);
    // The second division's call at 060A243C, R0 = R11 set in its slot.
    GDIVIDE(c, (uint32_t)rds16(c->r[15] + 0) * 8u, c->r[11], img(m, 0x060A2440u));
quotient2:
    // R0 = the second quotient: the depth speed and the rest.
    a = c->r[13];
    o = c->r[14];
    wr32(o + obj::VDEPTH, (uint32_t)(int32_t)(int16_t)c->r[12] * c->r[0]);
    wr32(o + obj::AX, 0);
    wr32(o + obj::AHEIGHT, 0xFFFFC000u);
    wr32(o + obj::ADEPTH, 0);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::HEADING, 0);
    c->r[0] = obj::DEPTH_BIAS;
order:
    // R0 = 174: the drawing order, the scale, the life and the first attribute byte.
    a = c->r[13];
    o = c->r[14];
    wr16(o + c->r[0], rd16(a + c->r[0]));
    wr16(o + obj::SCALE, c->r[12]);
    wr16(o + obj::LIFE, 64);
    wr8(o + obj::BIT, rd8(a + act::BIT) - 4);
last:
    // The last attribute byte (+261) and the stats copy by a jump.
    a = c->r[13];
    o = c->r[14];
    wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    c->r[4] = a;
    c->r[5] = o;
    c->r[15] += 8;
    pop_saves(c, st043::SAVES_060A22D4);
    GJUMP(c, game::F_0606F434);
done:
    c->r[15] += 8;
    pop_saves(c, st043::SAVES_060A22D4);
    RTS(c);
}

// ---- The anchored spray (R11 = K, R12 = 0xB0, R13 the actor, R14 the child) ----

enum spray_from {
    A_START,
    A_REM4,
    A_REM4_T,
    A_COUNT2,
    A_COUNTED2,
    A_FRAME_T,
    A_COUNT,
    A_COMPANION,
    A_MADE,
    A_MADE5,
    A_MADE_FIELDS,
    A_ALLOC,
    A_SPRAY,
    A_BLOCKS3,
    A_BLOCKS4,
    A_X_MACL,
    A_X_900,
    A_FIELDS,
    A_SLOT,
    A_FROM148,
    A_OBTAINED,     // the spray child's set-up once it was obtained (R0 the child)
    A_DEPTH_SPEED,  // the spray child from its depth speed on (its speeds to +140 written)
    A_FACING,       // the companion's fields from its facing on (R13 the actor, R14 the companion)
};

void spray_body(sh2_ctx *c, const sh2_reloc *m, spray_from from) {
    uint32_t a, o;
    switch (from) {
    case A_START: break;
    case A_REM4: goto rem4;
    case A_REM4_T: goto rem4_t;
    case A_COUNT2: goto count2;
    case A_COUNTED2: goto counted2;
    case A_FRAME_T: goto frame_t;
    case A_COUNT: goto count;
    case A_COMPANION: goto companion;
    case A_MADE: goto made;
    case A_MADE5: goto made5;
    case A_MADE_FIELDS: goto made_fields;
    case A_ALLOC: goto alloc;
    case A_SPRAY: goto spray;
    case A_BLOCKS3: goto blocks3;
    case A_BLOCKS4: goto blocks4;
    case A_X_MACL: goto x_macl;
    case A_X_900: goto x_900;
    case A_FIELDS: goto fields;
    case A_SLOT: c->r[0] = c->r[5]; goto divided;  // the division's delay slot: the call not made
    case A_FROM148: goto from148;
    case A_OBTAINED: c->r[14] = c->r[0]; goto spray;
    case A_DEPTH_SPEED: goto depth_speed;
    case A_FACING: goto facing;
    }
    push_saves(c, st043::SAVES_060A2066);
    c->r[15] -= 8;
    c->r[13] = c->r[4];
    c->r[12] = CHILD_LO;
    c->r[11] = ((uint32_t)rd8(c->r[13] + act::STATS + 2) << 3) + c->r[12];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        c->r[15] += 8;
        pop_saves(c, st043::SAVES_060A2066);
        GJUMP(c, game::F_0606AA00);
    }
    c->t = rd8(c->r[13] + act::FRAME) == 2;
frame_t:
    // T = (the frame is 2).
    if (!c->t) goto done;
    if (rd16(c->r[13] + act::FRAME_TIMER) == 0) {
    count:
        // The companion's record count and allocation (R13 the actor, R12 = 176).
        GCALL_ARGS(c, k0::F_060094F4, img(m, 0x060A20D2u), CHILD_BYTES);
        c->r[2] = k0::F_06009478;
        c->r[5] = CHILD_HI;
        c->r[6] = c->r[0];
        c->r[7] = game::F_0607CBDA;
    companion:
        // R2 = the allocation, R5 = the end index, R6 = the count, R7 = the companion's handler, R12 = 176.
        c->r[4] = c->r[12];
        GCALL(c, c->r[2], img(m, 0x060A20DEu));
        if (c->r[0] != 0) {
            c->r[14] = c->r[0];
        made:
            // R14 the companion: its blocks after the allocation's test (the calls at the same distances
            // as the spray child's, from its own entry past the allocation).
            GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x060A20EAu), c->r[14]);
            GCALL_ARGS(c, game::F_0606CD04, img(m, 0x060A20F2u), c->r[14] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x060A20FAu), c->r[14] + 100);
            GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x060A2102u), c->r[14] + 120);
        made5:
            // The same from the last block's call on (entered in the fourth's delay slot).
            GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x060A210Au), c->r[14] + 196);
            c->r[2] = 64;
        made_fields:
            // R2 = 64, R14 the companion: its fields.
            a = c->r[13];
            o = c->r[14];
            wr32(o + obj::PARENT, a);
            wr16(o + obj::FRAME_TIMER, c->r[2]);
            wr8(o + obj::BIT, rd8(a + act::BIT));
            wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
            wr16(o + obj::SCALE, rd16(a + act::SCALE));
        facing:
            a = c->r[13];
            o = c->r[14];
            wr8(o + obj::FACING, rd8(a + act::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
            wr32(a + act::STATUS_OBJ, o);
            c->r[4] = a;
            c->r[5] = o;
            // Returns just ahead of the remainder routine's load, where the paths without a companion join.
            GCALL(c, game::F_0606F434, img(m, 0x060A213Au));
        }
    }
    c->r[3] = k0::F_0601B7A4;
rem4:
    // R3 = the remainder routine: the timer's remainder by 4 (R0 = 4 in the call's delay slot).
    c->r[1] = (uint32_t)rds16(c->r[13] + act::FRAME_TIMER);
    c->r[0] = 4;
    GCALL(c, c->r[3], img(m, 0x060A2142u));
    c->t = c->r[0] == 0;
rem4_t:
    // T = (the remainder is 0).
    if (!c->t) goto done;
    // The sine and the cosine between the T test (060A2144) and the spray child's count (060A2170).
    c->r[4] = ((uint32_t)rds16(c->r[13] + act::FRAME_TIMER) << 5) & 0x3FFu;
    GCALL(c, k0::F_06009764, img(m, 0x060A215Au));
    wr16(c->r[15] + 4, c->r[0]);
    c->r[4] = ((uint32_t)rds16(c->r[13] + act::FRAME_TIMER) << 5) & 0x3FFu;
    GCALL(c, k0::F_06009772, img(m, 0x060A216Cu));
    wr16(c->r[15] + 0, c->r[0]);
count2:
    // The spray child's record count (R4 = 320 in the call's delay slot), then its allocation.
    GCALL_ARGS(c, k0::F_060094F4, img(m, 0x060A2174u), CHILD_BYTES);
counted2:
    // R0 = the record count (entered in the count call's delay slot: the call not made).
    c->r[6] = c->r[0];
    c->r[2] = k0::F_06009478;
    c->r[5] = CHILD_HI;
    c->r[7] = game::F_0607DBEE;
alloc:
    // R2 = the allocation, R5 = the end index, R6 = the record count, R7 = the spray's handler.
    c->r[4] = c->r[12];
    GCALL(c, c->r[2], img(m, 0x060A2180u));
    if (c->r[0] == 0) goto done;
    c->r[14] = c->r[0];
spray:
    // R14 the spray child, R11 = its size, the locals.
    GCALL_ARGS(c, game::F_0606CCFC, img(m, 0x060A2190u), c->r[14]);
    GCALL_ARGS(c, game::F_0606CD04, img(m, 0x060A2198u), c->r[14] + 76);
blocks3:
    // The same from the third block's call on.
    GCALL_ARGS(c, game::F_0606CD3A, img(m, 0x060A21A0u), c->r[14] + 100);
blocks4:
    // The same from the fourth block's call on (entered in the third's delay slot: R4 is set again).
    GCALL_ARGS(c, game::F_0606CD5C, img(m, 0x060A21A8u), c->r[14] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, img(m, 0x060A21B0u), c->r[14] + 196);
    a = c->r[13];
    o = c->r[14];
    wr16(o + obj::COLOUR, 0x1850);
    c->macl = (2u * (uint32_t)rds8(a + act::FACING) - 1u) * (uint32_t)rds16(a + act::SCALE_X);
    c->r[0] = act::X;
x_macl:
    // MACL = s x the width, R0 = 124: the offset 0x900 times it, shifted by 2 below.
    c->r[3] = c->macl * 0x900u;
x_900:
    // R0 = 124, R3 = s x the width x 0x900: the child's X, then the rest.
    wr32(c->r[14] + c->r[0], rd32(c->r[13] + c->r[0]) - (c->r[3] << 2));
    c->r[4] = 0;
    c->r[5] = 0x100;
fields:
    // R0 = 124, R4 = 0 (the height), R5 = 256 (the divisor).
    wr32(c->r[14] + c->r[0] + 4, c->r[4]);
    wr32(c->r[14] + obj::DEPTH, rd32(c->r[13] + act::DEPTH));
    GDIVIDE(c, (uint32_t)rds16(c->r[15] + 4) * 32u, c->r[5], img(m, 0x060A21F8u));
divided:
    // R0 = the quotient, R11 = K, R14 the spray child.
    wr32(c->r[14] + obj::VX, (uint32_t)(int32_t)(int16_t)c->r[11] * c->r[0]);
    wr32(c->r[14] + obj::VHEIGHT, 0);
depth_speed:
    // R11 = K, R14 the spray child: the depth speed from the cosine (its division returns past the entry
    // at 060A226C, which begins here).
    GDIVIDE(c, (uint32_t)rds16(c->r[15] + 0) * 32u, 0x100, img(m, 0x060A2274u));
    a = c->r[13];
    o = c->r[14];
    wr32(o + obj::VDEPTH, (uint32_t)(int32_t)(int16_t)c->r[11] * c->r[0]);
    wr32(o + 156, 0);
    wr32(o + 152, 0);
    c->r[0] = 152;
from148:
    // R0 = 152: +148 cleared, then the facing and the rest.
    a = c->r[13];
    o = c->r[14];
    wr32(o + 148, 0);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(o + obj::SCALE, c->r[11]);
    wr16(o + obj::COUNTER, 16);
    wr16(o + obj::HEADING, 0);
    wr8(o + obj::BIT, rd8(a + act::BIT));
    wr8(o + obj::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + obj::PARENT, a);
    c->r[4] = a;
    c->r[5] = o;
    // Returns just ahead of the epilogue at 060A22B6.
    GCALL(c, game::F_0606F434, img(m, 0x060A22B2u));
    c->r[4] = 32;
    c->r[15] += 8;
    pop_saves(c, st043::SAVES_060A2066);
    GJUMP(c, k0::F_060082B4);
done:
    c->r[15] += 8;
    pop_saves(c, st043::SAVES_060A2066);
    RTS(c);
}

}  // namespace

// 060A1BF4: the take-off, once per frame (R4 = the actor).
SH2_BODY(stg_060A1BF4, st043::F_060A1BF4)
void stg_060A1BF4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    takeoff_body(c, m, T_START);
}
// 060A1C08: the climb of frame 16 (R0 = 128, R3 = -8.0, R14 the actor), then the end test.
SH2_BODY(stg_060A1C08, st043::F_060A1C08)
void stg_060A1C08(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    takeoff_body(c, m, T_LIFT);
}
// 060A1C4C: the trail effect's request from its last zero speed (R0 = 164, R1 = 0, R4 = the request,
// R5 = 0).
SH2_BODY(stg_060A1C4C, st043::F_060A1C4C)
void stg_060A1C4C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    takeoff_body(c, m, T_TRAIL);
}
// 060A1C78: its drawing order (R0 = 174, R4 = the request), the spawn and the count.
SH2_BODY(stg_060A1C78, st043::F_060A1C78)
void stg_060A1C78(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    takeoff_body(c, m, T_SPAWN);
}
// 060A1CA4: the single child, once per frame (R4 = the actor).
SH2_BODY(stg_060A1CA4, st043::F_060A1CA4)
void stg_060A1CA4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    single_body(c, m, S_START);
}
// 060A1CE0: from its frame test (R13 the actor).
SH2_BODY(stg_060A1CE0, st043::F_060A1CE0)
void stg_060A1CE0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    single_body(c, m, S_FRAME);
}
// 060A1CF4: the child's record count (R4 = 320, R13 the actor, R14, R13 and PR pushed).
SH2_BODY(stg_060A1CF4, st043::F_060A1CF4)
void stg_060A1CF4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    single_body(c, m, S_COUNT);
}
// 060A1D02: the allocation call through R2 (R0 the record count, R4 = 0xB0, R5 = 0x210, R7 the handler).
SH2_BODY(stg_060A1D02, st043::F_060A1D02)
void stg_060A1D02(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    single_body(c, m, S_ALLOC);
}
// 060A1D34: past the last block's set-up, the child's fields from +182 on (R14 the child, R5 = 32).
SH2_BODY(stg_060A1D34, st043::F_060A1D34)
void stg_060A1D34(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    single_body(c, m, S_FIELDS182);
}
// 060A1D66: the child's height (R0 = 128, R3 = the height offset, R4 = 0, R5 = 32), then the rest.
SH2_BODY(stg_060A1D66, st043::F_060A1D66)
void stg_060A1D66(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    single_body(c, m, S_HEIGHT);
}
// 060A1D16: from the animation block's set-up (R2 = its routine, R4 = the child).
SH2_BODY(stg_060A1D16, st043::F_060A1D16)
void stg_060A1D16(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    single_body(c, m, S_BLOCKS);
}
// 060A1D4C: from the colour (R0 = 108, R3 = 0x1850, R4 = 0).
SH2_BODY(stg_060A1D4C, st043::F_060A1D4C)
void stg_060A1D4C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    single_body(c, m, S_FIELDS);
}
// 060A1D0C: past the allocation (R13 the actor, R14 the child). 060A1D70: from the depth (R0 = 132, R3
// = the depth, R4 = 0, R5 = 32).
SH2_BODY(stg_060A1D0C, st043::F_060A1D0C)
void stg_060A1D0C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    single_body(c, m, S_MADE);
}
SH2_BODY(stg_060A1D70, st043::F_060A1D70)
void stg_060A1D70(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    single_body(c, m, S_DEPTH);
}
// 060A1D50: from the position (R4 = 0, R5 = 32), after the colour's store.
SH2_BODY(stg_060A1D50, st043::F_060A1D50)
void stg_060A1D50(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    single_body(c, m, S_POSITION);
}
// 060A1D82: from the X speed (R0 = 140).
SH2_BODY(stg_060A1D82, st043::F_060A1D82)
void stg_060A1D82(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    single_body(c, m, S_LAST);
}
// 060A1D9E: the spiral burst, once per frame (R4 = the actor).
SH2_BODY(stg_060A1D9E, st043::F_060A1D9E)
void stg_060A1D9E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spiral_body(c, m, P_START);
}
// 060A1DA4: the rest of its frame (R14 and R13 pushed, R13 the actor).
SH2_BODY(stg_060A1DA4, st043::F_060A1DA4)
void stg_060A1DA4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spiral_body(c, m, P_REST);
}
// 060A1DB0: the spiral burst past its frame's pushes (R13 the actor): R10 = 256, the locals and the rest.
SH2_BODY(stg_060A1DB0, st043::F_060A1DB0)
void stg_060A1DB0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spiral_body(c, m, P_R10);
}
// 060A1DB2: the spiral burst past its pushes and R10 = 256: the locals and the rest.
SH2_BODY(stg_060A1DB2, st043::F_060A1DB2)
void stg_060A1DB2(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spiral_body(c, m, P_LOCALS);
}
// 060A1DB4: the body, the registers pushed and the locals reserved. A stage that enters here names only
// the frame; the registers are the head's (R13 = R4 = the actor, R10 = 256): nothing but the head's own
// run-on reaches the point.
SH2_BODY(stg_060A1DB4, st043::F_060A1DB4)
void stg_060A1DB4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spiral_body(c, m, P_BODY);
}
// 060A1DBE: from its size base (R0 = the end flag, R10 = 256, R11 = the stat byte).
SH2_BODY(stg_060A1DBE, st043::F_060A1DBE)
void stg_060A1DBE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spiral_body(c, m, P_SIZE);
}
// 060A1DC6: the size base from 5 x the stat byte in R11 (R0 = the end flag, R10 = 256).
SH2_BODY(stg_060A1DC6, st043::F_060A1DC6)
void stg_060A1DC6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spiral_body(c, m, P_SIZE5);
}
// 060A1E1E: from its frame test (R3 = the frame, R12 = 0).
SH2_BODY(stg_060A1E1E, st043::F_060A1E1E)
void stg_060A1E1E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spiral_body(c, m, P_FRAME);
}
// 060A1E26: the spiral burst at its trail's block (R10 = 256, R11 the size, R12 = 0), R9 first.
SH2_BODY(stg_060A1E26, st043::F_060A1E26)
void stg_060A1E26(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spiral_body(c, m, P_TRAIL_BLOCK);
}
// 060A1E3A: its trail effect's request (R0 = 124, R4 = the request).
SH2_BODY(stg_060A1E3A, st043::F_060A1E3A)
void stg_060A1E3A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spiral_body(c, m, P_TRAIL);
}
// 060A1E40: the trail effect's request from its +8 on (R0 = 128, R4 = the request, +4 written).
SH2_BODY(stg_060A1E40, st043::F_060A1E40)
void stg_060A1E40(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spiral_body(c, m, P_TRAIL8);
}
// 060A1E7A: the request's facing (R1) and drawing order, the spawn, then the burst.
SH2_BODY(stg_060A1E7A, st043::F_060A1E7A)
void stg_060A1E7A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spiral_body(c, m, P_SPAWN);
}
// 060A1EE6: the spiral burst's child from its record count on, the sine and cosine words stored.
SH2_BODY(stg_060A1EE6, st043::F_060A1EE6)
void stg_060A1EE6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spiral_body(c, m, P_NEW);
}
// 060A1F16: its child's third block call (R3 = its routine, R4 = the child), then the rest.
SH2_BODY(stg_060A1F16, st043::F_060A1F16)
void stg_060A1F16(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spiral_body(c, m, P_BLOCKS3);
}
// 060A1FCC: its child from the height copy on (R0 = 124, R1 = the actor's +168).
SH2_BODY(stg_060A1FCC, st043::F_060A1FCC)
void stg_060A1FCC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spiral_body(c, m, P_HEIGHT);
}
// 060A1FFC: its child from the speeds on (R0 = 136, R3 = the height speed, R12 = 0).
SH2_BODY(stg_060A1FFC, st043::F_060A1FFC)
void stg_060A1FFC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spiral_body(c, m, P_SPEEDS);
}
// 060A202C: its child's life (R0 = 182, R5 = 32), the attribute bytes and the stats copy.
SH2_BODY(stg_060A202C, st043::F_060A202C)
void stg_060A202C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spiral_body(c, m, P_LIFE);
}
// 060A1F34: the spiral burst past its child's type byte (R3 = 10, R5 = 32, R9 = R11 the size).
SH2_BODY(stg_060A1F34, st043::F_060A1F34)
void stg_060A1F34(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spiral_body(c, m, P_TYPED);
}
// 060A1FEC: the child's depth and the rest (R2 = the actor's depth field, MACL the offset, R3 = K16 << 8, R5
// = 32).
SH2_BODY(stg_060A1FEC, st043::F_060A1FEC)
void stg_060A1FEC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spiral_body(c, m, P_DEPTH);
}
// 060A2066: the anchored spray, once per frame (R4 = the actor).
SH2_BODY(stg_060A2066, st043::F_060A2066)
void stg_060A2066(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_START);
}
// 060A20DA: the anchored spray at its companion's allocation (R2 the routine, R5, R6, R7, R12 = 176).
SH2_BODY(stg_060A20DA, st043::F_060A20DA)
void stg_060A20DA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_COMPANION);
}
// 060A20E4: the anchored spray past its companion's allocation (R14 the companion).
SH2_BODY(stg_060A20E4, st043::F_060A20E4)
void stg_060A20E4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_MADE);
}
// 060A217C: the spray child's allocation (R2 = the routine, R5, R6, R7 its arguments but R4 = R12).
SH2_BODY(stg_060A217C, st043::F_060A217C)
void stg_060A217C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_ALLOC);
}
// 060A2128: the anchored spray inside its companion's fields, from the facing on (R13 the actor, R14 the
// companion), where a stage's table places that store.
SH2_BODY(stg_060A2128, stg043burst::F_060A2128)
void stg_060A2128(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_FACING);
}
// 060A218C: the spray child's set-up from its first block (R14 the child, R11 the size), where a stage's
// table starts that child.
SH2_BODY(stg_060A218C, stg043burst::F_060A218C)
void stg_060A218C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_SPRAY);
}
// 060A218A: the anchored spray past its spray child's allocation (R14 the child, R11 the size).
SH2_BODY(stg_060A218A, st043::F_060A218A)
void stg_060A218A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_SPRAY);
}
// Entries a holder places at a step without naming the registers there: the head and every other
// entry of that routine are rows and no code jumps to the point, so the registers left open are the ones
// this body holds there. 060A2188: the spray child's set-up once it was obtained (R0 the child, copied
// into R14 as the body does; R11 = K, R12 = 176, R13 the actor). 060A226C: the spray child from its depth
// speed on, the division included (R11 = K, R14 the child). 060A236A: the radial burst from the angle's
// mask (R14 = the timer x 32, R3 = 0x3FF).
SH2_BODY(stg_060A2188, st043::F_060A2188)
void stg_060A2188(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_OBTAINED);
}
SH2_BODY(stg_060A226C, st043::F_060A226C)
void stg_060A226C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_DEPTH_SPEED);
}
SH2_BODY(stg_060A236A, st043::F_060A236A)
void stg_060A236A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    radial_body(c, m, R_MASK);
}
// 060A21DE: the spray child from its height (R0 = 124, R4 = 0, R5 = 256).
SH2_BODY(stg_060A21DE, st043::F_060A21DE)
void stg_060A21DE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_FIELDS);
}
// 060A21F6: the delay slot of the spray child's first division (R0 = R5, the call not made).
SH2_BODY(stg_060A21F6, st043::F_060A21F6)
void stg_060A21F6(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_SLOT);
}
// 060A227A: the anchored spray's child from its +148 store on (R0 = 152).
SH2_BODY(stg_060A227A, st043::F_060A227A)
void stg_060A227A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_FROM148);
}
// 060A22D4: the radial burst, once per frame (R4 = the actor).
SH2_BODY(stg_060A22D4, st043::F_060A22D4)
void stg_060A22D4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    radial_body(c, m, R_START);
}
// 060A235A: the angle from the timer on (the even tick's branch).
SH2_BODY(stg_060A235A, st043::F_060A235A)
void stg_060A235A(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    radial_body(c, m, R_TIMER);
}
// 060A2360: from the angle (R0 = 84, R3 = 0x3FF).
SH2_BODY(stg_060A2360, st043::F_060A2360)
void stg_060A2360(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    radial_body(c, m, R_ANGLE);
}
// 060A236C: the radial burst at its sine call (R2 the sine, R14 the angle).
SH2_BODY(stg_060A236C, st043::F_060A236C)
void stg_060A236C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    radial_body(c, m, R_SINE);
}
// 060A2380: the radial burst at its record count call's slot (R0 the count; R11 = 256, R12 = K, R13 the
// actor and the sine and cosine in the locals, as the head leaves them: nothing else reaches the point).
SH2_BODY(stg_060A2380, st043::F_060A2380)
void stg_060A2380(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    radial_body(c, m, R_COUNT_SLOT);
}
// 060A2384: the radial burst at its allocation (R0 the record count, R5 = 528).
SH2_BODY(stg_060A2384, st043::F_060A2384)
void stg_060A2384(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    radial_body(c, m, R_ALLOC);
}
// 060A23C0: the child's fields (R2 = 1, R11 = 256, R12 = K, R14 the child).
SH2_BODY(stg_060A23C0, st043::F_060A23C0)
void stg_060A23C0(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    radial_body(c, m, R_FIELDS);
}
// 060A23C4: the child's type byte and action (R0 = 186, R2 = 1, R3 = 17, R14 the child).
SH2_BODY(stg_060A23C4, st043::F_060A23C4)
void stg_060A23C4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    radial_body(c, m, R_TYPE);
}

// 060A2198: the spray child's blocks from the third's call on (R14 the child, R11 the size, the locals).
SH2_BODY(stg_060A2198, st043::F_060A2198)
void stg_060A2198(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_BLOCKS3);
}
// 060A219E: the third block call's delay slot, the call not made: from the fourth's call on.
SH2_BODY(stg_060A219E, st043::F_060A219E)
void stg_060A219E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_BLOCKS4);
}
// 060A21CA: the spray child's X from MACL = s x the width (R0 = 124) on.
SH2_BODY(stg_060A21CA, st043::F_060A21CA)
void stg_060A21CA(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_X_MACL);
}
// 060A21D8: the spray child's X from R3 = s x the width x 0x900 (R0 = 124) on.
SH2_BODY(stg_060A21D8, st043::F_060A21D8)
void stg_060A21D8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_X_900);
}
// 060A22EE: the radial burst from its size (R11 = 256, R12 = the stat byte, R13 the actor, the frame).
SH2_BODY(stg_060A22EE, st043::F_060A22EE)
void stg_060A22EE(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    radial_body(c, m, R_SIZE);
}
// 060A2374: the radial burst's cosine call (R3 = the cosine, R14 = the angle) on.
SH2_BODY(stg_060A2374, st043::F_060A2374)
void stg_060A2374(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    radial_body(c, m, R_COS);
}
// 060A23A4: the radial child's blocks from the third's call on (R14 the child).
SH2_BODY(stg_060A23A4, st043::F_060A23A4)
void stg_060A23A4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    radial_body(c, m, R_BLOCKS3);
}
// 060A2404: the radial child from its height (R2 = h x 0x2400, the last shift by 2 to do).
SH2_BODY(stg_060A2404, st043::F_060A2404)
void stg_060A2404(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    radial_body(c, m, R_HEIGHT);
}
// 060A243E: the second division's delay slot, the call not made: the depth speed from R0 = R11 (256).
SH2_BODY(stg_060A243E, st043::F_060A243E)
void stg_060A243E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    radial_body(c, m, R_QUOTIENT2);
}
// 060A2468: the radial child from its drawing order (R0 = 174) on.
SH2_BODY(stg_060A2468, st043::F_060A2468)
void stg_060A2468(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    radial_body(c, m, R_ORDER);
}
// 060A24D8: the radial child's last attribute byte (+261) and the stats copy by a jump.
SH2_BODY(stg_060A24D8, st043::F_060A24D8)
void stg_060A24D8(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    radial_body(c, m, R_LAST);
}
// 060A23D4: the radial child from its colour word (R0 = 160, R3 = 0x1850) on.
SH2_BODY(stg_060A23D4, st043::F_060A23D4)
void stg_060A23D4(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    radial_body(c, m, R_COLOUR);
}
// 060A20BC: the anchored spray from its frame test's result in T.
SH2_BODY(stg_060A20BC, st043::F_060A20BC)
void stg_060A20BC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_FRAME_T);
}
// 060A20CC: the anchored spray at its companion's record count (R12 = 176).
SH2_BODY(stg_060A20CC, st043::F_060A20CC)
void stg_060A20CC(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_COUNT);
}
// 060A2100: the fourth block call's delay slot: the companion from its last block on.
SH2_BODY(stg_060A2100, st043::F_060A2100)
void stg_060A2100(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_MADE5);
}
// 060A210C: the companion's fields (R2 = 64, R14 the companion).
SH2_BODY(stg_060A210C, st043::F_060A210C)
void stg_060A210C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_MADE_FIELDS);
}
// 060A213E: the anchored spray's every-fourth-tick test (R3 = the remainder routine).
SH2_BODY(stg_060A213E, st043::F_060A213E)
void stg_060A213E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_REM4);
}
// 060A2144: its result in T (0: the remainder not 0, the exit).
SH2_BODY(stg_060A2144, st043::F_060A2144)
void stg_060A2144(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_REM4_T);
}
// 060A2170: the spray child's record count and allocation.
SH2_BODY(stg_060A2170, st043::F_060A2170)
void stg_060A2170(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_COUNT2);
}
// 060A2172: the count call's delay slot: the allocation with R0 as the count.
SH2_BODY(stg_060A2172, st043::F_060A2172)
void stg_060A2172(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    spray_body(c, m, A_COUNTED2);
}
// 060A2344: the radial burst's sound on a multiple of 64, then the even-tick test.
SH2_BODY(stg_060A2344, st043::F_060A2344)
void stg_060A2344(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    radial_body(c, m, R_SOUND64);
}

#undef CHILD_BLOCKS
