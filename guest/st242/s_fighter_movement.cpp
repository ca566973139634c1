// The fighter kind's movement check: from the held word, in priority order, the depth change, the
// button actions, the jump, the turns, lowering and rising, the walk and its stop; each by a tail jump
// to GAME.BIN's setter with R14 popped, so that it returns to the check sequence.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t DIR_0 = 0x0080u, DIR_1 = 0x0040u, DIRS = 0x00F0u, LOW = 0x0020u, JUMP = 0x0010u;

void to(sh2_ctx *c, uint32_t setter) {
    c->r[14] = pop(c);
    GJUMP(c, setter);
}

// The flip rule on the facing R6 and the held word R5: facing 0 with 0x40 turns to 1, facing 1 with
// 0x80 to 0; true when it wrote the facing.
bool flip(sh2_ctx *c) {
    const int32_t f = (int32_t)c->r[6];
    if (f == 0 && (c->r[5] & DIR_1)) {
        wr8(c->r[4] + act::FACING, 1);
        return true;
    }
    if (f == 1 && (c->r[5] & DIR_0)) {
        wr8(c->r[4] + act::FACING, 0);
        return true;
    }
    return false;
}

int32_t stance(const sh2_ctx *c) {
    return rds8(c->r[4] + act::CROUCH);
}

}  // namespace

// The rules from the head, or (at_turn) from the upright turn's test with R5 = the held word, R6 = the
// facing and R14 = the action; the caller's R14 pushed from the head on.
// 060A2310: the movement check of actor R4.
// 060A23C0: the upright turn's test (R5 = the held word, R6 = the facing, R7 = held & 0x20, R14 = the
// action, T = facing 0), the caller's R14 pushed.
SH2_INNER(st242_rules, 0x060A2310u, 0x060A23C0u)
void st242_rules(sh2_ctx *c, uint32_t entry) {
    const bool at_turn = entry == 0x060A23C0u;
    uint32_t p = 0, a = 0;
    if (at_turn) {
        p = c->r[5], a = c->r[14];
        goto upright_turn;
    }
    push(c, c->r[14]);
    c->r[5] = p = rd16(c->r[4] + act::HELD);
    if (p & 0xA800u) return to(c, game::F_0606C25C);
    c->r[6] = p & JUMP;
    c->r[7] = p & LOW;
    if (p & 0x0002u)
        return to(c, (p & JUMP) ? game::F_0606AE20 : (p & LOW) ? game::F_0606AE7C : game::F_0606ADC4);
    c->r[14] = a = rd8(c->r[4] + act::ACTION);
    if (a != 25 && (p & JUMP)) return to(c, game::F_0606AB4E);
    c->r[6] = rds8(c->r[4] + act::FACING);
    if (a != 17 && stance(c) == 0) {
        c->t = c->r[6] == 0;
        goto upright_turn;
    }
    if (a != 17 && a == 19) goto lowering;
    if (stance(c) == 1 && flip(c)) return to(c, game::F_0606AAF4);
    goto after_turns;
upright_turn:
    if (flip(c)) return to(c, game::F_0606AAAC);
    if (a == 19) goto lowering;
    if (stance(c) == 1 && flip(c)) return to(c, game::F_0606AAF4);
after_turns:
    if (a == 20) goto rising;
lowering:
    if (stance(c) == 0 && (p & LOW)) return to(c, game::F_0606AA5C);
    if (a == 21) goto stopping;
rising:
    if (stance(c) == 1 && !(p & LOW)) return to(c, game::F_0606AA84);
    if ((a == 16 || a == 1) && stance(c) == 0 &&
        (((int32_t)c->r[6] == 1 && (p & DIRS) == DIR_1) || ((int32_t)c->r[6] == 0 && (p & DIRS) == DIR_0)))
        return to(c, game::F_0606AB1C);
stopping:
    if (a == 22 && (p & DIRS) == 0) return to(c, game::F_0606AA00);
    c->r[14] = pop(c);
    RTS(c);
}
