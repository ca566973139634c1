// The linked child's modes 0 and 1. Mode 0 steers toward a point above its parent (the parent's X and
// depth, 64.0 plus an eighth of the distance above the middle of its body), moving by last frame's
// speeds, and now and then, while the parent has gauge points, switches to the attack mode its action
// names. Mode 1 steers the same way toward the nearest opponent, closes in, then launches small objects
// and turning shots for 290 frames while the parent pays a point a frame.
#include "guest/common/idioms.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st222_enter_mode_4(sh2_ctx *c);

namespace {

constexpr uint32_t PARENT = 8, ACTION = 86, X = 124, HEIGHT = 128, DEPTH = 132, FACING = 187;
constexpr uint32_t P_PARAMS = 208, P_BODY = 28, P_GAUGE = 246;

const sh2_saves &S = st222::SAVES_060A1C24;

// One axis's steering: toward the aim by the magnitude while the speed is inside +-2.0 on that side.
void steer(sh2_ctx *c, uint32_t pos, uint32_t aim) {
    const uint32_t r = c->r[14];
    const int32_t speed = (int32_t)rd32(r + pos + 12), mag = (int32_t)rd32(r + pos + 24);
    if ((int32_t)rd32(r + pos) < (int32_t)aim) {
        if (speed < 0x20000) wr32(r + pos + 12, (uint32_t)(speed + mag));
    } else if (speed > (int32_t)0xFFFE0000u) {
        wr32(r + pos + 12, (uint32_t)(speed - mag));
    }
}

void leave(sh2_ctx *c) {
    c->r[15] += 12;
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 060A1C24: R4 = the child (R14), R13 = its parent, R12 = the absolute-value routine; locals L0, L1, L2
// at R15, R15 + 4, R15 + 8 (the differences, then the aim's X and height), R7 the aim's depth.
// 060A1C4C: the height difference's absolute value (R4 = own height, R3 = the parent's, subtracted in the
// call's delay slot). 060A1C78: the distance's absolute value (R0 = the second length). 060A1CA0: the
// distance's last two shifts (R4 = it shifted once, R1 = the parent's height less half its body). 060A1CE0:
// the X axis's step (R0 = 148, R3 = the aim's X, R4 = the X speed, R5 = 2.0, R6 = -2.0, R7 = the aim's
// depth). 060A1D16: the height speed raised (below the aim, slower than 2.0), then the depth axis.
// 060A1D82: past the draw (R0 = it, R3 = the remainder routine). 060A1DA4: the action against 252 (R2 =
// the action, R3 = 252). 060A1DBE: the action against 254 and 255 (R2 = 254).
SH2_INNER(st222_follow_parent, st222::F_060A1C24, 0x060A1C4Cu, 0x060A1C78u, 0x060A1CA0u, 0x060A1CE0u,
          0x060A1D16u, 0x060A1D82u, 0x060A1DA4u, 0x060A1DBEu)
void st222_follow_parent(sh2_ctx *c, uint32_t e) {
    uint32_t r = 0, p = 0;
    switch (e) {
    case 0x060A1C4Cu: goto height_abs;
    case 0x060A1C78u: goto distance_abs;
    case 0x060A1CA0u: goto shifts;
    case 0x060A1CE0u: goto x_step;
    case 0x060A1D16u: goto height_raised;
    case 0x060A1D82u: goto drawn;
    case 0x060A1DA4u: goto test_252;
    case 0x060A1DBEu: goto test_254;
    default: break;
    }
    push_saves(c, S);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[12] = k0::F_0601BBBC;
    wr8(c->r[14] + FACING, 0);
    c->r[13] = rd32(c->r[14] + PARENT);
    c->r[4] = rd32(c->r[14] + X) - rd32(c->r[13] + X);
    GCALL(c, c->r[12], 0x060A1C40u);
    wr32(c->r[15] + 8, c->r[0]);
    c->r[4] = rd32(c->r[14] + HEIGHT);
    c->r[3] = rd32(c->r[13] + HEIGHT);
height_abs:
    c->r[4] -= c->r[3];
    GCALL(c, c->r[12], 0x060A1C50u);
    wr32(c->r[15], c->r[0]);
    c->r[4] = rd32(c->r[14] + DEPTH) - rd32(c->r[13] + DEPTH);
    GCALL(c, c->r[12], 0x060A1C5Cu);
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_060115A6, 0x060A1C66u, rd32(c->r[15] + 8), rd32(c->r[15]));
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], 0x060A1C6Eu);
    wr32(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_060115A6, 0x060A1C76u, rd32(c->r[15]), rd32(c->r[15] + 4));
distance_abs:
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], 0x060A1C7Eu);
    {
        const int32_t b = (int32_t)rd32(rd32(c->r[13] + P_PARAMS) + P_BODY);
        c->r[1] = rd32(c->r[13] + HEIGHT) - (uint32_t)(b / 2);
        c->r[4] = shar(c->r[0], 1);
    }
shifts:
    c->r[4] = shar(c->r[4], 2);
    wr32(c->r[15] + 4, c->r[1] - c->r[4] - 0x400000u);
    wr32(c->r[15], rd32(c->r[13] + X));
    c->r[7] = rd32(c->r[13] + DEPTH);

    // Moved by last frame's speeds, then each axis steered.
    r = c->r[14];
    wr32(r + X, rd32(r + X) + rd32(r + X + 12));
    wr32(r + HEIGHT, rd32(r + HEIGHT) + rd32(r + HEIGHT + 12));
    wr32(r + DEPTH, rd32(r + DEPTH) + rd32(r + DEPTH + 12));
    c->r[0] = 148;
    c->r[3] = rd32(c->r[15]);
    c->r[4] = rd32(r + X + 12);
    c->r[5] = 0x20000;
    c->r[6] = 0xFFFE0000u;
x_step:
    r = c->r[14];
    if ((int32_t)rd32(r + X) < (int32_t)c->r[3]) {
        if ((int32_t)c->r[4] < (int32_t)c->r[5]) wr32(r + X + 12, c->r[4] + rd32(r + c->r[0]));
    } else if ((int32_t)c->r[4] > (int32_t)c->r[6]) {
        wr32(r + X + 12, c->r[4] - rd32(r + c->r[0]));
    }
    r = c->r[14];
    if ((int32_t)rd32(r + HEIGHT) < (int32_t)rd32(c->r[15] + 4) && (int32_t)rd32(r + HEIGHT + 12) < 0x20000) {
    height_raised:
        r = c->r[14];
        wr32(r + HEIGHT + 12, rd32(r + HEIGHT + 12) + rd32(r + HEIGHT + 24));
    } else {
        steer(c, HEIGHT, rd32(c->r[15] + 4));
    }
    steer(c, DEPTH, c->r[7]);

    // Now and then, one draw a frame outside the scenes: the attack mode the action names.
    if (rds8(k0::STORY_EVENT) != 0) return leave(c);
    GRANDOM(c, 0x060A1D82u);
    c->r[3] = k0::F_0601B86C;
drawn:
    c->r[1] = c->r[0];
    c->r[0] = 768;
    GCALL(c, c->r[3], 0x060A1D8Au);
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], 0x060A1D92u);
    if (c->r[0] != 0) return leave(c);
    p = rd32(c->r[14] + PARENT);
    if ((int32_t)rds16(p + P_GAUGE) <= 0) return leave(c);
    c->r[2] = rd8(c->r[14] + ACTION);
    c->r[3] = 252;
test_252:
    if (c->r[2] == c->r[3]) GCALL_ARGS(c, st222::F_060A19DA, 0x060A1DAEu, c->r[14]);
    if (rd8(c->r[14] + ACTION) == 253) GCALL_ARGS(c, st222::F_060A1A10, 0x060A1DBAu, c->r[14]);
    c->r[2] = 254;
test_254:
    if (rd8(c->r[14] + ACTION) == c->r[2]) GCALL_ARGS(c, st222::F_060A1A46, 0x060A1DC8u, c->r[14]);
    if (rd8(c->r[14] + ACTION) != 255) return leave(c);
    c->r[4] = c->r[14];
    c->r[15] += 12;
    pop_saves(c, S);
    st222_enter_mode_4(c);
}

namespace {

const sh2_saves &T = st222::SAVES_060A1DF2;
constexpr uint32_t DESC = game::SPAWN_REQUEST;  // the object description record
constexpr uint32_t MODE_TIMER = 180, SUB_STATE = 282, SCALE = 164, DEPTH_BIAS = 174;
constexpr uint32_t O_PARAMS = 208, O_BODY = 28;

void chase_leave(sh2_ctx *c) {
    c->r[15] += 12;
    pop_saves(c, T);
    RTS(c);
}
// The frame popped, then mode 0 by a jump (R4 = the child).
void chase_end(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[15] += 12;
    pop_saves(c, T);
    GJUMP(c, st222::F_060A19AA);
}

}  // namespace

// 060A1DF2: mode 1, the chase of the nearest opponent and the launches, R4 = the child (R14); R13 the
// opponent (then the launched object), R12 the absolute value, R11 = 0, R10 a magnitude or the range
// 0x800000; locals L0, L1, L2 at R15, R15 + 4, R15 + 8 (the differences, then the aim; the sine and
// cosine halfwords at R15 + 4 and R15 while launching). Sub-state 0 closes in to 128.0 on every axis,
// sub-state 1 launches for 290 frames, then mode 0; mode 0 at once without an opponent.
// 060A1E08: the facing and the opponent's call (R3 = it). 060A1E7A: the first length's delay slot, R0 taken
// as the length. 060A1F70: the depth speed lowered (R6 = it, R10 = the magnitude, R4 = -2.0). 060A1F88:
// the range test (R0 = 124, R3 = the opponent's X, R10 = 0x800000, R13 = the opponent). 060A217C: the
// object's height speed (R13 = the object, R1 = the dividend, R2 = the division, R4 = 0x100, R11 = 0).
// 060A21DE: the parent's point spent (R4 = the parent, its points above 0), then the count.
SH2_INNER(st222_chase, st222::F_060A1DF2, 0x060A1E08u, 0x060A1E7Au, 0x060A1F70u, 0x060A1F88u, 0x060A217Cu,
          0x060A21DEu)
void st222_chase(sh2_ctx *c, uint32_t e) {
    uint32_t r = 0, o = 0;
    switch (e) {
    case 0x060A1E08u: goto opponent;
    case 0x060A1E7Au: goto first_length;
    case 0x060A1F70u: goto depth_lowered;
    case 0x060A1F88u: goto range_test;
    case 0x060A217Cu: goto height_speed;
    case 0x060A21DEu: goto parent_step;
    default: break;
    }
    push_saves(c, T);
    c->r[15] -= 12;
    c->r[14] = c->r[4];
    c->r[11] = 0;
    c->r[3] = game::F_0606EA28;
opponent:
    wr8(c->r[14] + FACING, c->r[11]);
    GCALL(c, c->r[3], 0x060A1E10u);
    if (c->r[0] == 0) return chase_end(c);
    c->r[13] = c->r[0];
    c->r[12] = k0::F_0601BBBC;
    c->r[4] = rd32(c->r[14] + X) - rd32(c->r[13] + X);
    GCALL(c, c->r[12], 0x060A1E26u);
    wr32(c->r[15], c->r[0]);
    c->r[4] = rd32(c->r[14] + HEIGHT) - rd32(c->r[13] + HEIGHT);
    GCALL(c, c->r[12], 0x060A1E38u);
    wr32(c->r[15] + 8, c->r[0]);
    c->r[4] = rd32(c->r[14] + DEPTH) - rd32(c->r[13] + DEPTH);
    GCALL(c, c->r[12], 0x060A1E4Au);
    wr32(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_060115A6, 0x060A1E7Cu, rd32(c->r[15]), rd32(c->r[15] + 8));
first_length:
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], 0x060A1E84u);
    wr32(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_060115A6, 0x060A1E8Eu, rd32(c->r[15]), rd32(c->r[15] + 4));
    c->r[4] = c->r[0];
    GCALL(c, c->r[12], 0x060A1E96u);
    {
        const int32_t b = (int32_t)rd32(rd32(c->r[13] + O_PARAMS) + O_BODY);
        wr32(c->r[15] + 4, rd32(c->r[13] + HEIGHT) - (uint32_t)(b / 2) - shar(c->r[0], 3));
        wr32(c->r[15], rd32(c->r[13] + X));
    }

    // Moved by last frame's speeds, each axis steered toward the opponent.
    r = c->r[14];
    wr32(r + X, rd32(r + X) + rd32(r + X + 12));
    wr32(r + HEIGHT, rd32(r + HEIGHT) + rd32(r + HEIGHT + 12));
    wr32(r + DEPTH, rd32(r + DEPTH) + rd32(r + DEPTH + 12));
    steer(c, X, rd32(c->r[15]));
    steer(c, HEIGHT, rd32(c->r[15] + 4));
    r = c->r[14];
    c->r[6] = rd32(r + DEPTH + 12);
    c->r[10] = rd32(r + DEPTH + 24);
    c->r[4] = 0xFFFE0000u;
    if ((int32_t)rd32(r + DEPTH) < (int32_t)rd32(c->r[13] + DEPTH)) {
        if ((int32_t)c->r[6] < 0x20000) wr32(r + DEPTH + 12, c->r[6] + c->r[10]);
        goto sub_state;
    }
depth_lowered:
    if ((int32_t)c->r[6] > (int32_t)c->r[4]) wr32(c->r[14] + DEPTH + 12, c->r[6] - c->r[10]);

sub_state:
    r = c->r[14];
    if (rds8(r + SUB_STATE) == 1) goto launching;
    if (rds8(r + SUB_STATE) != 0) return chase_leave(c);
    c->r[0] = X;
    c->r[3] = rd32(c->r[13] + X);
    c->r[10] = 0x800000;
    c->r[12] = k0::F_0601BBBC;
range_test:
    c->r[4] = rd32(c->r[14] + c->r[0]) - c->r[3];
    GCALL(c, c->r[12], 0x060A1F92u);
    if ((int32_t)c->r[0] >= (int32_t)c->r[10]) return chase_leave(c);
    c->r[4] = rd32(c->r[14] + HEIGHT) - rd32(c->r[13] + HEIGHT);
    GCALL(c, c->r[12], 0x060A1FA0u);
    if ((int32_t)c->r[0] >= (int32_t)c->r[10]) return chase_leave(c);
    c->r[4] = rd32(c->r[14] + DEPTH) - rd32(c->r[13] + DEPTH);
    GCALL(c, c->r[12], 0x060A1FAEu);
    if ((int32_t)c->r[0] >= (int32_t)c->r[10]) return chase_leave(c);
    wr8(c->r[14] + SUB_STATE, 1);
    wr16(c->r[14] + MODE_TIMER, c->r[11]);
    return chase_leave(c);

    // Launching: a small object every second frame; from count 36 on every fourth frame a launched one
    // whose heading turns with the count.
launching:
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + MODE_TIMER), 2u, 0x060A1FC8u);
    if (c->r[0] == 0) {
        r = c->r[14];
        wr32(DESC + 12, rd32(r + DEPTH));
        wr16(DESC + 42, (uint32_t)((int32_t)rds16(r + SCALE) / 2));
        wr8(DESC + 52, 11);
        wr8(DESC + 54, c->r[11]);
        wr8(DESC + 55, rd8(r + FACING));
        wr16(DESC + 46, rd16(r + DEPTH_BIAS) + 1);
        wr16(DESC + 50, 0x1840);
        wr32(DESC + 4, rd32(r + X));
        wr32(DESC + 8, rd32(r + HEIGHT));
        GCALL_ARGS(c, game::F_060780CA, 0x060A2010u, DESC);
    }
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + MODE_TIMER), 4u, 0x060A201Cu);
    if (c->r[0] != 0 || (int32_t)rds16(c->r[14] + MODE_TIMER) <= 32) goto parent;
    c->r[10] = (rd16(c->r[14] + MODE_TIMER) << 4) & 0x3FFu;
    GCALL_ARGS(c, k0::F_06009764, 0x060A2034u, c->r[10]);
    wr16(c->r[15] + 4, c->r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x060A203Eu, c->r[10]);
    wr16(c->r[15], c->r[0]);
    GCALL_ARGS(c, k0::F_060094F4, 0x060A2048u, 320u);
    GCALL_ARGS(c, k0::F_06009478, 0x060A2058u, 176u, 528u, c->r[0], game::F_0607B5EA);
    if (c->r[0] == 0) goto parent;
    c->r[13] = c->r[0];
    GCALL_ARGS(c, k0::F_060082B4, 0x060A2064u, 54u);
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A206Cu, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A2076u, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A2080u, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A208Au, c->r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A2094u, c->r[13] + 196);
    r = c->r[14], o = c->r[13];
    wr8(o + 186, 1);
    wr8(o + ACTION, 1);
    wr8(o + 263, 10);
    wr16(o + 160, 0x1840);
    wr32(o + X, rd32(r + X));
    wr32(o + HEIGHT, rd32(r + HEIGHT));
    wr32(o + DEPTH, rd32(r + DEPTH));
    c->r[4] = 0x100;
    c->r[2] = k0::F_0601B6A0;
    c->r[1] = (uint32_t)(3 * (int32_t)rds16(c->r[15] + 4)) << 11;
    c->r[0] = c->r[4];
    GCALL(c, c->r[2], 0x060A2170u);
    wr32(c->r[13] + X + 12, c->r[0]);
    c->r[1] = 0u - ((uint32_t)(3 * (int32_t)rds16(c->r[15])) << 11);
height_speed:
    c->r[0] = c->r[4];
    GCALL(c, c->r[2], 0x060A2180u);
    o = c->r[13];
    wr32(o + HEIGHT + 12, c->r[0]);
    wr32(o + DEPTH + 12, c->r[11]);
    wr32(o + DEPTH + 24, c->r[11]);
    wr32(o + HEIGHT + 24, c->r[11]);
    wr32(o + X + 24, c->r[11]);
    wr8(o + FACING, rd8(c->r[14] + FACING));
    wr16(o + DEPTH_BIAS, rd16(c->r[14] + DEPTH_BIAS));
    c->r[1] = (uint32_t)(3 * (int32_t)rds16(c->r[14] + SCALE)) << 7;
    c->r[0] = c->r[4];
    GCALL(c, c->r[2], 0x060A21B2u);
    o = c->r[13];
    wr16(o + SCALE, c->r[0]);
    wr8(o + 259, rd8(c->r[14] + 259));
    wr8(o + 261, rd8(c->r[14] + 261));
    GCALL_ARGS(c, game::F_0606F434, 0x060A21D2u, c->r[14], c->r[13]);

    // The parent's point for the frame (not below 0), then the count: mode 0 past 288.
parent:
    c->r[4] = rd32(c->r[14] + PARENT);
    if ((int32_t)rds16(c->r[4] + P_GAUGE) <= 0) goto count;
parent_step:
    wr16(c->r[4] + P_GAUGE, rd16(c->r[4] + P_GAUGE) - 1);
count:
    if ((int32_t)rds16(c->r[14] + MODE_TIMER) > 288) return chase_end(c);
    wr16(c->r[14] + MODE_TIMER, rd16(c->r[14] + MODE_TIMER) + 1);
    chase_leave(c);
}
