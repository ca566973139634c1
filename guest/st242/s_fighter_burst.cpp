// The fighter's motion mode 28: at animation frame 0's first tick two effect objects above and in front
// (the second a plain copy) and sound 38; at frame 3's first tick two 320-byte children of GAME.BIN's
// routine 0607D306 in front, carrying the actor's side and stats; at the animation's end standing.
// Frame: R14, then R13, R12, PR, MACL. R14 = the actor, R13 = the effect request or the current child,
// R12 = 0x1850. The return points of the calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st242::SAVES_060A196E;
constexpr uint32_t LOOK = 0x1850;

int32_t side_of(uint32_t a) {
    return 2 * (int32_t)rds8(a + act::FACING) - 1;
}
void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}
// A child's run: R13 = it or 0.
#define NEW_CHILD(c, ret)                                                                                    \
    do {                                                                                                     \
        GNEW_TASK((c), 320u, 0xB0u, 0x210u, game::F_0607D306, (ret), (ret) + 12u);                           \
        (c)->r[13] = (c)->r[0];                                                                              \
    } while (0)

}  // namespace

// 060A196E: mode 28 of actor R4 (R14 pushed, R14 = R4, R0 = 88); 060A1974 on from there. Inside, the
// frame pushed: 060A19E6 the first effect's X (R1 = the actor's X, R3 = its offset, R0 = 164, R5 = 0,
// R12, R13 = the request); 060A19EE its height (R1 = the scale, R3 = 0x5800); 060A1A1E its size (R0 = 42,
// R2 = the size, R5 = 0); 060A1A30 its facing (R0 = 187); 060A1A62 the timer test (R0 = 84); 060A1A74
// the frame test (T = frame 3); 060A1AA4 child A's third block on (R13 = R4 = the child); 060A1AD4 its
// place (R0 = 124, R1 = the X, R2 = R3 = the side x the X scale); 060A1B04 its +174 (R0 = 174, R3 = the
// actor's); 060A1B6E its +261 on (R3 = the stats routine, R5 = the child); 060A1B98 child B's second block
// on (R13 = the child); 060A1BC4 its place (R0 = 166, R3 = the facing); 060A1C08 its last fields (R4 =
// the actor, R5 = the child).
SH2_INNER(st242_fighter_burst, st242::F_060A196E, 0x060A1974u, 0x060A19E6u, 0x060A19EEu, 0x060A1A1Eu,
          0x060A1A30u, 0x060A1A62u, 0x060A1A74u, 0x060A1AA4u, 0x060A1AD4u, 0x060A1B04u, 0x060A1B6Eu,
          0x060A1B98u, 0x060A1BC4u, 0x060A1C08u)
void st242_fighter_burst(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    switch (entry) {
    case 0x060A1974u: goto pushed_r14;
    case 0x060A19E6u: goto effect_x;
    case 0x060A19EEu: goto effect_height;
    case 0x060A1A1Eu: goto effect_size;
    case 0x060A1A30u: goto effect_facing;
    case 0x060A1A62u: goto timer_test;
    case 0x060A1A74u: goto frame_test;
    case 0x060A1AA4u: goto a_third_block;
    case 0x060A1AD4u: goto a_place;
    case 0x060A1B04u: goto a_bias;
    case 0x060A1B6Eu: goto a_side;
    case 0x060A1B98u: goto b_second_block;
    case 0x060A1BC4u: goto b_place;
    case 0x060A1C08u: goto b_last;
    default: break;
    }
    push(c, r[14]);
    r[14] = r[4];
    r[0] = act::ANIM_END;
pushed_r14:
    push_saves(c, S, 1);
    if (rd8(r[14] + r[0]) == 1) {
        r[4] = r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    r[12] = LOOK;
    if (rd8(r[14] + act::FRAME) != 0 || rd16(r[14] + act::FRAME_TIMER) != 0) goto timer_test_r0;
    // The effect burst.
    r[13] = game::SPAWN_REQUEST;
    r[3] = (uint32_t)(side_of(r[14]) * (int32_t)rds16(r[14] + act::SCALE) * 0x1A00);
    r[1] = rd32(r[14] + act::X), r[0] = act::SCALE, r[5] = 0;
effect_x:
    wr32(r[13] + 4, r[1] + r[3]);
    r[1] = (uint32_t)(int32_t)rds16(r[14] + r[0]), r[3] = 0x5800;
effect_height:
    wr32(r[13] + 8, rd32(r[14] + act::HEIGHT) - r[1] * r[3]);
    wr32(r[13] + 12, rd32(r[14] + act::DEPTH));
    for (uint32_t off = 36; off >= 16; off -= 4) wr32(r[13] + off, r[5]);
    {
        const int32_t s = rds16(r[14] + act::SCALE);
        r[2] = (uint32_t)(s + s / 2), r[0] = 42;
    }
effect_size:
    wr16(r[13] + r[0], r[2]);
    wr8(r[13] + 52, 17);
    wr8(r[13] + 54, r[5]);
    wr16(r[13] + 50, r[12]);
    r[0] = act::FACING;
effect_facing:
    wr8(r[13] + 55, rd8(r[14] + r[0]));
    wr16(r[13] + 46, rd16(r[14] + act::DEPTH_BIAS) - 1u);
    GCALL_ARGS(c, game::F_06077FFC, 0x060A1A42u, r[13]);
    wr8(r[13] + 52, 5);
    wr16(r[13] + 46, rd16(r[14] + act::DEPTH_BIAS));
    GCALL_ARGS(c, game::F_060780CA, 0x060A1A56u, r[13]);
    GCALL_ARGS(c, k0::F_060082B4, 0x060A1A5Eu, 38u);
timer_test_r0:
    r[0] = act::FRAME_TIMER;
timer_test:
    if (rd16(r[14] + r[0]) != 0) return leave(c);
    c->t = rd8(r[14] + act::FRAME) == 3;
frame_test:
    if (!c->t) return leave(c);
    // Child A.
    NEW_CHILD(c, 0x060A1A84u);
    if (r[13] == 0) goto child_b;
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A1A9Cu, r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A1AA4u, r[13] + 76);
    r[4] = r[13];
a_third_block:
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A1AACu, r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A1AB4u, r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A1ABCu, r[13] + 196);
    wr16(r[13] + obj::COLOUR, r[12]);
    r[3] = (uint32_t)(side_of(r[14]) * (int32_t)rds16(r[14] + act::SCALE_X)), r[2] = r[3];
    r[0] = obj::X, r[1] = rd32(r[14] + act::X);
a_place:
    wr32(r[13] + r[0], r[1] - r[3] * 0x2800u);
    wr32(r[13] + obj::HEIGHT,
         rd32(r[14] + act::HEIGHT) - (uint32_t)((int32_t)rds16(r[14] + act::SCALE_Y) * 0x4600));
    wr32(r[13] + obj::DEPTH, rd32(r[14] + act::DEPTH));
    wr8(r[13] + obj::FACING, rd8(r[14] + act::FACING));
    r[0] = obj::DEPTH_BIAS, r[3] = rd16(r[14] + act::DEPTH_BIAS);
a_bias:
    wr16(r[13] + r[0], r[3] + 1u);
    wr16(r[13] + obj::SCALE, rd16(r[14] + act::SCALE));
    wr16(r[13] + 180, 16);
    wr16(r[13] + 176, 0x0100);
    wr8(r[13] + act::BIT, rd8(r[14] + act::BIT));
    r[3] = game::F_0606F434, r[5] = r[13], r[0] = act::BIT;
a_side:
    wr8(r[13] + act::SAVED_SIDE, rd8(r[14] + act::SAVED_SIDE));
    wr32(r[13] + 8, r[14]);
    GCALL_ARGS(c, r[3], 0x060A1B7Cu, r[14], r[5]);
child_b:
    NEW_CHILD(c, 0x060A1B80u);
    if (r[13] == 0) return leave(c);
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A1B98u, r[13]);
b_second_block:
    GCALL_ARGS(c, game::F_0606CD04, 0x060A1BA0u, r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A1BA8u, r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A1BB0u, r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A1BB8u, r[13] + 196);
    wr16(r[13] + obj::COLOUR, LOOK);
    r[0] = act::SCALE_X, r[3] = (uint32_t)(int32_t)rds8(r[14] + act::FACING);
b_place:
    wr32(r[13] + obj::X,
         rd32(r[14] + act::X) - (uint32_t)((2 * (int32_t)r[3] - 1) * (int32_t)rds16(r[14] + r[0]) * 0x2000));
    wr32(r[13] + obj::HEIGHT,
         rd32(r[14] + act::HEIGHT) - (uint32_t)((int32_t)rds16(r[14] + act::SCALE_Y) * 0x3C00));
    wr32(r[13] + obj::DEPTH, rd32(r[14] + act::DEPTH));
    wr8(r[13] + obj::FACING, rd8(r[14] + act::FACING));
    wr16(r[13] + obj::DEPTH_BIAS, rd16(r[14] + act::DEPTH_BIAS) + 1u);
    r[0] = obj::DEPTH_BIAS, r[4] = r[14], r[5] = r[13];
b_last:
    wr16(r[5] + obj::SCALE, rd16(r[4] + act::SCALE));
    wr16(r[5] + 180, 16);
    wr16(r[5] + 176, 0x0100);
    wr8(r[5] + act::BIT, rd8(r[4] + act::BIT));
    wr8(r[5] + act::SAVED_SIDE, rd8(r[4] + act::SAVED_SIDE));
    wr32(r[5] + 8, r[4]);
    pop_saves(c, S);
    GJUMP(c, game::F_0606F434);
}
