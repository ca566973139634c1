// A stage's own volley whose steps are those of ST013.BIN's second kind's motion mode 26
// (guest/common/stage_held_st013_kind2_volley.cpp): the rows of effect objects on the first tick of the
// animation frames 1 to 8, standing at the animation's end; the frame R11 to R14, PR and MACL, with R13 =
// the spawn description and R14 = the actor. Frame 1's fourth object is placed from R2 = W x dir and R3 =
// X, the registers the routine keeps there.
#pragma once
#include "runtime/sh2_types.h"

// Runs the routine from its head (R4 = the actor) under the module's map `m` (the return points are the
// model's, mapped; frame 1's fourth spawn returns to `fourth_ret`, the module's own point).
void stage_volley(sh2_ctx *c, const sh2_reloc *m, uint32_t fourth_ret);
