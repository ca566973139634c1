// The command check of the type B character's per-frame routines (guest/common/
// stage_held_st043_type_b_frame.cpp), for a stage whose copy writes another last word into the box of
// action 161: run under the stage's own map.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

// The command check of actor R4 (R0 = 1 when it called a setter), the box's word +22 = `box22`. With
// `pushed` it is entered past its five register pushes: R14 = the actor, R0 = 418, R10 = 1, R13 = 0.
void stg_type_b_command_check(sh2_ctx *c, const sh2_reloc *m, bool pushed, uint16_t box22);
