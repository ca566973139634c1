// Kind E's throw, motion mode 31 (action 168): on animation frame 2 at tick 0 one missile launched in
// front of the actor, slow or fast by the strength +148; action 18 at the animation's end.
#include <initializer_list>

#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st052::SAVES_060A33F0;

// Shared exit for the ticks that launch nothing, for a failed allocation and for the finished
// launch; it undoes only the push at entry, so the stack must be level here.
void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 060A33F0: motion mode 31, R4 = the actor.
SH2_ENTRY void st052_060A33F0(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    // The animation's end is tested before the launch. The saves are popped ahead of the jump, so
    // the routine jumped to returns straight to this one's caller.
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, S);
        GJUMP(c, game::F_0606AA36);
    }
    if (rd8(c->r[14] + act::FRAME) != 2 || rd16(c->r[14] + act::FRAME_TIMER) != 0) return leave(c);
    GNEW_TASK(c, 320, 176, 528, game::F_0607BA42, 0x060A3426u, 0x060A3432u);
    // With no task there is no missile: R0 = 0 leaves before anything is written through it.
    if (c->r[0] == 0) return leave(c);
    c->r[13] = c->r[0];
    GCALL_ARGS(c, game::F_0606CCFC, 0x060A343Eu, c->r[13]);
    GCALL_ARGS(c, game::F_0606CD04, 0x060A3446u, c->r[13] + act::ANIM);
    GCALL_ARGS(c, game::F_0606CD3A, 0x060A344Eu, c->r[13] + act::BOXES);
    GCALL_ARGS(c, game::F_0606CD5C, 0x060A3456u, c->r[13] + act::POS);
    GCALL_ARGS(c, game::F_0606CDB8, 0x060A345Eu, c->r[13] + act::STATUS_OBJ);
    {
        const uint32_t a = c->r[14], b = c->r[13];
        wr8(b + act::KIND, 0);
        wr8(b + act::ACTION, 66);
        wr8(b + act::MOTION, 6);
        wr16(b + act::COLOUR, 0x1840);
        const int32_t d = 2 * (int32_t)rds8(a + act::FACING) - 1;
        // Facing 0 gives d = -1 and facing 1 gives d = 1, so the subtraction moves the missile
        // towards +X for facing 0. With scale 256 the offset is 256 << 13 = 0x200000.
        wr32(b + act::X, rd32(a + act::X) - ((uint32_t)(d * (int32_t)rds16(a + act::SCALE)) << 13));
        wr32(b + act::HEIGHT, rd32(a + act::HEIGHT));
        wr32(b + act::DEPTH, rd32(a + act::DEPTH));
        // Any non-zero strength counts as fast; its size does not matter.
        const bool fast = rd32(a + act::AX) != 0;
        wr32(b + act::VX, fast ? 0x00060000u : 0x00020000u);
        wr8(b + act::FRAME_LEN, fast ? 3 : 6);
        wr16(b + 182, fast ? 8 : 32);
    }
    // This zero must survive the divide, as the loop after it stores R4 into the motion fields.
    c->r[4] = 0;
    GDIVIDE(c, (uint32_t)(int32_t)rds16(c->r[14] + act::SCALE), 4, 0x060A34B0u);
    {
        const uint32_t a = c->r[14], b = c->r[13];
        // Three quarters of the actor's scale, divided first, so the remainder is lost: 10 gives
        // 2, then 6.
        wr16(b + act::SCALE, 3u * c->r[0]);
        for (uint32_t off : {act::MOTION_WORD, act::AHEIGHT, act::AX, act::VDEPTH, act::VHEIGHT})
            wr32(b + off, c->r[4]);
        wr8(b + act::FACING, rd8(a + act::FACING));
        wr16(b + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS));
        wr8(b + act::BIT, rd8(a + act::BIT));
        wr8(b + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    }
    leave(c);
}
