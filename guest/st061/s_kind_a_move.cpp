// Kind A's move check: from the held pad word a depth-plane change, a jump, a turn, a walk or the
// standing action, each by a tail jump to GAME.BIN's action setter; or nothing.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_unit.h"

namespace {
constexpr uint32_t HELD = 418;  // the actor's held pad word
}  // namespace

// 0609A6B0: R4 = the actor.
SH2_ENTRY void st061_0609A6B0(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    const uint32_t h = rd16(a + HELD), an = rd8(a + act::ACTION);
    const uint32_t f = rds8(a + act::FACING);
    if (h & 0xA800) GJUMP(c, game::F_0606C25C);
    if (an != 25 && (h & 0x10)) GJUMP(c, game::F_0606AB4E);
    if (an != 17) {
        if (rd8(a + act::CROUCH) == 0) {
            if (f == 0 && (h & 0x40)) {
                wr8(a + act::FACING, 1);
                GJUMP(c, game::F_0606AAAC);
            }
            if (f == 1 && (h & 0x80)) {
                wr8(a + act::FACING, 0);
                GJUMP(c, game::F_0606AAAC);
            }
        }
        if ((an == 16 || an == 1) && rd8(a + act::CROUCH) == 0 &&
            ((f == 0 && (h & 0xF0) == 0x80) || (f == 1 && (h & 0xF0) == 0x40)))
            GJUMP(c, game::F_0606AB1C);
    }
    if (an == 22 && (h & 0xF0) == 0) GJUMP(c, game::F_0606AA00);
    RTS(c);
}
