// What the stage's fighter kinds C and D share (guest/st081/s_kind_c.cpp, s_kind_d.cpp): the check run
// over the check flags, the motion step over the modes 26 to 29, the end of the reaction step and the
// ground attack check with its boxed attack.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

// A kind's input checks by flag bit 0x01, 0x04, 0x02, 0x08 (their running order) with the return
// addresses of their calls, its motion routines of modes 26 to 29, the return address of the motion
// routine's call and its check dispatch.
struct kind_cd_hooks {
    uint32_t checks[4];
    uint32_t check_ret[4];
    uint32_t modes[4];
    uint32_t mode_ret;
    uint32_t dispatcher;
};

// The setters of a kind's ground attack check: the dash (slots 2 and 3), action 24 (slot 4), button 0x04
// with down alone, and with down among other directions buttons 0x01 and 0x04; the return points of the
// dash's two calls, of action 24's, of the plain setter, of the boxed setter and of the box service.
struct kind_cd_attacks {
    uint32_t dash, back, down, held_down_1, held_down_4;
    uint32_t ret[6];
};

// The rest of each routine with R14 = the actor and the frame `S` pushed.
void kind_cd_checks(sh2_ctx *c, const sh2_saves &S, const kind_cd_hooks &h);
void kind_cd_motion(sh2_ctx *c, const sh2_saves &S, const kind_cd_hooks &h);
void kind_cd_reaction(sh2_ctx *c, const sh2_saves &S, uint32_t own, uint32_t ret);
// The ground attack check: `entry` 0 from the start (R4 = the actor), 1 at the rows of a non-zero
// direction nibble, 2 at the row of nibble 0x20 (both with the frame pushed, R14 = the actor, R13 = 0,
// R12 = 1). R0 = 1 when an action was started, else 0.
void kind_cd_ground_attacks(sh2_ctx *c, const kind_cd_attacks &k, int entry);
