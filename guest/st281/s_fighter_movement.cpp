// The fighter kind's movement control (check bit 0x01): the first basic action the held word asks for, by
// a tail jump to its GAME.BIN setter with R14 popped: the depth-plane change, the guards (42 with the jump
// bit, 44 with the crouch bit through the shared tail 060A10EE, else 40), the jump, the turns standing and
// crouching (the facing written first), the crouch, standing up, the walk and the stand.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The setter `to` with R4 = the actor, R14 popped.
void start(sh2_ctx *c, uint32_t to) {
    pop_saves(c, st281::SAVES_060A10BE);
    GJUMP(c, to);
}

// The guard choice (R4 = the actor, R5 = the held word, R6 = held & 0x0010, R7 = 0x0020, R14 pushed).
void guard(sh2_ctx *c) {
    c->r[7] &= c->r[5];
    if (c->r[6] != 0) return start(c, game::F_0606AE20);
    if (c->r[7] != 0) {
        GJUMP(c, st281::F_060A10EE);  // R14 popped there
        return;
    }
    start(c, game::F_0606ADC4);
}

}  // namespace

// 060A10BE: R4 = the actor. 060A10DE: the guard choice (above).
SH2_INNER(st281_fighter_movement, 0x060A10BEu, 0x060A10DEu)
void st281_fighter_movement(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A10DEu) return guard(c);
    push_saves(c, st281::SAVES_060A10BE);
    const uint32_t a = c->r[4];
    const uint32_t h = rd16(a + act::HELD);
    c->r[5] = h;
    if (h & 0xA800u) return start(c, game::F_0606C25C);
    if (h & 0x0002u) {
        c->r[6] = h & 0x0010u;
        c->r[7] = 0x0020u;
        return guard(c);
    }
    const uint32_t act_no = rd8(a + act::ACTION);
    if (act_no != 25 && (h & 0x0010u)) return start(c, game::F_0606AB4E);
    const uint32_t crouch = rd8(a + act::CROUCH);
    const uint32_t facing = rd8(a + act::FACING);
    const uint32_t dir = h & 0x00F0u;
    if (act_no == 17) goto crouched_turn;
    if (crouch == 0) {
        if (facing == 1 && (h & 0x0080u)) {
            wr8(a + act::FACING, 0);
            return start(c, game::F_0606AAAC);
        }
        if (facing == 0 && (h & 0x0040u)) {
            wr8(a + act::FACING, 1);
            return start(c, game::F_0606AAAC);
        }
    }
    if (act_no == 19) goto crouch_down;
crouched_turn:
    if (crouch == 1) {
        if (facing == 1 && (h & 0x0080u)) {
            wr8(a + act::FACING, 0);
            return start(c, game::F_0606AAF4);
        }
        if (facing == 0 && (h & 0x0040u)) {
            wr8(a + act::FACING, 1);
            return start(c, game::F_0606AAF4);
        }
    }
    if (act_no == 20) goto stand_up;
crouch_down:
    if (crouch == 0 && (h & 0x0020u)) return start(c, game::F_0606AA5C);
    if (act_no == 21) goto stop;
stand_up:
    if (crouch == 1 && !(h & 0x0020u)) return start(c, game::F_0606AA84);
    if ((act_no == 16 || act_no == 1) && crouch == 0 && dir == (facing == 1 ? 0x0040u : 0x0080u) &&
        (facing == 0 || facing == 1))
        return start(c, game::F_0606AB1C);
stop:
    if (act_no == 22 && dir == 0) return start(c, game::F_0606AA00);
    pop_saves(c, st281::SAVES_060A10BE);
    RTS(c);
}
