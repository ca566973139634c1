// The simple computer-control task of ST183.BIN (guest/common/stage_held_st183_kind_a_control.cpp), one
// copy per fighter kind, each with its own close-range input choice and its own return points.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

// One handler: its choice and the return points of its calls, canonical addresses through the map.
struct stage_st183_control_calls {
    uint32_t choice;
    uint32_t stand, target, draw, steer, nearest, chose;
};

// Where a handler is entered: the pushes of R14 (then R14 = R4), R13 (then R4 = 48), R12 and PR run on
// into each other; STAND_CALL is state 0's stand-up call (R3 = the reset, R12 = 0, R13 = the actor); the
// others lie further in, with the frame pushed.
enum stage_st183_control_from {
    ST183_PUSH_R14,
    ST183_PUSH_R13,
    ST183_PUSH_R12,
    ST183_PUSH_PR,
    ST183_STAND_CALL,
    ST183_DISPATCH,     // the state dispatch, R0 = the control state (the frame pushed, R12 = 0, R13 = the
                        // actor, R14 = the task)
    ST183_END_STEP,     // the end step: T set frees the task, T clear returns
    ST183_RUNNING,      // the running step, R0 = the re-target timer (sign-extended)
    ST183_SECOND_HALF,  // past the nearest opponent's search: R0 = it, T = (R0 == 0)
};

// The task R4 from `at`. Only as the last statement of an entry.
void stage_st183_control(sh2_ctx *c, const sh2_reloc *m, const stage_st183_control_calls &h,
                         stage_st183_control_from at);
