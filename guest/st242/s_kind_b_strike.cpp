// Kind B's distant strike (action 216, motion mode 39): on the first tick of animation frame 21 an
// attack object and a ground effect 192.0 ahead of the actor on the depth lane of its variant (0, 96.0
// or 192.0), then sound 31 (not without the ground effect); at the animation's end standing. Frame: R14,
// R13, R12, PR; R13 = the actor, R14 = the object being set up, R12 = 0. The return points of the calls
// are chosen inside the routine.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/common/stage_script_calls.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_unit.h"

namespace {

// The spawn point of object o: 192.0 ahead of actor a at its height, on the lane of its variant (any other
// variant writes no depth).
void place(uint32_t o, uint32_t a) {
    const int32_t s = 2 * (int32_t)rds8(a + act::FACING) - 1;
    wr32(o + obj::X, rd32(a + act::X) - (uint32_t)(s * 0x00C00000));
    wr32(o + obj::HEIGHT, rd32(a + act::HEIGHT));
    const uint32_t v = rd32(a + act::AX);
    if (v <= 2) wr32(o + obj::DEPTH, v * 0x00600000u);
}

}  // namespace

// 0609F766: the distant strike of actor R4.
SH2_ENTRY void st242_0609F766(sh2_ctx *c) {
    uint32_t *r = c->r;
    const sh2_saves &S = st242::SAVES_0609F766;
    push_saves(c, S);
    r[13] = r[4];
    r[12] = 0;
    if (rd8(r[13] + act::ANIM_END) == 1) {
        r[4] = r[13];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA00);
    }
    if (rd8(r[13] + act::FRAME) != 21 || rd16(r[13] + act::FRAME_TIMER) != 0) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607B5EA, 0x0609F79Cu, 0x0609F7A8u);
    r[14] = r[0];
    if (r[14] != 0) {
        GOBJECT_CLEAR(c, (c)->r[14], 10u, 0x0609F7B4u);
        const uint32_t o = r[14], a = r[13];
        wr8(o + obj::KIND, 3);
        wr8(o + act::ACTION, 217);
        wr8(o + act::MOTION, 0);
        wr16(o + obj::COLOUR, rd16(a + act::COLOUR));
        place(o, a);
        for (uint32_t f = act::MOTION_WORD; f >= act::VX; f -= 4) wr32(o + f, r[12]);
        wr8(o + obj::FACING, rd8(a + act::FACING));
        wr16(o + obj::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1u);
        wr16(o + obj::SCALE, rd16(a + act::SCALE));
        wr8(o + act::BIT, rd8(a + act::BIT));
        wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
        wr32(o + 8, a);
        GCALL_ARGS(c, game::F_0606F434, 0x0609F85Au, r[13], r[14]);
    }
    GNEW_TASK(c, 320u, 0xB0u, 0x210u, game::F_0607C074, 0x0609F868u, 0x0609F874u);
    r[14] = r[0];
    if (r[14] == 0) {
        pop_saves(c, S);
        RTS(c);
        return;
    }
    GOBJECT_CLEAR(c, (c)->r[14], 10u, 0x0609F880u);
    const uint32_t o = r[14], a = r[13];
    wr16(o + 182, 192);
    wr16(o + obj::COUNTER, 60);
    wr8(o + obj::KIND, 0);
    wr8(o + act::MOTION, 21);
    wr8(o + act::BOX_PAT, 2);
    wr16(o + obj::COLOUR, 0x1850);
    place(o, a);
    for (uint32_t f = act::AHEIGHT; f >= act::VX; f -= 4) wr32(o + f, r[12]);
    wr32(o + act::MOTION_WORD, 8);
    wr8(o + obj::FACING, rd8(a + act::FACING));
    wr16(o + obj::SCALE, rd16(a + act::SCALE));
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    GCALL_ARGS(c, game::F_0606F434, 0x0609F8F2u, r[13], r[14]);
    r[4] = 31;
    pop_saves(c, S);
    GJUMP(c, k0::F_060082B4);
}
