// The fighting kind's ground input: from the held pad word, the action, the facing and the stance, at
// most one of GAME.BIN's standard actions (the depth-plane change, the three guards, the jump, the turns,
// going low and rising, walking and stopping), each by a tail jump with the routine's R14 popped.
//
// Registers: R4 = the actor, R14 = its action (the caller's R14 pushed), R5 = the held word, R6 = the
// facing, R7 = the held word's crouch bit 0x0020.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st282/st282.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st101_0609B0E4(sh2_ctx *c);
void vs_0609A572(sh2_ctx *c);

namespace {

enum entry_point : uint32_t {
    E_HEAD = 0x0609B012u,
    E_RISE = 0x0609B138u,
};

// The held word points away from the facing (tested for exactly 0 and 1).
bool away(const sh2_ctx *c) {
    return ((int32_t)c->r[6] == 0 && (c->r[5] & 0x40u)) || ((int32_t)c->r[6] == 1 && (c->r[5] & 0x80u));
}
// R14 popped, then the setter.
void start(sh2_ctx *c, uint32_t setter) {
    c->r[14] = pop(c);
    GJUMP(c, setter);
}
// The other facing.
void turn(sh2_ctx *c) {
    wr8(c->r[4] + act::FACING, (int32_t)c->r[6] == 0 ? 1u : 0u);
}

}  // namespace

// 0609B012: R4 = the actor. 0609B138: past going low: rising and walking (both skipped in action 21),
// then stopping, with the registers above.
SH2_INNER(st282_fighter_ground, 0x0609B012u, 0x0609B138u)
void st282_fighter_ground(sh2_ctx *c, uint32_t e) {
    int32_t stance = 0;
    switch (e) {
    case E_HEAD: break;
    case E_RISE: goto rise;
    }
    push(c, c->r[14]);
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    c->r[6] = rds8(c->r[4] + act::FACING);
    c->r[7] = c->r[5] & 0x20u;
    if (c->r[5] & 0xA800u) return start(c, game::F_0606C25C);
    if (c->r[5] & 0x0002u) {
        if (c->r[5] & 0x0010u) return start(c, game::F_0606AE20);
        st101_0609B0E4(c);  // the guard by the crouch bit
        return;
    }
    if (c->r[14] != 25 && (c->r[5] & 0x0010u)) return start(c, game::F_0606AB4E);
    stance = rds8(c->r[4] + act::CROUCH);
    if (c->r[14] != 17 && stance == 0 && away(c)) {
        turn(c);
        c->r[3] = game::F_0606AAAC;
        vs_0609A572(c);
        return;
    }
    if (c->r[14] != 19 && stance == 1 && away(c)) {
        turn(c);
        return start(c, game::F_0606AAF4);
    }
    if (c->r[14] != 20 && stance == 0 && c->r[7] != 0) return start(c, game::F_0606AA5C);
rise:
    stance = rds8(c->r[4] + act::CROUCH);
    if (c->r[14] != 21) {
        if (stance == 1 && c->r[7] == 0) return start(c, game::F_0606AA84);
        if ((c->r[14] == 16 || c->r[14] == 1) && stance == 0 &&
            (((int32_t)c->r[6] == 0 && (c->r[5] & 0xF0u) == 0x80u) ||
             ((int32_t)c->r[6] == 1 && (c->r[5] & 0xF0u) == 0x40u)))
            return start(c, game::F_0606AB1C);
    }
    if (c->r[14] == 22 && (c->r[5] & 0xF0u) == 0) return start(c, game::F_0606AA00);
    c->r[14] = pop(c);
    RTS(c);
}
