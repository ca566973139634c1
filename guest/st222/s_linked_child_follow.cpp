// The linked child's mode 0: it steers toward a point above its parent (the parent's X and depth, 64.0
// plus an eighth of the distance above the middle of its body), moving by last frame's speeds, and now
// and then, while the parent has gauge points, switches to the attack mode its action names.
#include "guest/common/idioms.h"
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
