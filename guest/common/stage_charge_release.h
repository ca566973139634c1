// A stage's own charged special move whose steps are those of ST013.BIN's second kind's motion mode 28
// (guest/common/stage_held_st013_kind2_charge.cpp), with R9 = 0x100 and R10 = the line effect's routine
// kept through every part: the routine from its head or from one of its continuation points, each inside
// the frame the head builds (R14 to R8, PR, MACL and the charge rate) with R11 = 0x1840, R12 = 0, R13 =
// the spawn description and R14 = the actor.
#pragma once
#include "runtime/sh2_types.h"

enum stage_charge_point : unsigned char {
    CHARGE_HEAD,        // R4 = the actor
    CHARGE_SPARK_REST,  // the spark's record from its zeros +16, +20, +24 on (its three draws made)
    CHARGE_GLOW,        // the glow (steps 4 and 5), from the step's test
    CHARGE_RELEASE,     // step 5: the lines, the release record, the countdown
};

// Runs the routine from `at` under the module's map `m` (the return points are the model's, mapped).
void stage_charge_release(sh2_ctx *c, const sh2_reloc *m, stage_charge_point at);
