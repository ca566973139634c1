// Kind B's ground stomp (action 168): on the first tick of animation frame 4 a shock object on the ground
// 64.0 ahead (by the horizontal scale) growing for 32 ticks, and the screen's shake of strength 16 over
// 64 frames (with or without the object); at the animation's end action 18. Frame: R14, R13, PR, MACL;
// R14 = the actor, R13 = the object. The return points of the calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_unit.h"

// 0609E978: the stomp of actor R4.
SH2_ENTRY void st242_0609E978(sh2_ctx *c) {
    uint32_t *r = c->r;
    const sh2_saves &S = st242::SAVES_0609E978;
    push_saves(c, S);
    r[14] = r[4];
    if (rd8(r[14] + act::ANIM_END) == 1) {
        r[4] = r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA36);
    }
    if (rd8(r[14] + act::FRAME) != 4 || rd16(r[14] + act::FRAME_TIMER) != 0) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    GNEW_TASK(c, 0x140u, 0xB0u, 0x210u, game::F_0607C074, 0x0609E9A6u, 0x0609E9B2u);
    r[13] = r[0];
    if (r[13] != 0) {
        GCALL_ARGS(c, game::F_0606CCFC, 0x0609E9BEu, r[13]);
        GCALL_ARGS(c, game::F_0606CD04, 0x0609E9C8u, r[13] + 76);
        GCALL_ARGS(c, game::F_0606CD3A, 0x0609E9D2u, r[13] + 100);
        GCALL_ARGS(c, game::F_0606CD5C, 0x0609E9DCu, r[13] + 120);
        GCALL_ARGS(c, game::F_0606CDB8, 0x0609E9E6u, r[13] + 196);
        const uint32_t a = r[14], o = r[13];
        const int32_t s = 2 * (int32_t)rd8(a + act::FACING) - 1;
        wr16(o + 182, 32);
        wr8(o + obj::KIND, 0);
        wr8(o + act::MOTION, 27);
        wr8(o + act::BOX_PAT, 1);
        wr16(o + obj::COLOUR, 0x1870);
        wr32(o + obj::X, rd32(a + act::X) - (uint32_t)(s * (int32_t)rds16(a + act::SCALE_X) * 0x4000));
        wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
        wr32(o + obj::DEPTH, rd32(a + act::DEPTH));
        for (uint32_t f = act::VX; f <= act::AHEIGHT; f += 4) wr32(o + f, 0);
        wr32(o + act::MOTION_WORD, 64);
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::SCALE, rd16(a + act::SCALE));
    }
    r[4] = game::SHAKE, r[5] = 16, r[6] = 64;
    pop_saves(c, S);
    GJUMP(c, game::F_0606F06C);
}
