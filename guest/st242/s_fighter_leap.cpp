// The fighter's motion mode 29, the leap with a ring of sparks: from animation frame 3 until touch-down a
// counter +180 gives sound 34 every 64 frames and a spark every other frame, on a circle turning 32 steps
// per spark, and the flight moves the actor (the X speed run down to 0 while rising, the vertical
// acceleration 0.1875 while falling); touch-down, only while the frame byte +92 is 255, raises the landing
// effect; the animation's end gives standing. The shapeshifter's held mode 29
// (stage_held_shapeshifter_leap.cpp) is the same leap but takes only the low halfword of +156, sign-extended,
// for the ring's radius and the sparks' rise; this one takes the longword whole, so it stays a routine of its
// own.
//
// Frame: R14, then R13, R12, R11, PR, MACL and two words (the cosine at +0, the sine at +4, as halfwords).
// R14 = the actor, R11 = the spark size +156, R12 = 0 from the frame test on, R13 = the counter or the
// spark. The return points of the calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st242::SAVES_060A1C74;
constexpr uint32_t COUNTER = 180, LANDINGS = 282, FRAME_BYTE = 92;

int32_t sx(uint32_t v) {
    return (int32_t)v;
}
void release(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, S);
}

}  // namespace

// 060A1C74: mode 29 of actor R4; 060A1C78 on from the first push (R14 = the actor). Inside, the frame
// built: 060A1CA0 the end test; 060A1CE0 the spark (R13 = the counter, R12 = 0, R11); 060A1D16 its
// blocks (R13 = the spark); 060A1D4C its motion mode on (R2 = 35); 060A1D82 its X (R3 = the base X, MACL =
// the offset, R7 = 256, R4 = 4q); 060A1DA4 its depth (R0 = the depth quotient, R4 = r); 060A1DBE its
// speeds (R0 = 136, R3 = its vertical speed); 060A1E3A its size on (R5 = the spark, R6 = 32); 060A1E7A the
// X speed stopped (R12 = 0).
SH2_INNER(st242_fighter_leap, st242::F_060A1C74, 0x060A1C78u, 0x060A1CA0u, 0x060A1CE0u, 0x060A1D16u,
          0x060A1D4Cu, 0x060A1D82u, 0x060A1DA4u, 0x060A1DBEu, 0x060A1E3Au, 0x060A1E7Au)
void st242_fighter_leap(sh2_ctx *c, uint32_t entry) {
    uint32_t *r = c->r;
    switch (entry) {
    case 0x060A1C78u: goto pushed_r14;
    case 0x060A1CA0u: goto end_test;
    case 0x060A1CE0u: goto spark;
    case 0x060A1D16u: goto blocks;
    case 0x060A1D4Cu: goto motion;
    case 0x060A1D82u: goto spark_x;
    case 0x060A1DA4u: goto spark_depth;
    case 0x060A1DBEu: goto spark_speeds;
    case 0x060A1E3Au: goto spark_size;
    case 0x060A1E7Au: goto stopped;
    default: break;
    }
    push(c, r[14]);
    r[14] = r[4];
pushed_r14:
    push_saves(c, S, 1);
    r[15] -= 8;
    r[11] = rd32(r[14] + act::MOTION_WORD);
    if (rd8(r[14] + LANDINGS) != 0 || rd8(r[14] + act::FRAME) <= 2) goto end_test;
    r[12] = 0;
    if (rd8(r[14] + FRAME_BYTE) == 255) goto flight;
    GREMAINDER(c, (uint32_t)(int32_t)rds16(r[14] + COUNTER), 64u, 0x060A1CC2u);
    if (r[0] == 0) GCALL_ARGS(c, k0::F_060082B4, 0x060A1CCAu, 34u);
    GREMAINDER(c, (uint32_t)(int32_t)rds16(r[14] + COUNTER), 2u, 0x060A1CD6u);
    if (r[0] != 0) goto count;
    r[13] = (uint32_t)(int32_t)rds16(r[14] + COUNTER);
spark : {
    const uint32_t angle = (r[13] & 0x1Fu) << 5;
    GCALL_ARGS(c, k0::F_06009764, 0x060A1CECu, angle);
}
    wr16(r[15] + 4, r[0]);
    GCALL_ARGS(c, k0::F_06009772, 0x060A1CF6u, (r[13] & 0x1Fu) << 5);
    wr16(r[15], r[0]);
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607B5EA, 0x060A1D02u, 0x060A1D0Eu);
    r[13] = r[0];
    if (r[13] == 0) goto count;
blocks:
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A1D1Eu, r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A1D26u, r[13] + 76);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A1D2Eu, r[13] + 100);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A1D36u, r[13] + 120);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A1D3Eu, r[13] + 196);
    wr8(r[13] + obj::KIND, 1);
    r[0] = act::ACTION, r[3] = 10, r[2] = 35, r[6] = 32;
    wr8(r[13] + r[0], r[3]);
motion:
    wr8(r[13] + act::MOTION, r[2]);
    wr16(r[13] + obj::COLOUR, 0x1880);
    GDIVIDE(c, r[11], 32u, 0x060A1D5Cu);
    r[4] = r[0] << 2;
    r[3] = rd32(r[14] + act::X) - r[12];
    GDIVIDE(c, (uint32_t)((int32_t)rds16(r[15] + 4) * (int32_t)rds16(r[14] + act::SCALE_X)), 256u,
            0x060A1D76u);
    c->macl = (uint32_t)((int32_t)(int16_t)r[4] * (int32_t)r[0]);
    r[7] = 256;
spark_x:
    wr32(r[13] + obj::X, r[3] + c->macl);
    wr32(r[13] + obj::HEIGHT, rd32(r[14] + act::FLOOR));
    GDIVIDE(c, (uint32_t)((int32_t)rds16(r[15]) * (int32_t)rds16(r[14] + act::SCALE_Y)), r[7], 0x060A1D9Eu);
    r[4] = (uint32_t)(int32_t)(int16_t)r[4];
spark_depth:
    wr32(r[13] + obj::DEPTH, rd32(r[14] + act::DEPTH) - r[4] * r[0]);
    r[3] = 0u - (r[11] << 10), r[0] = obj::VX;
spark_speeds:
    wr32(r[13] + r[0], 0);
    wr32(r[13] + obj::VHEIGHT, r[3]);
    wr32(r[13] + obj::VDEPTH, 0);
    wr32(r[13] + obj::ADEPTH, 0);
    wr32(r[13] + obj::AHEIGHT, 0);
    wr32(r[13] + obj::AX, 0);
    wr8(r[13] + obj::FACING, rd8(r[14] + act::FACING));
    wr16(r[13] + 176, 0);
    wr16(r[13] + obj::DEPTH_BIAS, rd16(r[14] + act::DEPTH_BIAS));
    r[0] = obj::DEPTH_BIAS, r[5] = r[13], r[6] = 32;
spark_size:
    wr16(r[5] + obj::SCALE, r[11]);
    wr16(r[5] + 182, r[6]);
    wr8(r[5] + act::BIT, rd8(r[14] + act::BIT) - 4u);
    wr8(r[5] + act::SAVED_SIDE, rd8(r[14] + act::SAVED_SIDE));
    GCALL_ARGS(c, game::F_0606F434, 0x060A1E5Au, r[14], r[5]);
count:
    wr16(r[14] + COUNTER, rd16(r[14] + COUNTER) + 1u);
flight:
    if (sx(rd32(r[14] + act::VHEIGHT)) < 0) {
        if (sx(rd32(r[14] + act::VX)) <= 0) {
        stopped:
            wr32(r[14] + act::VX, r[12]);
        } else {
            wr32(r[14] + act::VX, rd32(r[14] + act::VX) + rd32(r[14] + act::AX));
        }
        const uint32_t x = rd32(r[14] + act::X), v = rd32(r[14] + act::VX);
        wr32(r[14] + act::X, rds8(r[14] + act::FACING) == 0 ? x + v : x - v);
    } else {
        wr32(r[14] + act::AHEIGHT, 0x3000);
    }
    wr32(r[14] + act::VHEIGHT, rd32(r[14] + act::VHEIGHT) + rd32(r[14] + act::AHEIGHT));
    wr32(r[14] + act::HEIGHT, rd32(r[14] + act::HEIGHT) + rd32(r[14] + act::VHEIGHT));
    if (sx(rd32(r[14] + act::HEIGHT)) >= sx(rd32(r[14] + act::FLOOR)) && rd8(r[14] + FRAME_BYTE) == 255) {
        const uint32_t a = r[14], q = game::SPAWN_REQUEST;
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
        wr16(a + act::FRAME_TIMER, 0);
        wr8(a + LANDINGS, rd8(a + LANDINGS) + 1u);
        wr32(q + 4, rd32(a + act::X));
        wr32(q + 8, rd32(a + act::HEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        wr16(q + 42, rd16(a + act::SCALE));
        wr8(q + 55, rd8(a + act::FACING));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
        r[4] = q;
        release(c);
        GJUMP(c, game::F_0607862C);
    }
end_test:
    if (rds8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        release(c);
        GJUMP(c, game::F_0606AA00);
    }
    release(c);
    RTS(c);
}
