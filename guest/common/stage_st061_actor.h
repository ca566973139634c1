// ST061.BIN's actor routine (guest/common/stage_st061_actor.cpp), which other stages hold at the same
// addresses with their own kind tables: the state dispatch, the set-up by kind, the running frame's
// upkeep, the per-frame case, the sub-step loop with its motion case, the frame step, the drawing and
// the release. Its pieces that read no kind table are plain bodies under the model's names, entered
// through SH2_SAME rows; each stage's own entries run the routine with its tables, one line each.
#pragma once
#include <stdint.h>

#include "guest/common/stage_actor.h"
#include "runtime/sh2_unit.h"

// Runs the routine from entry e (its guest address) with the stage's tables t. Without tables (a piece
// every holder shares), the routine goes on through the holder's slot where it reaches a kind table:
// the set-up by kind (06098276), the running frame (0609864E) and the motion dispatch (06098DB8).
void stage_st061_actor_run(sh2_ctx *c, const stage_kind_tables *t, uint32_t e);
