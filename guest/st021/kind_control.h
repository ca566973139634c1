// The control task that the stage kinds A and B share: the body of the handler past its pushes, with
// the return points and the attack choice of each kind.
#pragma once
#include <stdint.h>

#include "runtime/sh2_types.h"

struct kind_control_points {
    uint32_t reset, retarget, random, approach, nearest, choice;  // return points of the calls
    uint32_t choice_routine;                                      // the kind's attack choice
};

// R14 = the control record, R4 = 48 (the first ending state), the saves S pushed.
void kind_control_task(sh2_ctx *c, const sh2_saves &S, const kind_control_points &p);
