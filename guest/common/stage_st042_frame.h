// ST042.BIN's actor frame step (guest/common/stage_st042_frame.cpp), which other stages hold at the
// same addresses and run with their own kind tables: each keeps its tables and its entries, one line
// each.
#pragma once
#include <stdint.h>

#include "guest/common/stage_actor.h"
#include "runtime/sh2_unit.h"

// A stage's kind tables as its code holds them (the set-up, input and motion cases, the empty routine
// standing in where the module has none), and the return point of its boxes' call.
struct stage_st042_frame_tables : stage_kind_tables {
    uint32_t ret_boxes;
};

// Runs the frame step from entry e (its guest address: 0609864E, 0609895A, 06098DB8, 06098F14, 06098F5E,
// 06099018, 06099074, 060990AA, 060990EC, 06099190, 06099194, 060991CA, 060991FC, 06099336, 06099380)
// with the stage's tables t.
void stage_st042_frame_run(sh2_ctx *c, const stage_st042_frame_tables &t, uint32_t e);
