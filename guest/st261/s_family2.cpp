// Family 2's ground-movement check, the one routine of the family that is the stage's own: GAME.BIN's
// common ground actions (the depth-plane change, the jump, the turns, going low and rising, walking and
// stopping) by the held pad word, the action, the facing and the posture. The family's other routines
// are ST03VS.BIN's flying fighter, held from guest/common.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st261/st261.h"
#include "runtime/sh2_unit.h"

// 0609A488: R14 popped, then the jump to the routine in R3.
void vs_0609A572(sh2_ctx *c);

namespace {

// R14 popped, then the setter as a tail call (R4 = the actor).
void start(sh2_ctx *c, uint32_t setter) {
    c->r[14] = pop(c);
    GJUMP(c, setter);
}

}  // namespace

// 0609A478: the ground-movement check of actor R4 (R14 pushed, R14 = the action while it decides, R5 =
// the held word). Each action it starts is a tail call of GAME.BIN's setter with R14 restored; otherwise
// it returns with R0 = the action. A facing other than 0 or 1 never turns the actor.
SH2_ENTRY void st261_0609A478(sh2_ctx *c) {
    push(c, c->r[14]);
    const uint32_t a = c->r[4];
    c->r[5] = rd16(a + act::HELD);
    if (c->r[5] & 0xA800u) {
        c->r[3] = game::F_0606C25C;
        return vs_0609A572(c);
    }
    c->r[14] = rd8(a + act::ACTION);
    const uint32_t h = c->r[5], action = c->r[14];
    const int32_t facing = rds8(a + act::FACING), posture = rds8(a + act::CROUCH);
    if (action != 25 && (h & 0x10u)) return start(c, game::F_0606AB4E);
    if (action != 17 && posture == 0) {
        if (facing == 1 && (h & 0x80u)) {
            wr8(a + act::FACING, 0);
            return start(c, game::F_0606AAAC);
        }
        if (facing == 0 && (h & 0x40u)) {
            wr8(a + act::FACING, 1);
            return start(c, game::F_0606AAAC);
        }
    }
    if (action != 19 && posture == 1) {
        if (facing == 1 && (h & 0x80u)) {
            wr8(a + act::FACING, 0);
            return start(c, game::F_0606AAF4);
        }
        if (facing == 0 && (h & 0x40u)) {
            wr8(a + act::FACING, 1);
            return start(c, game::F_0606AAF4);
        }
    }
    if (action != 20 && posture == 0 && (h & 0x20u)) return start(c, game::F_0606AA5C);
    if (action != 21 && posture == 1 && !(h & 0x20u)) return start(c, game::F_0606AA84);
    if ((action == 16 || action == 1) && posture == 0) {
        const uint32_t d = h & 0xF0u;
        if ((d == 0x80 && facing == 0) || (d == 0x40 && facing == 1)) return start(c, game::F_0606AB1C);
    }
    if (action == 22 && (h & 0xF0u) == 0) return start(c, game::F_0606AA00);
    c->r[0] = c->r[14];
    c->r[14] = pop(c);
    RTS(c);
}
