// The linked child's modes 2 and 3, the homing strikes: toward a point 96.0, half the opponent's height
// and an eighth of the distance above the nearest opponent; once close, a strike of effect objects every
// second count, a larger object at count 32 (mode 2 carries it along, mode 3 leaves it on the floor) and
// a parent's point a frame, then mode 0. Mode 3 stands still while it strikes. Mode 4, the charged rush:
// 66 frames charging in place, then 258 frames rushing at up to 8.0 with its attack fields and a box in
// each of two box lists every frame.
#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;  // the object description record
constexpr uint32_t PARENT = 8, CARRIED = 12, FLOOR = 120, X = 124, HEIGHT = 128, DEPTH = 132, SCALE = 164,
                   DEPTH_BIAS = 174, MODE_TIMER = 180, FACING = 187, SUB_STATE = 282;
constexpr uint32_t O_PARAMS = 208, O_BODY = 28, P_GAUGE = 246;

const sh2_saves &S = st222::SAVES_060A221A;

void leave(sh2_ctx *c) {
    c->r[15] += 12;
    pop_saves(c, S);
    RTS(c);
}
// The frame popped, then mode 0 by a jump (R4 = the child).
void to_mode_0(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[15] += 12;
    pop_saves(c, S);
    GJUMP(c, st222::F_060A19AA);
}

// One axis's steering toward `aim` by the acceleration R10 inside the bounds R5 = 2.0, R6 = -2.0.
void steer(sh2_ctx *c, uint32_t pos, uint32_t aim) {
    const uint32_t r = c->r[14];
    c->r[10] = rd32(r + pos + 24);
    c->r[4] = rd32(r + pos + 12);
    if ((int32_t)rd32(r + pos) < (int32_t)aim) {
        if ((int32_t)c->r[4] < (int32_t)c->r[5]) wr32(r + pos + 12, c->r[4] + c->r[10]);
    } else if ((int32_t)c->r[4] > (int32_t)c->r[6]) {
        wr32(r + pos + 12, c->r[4] - c->r[10]);
    }
}

// The larger object's set-up after the block clears (R13 = it, R14 = the child): the fields of the mode.
void object_fields(sh2_ctx *c, bool carried) {
    const uint32_t r = c->r[14], o = c->r[13];
    wr16(o + 160, 0x1850);
    wr32(o + X, rd32(r + X));
    wr32(o + HEIGHT, rd32(r + (carried ? HEIGHT : FLOOR)));
    wr32(o + DEPTH, rd32(r + DEPTH));
    wr8(o + FACING, rd8(r + FACING));
    wr16(o + DEPTH_BIAS, rd16(r + DEPTH_BIAS) + (carried ? 0xFFFCu : 1u));
    wr16(o + SCALE, rd16(r + SCALE));
    wr16(o + MODE_TIMER, carried ? 64 : 32);
    wr16(o + 176, carried ? 512 : 0);
    wr8(o + 259, rd8(r + 259));
    wr8(o + 261, rd8(r + 261));
    wr32(o + 8, r);
}

// The effect description's fields before the spawn, the draw word last.
void effect_fields(uint32_t r, uint32_t word) {
    wr32(DESC + 4, rd32(r + X));
    wr32(DESC + 8, rd32(r + HEIGHT));
    wr32(DESC + 12, rd32(r + DEPTH));
    wr16(DESC + 42, (uint32_t)((int32_t)rds16(r + SCALE) / 2));
    wr8(DESC + 52, 11);
    wr8(DESC + 54, 0);
    wr8(DESC + 55, rd8(r + FACING));
    wr16(DESC + 46, rd16(r + DEPTH_BIAS) + 1);
    wr16(DESC + 50, word);
}

}  // namespace

void st222_060A28DE(sh2_ctx *c);

// 060A221A: mode 2, R4 = the child (R14): R13 the opponent (then the larger object), R12 the absolute
// value, R11 = 0, R10 the steered axis's acceleration, R5 = 2.0, R6 = -2.0, R7 the opponent's depth;
// locals at R15 (|dy|, then the opponent's X), R15 + 4 (|dz|, then the aim's height), R15 + 8 (|dx|).
// 060A2360: the depth's steering (R0 = 144, R4 = the depth speed), then the sub-state. 060A23C0: the depth
// range test (R4 = the child's depth, R2 = the opponent's). 060A2506: the parent's point and the count.
SH2_INNER(st222_strike_carried, st222::F_060A221A, 0x060A2360u, 0x060A23C0u, 0x060A2506u)
void st222_strike_carried(sh2_ctx *c, uint32_t e) {
    uint32_t r = 0;
    switch (e) {
    case 0x060A2360u: goto depth_steer;
    case 0x060A23C0u: goto depth_range;
    case 0x060A2506u: goto points;
    default: break;
    }
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[11] = 0;
    wr8(c->r[14] + FACING, c->r[11]);
    GCALL_ARGS(c, game::F_0606EA28, 0x060A2234u, c->r[14]);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) return to_mode_0(c);

    // The homing step: the distances, the aim, the move by last frame's speeds, the steering.
    c->r[12] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + X) - rd32(c->r[13] + X);
    GCALL(c, c->r[12], 0x060A2250u);
    wr32(c->r[15] + 8, c->r[0]);
    c->r[4] = rd32(c->r[14] + HEIGHT) - rd32(c->r[13] + HEIGHT);
    GCALL(c, c->r[12], 0x060A2260u);
    wr32(c->r[15], c->r[0]);
    c->r[4] = rd32(c->r[14] + DEPTH) - rd32(c->r[13] + DEPTH);
    GCALL(c, c->r[12], 0x060A2270u);
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_060115A6, 0x060A227Au, rd32(c->r[15] + 8), rd32(c->r[15]));
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], 0x060A2282u);
    GCALL_ARGS(c, k0::F_060115A6, 0x060A228Au, c->r[0], rd32(c->r[15] + 4));
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], 0x060A2292u);
    {
        const int32_t h = (int32_t)rd32(rd32(c->r[13] + O_PARAMS) + O_BODY);
        const int32_t d8 = (int32_t)c->r[0] / 8;
        wr32(c->r[15] + 4, rd32(c->r[13] + HEIGHT) - (uint32_t)(d8 + h / 2) - 0x600000u);
        wr32(c->r[15], rd32(c->r[13] + X));
        c->r[7] = rd32(c->r[13] + DEPTH);
    }
    r = c->r[14];
    wr32(r + X, rd32(r + X) + rd32(r + X + 12));
    wr32(r + HEIGHT, rd32(r + HEIGHT) + rd32(r + HEIGHT + 12));
    wr32(r + DEPTH, rd32(r + DEPTH) + rd32(r + DEPTH + 12));
    c->r[5] = 0x20000;
    c->r[6] = 0xFFFE0000u;
    steer(c, X, rd32(c->r[15]));
    steer(c, HEIGHT, rd32(c->r[15] + 4));
    c->r[0] = DEPTH + 12;
    c->r[4] = rd32(c->r[14] + DEPTH + 12);
depth_steer:
    c->r[10] = rd32(c->r[14] + DEPTH + 24);
    r = c->r[14];
    if ((int32_t)rd32(r + DEPTH) < (int32_t)c->r[7]) {
        if ((int32_t)c->r[4] < (int32_t)c->r[5]) wr32(r + c->r[0], c->r[4] + c->r[10]);
    } else if ((int32_t)c->r[4] > (int32_t)c->r[6]) {
        wr32(r + c->r[0], c->r[4] - c->r[10]);
    }

    // The approach: within 64.0 across and in depth, the strike from the next frame.
    r = c->r[14];
    if (rds8(r + SUB_STATE) == 1) goto strike;
    if (rds8(r + SUB_STATE) != 0) return leave(c);
    GCALL_ARGS(c, c->r[12], 0x060A23B6u, rd32(r + X) - rd32(c->r[13] + X));
    if ((int32_t)c->r[0] >= 0x400000) return leave(c);
    c->r[4] = rd32(c->r[14] + DEPTH);
    c->r[2] = rd32(c->r[13] + DEPTH);
depth_range:
    c->r[4] -= c->r[2];
    GCALL(c, c->r[12], 0x060A23C6u);
    if ((int32_t)c->r[0] < 0x400000) {
        wr8(c->r[14] + SUB_STATE, rd8(c->r[14] + SUB_STATE) + 1);
        wr16(c->r[14] + MODE_TIMER, c->r[11]);
    }
    return leave(c);

    // The strike: an effect object at even counts, the larger object at 32, carried from then on.
strike:
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + MODE_TIMER), 2u, 0x060A23F0u);
    if (c->r[0] == 0) {
        effect_fields(c->r[14], 0x1850);
        GCALL_ARGS(c, game::F_060780CA, 0x060A2436u, DESC);
    }
    if (rds16(c->r[14] + MODE_TIMER) == 32) {
        GCALL_ARGS(c, k0::F_060094F4, 0x060A2446u, 320u);
        GCALL_ARGS(c, k0::F_06009478, 0x060A2456u, 176u, 528u, c->r[0], game::F_0607E040);
        wr32(c->r[14] + CARRIED, c->r[0]);
        if (c->r[0] != 0) {
            c->r[13] = c->r[0];
            GCALL_ARGS(c, game::F_0606CCFC, 0x060A2466u, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x060A2470u, c->r[13] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, 0x060A247Au, c->r[13] + 100);
            GCALL_ARGS(c, game::F_0606CD5C, 0x060A2484u, c->r[13] + 120);
            GCALL_ARGS(c, game::F_0606CDB8, 0x060A248Eu, c->r[13] + 196);
            object_fields(c, true);
            GCALL_ARGS(c, game::F_0606F434, 0x060A24DAu, c->r[14], c->r[13]);
        }
    }
    r = c->r[14];
    if ((int32_t)rds16(r + MODE_TIMER) >= 32 && rd32(r + CARRIED) != 0) {
        const uint32_t p = rd32(r + CARRIED);
        if ((int32_t)rds16(p + 2) >= 2) wr32(r + CARRIED, c->r[11]);
        wr32(p + X, rd32(r + X));
        wr32(p + HEIGHT, rd32(r + HEIGHT));
        wr32(p + DEPTH, rd32(r + DEPTH));
    }

    // The parent's point for the frame (not below 0), then the count: mode 0 past 96.
points:
    c->r[4] = rd32(c->r[14] + PARENT);
    if ((int32_t)rds16(c->r[4] + P_GAUGE) > 0) wr16(c->r[4] + P_GAUGE, rd16(c->r[4] + P_GAUGE) - 1);
    if ((int32_t)rds16(c->r[14] + MODE_TIMER) > 96) return to_mode_0(c);
    wr16(c->r[14] + MODE_TIMER, rd16(c->r[14] + MODE_TIMER) + 1);
    leave(c);
}

// 060A2598: mode 3, R4 = the child, in the frame and registers of mode 2; the strike stands still.
// 060A25B6: past the opponent's call (R13 = its result). 060A265E: the move by the speeds and the
// steering (the locals and R7 set). 060A2798: the effect description from byte +54 on (R4 = it, R0 =
// 54). 060A27B0: its draw word (R0 = 50, R3 = 0x1870), then the spawn, the object, the count.
SH2_INNER(st222_strike_dropped, st222::F_060A2598, 0x060A25B6u, 0x060A265Eu, 0x060A2798u, 0x060A27B0u)
void st222_strike_dropped(sh2_ctx *c, uint32_t e) {
    uint32_t r = 0;
    switch (e) {
    case 0x060A25B6u: goto found;
    case 0x060A265Eu: goto move;
    case 0x060A2798u: goto from_54;
    case 0x060A27B0u: goto word;
    default: break;
    }
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[11] = 0;
    wr8(c->r[14] + FACING, c->r[11]);
    GCALL_ARGS(c, game::F_0606EA28, 0x060A25B4u, c->r[14]);
    c->r[13] = c->r[0];
found:
    if (c->r[13] == 0) return to_mode_0(c);
    r = c->r[14];
    if (rds8(r + SUB_STATE) == 1) goto strike;
    if (rds8(r + SUB_STATE) != 0) return (void)(c->r[15] += 12, st222_060A28DE(c));

    // The homing step as mode 2's, then the approach to 16.0 across and in depth.
    c->r[12] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + X) - rd32(c->r[13] + X);
    GCALL(c, c->r[12], 0x060A25D4u);
    wr32(c->r[15] + 8, c->r[0]);
    c->r[4] = rd32(c->r[14] + HEIGHT) - rd32(c->r[13] + HEIGHT);
    GCALL(c, c->r[12], 0x060A25E4u);
    wr32(c->r[15], c->r[0]);
    c->r[4] = rd32(c->r[14] + DEPTH) - rd32(c->r[13] + DEPTH);
    GCALL(c, c->r[12], 0x060A25F4u);
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_060115A6, 0x060A25FEu, rd32(c->r[15] + 8), rd32(c->r[15]));
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], 0x060A2606u);
    GCALL_ARGS(c, k0::F_060115A6, 0x060A260Eu, c->r[0], rd32(c->r[15] + 4));
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], 0x060A2616u);
    {
        const int32_t h = (int32_t)rd32(rd32(c->r[13] + O_PARAMS) + O_BODY);
        const int32_t d8 = (int32_t)c->r[0] / 8;
        wr32(c->r[15] + 4, rd32(c->r[13] + HEIGHT) - (uint32_t)(d8 + h / 2) - 0x600000u);
        wr32(c->r[15], rd32(c->r[13] + X));
        c->r[7] = rd32(c->r[13] + DEPTH);
    }
move:
    r = c->r[14];
    wr32(r + X, rd32(r + X) + rd32(r + X + 12));
    wr32(r + HEIGHT, rd32(r + HEIGHT) + rd32(r + HEIGHT + 12));
    wr32(r + DEPTH, rd32(r + DEPTH) + rd32(r + DEPTH + 12));
    c->r[5] = 0x20000;
    c->r[6] = 0xFFFE0000u;
    steer(c, X, rd32(c->r[15]));
    steer(c, HEIGHT, rd32(c->r[15] + 4));
    steer(c, DEPTH, c->r[7]);
    GCALL_ARGS(c, c->r[12], 0x060A26FAu, rd32(c->r[14] + X) - rd32(c->r[13] + X));
    if ((int32_t)c->r[0] < 0x100000) {
        GCALL_ARGS(c, c->r[12], 0x060A270Au, rd32(c->r[14] + DEPTH) - rd32(c->r[13] + DEPTH));
        if ((int32_t)c->r[0] < 0x100000) {
            wr8(c->r[14] + SUB_STATE, rd8(c->r[14] + SUB_STATE) + 1);
            wr16(c->r[14] + MODE_TIMER, c->r[11]);
        }
    }
    c->r[15] += 12;
    return st222_060A28DE(c);

    // The strike: an effect object at even counts, the larger object on the floor at 32.
strike:
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + MODE_TIMER), 2u, 0x060A2740u);
    if (c->r[0] != 0) goto object;
    effect_fields(c->r[14], 0x1870);
    c->r[4] = DESC;
    c->r[3] = 0x1870;
    goto spawn;
from_54:
    wr8(c->r[4] + c->r[0], 0);
    wr8(c->r[4] + 55, rd8(c->r[14] + FACING));
    wr16(c->r[4] + 46, rd16(c->r[14] + DEPTH_BIAS) + 1);
    c->r[0] = 50;
    c->r[3] = 0x1870;
word:
    wr16(DESC + c->r[0], c->r[3]);
spawn:
    GCALL_ARGS(c, game::F_060780CA, 0x060A27BAu, DESC);
object:
    if (rds16(c->r[14] + MODE_TIMER) == 32) {
        GCALL_ARGS(c, k0::F_060094F4, 0x060A27CAu, 320u);
        GCALL_ARGS(c, k0::F_06009478, 0x060A27DAu, 176u, 528u, c->r[0], game::F_0607D306);
        if (c->r[0] != 0) {
            c->r[13] = c->r[0];
            GCALL_ARGS(c, game::F_0606CCFC, 0x060A27E6u, c->r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x060A27F0u, c->r[13] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, 0x060A27FAu, c->r[13] + 100);
            GCALL_ARGS(c, game::F_0606CD5C, 0x060A2804u, c->r[13] + 120);
            GCALL_ARGS(c, game::F_0606CDB8, 0x060A280Eu, c->r[13] + 196);
            object_fields(c, false);
            GCALL_ARGS(c, game::F_0606F434, 0x060A285Au, c->r[14], c->r[13]);
        }
    }

    // The parent's point for the frame (not below 0), then the count: mode 0 past 64.
    c->r[4] = rd32(c->r[14] + PARENT);
    if ((int32_t)rds16(c->r[4] + P_GAUGE) > 0) wr16(c->r[4] + P_GAUGE, rd16(c->r[4] + P_GAUGE) - 1);
    if ((int32_t)rds16(c->r[14] + MODE_TIMER) > 64) return to_mode_0(c);
    wr16(c->r[14] + MODE_TIMER, rd16(c->r[14] + MODE_TIMER) + 1);
    c->r[15] += 12;
    st222_060A28DE(c);
}

// 060A28DE: mode 3's common exit, the locals dropped already: PR and R10 to R14 popped, return.
SH2_ENTRY void st222_060A28DE(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

namespace {

constexpr uint32_t BOX = game::SINGLE_BOX;  // the single box record the box routines read

void rush_leave(sh2_ctx *c) {
    c->r[15] += 12;
    pop_saves(c, S);
    RTS(c);
}
// One axis's steering toward `aim` by the axis's acceleration inside the bounds R4 = 8.0, R5 = -8.0 (R6
// the speed).
void rush_steer(sh2_ctx *c, uint32_t pos, uint32_t aim) {
    const uint32_t r = c->r[14];
    c->r[6] = rd32(r + pos + 12);
    const uint32_t accel = rd32(r + pos + 24);
    if ((int32_t)rd32(r + pos) < (int32_t)aim) {
        if ((int32_t)c->r[6] < (int32_t)c->r[4]) wr32(r + pos + 12, c->r[6] + accel);
    } else if ((int32_t)c->r[6] > (int32_t)c->r[5]) {
        wr32(r + pos + 12, c->r[6] - accel);
    }
}

}  // namespace

// 060A28EC: mode 4, R4 = the child (R14): R13 = 0, R12 the opponent (then the description record), R11 =
// 8, R10 the absolute value, R4 = 8.0 and R5 = -8.0 while steering, R7 the opponent's depth; locals at R15
// (|dx|, the planar distance, then the opponent's X), R15 + 4 (|dz|, then the aim's height), R15 + 8
// (|dy|). Sub-state 0 charges for counts 0 to 65, sub-state 1 rushes for counts 0 to 257, then mode 0.
// 060A298E: the aim's height (R1 = the opponent's height, R3 = half its body, R4 = the distance), the move
// and the steering, the strike. 060A2B88: the contact word at a count divisible by 4 (R2 = -1, R0 = 228,
// R3 = 12), the attack fields, the boxes. 060A2BE2: the parent's point (R4 = the parent), the count.
SH2_INNER(st222_rush, st222::F_060A28EC, 0x060A298Eu, 0x060A2B88u, 0x060A2BE2u)
void st222_rush(sh2_ctx *c, uint32_t e) {
    uint32_t r = 0;
    switch (e) {
    case 0x060A298Eu: goto aim;
    case 0x060A2B88u: goto contact;
    case 0x060A2BE2u: goto points;
    default: break;
    }
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[13] = 0;
    wr8(c->r[14] + FACING, c->r[13]);
    GCALL_ARGS(c, game::F_0606EA28, 0x060A2902u, c->r[14]);
    c->r[12] = c->r[0];
    if (c->r[12] == 0) return to_mode_0(c);
    c->r[11] = 8;
    c->r[10] = k0::F_0601BBBC;
    r = c->r[14];
    if (rds8(r + SUB_STATE) == 0) goto charge;
    if (rds8(r + SUB_STATE) != 1) return rush_leave(c);

    // The rush: the distances, the aim (no 96.0 here), the move, the steering inside 8.0.
    GCALL_ARGS(c, c->r[10], 0x060A2924u, rd32(c->r[14] + X) - rd32(c->r[12] + X));
    wr32(c->r[15], c->r[0]);
    GCALL_ARGS(c, c->r[10], 0x060A2934u, rd32(c->r[14] + HEIGHT) - rd32(c->r[12] + HEIGHT));
    wr32(c->r[15] + 8, c->r[0]);
    GCALL_ARGS(c, c->r[10], 0x060A2944u, rd32(c->r[14] + DEPTH) - rd32(c->r[12] + DEPTH));
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_060115A6, 0x060A294Eu, rd32(c->r[15]), rd32(c->r[15] + 8));
    GCALL_ARGS(c, c->r[10], 0x060A2956u, c->r[0]);
    wr32(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_060115A6, 0x060A2960u, rd32(c->r[15]), rd32(c->r[15] + 4));
    GCALL_ARGS(c, c->r[10], 0x060A2968u, c->r[0]);
    c->r[4] = c->r[0];
    c->r[1] = rd32(c->r[12] + HEIGHT);
    c->r[3] = (uint32_t)((int32_t)rd32(rd32(c->r[12] + O_PARAMS) + O_BODY) / 2);
aim:
    wr32(c->r[15] + 4, c->r[1] - c->r[3]);
    GDIVIDE(c, c->r[4], c->r[11], 0x060A2996u);
    wr32(c->r[15] + 4, rd32(c->r[15] + 4) - c->r[0]);
    wr32(c->r[15], rd32(c->r[12] + X));
    c->r[7] = rd32(c->r[12] + DEPTH);
    r = c->r[14];
    wr32(r + X, rd32(r + X) + rd32(r + X + 12));
    wr32(r + HEIGHT, rd32(r + HEIGHT) + rd32(r + HEIGHT + 12));
    wr32(r + DEPTH, rd32(r + DEPTH) + rd32(r + DEPTH + 12));
    c->r[4] = 0x80000;
    c->r[5] = 0xFFF80000u;
    rush_steer(c, X, rd32(c->r[15]));
    rush_steer(c, HEIGHT, rd32(c->r[15] + 4));
    rush_steer(c, DEPTH, c->r[7]);

    // The strike: an effect object at even counts, the contact word every fourth, the attack fields and a
    // box in each of box lists 1 and 2.
    c->r[12] = DESC;
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + MODE_TIMER), 2u, 0x060A2B14u);
    if (c->r[0] == 0) {
        effect_fields(c->r[14], 0x1890);
        GCALL_ARGS(c, game::F_060780CA, 0x060A2B70u, c->r[12]);
    }
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + MODE_TIMER), 4u, 0x060A2B7Eu);
    if (c->r[0] != 0) goto fields;
    c->r[2] = 0xFFFFFFFFu;
    c->r[0] = 228;
    c->r[3] = 12;
contact:
    wr32(c->r[14] + c->r[0], c->r[2]);
fields:
    r = c->r[14];
    wr16(r + 104, 8);
    wr16(r + 106, 4);
    wr8(r + 109, 12);
    wr8(r + 110, 1);
    wr8(r + 111, 8);
    wr8(r + 112, 1);
    wr8(r + 113, 16);
    wr8(r + 114, 1);
    wr8(r + 115, 0);
    wr8(BOX + 4, 0);
    wr16(BOX + 6, 0);
    wr16(BOX + 8, 0);
    wr16(BOX + 10, 0);
    wr16(BOX + 12, 8);
    wr16(BOX + 14, 8);
    wr16(BOX + 16, 8);
    GCALL_ARGS(c, game::F_0606E4F8, 0x060A2BCAu, c->r[14], BOX);
    GCALL_ARGS(c, game::F_0606E338, 0x060A2BD4u, c->r[14], BOX);

    // The parent's point for the frame (not below 0), then the count: mode 0 past 256.
    c->r[4] = rd32(c->r[14] + PARENT);
    if ((int32_t)rds16(c->r[4] + P_GAUGE) <= 0) goto count;
points:
    wr16(c->r[4] + P_GAUGE, rd16(c->r[4] + P_GAUGE) - 1);
count:
    if ((int32_t)rds16(c->r[14] + MODE_TIMER) > 256) return to_mode_0(c);
    wr16(c->r[14] + MODE_TIMER, rd16(c->r[14] + MODE_TIMER) + 1);
    return rush_leave(c);

    // The charge in place: an effect object at even counts; the rush once past 64.
charge:
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + MODE_TIMER), 2u, 0x060A2A5Eu);
    if (c->r[0] == 0) {
        effect_fields(c->r[14], 0x1890);
        GCALL_ARGS(c, game::F_060780CA, 0x060A2AAAu, DESC);
    }
    r = c->r[14];
    if ((int32_t)rds16(r + MODE_TIMER) > 64) {
        wr8(r + SUB_STATE, rd8(r + SUB_STATE) + 1);
        wr16(r + MODE_TIMER, c->r[13]);
    } else {
        wr16(r + MODE_TIMER, rd16(r + MODE_TIMER) + 1);
    }
    rush_leave(c);
}
