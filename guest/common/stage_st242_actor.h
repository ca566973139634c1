// ST242.BIN's actor routine as the stages that hold its code at the same addresses run it: the pieces
// (guest/common/stage_st242_actor.cpp, entered through SH2_SAME rows) and the sub-step loop that the
// stage's own per-frame step runs into; and the set-up switch, the per-frame switch and the motion switch,
// which each stage runs with its own kind tables from entries of its own.
#pragma once
#include <stdint.h>

#include "guest/common/stage_actor.h"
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

// Entry points of the switches and of the case blocks that are entered on their own.
enum stage_st242_entry {
    STAGE_ST242_SETUP,          // 0609820C: the set-up past the state-0 stores
    STAGE_ST242_SETUP_688,      // 06098524: the set-up case 688
    STAGE_ST242_RUNNING,        // 0609864E: the running frame past the scale products
    STAGE_ST242_PRE_188,        // 060988FC: the per-frame case 188
    STAGE_ST242_STEP,           // 06098DB8: the motion switch, R1 = 2 x the kind
    STAGE_ST242_STEP_688_SLOT,  // 06099074: motion case 688 at its first call's delay slot
    STAGE_ST242_STEP_864,       // 06099126: motion case 864 past its first call
    STAGE_ST242_STEP_976,       // 06099190: motion case 976 from its start
    STAGE_ST242_STEP_976_SLOT,  // 06099194: motion case 976 at its first call's delay slot
};

// Runs the routine from entry e with the stage's tables t.
void stage_st242_actor_run(sh2_ctx *c, const stage_kind_tables &t, stage_st242_entry e);
