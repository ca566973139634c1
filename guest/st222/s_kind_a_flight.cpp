// Kind A's motion mode 26, the flight of actions 216 and 217: still for the animation's first two steps,
// then forward while rising (braked to a stop), a lighter gravity once falling, and the landing on a
// waiting frame: the floor, the next step, the landing count and the landing objects. The end flag ends
// the action standing. R4 = the actor throughout; nothing is pushed.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t LANDINGS = act::PHASE;  // u8: landings in this action

void end_or_return(sh2_ctx *c) {
    if (rd8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

}  // namespace

// 0609AD04: the landing count's test. 0609AD0C: the flight's horizontal part. 0609AD60: its vertical part
// and the landing.
SH2_INNER(st222_kind_a_flight, 0x0609AD04u, 0x0609AD0Cu, 0x0609AD60u)
void st222_kind_a_flight(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[4];
    if (e == 0x0609AD0Cu) goto flight;
    if (e == 0x0609AD60u) goto vertical;
    if (rd8(a + LANDINGS) != 0) return end_or_return(c);
flight:
    if (rd8(a + act::FRAME) <= 1) return end_or_return(c);
    if ((int32_t)rd32(a + act::VHEIGHT) < 0) {
        const uint32_t v = rd32(a + act::VX);
        wr32(a + act::VX, (int32_t)v <= 0 ? 0u : v + rd32(a + act::AX));
        const uint32_t x = rd32(a + act::X);
        wr32(a + act::X, rd8(a + act::FACING) != 0 ? x - rd32(a + act::VX) : x + rd32(a + act::VX));
    } else {
        wr32(a + act::AHEIGHT, 0x3000);
    }
vertical:
    wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR) && rd8(a + act::FRAME_LEN) == 255) {
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
        wr16(a + act::FRAME_TIMER, 0);
        wr8(a + LANDINGS, rd8(a + LANDINGS) + 1);
        const uint32_t d = game::SPAWN_REQUEST;
        wr32(d + 4, rd32(a + act::X));
        wr32(d + 8, rd32(a + act::HEIGHT));
        wr32(d + 12, rd32(a + act::DEPTH));
        wr16(d + 42, rd16(a + act::SCALE));
        wr8(d + 55, rd8(a + act::FACING));
        wr16(d + 46, rd16(a + act::DEPTH_BIAS));
        c->r[4] = d;
        GJUMP(c, game::F_0607862C);
    }
    end_or_return(c);
}
