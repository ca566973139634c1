// The stage fighter's move-input check: from the held pad word, at most one of GAME.BIN's setters as the
// tail jump (the depth-plane change, the standing attacks, the jump, the turns, crouching and standing up,
// walking and stopping).
//
// Registers: R4 = the actor throughout, R5 = the held word, R7 = its jump bit (then the facing), R14 = its
// low bit 0x20 (the caller's R14 pushed), R6 = the action, R3 = the stance.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum move_entry : uint32_t {
    E_START = 0x060A5DCEu,
    E_ATTACKS = 0x060A5DE8u,
    E_LOW_TESTS = 0x060A5ED8u,
    E_WALK_BACK = 0x060A5F3Au,
};

// R14 popped, then the setter `fn` for the actor R4.
void set(sh2_ctx *c, uint32_t fn) {
    pop_saves(c, st122::SAVES_060A5DCE);
    GJUMP(c, fn);
}

// The facing `v` stored, then the turn `fn`.
void turn(sh2_ctx *c, uint32_t v, uint32_t fn) {
    wr8(c->r[4] + act::FACING, v);
    set(c, fn);
}

}  // namespace

// 060A5DCE: the move-input check of fighter R4.
// 060A5DE8: from the attack test on (R5 the held word, R7 its bit 0x10).
// 060A5ED8: the crouch and stand-up tests (R3 the stance, R6 the action, R7 the facing, R14 = R5 & 0x20).
// 060A5F3A: the walk toward smaller X, then the stop.
SH2_INNER(st122_move_input, 0x060A5DCEu, 0x060A5DE8u, 0x060A5ED8u, 0x060A5F3Au)
void st122_move_input(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_ATTACKS: goto attacks;
    case E_LOW_TESTS: goto low_tests;
    case E_WALK_BACK: goto walk_back;
    default: break;
    }
    push_saves(c, st122::SAVES_060A5DCE);
    c->r[5] = rds16(c->r[4] + act::HELD);
    if (c->r[5] & 0xA800u) return set(c, game::F_0606C25C);
    c->r[7] = c->r[5] & 0x0010u;
    c->r[14] = 0x0020u;
attacks:
    c->r[14] = c->r[5] & 0x0020u;
    if (c->r[5] & 0x0002u) {
        if (c->r[7] != 0) return set(c, game::F_0606AE20);
        if (c->r[14] != 0) return set(c, game::F_0606AE7C);
        return set(c, game::F_0606ADC4);
    }
    c->r[6] = rd8(c->r[4] + act::ACTION);
    if (c->r[7] != 0 && c->r[6] != 25) return set(c, game::F_0606AB4E);
    c->r[7] = rds8(c->r[4] + act::FACING);
    c->r[3] = rds8(c->r[4] + act::CROUCH);
    if (c->r[6] != 17) {
        if (c->r[3] == 0) {
            if (c->r[7] == 0 && (c->r[5] & 0x0040u)) return turn(c, 1, game::F_0606AAAC);
            if (c->r[7] == 1 && (c->r[5] & 0x0080u)) return turn(c, 0, game::F_0606AAAC);
        }
        if (c->r[6] == 19) goto low_tests;
    }
    if (c->r[3] == 1) {
        if (c->r[7] == 0 && (c->r[5] & 0x0040u)) return turn(c, 1, game::F_0606AAF4);
        if (c->r[7] == 1 && (c->r[5] & 0x0080u)) return turn(c, 0, game::F_0606AAF4);
    }
    if (c->r[6] == 20) {
        if (c->r[3] == 1 && c->r[14] == 0) return set(c, game::F_0606AA84);
        goto walk;
    }
low_tests:
    if (c->r[3] == 0 && c->r[14] != 0) return set(c, game::F_0606AA5C);
    if (c->r[6] == 21) goto done;
    if (c->r[3] == 1 && c->r[14] == 0) return set(c, game::F_0606AA84);
walk:
    if (c->r[6] == 16 && c->r[3] == 0) {
        if (c->r[7] == 0 && (c->r[5] & 0x00F0u) == 0x0080u) return set(c, game::F_0606AB1C);
    walk_back:
        if (c->r[7] == 1 && (c->r[5] & 0x00F0u) == 0x0040u) return set(c, game::F_0606AB1C);
    }
    if (c->r[6] == 22 && (c->r[5] & 0x00F0u) == 0) return set(c, game::F_0606AA00);
done:
    pop_saves(c, st122::SAVES_060A5DCE);
    RTS(c);
}
