// The states of ST193.BIN's computer-control task (guest/common/stage_held_st193_control.cpp), which its
// caster fighter's copy of the task runs too.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

// From R0 = the state (signed), the frame R14, R13, R12, PR pushed, R14 = the record, R13 = its actor,
// R12 = 0: `close` is the decision routine, `at` the task's head and `decided` the decision call's
// return point, canonical addresses through `m`; `past_zero`: entered past the test for state 0, with
// T = (the state is 16). Only as the last statement of an entry.
void stage_st193_control_states(sh2_ctx *c, const sh2_reloc *m, uint32_t close, uint32_t at, uint32_t decided,
                                bool past_zero);

// The same from the task's ending test's outcome (`ending`: the actor is gone), the frame pushed, R14 =
// the record, R13 = its actor, R12 = 0: the ending state, or the event byte's hold, or the pad words
// cleared; then the states.
void stage_st193_control_frame(sh2_ctx *c, const sh2_reloc *m, bool ending, uint32_t close, uint32_t at,
                               uint32_t decided);
