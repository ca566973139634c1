// The cases of the movement chooser of ST071.BIN's kinds B and C (guest/common/stage_st071_move.cpp), the
// same rules for both (kind C also walks from action 1): the pad's held word, the action, the facing and
// the stance, and the setter each kind starts.
#pragma once
#include <stdint.h>

#include <vector>

#include "guest/game/game.h"

struct bc_move_case {
    const char *name;
    uint16_t held;
    uint8_t action, facing, crouch;
    uint32_t kind_b, kind_c;  // the setter started (0 = none) by each kind
    uint8_t facing_after;
};

inline std::vector<bc_move_case> bc_move_cases() {
    const uint32_t DEPTH = game::F_0606C25C, G40 = game::F_0606ADC4, G42 = game::F_0606AE20,
                   G44 = game::F_0606AE7C, JUMP = game::F_0606AB4E, TURN = game::F_0606AAAC,
                   LOW_TURN = game::F_0606AAF4, CROUCH = game::F_0606AA5C, UP = game::F_0606AA84,
                   WALK = game::F_0606AB1C, STAND = game::F_0606AA00;
    return {
        {"depth change wins over all", 0x0812, 16, 0, 0, DEPTH, DEPTH, 0},
        {"depth 0x8000", 0x8000, 16, 0, 0, DEPTH, DEPTH, 0},
        {"depth 0x2000", 0x2000, 16, 0, 0, DEPTH, DEPTH, 0},
        {"guard up", 0x0012, 16, 0, 0, G42, G42, 0},
        {"guard down", 0x0022, 16, 0, 0, G44, G44, 0},
        {"guard wins over the jump", 0x0002, 25, 0, 0, G40, G40, 0},
        {"jump", 0x0010, 16, 0, 0, JUMP, JUMP, 0},
        {"no jump while jumping", 0x0010, 25, 0, 0, 0, 0, 0},
        {"turn to 1", 0x0040, 16, 0, 0, TURN, TURN, 1},
        {"turn to 0", 0x0080, 16, 1, 0, TURN, TURN, 0},
        {"no turn while turning", 0x0040, 17, 0, 0, 0, 0, 0},
        {"facing 2 turns nowhere", 0x00C0, 16, 2, 0, 0, 0, 2},
        {"crouched turn to 1", 0x0060, 20, 0, 1, LOW_TURN, LOW_TURN, 1},
        {"crouched turn to 0", 0x00A0, 20, 1, 1, LOW_TURN, LOW_TURN, 0},
        {"crouched turn while turning", 0x0060, 17, 0, 1, LOW_TURN, LOW_TURN, 1},
        {"19 skips the crouched turn", 0x0040, 19, 0, 1, UP, UP, 0},
        {"crouch", 0x0020, 16, 0, 0, CROUCH, CROUCH, 0},
        {"stand up", 0x0000, 20, 0, 1, UP, UP, 0},
        {"stay down", 0x0020, 20, 0, 1, 0, 0, 0},
        {"21 holds", 0x0000, 21, 0, 1, 0, 0, 0},
        {"walk facing 0", 0x0080, 16, 0, 0, WALK, WALK, 0},
        {"walk facing 1", 0x0040, 16, 1, 0, WALK, WALK, 1},
        {"up-forward jumps", 0x0090, 16, 0, 0, JUMP, JUMP, 0},
        {"no walk on down-forward", 0x00A0, 16, 0, 0, CROUCH, CROUCH, 0},
        {"walk from 1", 0x0080, 1, 0, 0, 0, WALK, 0},
        {"stop walking", 0x0000, 22, 0, 0, STAND, STAND, 0},
        {"keep walking", 0x0080, 22, 0, 0, 0, 0, 0},
        {"nothing", 0x0000, 16, 0, 0, 0, 0, 0},
    };
}
