// The actor routine's pieces that its entries share across the module's files.
#pragma once
#include "guest/common/stage_actor.h"
#include "runtime/sh2_types.h"

namespace st212_actor {
// The stage's three kind tables (set-up, per-frame, motion), written beside the running frame that
// reads the last two (s_actor_loop.cpp); the set-up by kind reads the first.
extern const stage_kind_tables kind_tables;
// The display tail (R0 = the draw word's source offset, R4 = the actor, R5 and R6 its position and
// animation blocks, the routine's frame on the stack): ends the routine.
void display(sh2_ctx *c);
// The frame's end (R14 = the actor): the flip word, the frame halfword, then the display tail with
// R0 = 160, R4 = the actor, R5 and R6 its position and animation blocks.
void frame_end(sh2_ctx *c);
// The running frame from the first kind table on (R8 = the event byte's address, R11 = 1, R12 = -1,
// R13 = 0, R14 = the actor): the per-frame case, the sub-step loop, the frame's end.
void running_cases(sh2_ctx *c);
}  // namespace st212_actor
