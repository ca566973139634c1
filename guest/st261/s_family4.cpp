// Family 4's movement check at its standing turn toward facing 1 (0609D5C0): the stage's own code from
// that point, its registers not those of the check the map holds at 0609D556 (R14 = the action here,
// R6 = the facing, R7 = the held word's 0x20). The rest of the family is ST03VS.BIN's fighter of
// parameter block 0x0609364C, held through the map (bodies.inc).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st261/st261.h"
#include "runtime/sh2_unit.h"

// 0609D6D2: the check's end (R0 = the action; walking with no direction held stands), ST151.BIN's code.
void st151_06099EC8(sh2_ctx *c);

namespace {

// R14 popped, then the setter as a tail call (R4 = the actor).
void start(sh2_ctx *c, uint32_t setter) {
    c->r[14] = pop(c);
    GJUMP(c, setter);
}

// A crouched turn (posture 1) toward the held direction by the facing in R6: the facing written first.
bool crouched_turn(sh2_ctx *c, uint32_t a) {
    if (rds8(a + act::CROUCH) != 1) return false;
    const int32_t facing = (int32_t)c->r[6];
    if (facing == 0 && (c->r[5] & 0x40u)) {
        wr8(a + act::FACING, 1);
        start(c, game::F_0606AAF4);
        return true;
    }
    if (facing == 1 && (c->r[5] & 0x80u)) {
        wr8(a + act::FACING, 0);
        start(c, game::F_0606AAF4);
        return true;
    }
    return false;
}

}  // namespace

// 0609D5C0: reached with the standing turn's tests passed up to the direction (the action not 17, the
// posture 0, the facing 0): R1 = 0x40, R4 = the actor, R5 = the held word, R6 = the facing (0), R7 =
// the held 0x20, R14 = the action, the caller's R14 pushed. 0x40 held turns the actor to facing 1;
// else the crouched turn (outside action 19), going low (outside 20), rising (outside 20 and 21), the
// walk from 16 or 1 with exactly the facing's direction held (outside 21), and the check's end.
SH2_ENTRY void st261_0609D5C0(sh2_ctx *c) {
    const uint32_t a = c->r[4];
    if (c->r[5] & c->r[1]) {
        wr8(a + act::FACING, 1);
        return start(c, game::F_0606AAAC);
    }
    const uint32_t action = c->r[14];
    if (action != 19 && crouched_turn(c, a)) return;
    if (action != 20) {
        if (rds8(a + act::CROUCH) == 0 && c->r[7] != 0) return start(c, game::F_0606AA5C);
        if (action == 21) return st151_06099EC8(c);
    }
    if (rds8(a + act::CROUCH) == 1 && c->r[7] == 0) return start(c, game::F_0606AA84);
    if ((action == 16 || action == 1) && rds8(a + act::CROUCH) == 0) {
        const int32_t facing = (int32_t)c->r[6];
        const uint32_t d = c->r[5] & 0xF0u;
        if ((facing == 0 && d == 0x80u) || (facing == 1 && d == 0x40u)) return start(c, game::F_0606AB1C);
    }
    st151_06099EC8(c);
}
