// ST021.BIN's actor routine past its shared pieces (guest/common/stage_st021_actor.cpp): the set-up by
// kind, the running frame's upkeep, the reaction case, the sub-step loop with its motion case, the step
// counter and the drawing. Stages that hold the routine's code at the same addresses run it with their
// own kind tables: each keeps its tables and its entries, one line each.
#pragma once
#include <stdint.h>

#include "guest/common/stage_actor.h"
#include "runtime/sh2_unit.h"

// A stage's kind tables as its code holds them: the set-up, reaction and motion cases, and the empty
// routine that the motion case at 06099190 calls second.
struct stage_st021_tables : stage_kind_tables {
    uint32_t empty;
};

// Entry points of the routine.
enum stage_st021_entry {
    STAGE_ST021_SETUP,      // 06098276: the set-up case of the kind byte at R14 + R0
    STAGE_ST021_RUNNING,    // 0609864E: the vertical scale, then the running frame
    STAGE_ST021_PRE_R2,     // 0609895A: reaction case 252 from its first call, to R2
    STAGE_ST021_MERGE,      // 06098DB8: a sub-step's merge of R3 into the check flags
    STAGE_ST021_STEP_312,   // 06098F14: motion case 312 from its start
    STAGE_ST021_STEP_720,   // 060990AA: motion case 720 from its start
    STAGE_ST021_STEP_784,   // 060990EC: motion case 784 from its start
    STAGE_ST021_STEP_944,   // 06099190: motion case 944 past its first call
    STAGE_ST021_STEP_1008,  // 060991CA: motion case 1008 from its start
    STAGE_ST021_COUNTER,    // 06099380: the step counter at R14 + R0, masked with R2
};

// Runs the routine from entry e with the stage's tables t.
void stage_st021_actor_run(sh2_ctx *c, const stage_st021_tables &t, stage_st021_entry e);
