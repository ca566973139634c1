// The fifth kind's first object type: its motion step and its motion mode 26, the transformation, are
// held bodies (guest/common/stage_held_transform.cpp); an uncalled set-up stays here.
#include "runtime/sh2_unit.h"

// An uncalled set-up of the same shape as a further type's (its code is held by other stages too).
SH2_SAME(0x060A4936, st032_060A4936)
