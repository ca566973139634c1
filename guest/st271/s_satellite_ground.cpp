// The satellite's motion mode 3 (the attack of kind 254): it flies to a point 96.0 above the nearest
// opponent's middle (an eighth of the distance higher, steered per axis within -2.0..2.0); within 16.0 of
// it in X and depth it stops and attacks: a trail image every second frame, an attack object raised on
// the floor below it at count 32, one point of the owner's gauge each frame, and motion mode 0 again
// after 66 frames or at once when no opponent is left. One guest routine: one body, entered at a label.
//
// R14 = the satellite, R13 = the opponent, R11 = 0; R14 to R10 and PR pushed, then three words: the goal
// X, the goal height and a distance.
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
constexpr uint32_t NEAR = 0x00100000u;  // 16.0
constexpr uint32_t RATE_DEPTH = 156;    // s32 the depth's steering rate
constexpr uint32_t PUSHED = 3;          // R14, R13 and R12 pushed before 060A6796

enum entry_point : uint32_t {
    E_HEAD = 0x060A678Cu,
    E_PUSHED = 0x060A6796u,
    E_TRAIL_END = 0x060A6988u,
    E_COUNT = 0x060A6A6Au,
};

}  // namespace

// 060A678C: R4 = the satellite. 060A6796: R14 (the satellite), R13 and R12 pushed, R0 = 187. 060A6988:
// the trail's request from its animation byte on (R0 = 52, R3 = 11, R4 = the request), then the object at
// count 32, the gauge and the count. 060A6A6A: the count's test (R2 = 64, R3 = the count).
SH2_INNER(st271_satellite_ground, 0x060A678Cu, 0x060A6796u, 0x060A6988u, 0x060A6A6Au)
void st271_satellite_ground(sh2_ctx *c, uint32_t e) {
    uint32_t s = 0, t = 0, o = 0;
    switch ((entry_point)e) {
    case E_HEAD: break;
    case E_PUSHED: goto pushed;
    case E_TRAIL_END: goto trail_end;
    case E_COUNT: goto count;
    }
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    push(c, c->r[13]);
    push(c, c->r[12]);
    c->r[0] = act::FACING;
pushed:
    push_saves(c, st271::SAVES_060A678C, PUSHED);
    c->r[15] -= LOCALS;
    c->r[11] = 0;
    wr8(c->r[14] + c->r[0], c->r[11]);
    GCALL_ARGS(c, game::F_0606EA28, 0x060A67AAu, c->r[14]);
    c->r[13] = c->r[0];
    if (c->r[13] == 0) goto end_mode;
    if (rd8(c->r[14] + act::PHASE) != 0) goto attack;

    // The approach: the distance, the goal 96.0 above the opponent's middle, the move and the steering.
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060A67C8u);
    wr32(c->r[15], c->r[0]);
    GABS(c, rd32(c->r[14] + act::HEIGHT) - rd32(c->r[13] + act::HEIGHT), 0x060A67D6u);
    wr32(c->r[15] + 4, c->r[0]);
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A67E4u);
    wr32(c->r[15] + 8, c->r[0]);
    GCALL_ARGS(c, k0::F_060115A6, 0x060A67EEu, rd32(c->r[15]), rd32(c->r[15] + 4));
    GABS(c, c->r[0], 0x060A67F6u);
    GCALL_ARGS(c, k0::F_060115A6, 0x060A6800u, c->r[0], rd32(c->r[15] + 8));
    GABS(c, c->r[0], 0x060A6808u);
    t = c->r[13];
    s = c->r[14];
    wr32(c->r[15] + 8, c->r[0]);
    wr32(c->r[15], rd32(t + act::X));
    wr32(c->r[15] + 4, rd32(t + act::HEIGHT) -
                           (uint32_t)((int32_t)c->r[0] / 8 + (int32_t)rd32(rd32(t + act::PARAMS) + 28) / 2) -
                           0x00600000u);
    wr32(s + act::X, rd32(s + act::X) + rd32(s + act::VX));
    wr32(s + act::HEIGHT, rd32(s + act::HEIGHT) + rd32(s + act::VHEIGHT));
    wr32(s + act::DEPTH, rd32(s + act::DEPTH) + rd32(s + act::VDEPTH));
    st271_steer(s + act::VX, s + act::AX, rd32(s + act::X), rd32(c->r[15]), LIMIT);
    st271_steer(s + act::VHEIGHT, s + act::AHEIGHT, rd32(s + act::HEIGHT), rd32(c->r[15] + 4), LIMIT);
    st271_steer(s + act::VDEPTH, s + RATE_DEPTH, rd32(s + act::DEPTH), rd32(t + act::DEPTH), LIMIT);

    // Within 16.0 in X and depth: the attack from the next frame on.
    GABS(c, rd32(c->r[14] + act::X) - rd32(c->r[13] + act::X), 0x060A6928u);
    if (c->r[0] >= NEAR) goto leave;
    GABS(c, rd32(c->r[14] + act::DEPTH) - rd32(c->r[13] + act::DEPTH), 0x060A6938u);
    if (c->r[0] >= NEAR) goto leave;
    wr8(c->r[14] + act::PHASE, rd8(c->r[14] + act::PHASE) + 1);
    wr16(c->r[14] + act::MODE_TIMER, c->r[11]);
    goto leave;

    // The attack in place: the trail on even counts.
attack:
    if (rd8(c->r[14] + act::PHASE) != 1) goto leave;
    GREMAINDER(c, rds16(c->r[14] + act::MODE_TIMER), 2u, 0x060A695Cu);
    if (c->r[0] != 0) goto object;
    s = c->r[14];
    wr32(Q + 4, rd32(s + act::X));
    wr32(Q + 8, rd32(s + act::HEIGHT));
    wr32(Q + 12, rd32(s + act::DEPTH));
    wr16(Q + 42, (uint32_t)((int32_t)rds16(s + act::SCALE) / 2));
    wr16(Q + 46, rd16(s + act::DEPTH_BIAS) + 1);
    c->r[0] = 52;
    c->r[3] = 11;
    c->r[4] = Q;
trail_end:
    s = c->r[14];
    wr8(c->r[4] + c->r[0], c->r[3]);
    wr8(c->r[4] + 54, 0);
    wr8(c->r[4] + 55, rd8(s + act::FACING));
    wr16(c->r[4] + 50, 0x1870);
    GCALL(c, game::F_060780CA, 0x060A699Au);

    // The attack object on the floor below at count 32.
object:
    if (rds16(c->r[14] + act::MODE_TIMER) != 32) goto gauge;
    GCALL_ARGS(c, k0::F_060094F4, 0x060A69AAu, 320);
    GCALL_ARGS(c, k0::F_06009478, 0x060A69B8u, 176, 528, c->r[0], game::F_0607D306);
    c->r[12] = c->r[0];
    if (c->r[12] == 0) goto gauge;
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A69C4u, c->r[12]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A69CEu, c->r[12] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A69D8u, c->r[12] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A69E2u, c->r[12] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A69ECu, c->r[12] + 196);
    s = c->r[14];
    o = c->r[12];
    wr16(o + act::COLOUR, 0x1850);
    wr32(o + act::X, rd32(s + act::X));
    wr32(o + act::HEIGHT, rd32(s + act::FLOOR));
    wr32(o + act::DEPTH, rd32(s + act::DEPTH));
    wr8(o + act::FACING, rd8(s + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(s + act::DEPTH_BIAS) + 1);
    wr16(o + act::SCALE, rd16(s + act::SCALE));
    wr16(o + act::MODE_TIMER, 32);
    wr16(o + 176, 0);
    wr8(o + 259, rd8(s + 259));
    wr8(o + act::SAVED_SIDE, rd8(s + act::SAVED_SIDE));
    wr32(o + 8, s);
    GCALL_ARGS(c, game::F_0606F434, 0x060A6A50u, c->r[14], c->r[12]);

    // The owner's gauge, then the count.
gauge:
    t = rd32(c->r[14] + 8);
    if ((int32_t)rds16(t + act::GAUGE) > 0) wr16(t + act::GAUGE, rd16(t + act::GAUGE) - 1);
    c->r[2] = 64;
    c->r[3] = (uint32_t)rds16(c->r[14] + act::MODE_TIMER);
count:
    if ((int32_t)c->r[3] > (int32_t)c->r[2]) goto end_mode;
    wr16(c->r[14] + act::MODE_TIMER, c->r[3] + 1);
leave:
    c->r[15] += LOCALS;
    pop_saves(c, st271::SAVES_060A678C);
    RTS(c);

    // Motion mode 0 again, by a jump with the frame popped.
end_mode:
    c->r[4] = c->r[14];
    c->r[15] += LOCALS;
    pop_saves(c, st271::SAVES_060A678C);
    GJUMP(c, st271::F_060A5B9E);
}
