// Fighter D's motion mode 30, the dive: on animation frame 1 or a held frame a contact bounces it off
// into the shared fall (action 221); else X along the facing and the height by the speed, and on
// reaching the floor the next frame and the landing dust. Standing once the animation ends. The
// routine keeps the actor in R14 and a zero in R13 for the move.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &SD = st092::SAVES_060A0BBC;

// The dive's end (R14 = the actor): the frame popped, standing once the animation ends.
void dive_end(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    pop_saves(c, SD);
    c->r[4] = a;
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

// From the request's last field (R4 = the request, R14 = the actor, R3 = the landing effect): the
// actor's depth bias, the dust, then the end.
void dive_dust(sh2_ctx *c) {
    wr16(c->r[4] + 46, rd16(c->r[14] + act::DEPTH_BIAS));
    GCALL(c, c->r[3], 0x060A0C86u);
    dive_end(c);
}

// The move from R4 = the actor's X (R14 = the actor, R0 = the X speed's offset, R13 = 0): the flight,
// the floor test, the landing's stores up to the request's facing.
void dive_move(sh2_ctx *c) {
    const uint32_t a = c->r[14], x = c->r[4], v = rd32(a + c->r[0]);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    if ((int32_t)rd32(a + act::HEIGHT) < (int32_t)rd32(a + act::FLOOR)) return dive_end(c);
    wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    wr8(a + act::FRAME, rd8(a + act::FRAME) + 1u);
    wr16(a + act::FRAME_TIMER, c->r[13]);
    const uint32_t q = game::SPAWN_REQUEST;
    wr32(q + 4, rd32(a + act::X));
    wr32(q + 8, rd32(a + act::HEIGHT));
    wr32(q + 12, rd32(a + act::DEPTH));
    wr16(q + 42, rd16(a + act::SCALE));
    c->r[0] = 55;
    wr8(q + c->r[0], rd8(a + act::FACING));
    c->r[4] = q;
    c->r[3] = game::F_0607862C;
    dive_dust(c);
}

}  // namespace

// 060A0BBC: motion mode 30 of actor R4 (R14, R13 and PR pushed; R14 = the actor). 060A0C18: the move,
// R4 = the actor's X, R0 = 136, R13 = 0. 060A0C7E: the landing's last request field and the dust, R4 =
// the request, R0 = 55, R3 = the landing effect.
SH2_INNER(st092_dive, st092::F_060A0BBC, st092::F_060A0C18, st092::F_060A0C7E)
void st092_dive(sh2_ctx *c, uint32_t entry) {
    if (entry == st092::F_060A0C18) return dive_move(c);
    if (entry == st092::F_060A0C7E) return dive_dust(c);
    push_saves(c, SD);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rd8(a + act::FRAME) != 1 && rd8(a + act::FRAME_LEN) != 255) return dive_end(c);
    if ((rd8(a + act::CONTACTS) & 7u) != 0) {
        c->r[4] = a;
        GCALL(c, game::F_0606C5F0, 0x060A0BEAu);
        const uint32_t b = c->r[14];
        wr8(b + act::ACTION, 221);
        wr8(b + act::MOTION, 5);
        wr8(b + act::CROUCH, 0);
        wr8(b + act::AIR_JUMPS, 0);
        wr32(b + act::VX, 0xFFFE0000u);
        wr32(b + act::VHEIGHT, 0xFFFC0000u);
        wr32(b + act::AHEIGHT, 0x4000u);
        pop_saves(c, SD);
        RTS(c);
    }
    c->r[13] = 0;
    c->r[4] = rd32(a + act::X);
    c->r[0] = act::VX;
    dive_move(c);
}
