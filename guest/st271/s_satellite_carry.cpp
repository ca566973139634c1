// The satellite's motion mode 2 (the attack of kind 253): it keeps flying to a point 96.0 above the
// nearest opponent's middle (an eighth of the distance higher, steered per axis within -2.0..2.0); once
// within 64.0 of it in X and depth it attacks: a trail image every second frame, an attack object raised
// at count 32 and carried at its own position until the object ends, one point of the owner's gauge each
// frame, and motion mode 0 again after 98 frames or at once when no opponent is left. One guest routine:
// one body, entered at a label.
//
// R14 = the satellite, R13 = the opponent (the new object while it is set up), R12 = the kernel's absolute
// value, R11 = 0; R14 to R10 and
// PR pushed, then three words: the goal X, the goal height and the distance.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st271/satellite_steer.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LOCALS = 12;
constexpr uint32_t Q = game::SPAWN_REQUEST;
constexpr int32_t LIMIT = 0x00020000;   // 2.0
constexpr uint32_t NEAR = 0x00400000u;  // 64.0
constexpr uint32_t RATE_DEPTH = 156;    // s32 the depth's steering rate
constexpr uint32_t OBJECT = 12;         // u32 the carried attack object, 0 = none

enum entry_point : uint32_t {
    E_HEAD = 0x060A640Eu,
    E_PUSHED = 0x060A6414u,
    E_HEIGHT_DONE = 0x060A6478u,
    E_GOAL = 0x060A64AAu,
    E_MOVE = 0x060A64DCu,
    E_STEER_X = 0x060A650Eu,
    E_STEER_DEPTH = 0x060A6550u,
    E_DEPTH_PAST = 0x060A658Cu,
    E_DEPTH_NEAR = 0x060A65B8u,
    E_TRAIL = 0x060A65F6u,
    E_TRAIL_REST = 0x060A6630u,
    E_ALLOCATED = 0x060A6662u,
    E_OBJECT_SIDE = 0x060A66C0u,
    E_AFTER_STATS = 0x060A66C8u,
    E_CARRY_DEPTH = 0x060A66F8u,
    E_COUNT = 0x060A675Cu,
};

}  // namespace

// 060A640E: R4 = the satellite. 060A6414: R14 (the satellite) and R13 pushed. 060A6478: back from the
// height's absolute value (R0 = it, R12 = the routine, R13 = the opponent). 060A64AA: the goal (R2 =
// the opponent's X, R4 = the distance), then the move and the steering. 060A64DC: the move, the goals
// X and height in the locals and the goal depth in R7 (R0 = 132, R5 = 2.0, R6 = -2.0); R7 keeps it
// through the steering, which calls nothing. 060A650E: X's steering after the move (R1 = X, R3 = the
// goal X, R4 = the X speed, R10 = its rate), then height and depth. 060A658C: the depth's steering
// at or past its goal (R4 = the depth speed, R10 = its rate, R6 = -2.0). 060A65B8: back from the depth's
// absolute value in the approach (R0 = it, the X already near). 060A6550: the depth's steering from its
// start (the registers named there are the X's, which it does not read; R7 = the goal depth is taken
// again from the opponent's depth, R13, which the move leaves as it was). 060A65F6: the trail (R4 = the
// request). 060A6630: the trail's second part (R0 = 124, R4 = the request): the trail from its first
// store, its stores made again from the satellite's unchanged fields where the point lies past them, and
// no call made before the point. 060A6662: the allocation's result in R0. 060A66C0: the new object's side (R0
// = 261, R3 = the satellite's, R13 = the object). 060A66C8: the delay slot of the stats' copy (R4 = R14),
// then the carry. 060A66F8: the carried object's depth (R0 = 132, R3 = the depth, R4 = the object), then the
// gauge. 060A675C: the count's test (R0 = 180, R2 = 96).
SH2_INNER(st271_satellite_carry, 0x060A640Eu, 0x060A6414u, 0x060A6478u, 0x060A64AAu, 0x060A64DCu, 0x060A650Eu,
          0x060A6550u, 0x060A658Cu, 0x060A65B8u, 0x060A65F6u, 0x060A6630u, 0x060A6662u, 0x060A66C0u,
          0x060A66C8u, 0x060A66F8u, 0x060A675Cu)
void st271_satellite_carry(sh2_ctx *c, uint32_t e) {
    uint32_t s = 0, t = 0, o = 0;
    switch ((entry_point)e) {
    case E_HEAD: break;
    case E_PUSHED: goto pushed;
    case E_HEIGHT_DONE: goto height_done;
    case E_GOAL: goto goal;
    case E_MOVE: goto move;
    case E_STEER_X: goto steer_x;
    case E_STEER_DEPTH: c->r[7] = rd32(c->r[13] + act::DEPTH); goto steer_depth;
    case E_DEPTH_PAST: goto depth_past;
    case E_DEPTH_NEAR: goto depth_near;
    case E_TRAIL:
    case E_TRAIL_REST: goto trail;
    case E_ALLOCATED: goto allocated;
    case E_OBJECT_SIDE: goto object_side;
    case E_AFTER_STATS: c->r[4] = c->r[14]; goto carry;
    case E_CARRY_DEPTH: goto carry_depth;
    case E_COUNT: goto count;
    }
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    push(c, c->r[13]);
pushed:
    push_saves(c, st271::SAVES_060A640E, 2);
    c->r[15] -= LOCALS;
    c->r[11] = 0;
    wr8(c->r[14] + act::FACING, c->r[11]);
    GCALL_ARGS(c, game::F_0606EA28, 0x060A6424u, c->r[14]);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto end_mode;
    c->r[12] = k0::F_0601BBBC;

    // The distance to the opponent, from the positions before the move.
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060A6444u);
    wr32(c->r[15], c->r[0]);
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x060A6478u);
height_done:
    wr32(c->r[15] + 4, c->r[0]);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A6486u);
    wr32(c->r[15] + 8, c->r[0]);
    GCALL_ARGS(c, k0::F_060115A6, 0x060A6490u, rd32(c->r[15]), rd32(c->r[15] + 4));
    GABS(c, c->r[0], 0x060A6498u);
    GCALL_ARGS(c, k0::F_060115A6, 0x060A64A2u, c->r[0], rd32(c->r[15] + 8));
    GABS(c, c->r[0], 0x060A64A8u);
    c->r[2] = rd32(c->r[13] + act::X);
    c->r[4] = c->r[0];

    // The goal 96.0 above the opponent's middle and an eighth of the distance higher; the move; the
    // steering on each axis.
goal:
    t = c->r[13];
    s = c->r[14];
    wr32(c->r[15], c->r[2]);
    wr32(c->r[15] + 4, rd32(t + act::HEIGHT) -
                           (uint32_t)((int32_t)c->r[4] / 8 + (int32_t)rd32(rd32(t + act::PARAMS) + 28) / 2) -
                           0x00600000u);
    wr32(c->r[15] + 8, c->r[4]);
    c->r[0] = act::DEPTH;
    c->r[5] = (uint32_t)LIMIT;
    c->r[6] = (uint32_t)-LIMIT;
    c->r[7] = rd32(t + act::DEPTH);
move:
    s = c->r[14];
    wr32(s + act::X, rd32(s + act::X) + rd32(s + act::VX));
    wr32(s + act::HEIGHT, rd32(s + act::HEIGHT) + rd32(s + act::VHEIGHT));
    wr32(s + act::DEPTH, rd32(s + act::DEPTH) + rd32(s + act::VDEPTH));
    c->r[1] = rd32(s + act::X);
    c->r[3] = rd32(c->r[15]);
    c->r[4] = rd32(s + act::VX);
    c->r[10] = rd32(s + act::AX);
steer_x:
    s = c->r[14];
    if ((int32_t)c->r[1] < (int32_t)c->r[3]) {
        if ((int32_t)c->r[4] < LIMIT) c->r[4] += c->r[10];
    } else if ((int32_t)c->r[4] > -LIMIT) {
        c->r[4] -= c->r[10];
    }
    wr32(s + act::VX, c->r[4]);
    st271_steer(s + act::VHEIGHT, s + act::AHEIGHT, rd32(s + act::HEIGHT), rd32(c->r[15] + 4), LIMIT);
steer_depth:
    s = c->r[14];
    c->r[4] = rd32(s + act::VDEPTH);
    c->r[10] = rd32(s + RATE_DEPTH);
    c->r[5] = (uint32_t)LIMIT;
    c->r[6] = (uint32_t)-LIMIT;
    if ((int32_t)rd32(s + act::DEPTH) < (int32_t)c->r[7]) {
        if ((int32_t)c->r[4] < (int32_t)c->r[5]) c->r[4] += c->r[10];
        wr32(s + act::VDEPTH, c->r[4]);
        goto approach;
    }
depth_past:
    if ((int32_t)c->r[4] > (int32_t)c->r[6]) c->r[4] -= c->r[10];
    wr32(c->r[14] + act::VDEPTH, c->r[4]);

    // Within 64.0 in X and depth while approaching: the attack from the next frame on.
approach:
    if (rd8(c->r[14] + act::PHASE) == 0) {
        GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060A65A4u);
        if (c->r[0] < NEAR) {
            GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A65B8u);
        depth_near:
            if (c->r[0] < NEAR) {
                wr8(c->r[14] + act::PHASE, rd8(c->r[14] + act::PHASE) + 1);
                wr16(c->r[14] + act::MODE_TIMER, c->r[11]);
                goto leave;
            }
        }
    }
    if (rd8(c->r[14] + act::PHASE) != 1) goto leave;

    // The attack: the trail on even counts.
    GREMAINDER(c, rds16(c->r[14] + act::MODE_TIMER), 2u, 0x060A65EEu);
    if (c->r[0] != 0) goto object;
    c->r[4] = Q;
trail:
    s = c->r[14];
    wr32(c->r[4] + 4, rd32(s + act::X));
    wr32(c->r[4] + 8, rd32(s + act::HEIGHT));
    wr32(c->r[4] + 12, rd32(s + act::DEPTH));
    wr16(c->r[4] + 42, (uint32_t)((int32_t)rds16(s + act::SCALE) / 2));
    wr16(c->r[4] + 46, rd16(s + act::DEPTH_BIAS) + 1);
    wr8(c->r[4] + 52, 11);
    wr8(c->r[4] + 54, 0);
    wr8(c->r[4] + 55, rd8(s + act::FACING));
    wr16(c->r[4] + 50, 0x1850);
    GCALL(c, game::F_060780CA, 0x060A664Au);

    // The attack object at count 32, kept at +12 (0 without room).
object:
    if (rds16(c->r[14] + act::MODE_TIMER) != 32) goto carry;
    GCALL_ARGS(c, k0::F_060094F4, 0x060A6656u, 320);
    GCALL_ARGS(c, k0::F_06009478, 0x060A6662u, 176, 528, c->r[0], game::F_0607E040);
allocated:
    wr32(c->r[14] + OBJECT, c->r[0]);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto carry;
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A6670u, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A667Au, c->r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A6684u, c->r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A668Eu, c->r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A6698u, c->r[13] + 196);
    s = c->r[14];
    o = c->r[13];
    wr16(o + act::COLOUR, 0x1850);
    wr8(o + act::FACING, rd8(s + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(s + act::DEPTH_BIAS) - 4);
    wr16(o + act::SCALE, rd16(s + act::SCALE));
    wr16(o + act::MODE_TIMER, 64);
    wr16(o + 176, 512);
    wr8(o + 259, rd8(s + 259));
    c->r[0] = act::SAVED_SIDE;
    c->r[3] = rd8(s + act::SAVED_SIDE);
object_side:
    wr8(c->r[13] + c->r[0], c->r[3]);
    wr32(c->r[13] + 8, c->r[14]);
    GCALL_ARGS(c, game::F_0606F434, 0x060A66CAu, c->r[14], c->r[13]);

    // The carry: the object at the satellite's position, let go once it ends.
carry:
    s = c->r[14];
    if ((int32_t)rds16(s + act::MODE_TIMER) < 32 || rd32(s + OBJECT) == 0) goto gauge;
    c->r[4] = rd32(s + OBJECT);
    if (rd16(c->r[4] + act::STATE) >= 2) wr32(s + OBJECT, 0);
    wr32(c->r[4] + act::X, rd32(s + act::X));
    wr32(c->r[4] + act::HEIGHT, rd32(s + act::HEIGHT));
    c->r[0] = act::DEPTH;
    c->r[3] = rd32(s + act::DEPTH);
carry_depth:
    wr32(c->r[4] + c->r[0], c->r[3]);

    // The owner's gauge, then the count.
gauge:
    t = rd32(c->r[14] + 8);
    if ((int32_t)rds16(t + act::GAUGE) > 0) wr16(t + act::GAUGE, rd16(t + act::GAUGE) - 1);
    c->r[0] = act::MODE_TIMER;
    c->r[2] = 96;
count:
    if ((int32_t)rds16(c->r[14] + c->r[0]) > (int32_t)c->r[2]) goto end_mode;
    wr16(c->r[14] + c->r[0], rd16(c->r[14] + c->r[0]) + 1);
leave:
    c->r[15] += LOCALS;
    pop_saves(c, st271::SAVES_060A640E);
    RTS(c);

    // Motion mode 0 again, by a jump with the frame popped.
end_mode:
    c->r[4] = c->r[14];
    c->r[15] += LOCALS;
    pop_saves(c, st271::SAVES_060A640E);
    GJUMP(c, st271::F_060A5B9E);
}
