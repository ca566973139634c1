// What the stage's fighter kinds C and D share (guest/st081/s_kind_c.cpp, s_kind_d.cpp): the ground attack
// check with its boxed attack.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

// The setters of a kind's ground attack check: the dash (slots 2 and 3), action 24 (slot 4), button 0x04
// with down alone, and with down among other directions buttons 0x01 and 0x04; the return points of the
// dash's two calls, of action 24's, of the plain setter, of the boxed setter and of the box service.
struct kind_cd_attacks {
    uint32_t dash, back, down, held_down_1, held_down_4;
    uint32_t ret[6];
};

// The ground attack check: `entry` 0 from the start (R4 = the actor), 1 at the rows of a non-zero
// direction nibble, 2 at the row of nibble 0x20 (both with the frame pushed, R14 = the actor, R13 = 0,
// R12 = 1). R0 = 1 when an action was started, else 0.
void kind_cd_ground_attacks(sh2_ctx *c, const kind_cd_attacks &k, int entry);
