// The fighter kind's sliding motion modes 26 (action 168) and 29 (actions 218 to 221): a trail object
// every sixth (mode 26) or fourth (mode 29) counted call while the speed is above 2.0, the speed falling to
// two thirds of itself each time a new animation frame begins from frame 2 on, the move along the facing,
// and the end of the animation to action 18 (mode 26) or 16 (mode 29). Mode 29 does nothing on frame 0,
// and on frame 1 a contact (bit 0x08 of +284) jumps it to frame 2.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t COUNT = 148;  // s32 the mode's call counter, zeroed by the setter

// From the count on: the count up by one, the decay on a frame's first tick from frame 2 on (by the
// run-time division), the move along the facing; the frame popped.
void count_on(sh2_ctx *c, uint32_t decay_ret) {
    const uint32_t a = c->r[14];
    wr32(a + COUNT, rd32(a + COUNT) + 1);
    if (rd8(a + act::FRAME) >= 2 && rd16(a + act::FRAME_TIMER) == 0) {
        GDIVIDE(c, rd32(c->r[14] + act::VX), 3u, decay_ret);
        wr32(c->r[14] + act::VX, c->r[0] * 2);
    }
    const uint32_t vx = rd32(c->r[14] + act::VX);
    const uint32_t x = rd32(c->r[14] + act::X);
    wr32(c->r[14] + act::X, rd8(c->r[14] + act::FACING) == 0 ? x + vx : x - vx);
    pop_saves(c, st281::SAVES_060A0AAE);
    RTS(c);
}

// From the trail's spawn call on (R4 = the filled request, R14 = the actor, R14 and PR pushed): the spawn,
// then the count, the decay and the move.
void spawn_on(sh2_ctx *c, uint32_t spawn_ret, uint32_t decay_ret) {
    GCALL(c, game::F_06078568, spawn_ret);
    count_on(c, decay_ret);
}

// The trail test past the remainder (R0 = the count modulo the period): the request filled from the actor
// and the spawn when the remainder is 0 and the speed above 2.0; then the count on.
void trail(sh2_ctx *c, uint32_t spawn_ret, uint32_t decay_ret) {
    const uint32_t a = c->r[14];
    if (c->r[0] == 0 && (int32_t)rd32(a + act::VX) > 0x00020000) {
        const uint32_t q = game::SPAWN_REQUEST;
        wr32(q + 4, rd32(a + act::X));
        wr32(q + 8, rd32(a + act::HEIGHT));
        wr32(q + 12, rd32(a + act::DEPTH));
        wr16(q + 42, rd16(a + act::SCALE));
        wr16(q + 46, rd16(a + act::DEPTH_BIAS));
        wr8(q + 55, rd8(a + act::FACING));
        c->r[4] = q;
        return spawn_on(c, spawn_ret, decay_ret);
    }
    count_on(c, decay_ret);
}

}  // namespace

// 060A0AAE: motion mode 26, R4 = the actor. 060A0B34: the trail's spawn call (R4 = the filled request,
// R14 = the actor, R14 and PR pushed), then the count, the decay and the move.
SH2_INNER(st281_fighter_slide_26, 0x060A0AAEu, 0x060A0B34u)
void st281_fighter_slide_26(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A0B34u) return spawn_on(c, 0x060A0B3Au, 0x060A0B5Cu);
    push_saves(c, st281::SAVES_060A0AAE);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st281::SAVES_060A0AAE);
        GJUMP(c, game::F_0606AA36);
        return;
    }
    GREMAINDER(c, rd32(c->r[14] + COUNT), 6u, 0x060A0ACEu);
    trail(c, 0x060A0B3Au, 0x060A0B5Cu);
}

// 060A0DDE: motion mode 29, R4 = the actor.
SH2_ENTRY void st281_060A0DDE(sh2_ctx *c) {
    push_saves(c, st281::SAVES_060A0AAE);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        c->r[4] = c->r[14];
        pop_saves(c, st281::SAVES_060A0AAE);
        GJUMP(c, game::F_0606AA00);
        return;
    }
    const uint32_t frame = rd8(c->r[14] + act::FRAME);
    if (frame == 0) {
        pop_saves(c, st281::SAVES_060A0AAE);
        RTS(c);
        return;
    }
    if (frame == 1 && (rd8(c->r[14] + act::CONTACTS) & 0x08u)) {
        wr8(c->r[14] + act::FRAME, 2);
        wr16(c->r[14] + act::FRAME_TIMER, 0);
    }
    GREMAINDER(c, rd32(c->r[14] + COUNT), 4u, 0x060A0E1Eu);
    trail(c, 0x060A0E8Au, 0x060A0EACu);
}
