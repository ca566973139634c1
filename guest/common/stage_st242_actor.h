// ST242.BIN's actor routine as the stages that hold its code at the same addresses run it: the pieces
// (guest/common/stage_st242_actor.cpp, entered through SH2_SAME rows) and the sub-step loop that the
// stage's own per-frame step runs into. The set-up switch, the per-frame switch and the motion switch
// read each stage's own kind tables and stay the stage's entries.
#pragma once
#include <stdint.h>

#include "runtime/sh2_unit.h"

void st242_06098184(sh2_ctx *c);
void st242_060985E4(sh2_ctx *c);
void st242_0609895A(sh2_ctx *c);
void st242_06098E92(sh2_ctx *c);
void st242_06098F14(sh2_ctx *c);
void st242_06098F5E(sh2_ctx *c);
void st242_06098FE0(sh2_ctx *c);
void st242_06099018(sh2_ctx *c);
void st242_060992EC(sh2_ctx *c);
void st242_06099336(sh2_ctx *c);
void st242_06099380(sh2_ctx *c);
void st242_060993B8(sh2_ctx *c);
void st242_060993EC(sh2_ctx *c);
void st242_060993F0(sh2_ctx *c);
void st242_0609941C(sh2_ctx *c);
void st242_06099480(sh2_ctx *c);

// The sub-step loop from its start (R10 = 0 sub-steps begun, R9 = 32), in the routine's frame with
// R8 = the scene byte's address, R11 = 1, R12 = -1, R13 = 0, R14 = the actor: sub-steps until the
// accumulator reaches the threshold, then the boxes and the frame end. A helper's last statement.
void stage_st242_sub_steps(sh2_ctx *c);
