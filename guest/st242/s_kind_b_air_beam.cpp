// Kind B's air beam (action 177, motion mode 33): the actor flies on its speeds with gravity; on the
// first tick of animation frame 3 a beam object linked through +12; through frame 3 the beam's anchor
// is carried at the actor's hand until the beam reports its end; on reaching the floor the actor lands,
// telling a carried beam to end first. Frame: R14, R13, PR, MACL; R14 = the actor, R13 = the beam. The
// return points of the calls are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_unit.h"

namespace {
constexpr uint32_t LINK = 12;  // u32 the carried beam, 0 = none
}

// 0609EA8A: the air beam of actor R4.
SH2_ENTRY void st242_0609EA8A(sh2_ctx *c) {
    uint32_t *r = c->r;
    const sh2_saves &S = st242::SAVES_0609E978;
    push_saves(c, S);
    r[14] = r[4];
    const uint32_t a = r[14];
    const uint32_t vx = rd32(a + act::VX);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + vx : rd32(a + act::X) - vx);
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if (rd8(a + act::FRAME) == 3 && rd16(a + act::FRAME_TIMER) == 0) {
        GNEW_TASK(c, 0x140u, 0xB0u, 0x210u, game::F_0607E040, 0x0609EAC6u, 0x0609EAD2u);
        r[13] = r[0];
        wr32(r[14] + LINK, r[13]);
        if (r[13] != 0) {
            GCALL_ARGS(c, game::F_0606CCFC, 0x0609EADEu, r[13]);
            GCALL_ARGS(c, game::F_0606CD04, 0x0609EAE8u, r[13] + 76);
            GCALL_ARGS(c, game::F_0606CD3A, 0x0609EAF2u, r[13] + 100);
            GCALL_ARGS(c, game::F_0606CD5C, 0x0609EAFCu, r[13] + 120);
            GCALL_ARGS(c, game::F_0606CDB8, 0x0609EB06u, r[13] + 196);
            const uint32_t o = r[13], b = r[14];
            wr16(o + obj::COLOUR, 0x1850);
            wr8(o + obj::FACING, rd8(b + act::FACING));
            wr16(o + obj::DEPTH_BIAS, rd16(b + act::DEPTH_BIAS) - 4u);
            wr16(o + obj::SCALE, rd16(b + act::SCALE));
            wr16(o + obj::COUNTER, 64);
            wr16(o + 176, 480);
            wr8(o + act::BIT, rd8(b + act::BIT));
            wr8(o + act::SAVED_SIDE, rd8(b + act::SAVED_SIDE));
            wr32(o + 8, b);
            GCALL_ARGS(c, game::F_0606F434, 0x0609EB4Cu, r[14], r[13]);
        }
    }
    const bool landed = (int32_t)rd32(r[14] + act::HEIGHT) >= (int32_t)rd32(r[14] + act::FLOOR);
    r[13] = rd32(r[14] + LINK);
    if (rd8(r[14] + act::FRAME) == 3 && r[13] != 0) {
        // A beam that has ended gives up its link; the guest still places its anchor and, on the floor,
        // writes state 2 into the record its handler frees at state 3: both are left out for it.
        if ((int32_t)rds16(r[13] + tsk::STATE) >= 2) {
            wr32(r[14] + LINK, 0);
        } else {
            const int32_t s = 2 * (int32_t)rd8(r[14] + act::FACING) - 1;
            wr32(r[13] + obj::X,
                 rd32(r[14] + act::X) - (uint32_t)(s * (int32_t)rds16(r[14] + act::SCALE_X) * 0x1000));
            wr32(r[13] + obj::HEIGHT,
                 rd32(r[14] + act::HEIGHT) - (uint32_t)((int32_t)rds16(r[14] + act::SCALE_Y) * 0x400));
            wr32(r[13] + obj::DEPTH, rd32(r[14] + act::DEPTH));
            if (landed) wr16(r[13] + tsk::STATE, 2);
        }
    }
    r[4] = r[14];
    pop_saves(c, S);
    if (landed) GJUMP(c, game::F_0606ACC0);
    RTS(c);
}
