// ST131.BIN's actor routine (guest/common/stage_st131_actor.cpp), which other stages hold at the same
// addresses with their own kind tables: the state dispatch, the set-up by kind, the running frame's
// upkeep, the per-frame case, the sub-step loop with its motion case, the frame step, the drawing and
// the release. Its tails that read no kind table are plain bodies under the model's names, entered
// through SH2_SAME rows; each stage's other entries run the routine with its tables, one line each.
#pragma once
#include <stdint.h>

#include "guest/common/stage_actor.h"
#include "runtime/sh2_unit.h"

// Runs the routine from entry e (its guest address) with the stage's tables t (each table's empty routine
// is the stage's code past its last translated routine). The tails (the set-up's finish from 06098524 and
// 06098582, the frame end, the drawing, the state step and the release) reach no kind table and run without
// tables.
void stage_st131_actor_run(sh2_ctx *c, const stage_kind_tables *t, uint32_t e);
