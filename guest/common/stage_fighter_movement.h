// The movement checks of the stage fighters (the handler of check flag bit 0) that several stages run,
// as record work: from the held pad word, in a fixed order, the depth-plane change, the ground actions
// of 0x0002, the jump, the turns, the low posture, the walk and its stop; the setter to jump to.
#pragma once
#include <stdint.h>

#include <initializer_list>

#include "guest/common/records.h"
#include "guest/game/game.h"
#include "runtime/sh2_unit.h"

namespace stage_moves {
constexpr uint32_t UP = 0x0010u, DOWN = 0x0020u, DIR_1 = 0x0040u, DIR_0 = 0x0080u, DIRS = 0x00F0u;
}  // namespace stage_moves

// The steps from step `from` (1 the depth change, 4 the standing turn, 5 the turn in the low posture, 6
// the low posture, 8 the walk): the setter of the first that applies (a turn writes the facing first), 0
// for none. `past_jump`: set when the decision comes after the jump's step (the routines load the facing
// there).
inline uint32_t stage_movement(uint32_t a, uint32_t action, uint32_t held, uint32_t facing, bool walk_from_1,
                               int from, bool *past_jump = nullptr) {
    const int32_t low = rds8(a + act::CROUCH);
    if (past_jump) *past_jump = true;
    if (from <= 1) {
        if (past_jump) *past_jump = false;
        if (held & 0xA800u) return game::F_0606C25C;
        if (held & 0x0002u)
            return (held & stage_moves::UP)     ? game::F_0606AE20
                   : (held & stage_moves::DOWN) ? game::F_0606AE7C
                                                : game::F_0606ADC4;
        if (action != 25 && (held & stage_moves::UP)) return game::F_0606AB4E;
        if (past_jump) *past_jump = true;
    }
    if (from <= 5) {
        for (uint32_t turn_action : {17u, 19u}) {
            if (from == 5 && turn_action == 17) continue;
            if (action == turn_action || low != (turn_action == 17 ? 0 : 1)) continue;
            const uint32_t setter = turn_action == 17 ? game::F_0606AAAC : game::F_0606AAF4;
            if (facing == 0 && (held & stage_moves::DIR_1)) {
                wr8(a + act::FACING, 1);
                return setter;
            }
            if (facing == 1 && (held & stage_moves::DIR_0)) {
                wr8(a + act::FACING, 0);
                return setter;
            }
        }
    }
    if (from <= 6) {
        if (action != 20 && low == 0 && (held & stage_moves::DOWN)) return game::F_0606AA5C;
        if (action == 21) return 0;
        if (low == 1 && !(held & stage_moves::DOWN)) return game::F_0606AA84;
    }
    if ((action == 16 || (walk_from_1 && action == 1)) && low == 0) {
        if (facing == 0 && (held & stage_moves::DIRS) == stage_moves::DIR_0) return game::F_0606AB1C;
        if (facing == 1 && (held & stage_moves::DIRS) == stage_moves::DIR_1) return game::F_0606AB1C;
    }
    if (action == 22 && (held & stage_moves::DIRS) == 0) return game::F_0606AA00;
    return 0;
}

// The end of such a check: R14 popped, then the setter by a tail jump with R4 = the actor, or the
// return. Only as the last statement of an entry.
inline void stage_movement_leave(sh2_ctx *c, uint32_t a, uint32_t setter) {
    static constexpr sh2_saves SAVES{14};
    pop_saves(c, SAVES);
    if (setter == 0) {
        RTS(c);
        return;
    }
    c->r[4] = a;
    GJUMP(c, setter);
}
