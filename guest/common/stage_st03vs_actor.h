// ST03VS.BIN's actor routine (guest/common/stage_st03vs_actor_run.cpp): the task states, the set-up by
// kind, the running frame's upkeep, the reaction and motion cases, the sub-step loop, the boxes, the
// drawing and the removal. Stages that hold the routine's code at the same addresses run it with their
// own kind tables: each keeps its tables and its entries, one line each.
#pragma once
#include <stdint.h>

#include "guest/common/stage_actor.h"
#include "runtime/sh2_unit.h"

// A stage's kind tables as its code holds them: the set-up, reaction and motion cases, and the
// interpreted routine that the empty cases call; and whether the pause byte rests the whole running
// frame (the actor only drawn) or only its point value.
struct stage_st03vs_tables : stage_kind_tables {
    uint32_t empty;
    bool pause_rests_frame;
};

// Runs the routine from its entry at guest address e (060981B4, the head, or one of its inner entries)
// with the stage's tables t.
void stage_st03vs_actor_run(sh2_ctx *c, const stage_st03vs_tables &t, uint32_t e);
