// The action setters of the stage's fighter kinds: one row per setter (guest/st021/s_kind_c.cpp).
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

// One setter: the GAME.BIN calls (the carried speed first where asked, then the reset of the action
// fields and the speeds), then the action, the motion mode, the stance flag and the speeds of the row.
struct kind_c_setter {
    uint32_t entry;
    bool carry_first;        // game_0606C62E before the reset
    bool carry_clear_first;  // +212 = 0 before the calls
    uint8_t action, motion, stance;
    uint32_t vx, vheight, ax, aheight;  // stored where the flags below say
    uint8_t stores;                     // bits: VX, VHEIGHT, AX, AHEIGHT, floor, carry
    bool face;                          // tail call of game_0606C66E
};
enum : uint8_t { S_VX = 1, S_VH = 2, S_AX = 4, S_AH = 8, S_FLOOR = 16, S_CARRY = 32 };

// A setter from its start: saves R14 and PR, R4 = the actor.
void kind_c_set(sh2_ctx *c, const kind_c_setter &k);
