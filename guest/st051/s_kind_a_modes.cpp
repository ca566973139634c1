// Kind A's own motion modes that hold no image address: the dive (mode 26, the same code as ST03VS.BIN's
// flying type) and the steered glide (mode 28). The setters, the rising jump and the recogniser update
// are held bodies (guest/common/stage_held_kind_a_moves.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

void st03vs_0609C19C(sh2_ctx *c);
void st051_0609DAD0(sh2_ctx *c);  // the glide's end test (guest/common/stage_st051.cpp)

SH2_SAME(0x0609D900, st03vs_0609C19C)  // mode 26: the dive, landing at the floor

// 0609DA34: motion mode 28 of actor R4, the steered glide. In animation step 5 the held 0x10 climbs and
// 0x20 sinks by 0.5 a frame within +-4.0, X and height move, and a contact ends the step at once; in
// every step the actor is held on its floor, and at the animation's end it lands or falls (tail calls).
SH2_ENTRY void st051_0609DA34(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + act::FRAME) == 5) {
        const uint32_t held = rd16(a + act::HELD);
        if ((held & 0x10u) && (int32_t)rd32(a + act::VHEIGHT) > -0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) - 0x8000u);
        if ((held & 0x20u) && (int32_t)rd32(a + act::VHEIGHT) < 0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + 0x8000u);
        const uint32_t v = rd32(a + act::VX), x = rd32(a + act::X);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if (rd8(a + act::CONTACTS) & 0x07u) {
            wr16(a + act::FRAME_TIMER, 0);
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
        }
    }
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR))
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    c->r[0] = act::FLOOR;
    st051_0609DAD0(c);
}

// 0609DAD0: the glide's end test, entered with R4 = the actor and R0 = 120 (the floor's offset; the code
// other stages hold).
SH2_SAME(0x0609DAD0, st051_0609DAD0)
