// Kind B's motion modes 26 to 28 (the same code as other stages hold) and 30 (the leap). Its action
// setters and its recogniser update are held bodies (guest/common/stage_held_st05vs_kind_b_*.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609EAD0, st05vs_0609EAD0)  // mode 26: standing at the animation's end, else X on step 2
SH2_SAME(0x0609EB06, st05vs_0609EB06)  // mode 27: the X speed by the step
SH2_SAME(0x0609EB6C, st05vs_0609EB6C)  // mode 28: the shake on step 2's first frame

namespace {

const sh2_saves &SL = st05vs::SAVES_0609EDAC;

// The leap's end (R14 = the actor): standing once the animation ends.
void leap_end(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    pop_saves(c, SL);
    c->r[4] = a;
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

}  // namespace

// 0609EDAC: motion mode 30 of actor R4, the leap: on animation step 1 or a waiting frame, a contact
// makes it rebound backward into the shared fall at once (action 221); else X along the facing and the
// height by the speed, and on reaching the floor the next step and the landing dust. Standing once the
// animation ends.
SH2_ENTRY void st05vs_0609EDAC(sh2_ctx *c) {
    push_saves(c, SL);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::FRAME) == 1 || rd8(a + act::FRAME_LEN) == 255) {
        if ((rd8(a + act::CONTACTS) & 7u) != 0) {
            c->r[4] = a;
            GCALL(c, game::F_0606C5F0, 0x0609EDD8u);
            const uint32_t b = c->r[14];
            wr8(b + act::ACTION, 221);
            wr8(b + act::MOTION, 5);
            wr8(b + act::CROUCH, 0);
            wr8(b + act::AIR_JUMPS, 0);
            wr32(b + act::VX, 0xFFFE0000u);
            wr32(b + act::VHEIGHT, 0xFFFC0000u);
            wr32(b + act::AHEIGHT, 0x4000u);
            pop_saves(c, SL);
            RTS(c);
        }
        const uint32_t x = rd32(a + act::X), v = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
            wr16(a + act::FRAME_TIMER, 0);
            const uint32_t q = game::SPAWN_REQUEST;
            wr32(q + 4, rd32(a + act::X));
            wr32(q + 8, rd32(a + act::HEIGHT));
            wr32(q + 12, rd32(a + act::DEPTH));
            wr16(q + 42, rd16(a + act::SCALE));
            wr8(q + 55, rd8(a + act::FACING));
            wr16(q + 46, rd16(a + act::DEPTH_BIAS));
            GCALL_ARGS(c, game::F_0607862C, 0x0609EE6Cu, q);
        }
    }
    leap_end(c);
}
