// Kind C's effect pairs: two objects from one filling of the spawn description, at a point in front of
// the actor offset by the scale (action 17 with the draw order one lower through the first spawner, then
// action 5 through the second), on the first frame of step 1. The two ground moves (0609EE62, 0609F1D2)
// differ in the point and in the action they end in at the animation's end; the airborne one (0609F2D4)
// spawns its pair and then flies under gravity, with another jump on a new press while jumps remain,
// until it stands or lands at the floor.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t D = game::SPAWN_REQUEST;

int32_t s16_of(uint32_t a, uint32_t off) {
    return (int32_t)(int16_t)rd16(a + off);
}
int32_t dir_of(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}
bool pair_frame(uint32_t a) {
    return rd8(a + act::FRAME) == 1 && rd16(a + act::FRAME_TIMER) == 0;
}
// The point in front of actor a: X - dir x scale x kx.
uint32_t pair_x(uint32_t a, int32_t dir, uint32_t kx) {
    return rd32(a + act::X) - (uint32_t)(dir * s16_of(a, act::SCALE)) * kx;
}
uint32_t pair_height(uint32_t a, uint32_t ky) {
    return rd32(a + act::HEIGHT) - (uint32_t)s16_of(a, act::SCALE) * ky;
}
// The first object's fields from the depth to +54 (the speeds = zero), then from +50 on.
void pair_depth_on(uint32_t a, uint32_t zero) {
    wr32(D + 12, rd32(a + act::DEPTH));
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(D + off, zero);
    wr16(D + 42, rd16(a + act::SCALE));
    wr8(D + 52, 17);
    wr8(D + 54, 0);
}
void pair_codes(uint32_t a, uint32_t colour) {
    wr16(D + 50, colour);
    wr8(D + 55, rd8(a + act::FACING));
    wr16(D + 46, rd16(a + act::DEPTH_BIAS) - 1u);
}
// The second object: action 5 at the actor's own draw order.
void pair_second(uint32_t a) {
    wr8(D + 52, 5);
    wr16(D + 46, rd16(a + act::DEPTH_BIAS));
}

// A ground member: its point's offsets, its ending and its first spawn's return point.
struct pair_move {
    uint32_t kx, ky, ending, ret;
};
constexpr pair_move FIRST{0x3800, 0x4400, game::F_0606AA00, 0x0609EF06u};
constexpr pair_move SECOND{0x4800, 0x3000, game::F_0606AA36, 0x0609F2A6u};

enum pair_from { HEAD, POINT, CODES };

// R13 = the actor, R14 = the description.
void ground_pair(sh2_ctx *c, const pair_move &k, pair_from from) {
    const sh2_saves &S = st222::SAVES_0609EE62;
    if (from == POINT) goto point;
    if (from == CODES) goto codes;
    push_saves(c, S);
    c->r[13] = c->r[4];
    if (rds8(c->r[13] + act::ANIM_END) == 1) {
        c->r[4] = c->r[13];
        pop_saves(c, S);
        GJUMP(c, k.ending);
    }
    if (!pair_frame(c->r[13])) {
        pop_saves(c, S);
        RTS(c);
    }
    c->r[14] = D;
    c->r[3] = (uint32_t)dir_of(c->r[13]);
    c->r[0] = act::FACING;
point:
    wr32(D + 4, rd32(c->r[13] + act::X) - (uint32_t)((int32_t)c->r[3] * s16_of(c->r[13], act::SCALE)) * k.kx);
    wr32(D + 8, pair_height(c->r[13], k.ky));
    pair_depth_on(c->r[13], 0);
    c->r[3] = 0x1850;
codes:
    pair_codes(c->r[13], c->r[3]);
    GCALL_ARGS(c, game::F_06077FFC, k.ret, c->r[14]);
    pair_second(c->r[13]);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, game::F_060780CA);
}

}  // namespace

// 0609EE62: R4 = the actor; standing at the animation's end.
SH2_ENTRY void st222_0609EE62(sh2_ctx *c) {
    ground_pair(c, FIRST, HEAD);
}

// 0609F1D2: R4 = the actor; action 18 at the animation's end. 0609F224: the first object's point on (R13
// = the actor, R14 = the description, R3 = dir). 0609F282: its codes on (R3 = 0x1850).
SH2_INNER(st222_kind_c_second_pair, 0x0609F1D2u, 0x0609F224u, 0x0609F282u)
void st222_kind_c_second_pair(sh2_ctx *c, uint32_t e) {
    ground_pair(c, SECOND, e == 0x0609F224u ? POINT : e == 0x0609F282u ? CODES : HEAD);
}

// 0609F2D4: R4 = the actor (R14), R13 = the description. 0609F328: the first object's height on (R1 =
// it, R4 = 0). 0609F392: facing 0's X store (R4 = X + the speed).
SH2_INNER(st222_kind_c_air_pair, 0x0609F2D4u, 0x0609F328u, 0x0609F392u)
void st222_kind_c_air_pair(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st222::SAVES_0609EE62;
    uint32_t a = 0, v = 0;
    if (e == 0x0609F328u) goto height;
    if (e == 0x0609F392u) goto store_x;
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (pair_frame(c->r[14])) {
        c->r[13] = D;
        wr32(D + 4, pair_x(c->r[14], dir_of(c->r[14]), 0x3000));
        c->r[1] = pair_height(c->r[14], 0x3C00);
        c->r[0] = act::HEIGHT;
        c->r[4] = 0;
    height:
        wr32(D + 8, c->r[1]);
        pair_depth_on(c->r[14], c->r[4]);
        pair_codes(c->r[14], 0x1850);
        GCALL_ARGS(c, game::F_06077FFC, 0x0609F35Cu, c->r[13]);
        pair_second(c->r[14]);
        GCALL_ARGS(c, game::F_060780CA, 0x0609F36Au, c->r[13]);
    }
    a = c->r[14];
    if (rd8(a + act::FACING) != 0) {
        wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
    } else {
        c->r[0] = act::X;
        c->r[4] = rd32(a + act::X) + rd32(a + act::VX);
    store_x:
        wr32(c->r[14] + c->r[0], c->r[4]);
    }
    a = c->r[14];
    v = rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT);
    wr32(a + act::VHEIGHT, v);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + v);
    if ((int32_t)v > 0) wr32(a + act::AHEIGHT, 0x4000);
    if ((rd16(a + act::PRESSED) & 0x10u) != 0 && rd8(a + act::AIR_JUMPS) != 0)
        GCALL_ARGS(c, game::F_0606ABD6, 0x0609F3C6u, c->r[14]);
    a = c->r[14];
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        const uint32_t action = rd8(a + act::ACTION);
        if (action != 60 && action != 117) {
            c->r[4] = c->r[14];
            pop_saves(c, S);
            GJUMP(c, game::F_0606ACC0);
        }
        GCALL_ARGS(c, game::F_0606AA00, 0x0609F3F2u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 1);
        wr8(c->r[14] + act::CHECKS, 7);
    }
    pop_saves(c, S);
    RTS(c);
}
