// The command fighter's motion modes 27, 28 and 30: the leap of actions 216 and 217 with its landing
// dust, the rush of actions 218 and 219 steered up and down by the held word, and the rush of action 221
// that fires a shot every third frame; each ends its action by a jump to GAME.BIN's stand, landing or fall.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DESC = game::SPAWN_REQUEST;  // the object description record
constexpr uint32_t LANDINGS = 282, LAST_STEP = 156, COUNT = 180;

void move_x(uint32_t a) {
    wr32(a + act::X, rd8(a + act::FACING) != 0 ? rd32(a + act::X) - rd32(a + act::VX)
                                               : rd32(a + act::X) + rd32(a + act::VX));
}
bool at_floor(uint32_t a) {
    return (int32_t)rd32(a + act::HEIGHT) >= (int32_t)rd32(a + act::FLOOR);
}

}  // namespace

void st222_060A3B30(sh2_ctx *c);

// 060A3972: mode 27, the leap, R4 = the actor: from step 5 until the first landing, rising with the
// horizontal speed run down by its acceleration, falling at 0.1875 without it; the landing (a waiting
// frame at the floor) steps on and raises the dust by a jump; at the animation's end the stand.
SH2_ENTRY void st222_060A3972(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (rd8(a + LANDINGS) == 0 && rd8(a + act::FRAME) >= 5) {
        if ((int32_t)rd32(a + act::VHEIGHT) >= 0) {
            wr32(a + act::AHEIGHT, 0x3000);
        } else {
            wr32(a + act::VX, (int32_t)rd32(a + act::VX) > 0 ? rd32(a + act::VX) + rd32(a + act::AX) : 0);
            move_x(a);
        }
        wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + rd32(a + act::AHEIGHT));
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
        if (at_floor(a) && rd8(a + act::FRAME_LEN) == 255) {
            wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
            wr8(a + act::FRAME, rd8(a + act::FRAME) + 1);
            wr16(a + act::FRAME_TIMER, 0);
            wr8(a + LANDINGS, rd8(a + LANDINGS) + 1);
            wr32(DESC + 4, rd32(a + act::X));
            wr32(DESC + 8, rd32(a + act::HEIGHT));
            wr32(DESC + 12, rd32(a + act::DEPTH));
            wr16(DESC + 42, rd16(a + act::SCALE));
            wr8(DESC + 55, rd8(a + act::FACING));
            wr16(DESC + 46, rd16(a + act::DEPTH_BIAS));
            c->r[4] = DESC;
            c->r[5] = DESC;
            GJUMP(c, game::F_0607862C);
        }
    }
    if (rd8(a + act::ANIM_END) == 1) GJUMP(c, st222::F_060A3A6E);
    RTS(c);
}

// 060A3A78: mode 28, the steered rush, R4 = the actor: during steps 2 to the last moving step +156 the
// height speed by 0.5 toward the held 0x10 (up) or 0x20 (down) inside +-4.0, the move; held at the floor;
// at the animation's end 060A3B30: the landing on the floor or the fall, by a jump.
SH2_ENTRY void st222_060A3A78(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    const int32_t step = (int32_t)rds8(a + act::FRAME);
    if (step >= 2 && step <= (int32_t)rd32(a + LAST_STEP)) {
        if ((rd16(a + act::HELD) & 0x10u) && (int32_t)rd32(a + act::VHEIGHT) > -0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) - 0x8000);
        if ((rd16(a + act::HELD) & 0x20u) && (int32_t)rd32(a + act::VHEIGHT) < 0x40000)
            wr32(a + act::VHEIGHT, rd32(a + act::VHEIGHT) + 0x8000);
        move_x(a);
        wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    }
    if (at_floor(a)) wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
    if (rd8(a + act::ANIM_END) != 1) {
        RTS(c);
        return;
    }
    st222_060A3B30(c);
}
SH2_ENTRY void st222_060A3B30(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (at_floor(a)) {
        wr32(a + act::HEIGHT, rd32(a + act::FLOOR));
        GJUMP(c, game::F_0606ACC0);
    }
    GJUMP(c, game::F_0606AD8C);
}

// 060A3B54: mode 30, the firing rush, R4 = the actor (R14): at the animation's end the stand or the fall
// by a jump (the height not clamped); else a shot on every third frame, the count, the move.
SH2_ENTRY void st222_060A3B54(sh2_ctx *c) {
    push_saves(c, st222::SAVES_060A3B54);
    c->r[14] = c->r[4];
    uint32_t a = c->r[14];
    if (rd8(a + act::ANIM_END) == 1) {
        const uint32_t next = at_floor(a) ? game::F_0606AA00 : game::F_0606AD8C;
        c->r[4] = a;
        pop_saves(c, st222::SAVES_060A3B54);
        GJUMP(c, next);
    }
    GREMAINDER(c, (uint32_t)(int32_t)rds16(c->r[14] + COUNT), 3u, 0x060A3B72u);
    a = c->r[14];
    if (c->r[0] == 0) {
        wr32(DESC + 4, rd32(a + act::X));
        wr32(DESC + 8, rd32(a + act::HEIGHT));
        wr32(DESC + 12, rd32(a + act::DEPTH));
        for (uint32_t o = 36; o >= 16; o -= 4) wr32(DESC + o, 0);
        wr16(DESC + 42, rd16(a + act::SCALE));
        wr16(DESC + 48, 8);
        wr8(DESC + 52, rd8(a + act::ACTION));
        wr8(DESC + 53, rd8(a + act::FRAME));
        wr8(DESC + 54, 59);
        wr16(DESC + 50, rd16(a + act::COLOUR) | 0x1800u);
        wr8(DESC + 55, rd8(a + act::FACING));
        wr16(DESC + 46, rd16(a + act::DEPTH_BIAS) - 1);
        wr32(DESC + 0, a);
        GCALL_ARGS(c, game::F_060782CC, 0x060A3BE6u, DESC);
        a = c->r[14];
    }
    wr16(a + COUNT, rd16(a + COUNT) + 1);
    move_x(a);
    wr32(a + act::HEIGHT, rd32(a + act::HEIGHT) + rd32(a + act::VHEIGHT));
    pop_saves(c, st222::SAVES_060A3B54);
    RTS(c);
}
