// Pieces shared by the fighter kinds' per-frame hooks (guest/st021/s_fighter_*.cpp).
#pragma once
#include "runtime/sh2_types.h"

// A kind's input checks by flag bit 0x01, 0x04, 0x02, 0x08 (their running order) with the return
// addresses of their calls, its motion routines of modes 26 to 29, the return address of the motion
// routine's call and its dispatcher.
struct fighter_hooks {
    uint32_t checks[4];
    uint32_t check_ret[4];
    uint32_t modes[4];
    uint32_t mode_ret;
    uint32_t dispatcher;
};

void fighter_checks(sh2_ctx *c, const sh2_saves &S, const fighter_hooks &h);
void fighter_motion(sh2_ctx *c, const sh2_saves &S, const fighter_hooks &h);
void fighter_reaction(sh2_ctx *c, const sh2_saves &S, uint32_t own, uint32_t ret);
