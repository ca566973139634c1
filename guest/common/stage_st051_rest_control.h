// ST051.BIN's control routine with a rest, a wake-up object and a retreat (0609A576), written once against
// ST051.BIN's addresses (guest/common/stage_held_st051_rest_control.cpp) for the stages that have it at a
// shift: ST051.BIN at its own addresses, ST153.BIN 0x4300 higher as its control task B. Each module runs it
// from its own rows with its map and its values.
#pragma once
#include <stdint.h>

#include "guest/common/stage_control_marker.h"
#include "runtime/sh2_unit.h"

struct stage_rest_control {
    stage_marker marker;  // the object the wake-up spawns over the actor
    // The fighting states' nearest search: false, the call right after the input step (back at 0609A6FA,
    // the decision back at 0609A706, ST051.BIN); true, through the routine's tail at 0609A8F0 (back at
    // 0609A8F8 and 0609A904, ST153.BIN).
    bool search_in_tail;
};

// The routine from its head (0609A576 in ST051.BIN's addresses), R4 = the control record.
void stage_st051_rest_control(sh2_ctx *c, const sh2_reloc *m, const stage_rest_control &k);
// From its tail (0609A8F0) inside the frame: R13 = the record, R14 = the actor, R10 = the search.
void stage_st051_rest_control_tail(sh2_ctx *c, const sh2_reloc *m);
