// Fighter kind B's motion mode 31 (the teleport: a trail object at the start of frame 2, and at the start
// of frame 4 the move to the target point in the speed longwords with a trail object there). It uses R0 to
// R6 only, saves nothing and leaves by a return or a tail jump with R4 = the actor. Its modes 28 and 30 are
// VS.BIN's type 8AA0's, held (guest/common/eng_kind8aa0_modes.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st252/st252.h"
#include "runtime/sh2_unit.h"

namespace {

// The rest of mode 31 from the height copy on (the X copied already when at frame 4): the depth, then at
// the start of frames 2 and 4 the trail object (action 0xFF) at the actor by a tail jump.
void teleport_rest(sh2_ctx *c, bool move) {
    const uint32_t a = c->r[4];
    if (move) {
        wr32(a + act::HEIGHT, rd32(a + act::VHEIGHT));
        wr32(a + act::DEPTH, rd32(a + act::VDEPTH));
    }
    const uint32_t f = rd8(a + act::FRAME);
    if ((f != 2 && f != 4) || rd16(a + act::FRAME_TIMER) != 0) {
        RTS(c);
        return;
    }
    const uint32_t q = game::SPAWN_REQUEST;
    wr32(q + 4, rd32(a + act::X));
    wr32(q + 8, rd32(a + act::HEIGHT));
    wr32(q + 12, rd32(a + act::DEPTH));
    wr16(q + 42, rd16(a + act::SCALE));
    wr8(q + 52, 0xFF);
    wr8(q + 54, 0);
    wr16(q + 50, rd16(a + act::COLOUR));
    wr8(q + 55, rd8(a + act::FACING));
    wr16(q + 46, rd16(a + act::DEPTH_BIAS) + 1u);
    wr32(q + 0, a);
    c->r[4] = q;
    GJUMP(c, game::F_060781D0);
}

}  // namespace

// 0609C9D4: motion mode 31 of actor R4 (its target point in the speed longwords +136 to +144).
SH2_ENTRY void st252_0609C9D4(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    const bool move = rd8(a + act::FRAME) == 4 && rd16(a + act::FRAME_TIMER) == 0;
    if (move) {
        wr32(a + act::X, rd32(a + act::VX));
        c->r[0] = act::VHEIGHT;
    }
    teleport_rest(c, move);
}
// 0609C9FE: mode 31 past the X copy (R0 = 140): the height and depth copies, then the trail object.
SH2_ENTRY void st252_0609C9FE(sh2_ctx *c) {
    teleport_rest(c, true);
}
