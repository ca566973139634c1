// The placement of the column fighter's thrown object (action 222): its X by the variant (64.0 or 320.0
// beyond the actor against its facing; 192.0 is placed by the launch itself), the actor's height and
// depth, no motion, the actor's display fields, the owner link, then GAME.BIN's stat copy by a tail jump.
// One guest routine with three entries: one body, entered at a label.
//
// Registers: R13 = the actor, R14 = the object, R4 = 0; the launch's frame (R14, R13, PR) pushed.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st272/st272.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum entry_point : uint32_t {
    E_VARIANT_0 = 0x0609BD7Cu,
    E_COMMON = 0x0609BDB4u,
    E_TAIL = 0x0609BDEAu,
};

}  // namespace

// 0609BD7C: variant 0, R2 = (2 x facing - 1) x 4.0: X 64.0 back, then on with T = 0.
// 0609BDB4: T = variant 2 (X 320.0 back); height, depth, +156 and +152 = R4; R0 = 148.
// 0609BDEA: the four longwords from the offset R0 down = R4, the fields, the link, the frame popped and
// the stat copy (R4 = the actor, R5 = the object).
SH2_INNER(st272_throw_place, 0x0609BD7Cu, 0x0609BDB4u, 0x0609BDEAu)
void st272_throw_place(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[13], o = c->r[14];
    switch ((entry_point)e) {
    case E_VARIANT_0: break;
    case E_COMMON: goto common;
    case E_TAIL: goto tail;
    }
    wr32(o + act::X, rd32(a + act::X) - (c->r[2] << 4));
    c->t = 0;
common:
    if (c->t) wr32(o + act::X, rd32(a + act::X) - (2 * (uint32_t)rds8(a + act::FACING) - 1) * 0x01400000u);
    wr32(o + act::HEIGHT, rd32(a + act::HEIGHT));
    wr32(o + act::DEPTH, rd32(a + act::DEPTH));
    wr32(o + act::MOTION_WORD, c->r[4]);
    wr32(o + act::AHEIGHT, c->r[4]);
    c->r[0] = act::AX;
tail:
    for (uint32_t k = 0; k < 4; ++k) wr32(o + c->r[0] - 4 * k, c->r[4]);
    wr8(o + act::FACING, rd8(a + act::FACING));
    wr16(o + act::DEPTH_BIAS, rd16(a + act::DEPTH_BIAS) + 1);
    wr16(o + act::SCALE, rd16(a + act::SCALE));
    wr8(o + act::BIT, rd8(a + act::BIT));
    wr8(o + act::SAVED_SIDE, rd8(a + act::SAVED_SIDE));
    wr32(o + 8, a);
    pop_saves(c, st272::SAVES_0609BCC2);
    c->r[4] = a;
    c->r[5] = o;
    GJUMP(c, game::F_0606F434);
}
