// The phased computer-control sub-task and its close-range decision are ST091.BIN's own code, which
// other stages hold at a shift: written once in guest/common/stage_held_phased_control.cpp and held here
// at their own addresses (reloc.inc, bodies.inc). The notice's set-up end is code other stages hold at
// the same address.
#include "runtime/sh2_unit.h"

// 0609C624: the notice's fields past its X (R13 = the notice, R0 = 124, R3 = 72.0 up).
SH2_SAME(0x0609C624, st091_0609C624)
