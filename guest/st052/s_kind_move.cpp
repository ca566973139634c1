// The movement check of the stage's own kind: from the held pad word, the action, the facing and the
// posture at most one of GAME.BIN's movement actions (a depth-plane change, actions 40, 42 and 44, the
// jump, the turns, lowering and raising, walking and standing), entered by a jump to its setter.
//
// Registers: R5 = the held word, R6 = the action, R7 = the jump bit and, from the turns on, the facing,
// R14 = the low-posture bit; the caller's R14 on the stack.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum entry_point : uint32_t {
    E_START = 0x0609BB42u,
    E_BUTTONS = 0x0609BB5Au,    // 0609BB5A: the actions 40, 42 and 44
    E_JUMP = 0x0609BBBAu,       // 0609BBBA: the jump, R0 = the action
    E_TURN_LEFT = 0x0609BBE6u,  // 0609BBE6: the upright turn toward -X
    E_LOW_RIGHT = 0x0609BC2Cu,  // 0609BC2C: the low turn toward +X, R0 = the facing
    E_RAISE = 0x0609BC5Cu,      // 0609BC5C: raising, R0 = the action
    E_WALK = 0x0609BC8Eu,       // 0609BC8E: walking, R0 = the action
    E_STAND = 0x0609BCC0u,      // 0609BCC0: R14 popped, then standing
};

}  // namespace

// 0609BB42: the movement check, R4 = the actor.
// 0609BB5A: the check from the actions 40, 42 and 44 on, R5 = the held word.
// 0609BBBA: the check from the jump on, R0 = the action.
// 0609BBE6: the upright turn toward -X.
// 0609BC2C: the low turn toward +X for facing R0 = 1, then the posture tests.
// 0609BC5C: the check from raising on, R0 = the action.
// 0609BC8E: the check from walking on, R0 = the action.
// 0609BCC0: pops R14, then the standing test, which pops R14 again.
SH2_INNER(st052_move_check, 0x0609BB42u, 0x0609BB5Au, 0x0609BBBAu, 0x0609BBE6u, 0x0609BC2Cu, 0x0609BC5Cu,
          0x0609BC8Eu, 0x0609BCC0u)
void st052_move_check(sh2_ctx *c, uint32_t e) {
    const uint32_t a = c->r[4];
    uint32_t target = 0;
    switch (e) {
    case E_START: break;
    case E_BUTTONS: goto buttons;
    case E_JUMP: c->r[6] = c->r[0]; goto jump;
    case E_TURN_LEFT: goto turn_left;
    case E_LOW_RIGHT: c->r[7] = c->r[0]; goto low_right;
    case E_RAISE: c->r[6] = c->r[0]; goto raise;
    case E_WALK: c->r[6] = c->r[0]; goto walk;
    case E_STAND: c->r[14] = pop(c); goto stand;
    }
    push_saves(c, st052::SAVES_0609BB42);
    c->r[5] = rd16(a + act::HELD);
    if (c->r[5] & 0xA800u) {
        target = game::F_0606C25C;
        goto leave;
    }
    c->r[7] = c->r[5] & 0x10u;
buttons:
    c->r[14] = c->r[5] & 0x20u;
    if (c->r[5] & 2u) {
        target = (c->r[5] & 0x10u) ? game::F_0606AE20 : c->r[14] ? game::F_0606AE7C : game::F_0606ADC4;
        goto leave;
    }
    c->r[6] = rd8(a + act::ACTION);
jump:
    if (c->r[6] != 25 && (c->r[5] & 0x10u)) {
        target = game::F_0606AB4E;
        goto leave;
    }
    c->r[7] = rds8(a + act::FACING);
    if (c->r[6] == 17) goto low_turns;
    if (rd8(a + act::CROUCH) == 0) {
        if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
            wr8(a + act::FACING, 0);
            target = game::F_0606AAAC;
            goto leave;
        }
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
        turn_left:
            wr8(a + act::FACING, 1);
            target = game::F_0606AAAC;
            goto leave;
        }
    }
    if (c->r[6] == 19) goto lower;
low_turns:
    if (rd8(a + act::CROUCH) == 1) {
        if (c->r[7] == 0 && (c->r[5] & 0x40u)) {
            wr8(a + act::FACING, 1);
            target = game::F_0606AAF4;
            goto leave;
        }
    low_right:
        if (c->r[7] == 1 && (c->r[5] & 0x80u)) {
            wr8(a + act::FACING, 0);
            target = game::F_0606AAF4;
            goto leave;
        }
    }
    if (c->r[6] == 20) goto raise;
lower:
    if (rd8(a + act::CROUCH) == 0 && (c->r[5] & 0x20u)) {
        target = game::F_0606AA5C;
        goto leave;
    }
raise:
    if (c->r[6] != 21 && rd8(a + act::CROUCH) == 1 && (c->r[5] & 0x20u) == 0) {
        target = game::F_0606AA84;
        goto leave;
    }
walk:
    if (c->r[6] == 16 && rd8(a + act::CROUCH) == 0 &&
        ((c->r[7] == 1 && (c->r[5] & 0xF0u) == 0x40u) || (c->r[7] == 0 && (c->r[5] & 0xF0u) == 0x80u))) {
        target = game::F_0606AB1C;
        goto leave;
    }
stand:
    if (c->r[6] == 22 && (c->r[5] & 0xF0u) == 0) target = game::F_0606AA00;
leave:
    pop_saves(c, st052::SAVES_0609BB42);
    if (target) GJUMP(c, target);
    RTS(c);
}
