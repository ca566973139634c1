// Fighter kind D8FF8, motion mode 31 (action 225): the jump arc with a rebound. 06099B48 is the same
// code as the hop of mode 31 at 06083108 (the fighter in R4, no frame): standing at the animation's end,
// held on frame 8, else x along the facing by the x speed, the height speed by its acceleration and the
// height by the speed, the x speed -1.0 while a contact bit is set, and on the floor while falling frame 8
// (timer -1, the height onto the floor). The inner entries resume it at a step: the x move, the height
// step, the contact test and the landing test.
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x06099B48, tvs_06083108)

namespace {

enum step : uint8_t { X_MOVE, Y_STEP, CONTACT, LANDING };

void from(sh2_ctx *c, step s) {
    const uint32_t a = c->r[4];
    switch (s) {
    case X_MOVE: {
        const uint32_t vx = rd32(a + act::VX);
        wr32(a + act::X, rd8(a + act::FACING) == 0 ? rd32(a + act::X) + vx : rd32(a + act::X) - vx);
    }
        [[fallthrough]];
    case Y_STEP:
        c->r[2] = rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT);
        wr32(a + act::VHEIGHT, c->r[2]);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + c->r[2]);
        [[fallthrough]];
    case CONTACT:
        if (rd8(a + act::CONTACTS) & 7u) wr32(a + act::VX, 0xFFFF0000u);
        [[fallthrough]];
    case LANDING:
        if ((int32_t)rd32(a + act::VHEIGHT) > 0 &&
            (int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
            wr8(a + act::FRAME, 8);
            wr16(a + act::FRAME_TIMER, 0xFFFF);
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        }
    }
    RTS(c);
}

}  // namespace

SH2_ENTRY void tvs_06099B6A(sh2_ctx *c) {
    from(c, X_MOVE);
}
SH2_ENTRY void tvs_06099B72(sh2_ctx *c) {
    from(c, Y_STEP);
}
SH2_ENTRY void tvs_06099B94(sh2_ctx *c) {
    from(c, CONTACT);
}
SH2_ENTRY void tvs_06099BAA(sh2_ctx *c) {
    from(c, LANDING);
}
