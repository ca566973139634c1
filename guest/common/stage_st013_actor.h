// ST013.BIN's actor routine (guest/common/stage_st013_actor.cpp), which other stages hold at the same
// addresses with their own kind tables: the state dispatch, the set-up by kind, the running frame's
// upkeep, the reaction case, the sub-step loop with its motion case, the step tail, the drawing and the
// removal. Its pieces that other stages hold at any kind table are plain bodies under the model's names
// (guest/common/stage_st013.cpp), entered through SH2_SAME rows; each stage's inner entries run the
// routine with its tables, one line each.
#pragma once
#include <stdint.h>

#include "guest/common/stage_actor.h"
#include "runtime/sh2_unit.h"

// Runs the routine from entry e (its guest address: 060981E8, 0609820C, 06098276, 0609895A, 06098DB8,
// 06098DF2, the motion cases' entries 06098F14 to 06099236, the step tail's 06099380 and 060993B8, the
// removal's 06099480, 06099482 and 0609948E) with the stage's tables t.
void stage_st013_actor_run(sh2_ctx *c, const stage_kind_tables &t, uint32_t e);
