// The stage character's motion modes 30 and 31: the dash of action 221 with an after-image every third
// sub-step, and the hop of action 225 under gravity that lands on frame 8.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st232/st232.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves FRAME{14, SH2_PR};
constexpr uint32_t REQ = game::SPAWN_REQUEST;

enum hop_entry : uint32_t {
    H_START = 0x0609A448u,
    H_HEIGHT = 0x0609A488u,
};

void move_x(uint32_t a) {
    if (rd8(a + act::FACING) == 0)
        wr32(a + act::X, rd32(a + act::X) + rd32(a + act::VX));
    else
        wr32(a + act::X, rd32(a + act::X) - rd32(a + act::VX));
}

}  // namespace

// 0609A348: motion mode 30 of actor R4 (R14 and PR pushed): at the animation's end the fall above the
// floor, else standing, by a jump; else an after-image on every third count of +180 (the description's
// fields, then GAME.BIN's object spawner), the count, and the move by both speeds.
SH2_ENTRY void st232_0609A348(sh2_ctx *c) {
    push_saves(c, FRAME);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::ANIM_END) == 1) {
        const uint32_t to = (int32_t)rd32(c->r[14] + act::HEIGHT) < (int32_t)rd32(c->r[14] + act::FLOOR)
                                ? game::F_0606AD8C
                                : game::F_0606AA00;
        c->r[4] = c->r[14];
        pop_saves(c, FRAME);
        GJUMP(c, to);
    }
    GREMAINDER(c, (uint32_t)rds16(c->r[14] + act::MODE_TIMER), 3u, 0x0609A36Cu);
    if (c->r[0] == 0) {
        const uint32_t a = c->r[14];
        wr32(REQ + 4, rd32(a + act::X));
        wr32(REQ + 8, rd32(a + act::HEIGHT));
        wr32(REQ + 12, rd32(a + act::DEPTH));
        for (uint32_t o = 36; o >= 16; o -= 4) wr32(REQ + o, 0);
        wr16(REQ + 42, rd16(a + act::SCALE));
        wr16(REQ + 48, 8);
        wr8(REQ + 52, rd8(a + act::ACTION));
        wr8(REQ + 53, rd8(a + act::FRAME));
        wr8(REQ + 54, 59);
        wr16(REQ + 50, rd16(a + act::COLOUR) | 0x1800u);
        wr8(REQ + 55, rd8(a + act::FACING));
        wr16(REQ + 46, (uint32_t)rds16(a + act::DEPTH_BIAS) - 1);
        wr32(REQ + 0, a);
        GCALL_ARGS(c, game::F_060782CC, 0x0609A3FEu, REQ);
    }
    wr16(c->r[14] + act::MODE_TIMER, rd16(c->r[14] + act::MODE_TIMER) + 1);
    move_x(c->r[14]);
    wr32(c->r[14] + act::HEIGHT, rd32(c->r[14] + act::HEIGHT) + rd32(c->r[14] + act::VHEIGHT));
    pop_saves(c, FRAME);
    RTS(c);
}

// 0609A448: motion mode 31 of actor R4 (nothing pushed): standing at the animation's end by a jump; held
// on frame 8; else the move along the facing and gravity, then the height.
// 0609A488: the height step: R0 = the height speed's offset, R3 = the new height speed; then a contact
// turns the speed to -1.0, and a fall reaching the floor lands on frame 8.
SH2_INNER(st232_char_hop, 0x0609A448u, 0x0609A488u)
void st232_char_hop(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[4];
    if (e == H_HEIGHT) goto height;
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    if (rd8(a + act::FRAME) == 8) {
        RTS(c);
        return;
    }
    move_x(a);
    c->r[0] = act::VHEIGHT;
    c->r[3] = rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT);
height:
    wr32(a + c->r[0], c->r[3]);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + c->r[3]);
    if (rd8(a + act::CONTACTS) & 0x07u) wr32(a + act::VX, 0xFFFF0000u);
    if ((int32_t)rd32(a + act::VHEIGHT) > 0 &&
        (int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR)) {
        wr8(a + act::FRAME, 8);
        wr16(a + act::FRAME_TIMER, 0xFFFF);
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    }
    RTS(c);
}
