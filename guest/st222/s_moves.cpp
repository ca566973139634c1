// The basic input of kinds A and B: the held pad word turned into the depth-plane change, the three
// actions of button 0x0002, the jump, the turns, the low stance, walking and standing, each through
// GAME.BIN's starter by a jump (the starter returns to the check step). The two kinds state the same
// rules at other entries; kind A reaches the guard and the walk through shared tails. R14 is saved; from
// the first tests on R5 = the held word, R14 = the action, and past the jump R6 = the facing and R7 = the
// held 0x0020.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609B604, st193_0609AD60)  // R14 popped, the guard through R2
// 0609D2FA: kind B's walk and stop tests, R0 = the action (guest/common/stage_st222.cpp, which other
// stages hold too).
SH2_SAME(0x0609D2FA, st222_0609D2FA)

namespace {

// Where a body is entered: its head, or a test with the registers the earlier tests leave.
enum from : uint8_t { HEAD, TURN_FACING0, LOW_TURN, GET_UP };

struct moves {
    uint32_t guard, walk;  // the guard's and the walk's jump targets (a tail that pops R14, or the starter)
    bool tails;            // guard and walk are tails that pop R14 themselves
};
constexpr moves KIND_A{st222::F_0609B604, st222::F_0609B744, true};
constexpr moves KIND_B{game::F_0606ADC4, game::F_0606AB1C, false};

const sh2_saves &S = st222::SAVES_0609B5CE;

void start(sh2_ctx *c, uint32_t starter) {
    pop_saves(c, S);
    GJUMP(c, starter);
}
void start_via(sh2_ctx *c, const moves &k, uint32_t to) {
    if (k.tails) GJUMP(c, to);
    start(c, to);
}
uint32_t stance(const sh2_ctx *c) {
    return rd8(c->r[4] + act::CROUCH);
}

void run_moves(sh2_ctx *c, const moves &k, from f) {
    switch (f) {
    case TURN_FACING0: goto turn_facing0;
    case LOW_TURN: goto low_turn;
    case GET_UP: goto get_up;
    default: break;
    }
    push_saves(c, S);
    c->r[5] = rd16(c->r[4] + act::HELD);
    c->r[14] = rd8(c->r[4] + act::ACTION);
    if (c->r[5] & 0xA800u) return start(c, game::F_0606C25C);
    if (c->r[5] & 0x0002u) {
        if (c->r[5] & 0x0010u) return start(c, game::F_0606AE20);
        if (c->r[5] & 0x0020u) return start(c, game::F_0606AE7C);
        return start_via(c, k, k.guard);
    }
    if (c->r[14] != 25 && (c->r[5] & 0x0010u)) return start(c, game::F_0606AB4E);
    c->r[6] = rds8(c->r[4] + act::FACING);
    c->r[7] = c->r[5] & 0x0020u;
    if (c->r[14] != 17 && stance(c) == 0) {
        if (c->r[6] == 0) {
            c->t = (c->r[5] & 0x0040u) == 0;
        turn_facing0:
            if (!c->t) {
                wr8(c->r[4] + act::FACING, 1);
                return start(c, game::F_0606AAAC);
            }
        } else if (c->r[6] == 1 && (c->r[5] & 0x0080u)) {
            wr8(c->r[4] + act::FACING, 0);
            return start(c, game::F_0606AAAC);
        }
    }
    c->r[0] = c->r[14];
    c->t = c->r[0] == 19;
low_turn:
    if (!c->t && stance(c) == 1) {
        if (c->r[6] == 0 && (c->r[5] & 0x0040u)) {
            wr8(c->r[4] + act::FACING, 1);
            return start(c, game::F_0606AAF4);
        }
        if (c->r[6] == 1 && (c->r[5] & 0x0080u)) {
            wr8(c->r[4] + act::FACING, 0);
            return start(c, game::F_0606AAF4);
        }
    }
    if (c->r[14] != 20 && stance(c) == 0 && c->r[7] != 0) return start(c, game::F_0606AA5C);
    if (c->r[14] == 21) goto stop;
    if (stance(c) == 1) {
    get_up:
        if (c->r[7] == 0) return start(c, game::F_0606AA84);
        goto stop;
    }
    c->r[0] = c->r[14];
    if (!k.tails) return st222_0609D2FA(c);
    if (c->r[0] == 16 || c->r[0] == 1) {
        const uint32_t dirs = c->r[5] & 0x00F0u;
        if (stance(c) == 0 && ((c->r[6] == 0 && dirs == 0x0080u) || (c->r[6] == 1 && dirs == 0x0040u)))
            return start_via(c, k, k.walk);
    }
stop:
    if (c->r[14] == 22 && (c->r[5] & 0x00F0u) == 0) return start(c, game::F_0606AA00);
    pop_saves(c, S);
    RTS(c);
}

}  // namespace

// 0609B5CE: kind A's, R4 = the actor. The first test that holds starts its action; none: the return.
// 0609B63A: the turn test for facing 0, T set when the held 0x0040 is clear.
// 0609B6A8: the low-stance turn's test, R0 = the action, T set for action 19.
// 0609B704: the stance 1 test of getting up.
SH2_INNER(st222_kind_a_moves, 0x0609B5CEu, 0x0609B63Au, 0x0609B6A8u, 0x0609B704u)
void st222_kind_a_moves(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609B63Au: return run_moves(c, KIND_A, TURN_FACING0);
    case 0x0609B6A8u: return run_moves(c, KIND_A, LOW_TURN);
    case 0x0609B704u: return run_moves(c, KIND_A, GET_UP);
    default: return run_moves(c, KIND_A, HEAD);
    }
}

// 0609D1AE: kind B's, R4 = the actor.
// 0609D24C: the turn test for facing 0, T set when the held 0x0040 is clear.
SH2_INNER(st222_kind_b_moves, 0x0609D1AEu, 0x0609D24Cu)
void st222_kind_b_moves(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case 0x0609D24Cu: return run_moves(c, KIND_B, TURN_FACING0);
    default: return run_moves(c, KIND_B, HEAD);
    }
}
