// Fighter kind A's basic move chooser: the held pad word turned into the depth-line change, the jump,
// the turns, the crouch and the rise, the walk and the stop; at most one action a call, its starter the
// tail call.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

// 0609DF96: R14 popped, then the crouched turn (action 19) for actor R4.
SH2_SAME(0x0609DF96, st031_0609BB5A)

namespace {

// R14 popped, then the starter `fn` for the actor R4 as the tail call.
void start(sh2_ctx *c, uint32_t fn) {
    pop_saves(c, st12vs::SAVES_0609DF0E);
    GJUMP(c, fn);
}

}  // namespace

// 0609DF0E: the basic move chooser of fighter R4 (R14 = its action while it runs).
SH2_ENTRY void st12vs_0609DF0E(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609DF0E);
    const uint32_t a = c->r[4];
    c->r[14] = rd8(a + act::ACTION);
    const uint32_t pad = rd16(a + act::HELD), dirs = pad & 0x00F0u;
    const uint8_t crouched = rd8(a + act::CROUCH), facing = rd8(a + act::FACING);
    if (pad & 0xA800u) return start(c, st12vs::F_0609C8AE);
    if (c->r[14] != 25 && (pad & 0x0010u)) return start(c, game::F_0606AB4E);
    if (c->r[14] != 17 && crouched == 0) {
        if (facing == 1 && (pad & 0x0080u)) {
            wr8(a + act::FACING, 0);
            return start(c, game::F_0606AAAC);
        }
        if (facing == 0 && (pad & 0x0040u)) {
            wr8(a + act::FACING, 1);
            return start(c, game::F_0606AAAC);
        }
    }
    if (c->r[14] != 19 && crouched == 1) {
        if (facing == 1 && (pad & 0x0080u)) {
            wr8(a + act::FACING, 0);
            return start(c, game::F_0606AAF4);
        }
        if (facing == 0 && (pad & 0x0040u)) {
            wr8(a + act::FACING, 1);
            st031_0609BB5A(c);
            return;
        }
    }
    if (c->r[14] != 20) {
        if (crouched == 0 && (pad & 0x0020u)) return start(c, game::F_0606AA5C);
        if (c->r[14] == 21) goto stop;
    }
    if (crouched == 1 && (pad & 0x0020u) == 0) return start(c, game::F_0606AA84);
    if ((c->r[14] == 16 || c->r[14] == 1) && crouched == 0 &&
        ((facing == 1 && dirs == 0x0040u) || (facing == 0 && dirs == 0x0080u)))
        return start(c, game::F_0606AB1C);
stop:
    if (c->r[14] == 22 && dirs == 0) return start(c, game::F_0606AA00);
    pop_saves(c, st12vs::SAVES_0609DF0E);
    RTS(c);
}
