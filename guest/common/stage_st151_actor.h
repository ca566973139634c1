// ST151.BIN's actor routine (guest/common/stage_st151_actor.cpp), which other stages hold at the same
// addresses with their own kind tables: the state dispatch, the set-up by kind, the running frame's
// upkeep, the per-frame case, the sub-step loop with its motion case, the frame step, the drawing and
// the release. Its tails that read no kind table are plain bodies under the model's names, entered
// through SH2_SAME rows; each stage's other entries run the routine with its tables, one line each.
#pragma once
#include <stdint.h>

#include "guest/common/stage_actor.h"
#include "runtime/sh2_unit.h"

// Runs the routine from entry e (its guest address) with the stage's tables t. The tails (the set-up's
// finish from 06098524 and 060985E4, the drawing, the state step, the release and the epilogue) reach
// no kind table and run without tables.
void stage_st151_actor_run(sh2_ctx *c, const stage_kind_tables *t, uint32_t e);
