// The movement chooser of ST071.BIN's kinds B and C (the pad's held word turned into one of GAME.BIN's
// movement actions, by a tail call), written once: ST071.BIN's kind B runs it at its own entries, kind C's
// entries are plain bodies under the model's name (guest/common/stage_st071_move.cpp) that ST152.BIN's
// character B holds at its addresses too.
#pragma once
#include "runtime/sh2_types.h"

// One kind's rules: whether walking also starts from action 1, and whether a walk with facing 1 leaves
// through the shared tail that jumps to R2 (R2 = the walk's setter).
struct stage_bc_move {
    bool walks_from_1;
    bool walk_1_via_r2;
};
// The points the chooser is entered at: its head; the delay slot of the jump's tail (R14 popped and
// taken as the action, then the turns); the crouched turn to facing 0 (T = the facing is 1, the caller's
// R14 pushed); the stance rules (R0 = the stance's offset); the turn at facing 0 (T = the held bit 0x40
// clear, the caller's R14 pushed).
enum stage_bc_move_from : int { MV_TOP, MV_AFTER_JUMP, MV_CROUCH_TURN_BACK, MV_STANCE, MV_TURN_0 };

// The chooser from `e`: R4 = the actor, R5 = the held word, R6 = the facing, R7 = the held down bit, R14
// = the action; the caller's R14 pushed past the head. Only as the last statement of an entry.
void stage_bc_movement(sh2_ctx *c, const stage_bc_move &k, stage_bc_move_from e);
