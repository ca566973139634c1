// The charge fighter's movement check is the same code as another stage's; its frame routines (the
// input checks by the check byte, the motion step, the action step) are another stage's kind's, held
// through the module's map (guest/common/stage_held_kind_a_frame.cpp).
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609F3CE, st021_0609D522)  // the movement check (guest/common/stage_st021_checks.cpp)
