// The first stage kind's input selection: the checks its action's check flags (+273) allow, in order,
// each with R4 = the actor, after a pending reaction returns at once; and its ground movement: GAME.BIN's
// basic actions from the held pad word, each started by a tail call with R14 popped first.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st111/st111.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B552: the walk when T = 1, else the stand from action 22 with no direction held (R14 = the action
// byte, R5 = the held word); R14 popped first.
SH2_SAME(0x0609B552, st081_0609BC5C)

namespace {

constexpr uint32_t DEPTH_BUTTONS = 0xA800, TOWARD_PLUS = 0x0080, TOWARD_MINUS = 0x0040, CROUCH = 0x0020,
                   JUMP = 0x0010, DIRS = 0x00F0, ATTACK = 0x0002;
// Check flags of the action and the check each allows.
constexpr uint32_t C_MOVE = 0x01, C_ATTACKS = 0x02, C_COMMANDS = 0x04, C_AIR_ATTACKS = 0x08,
                   C_AIR_COMMANDS = 0x10;

void move_to(sh2_ctx *c, uint32_t setter) {
    pop_saves(c, st111::SAVES_0609B3DE);
    GJUMP(c, setter);
}
bool upright(sh2_ctx *c) {
    return rd8(c->r[4] + act::CROUCH) == 0;
}

enum entry_point : uint32_t {
    E_MOVE = 0x0609B3DEu,
    E_CROUCHED_TURN = 0x0609B4C0u,
    E_CROUCH = 0x0609B4F2u,
    E_WALK = 0x0609B526u,
    E_SELECT = 0x0609B9C6u,
    E_CHECKS = 0x0609B9DCu,
    E_AFTER_ATTACKS = 0x0609BA12u,
};

}  // namespace

// 0609B3DE: the ground movement, R4 = the actor.
// 0609B4C0: the turns while crouched: R5 = the held word, R6 = the facing, R14 = the action byte,
// T = (posture 1); R14 pushed.
// 0609B4F2: the crouch, stand-up, walk and stop rules: as 0609B4C0, with T = 1 to skip the crouch and
// R7 = the held word & 0x20.
// 0609B526: the walk and stop rules: R0 = the action byte (as compared with 1).
SH2_INNER(st111_ground_movement, 0x0609B3DEu, 0x0609B4C0u, 0x0609B4F2u, 0x0609B526u)
void st111_ground_movement(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_MOVE: break;
    case E_CROUCHED_TURN: goto crouched_turn;
    case E_CROUCH: goto crouch;
    case E_WALK: goto walk;
    }
    push_saves(c, st111::SAVES_0609B3DE);
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    c->r[6] = (uint32_t)(int32_t)rds8(c->r[4] + act::FACING);
    if (c->r[5] & DEPTH_BUTTONS) return move_to(c, game::F_0606C25C);
    if (c->r[5] & ATTACK) {
        if (c->r[5] & JUMP) return move_to(c, game::F_0606AE20);
        if (c->r[5] & CROUCH) return move_to(c, game::F_0606AE7C);
        return move_to(c, game::F_0606ADC4);
    }
    if (c->r[14] != 25 && (c->r[5] & JUMP)) return move_to(c, game::F_0606AB4E);
    if (c->r[14] != 17 && upright(c)) {
        if (c->r[6] == 1 && (c->r[5] & TOWARD_PLUS)) {
            wr8(c->r[4] + act::FACING, 0);
            return move_to(c, game::F_0606AAAC);
        }
        if (c->r[6] == 0 && (c->r[5] & TOWARD_MINUS)) {
            wr8(c->r[4] + act::FACING, 1);
            return move_to(c, game::F_0606AAAC);
        }
    }
    c->t = 0;
    if (c->r[14] != 19) c->t = rd8(c->r[4] + act::CROUCH) == 1;
crouched_turn:
    if (c->t) {
        if (c->r[6] == 1 && (c->r[5] & TOWARD_PLUS)) {
            wr8(c->r[4] + act::FACING, 0);
            return move_to(c, game::F_0606AAF4);
        }
        if (c->r[6] == 0 && (c->r[5] & TOWARD_MINUS)) {
            wr8(c->r[4] + act::FACING, 1);
            return move_to(c, game::F_0606AAF4);
        }
    }
    c->r[7] = c->r[5] & CROUCH;
    c->t = c->r[14] == 20;
crouch:
    if (!c->t && c->r[7] != 0 && upright(c)) return move_to(c, game::F_0606AA5C);
    if (c->r[14] != 21 && rd8(c->r[4] + act::CROUCH) == 1 && c->r[7] == 0)
        return move_to(c, game::F_0606AA84);
    c->r[0] = c->r[14];
walk:
    c->t = 0;
    if ((c->r[0] == 1 || c->r[0] == 16) && upright(c)) {
        const uint32_t d = c->r[5] & DIRS;
        c->t = (c->r[6] == 1 && d == TOWARD_MINUS) || (c->r[6] == 0 && d == TOWARD_PLUS);
    }
    st081_0609BC5C(c);
}

// 0609B9C6: the input selection, R4 = the actor.
// 0609B9DC: the checks from the ground movement on: R14 = the actor, R14 and PR pushed.
// 0609BA12: after the ground attacks, R0 = their result.
SH2_INNER(st111_input_selection, 0x0609B9C6u, 0x0609B9DCu, 0x0609BA12u)
void st111_input_selection(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_SELECT: break;
    case E_CHECKS: goto checks;
    case E_AFTER_ATTACKS: goto after_attacks;
    }
    push_saves(c, st111::SAVES_0609B9C6);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
checks:
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & C_MOVE) {
        c->r[4] = c->r[14];
        GCALL(c, st111::F_0609B3DE, 0x0609B9E6u);
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & C_COMMANDS) {
        c->r[4] = c->r[14];
        GCALL(c, st111::F_0609B7AE, 0x0609B9F0u);
        if ((c->r[0] & 0xFF) != 0) goto done;
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & C_AIR_COMMANDS) {
        c->r[4] = c->r[14];
        GCALL(c, st111::F_0609B93A, 0x0609BA00u);
        if ((c->r[0] & 0xFF) != 0) goto done;
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if ((c->r[0] & C_ATTACKS) == 0) goto air_attacks;
    c->r[4] = c->r[14];
    GCALL(c, st111::F_0609B58C, 0x0609BA12u);
after_attacks:
    if ((c->r[0] & 0xFF) != 0) goto done;
air_attacks:
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & C_AIR_ATTACKS) {
        c->r[4] = c->r[14];
        GCALL(c, st111::F_0609B6FE, 0x0609BA22u);
    }
done:
    pop_saves(c, st111::SAVES_0609B9C6);
    RTS(c);
}
