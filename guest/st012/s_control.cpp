// The fighting control's shared tail (the control task and its move choice are shared bodies,
// stage_held_st012_control.cpp and stage_held_st012_choice.cpp).
#include "guest/st012/st012.h"
#include "runtime/sh2_unit.h"

// 0609B552: the halfword at A + R0 = R3, the move choice's epilogue.
SH2_SAME(0x0609B552, st012_0609B552)
