// Kind A's dive (motion mode 26), ST05VS.BIN's own copy: it leaves through the shared return at
// 0609D718, which makes no difference to the native routine. The setters, the rising jump and the
// recogniser update are held bodies (guest/common/stage_held_kind_a_moves.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

// 0609D69C: motion mode 26 of actor R4, the dive: still during the first three animation steps, then X
// along the facing and the height under its acceleration until the floor is reached, where the actor
// is put on it and lands (a tail call).
SH2_ENTRY void st05vs_0609D69C(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::FRAME) < 3) RTS(c);
    const uint32_t v = rd32(a + act::VX), x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR)) RTS(c);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    GJUMP(c, game::F_0606ACC0);
}
