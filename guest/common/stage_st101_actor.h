// ST101.BIN's actor routine (guest/common/stage_st101_actor.cpp), which other stages hold at the same
// addresses with their own kind tables: the state dispatch, the set-up by kind, the running frame's
// upkeep, the per-frame pair, the sub-step loop with its motion cases, the placement and the endings.
// Its tails that read no kind table are plain bodies under the model's names, entered through SH2_SAME
// rows; each stage's other entries run the routine with its tables, one line each.
#pragma once
#include <stdint.h>

#include "guest/common/stage_actor.h"
#include "runtime/sh2_unit.h"

// Runs the routine from entry e (its guest address) with the stage's tables t (each table's empty routine
// is the stage's code past its last translated routine; the motion table lists the common case 1316 too).
// The tails (the state dispatch's way out, the set-up's finish from 06098582, the placement, the drawing,
// the state step and the removal) reach no kind table and run without tables.
void stage_st101_actor_run(sh2_ctx *c, const stage_kind_tables *t, uint32_t e);
