// Kind A's movement check, the same code as ST05VS.BIN's (guest/common/stage_st051_kind_a.cpp). Kind A's
// other checks, its motion and reaction steps and its computer control are bodies written once for both
// stages (bodies.inc).
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609DB6C, st051_0609DB6C)  // kind A: the movement check
