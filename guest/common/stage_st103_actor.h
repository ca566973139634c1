// ST103.BIN's actor routine past its first pushes (guest/common/stage_st103_actor.cpp), which other
// stages hold at the same addresses with their own kind tables: the state dispatch, the set-up by kind,
// the running frame (scales, the third point pair and its effect, the bounds, the hold shake, the pad,
// the kind's per-frame pair), the step loop with the kind's check and motion pair, and the frame's end.
// Its first pushes, the ends of its set-up and its exits are ST011.BIN's pieces at the same addresses
// (guest/common/stage_st011.cpp); each stage's entries run the routine here with its tables.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include "guest/common/stage_actor.h"
#include "runtime/sh2_unit.h"

// The registers a step case loads its two routines into (2 or 3; 0: the load is not known here, and the
// routine, which reads only R4, is called with R2 and R3 as they are).
struct stage_case_regs {
    int16_t d;
    uint8_t first, second;
};

// A stage's kind tables as its code holds them: the set-up, per-frame and step cases, and the step
// cases' register loads.
struct stage_st103_tables : stage_kind_tables {
    const stage_case_regs *regs;
    size_t n_regs;
};

// Runs the routine from entry e (its guest address: 0609820C, 06098276, 06098DF2, 06098E24, the step
// case entries 06098F14 to 06099236, 06099380 or 060993B8) with the stage's tables t.
void stage_st103_actor_run(sh2_ctx *c, const stage_st103_tables *t, uint32_t e);
