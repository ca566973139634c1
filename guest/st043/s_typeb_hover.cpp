// The type B character's routines of this area that other stages hold with the same code; the rest are
// held bodies (guest/common/stage_held_st043_type_b_flight.cpp).
#include "runtime/sh2_unit.h"

// 060A1BC4: a word popped into R14 above the frame, then the frame popped and return (the code other
// stages hold).
SH2_SAME(0x060A1BC4, st043_060A1BC4)
