// The type B character's parameter set-up, the code other stages hold. Its setters are held bodies
// (guest/common/stage_held_st043_type_b_setters.cpp).
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609FDF4, st043_0609FDF4)

// 060A03B6: the lane change's motion, the code other stages hold. The other motion routines are held
// bodies (guest/common/stage_held_st043_type_b_modes.cpp).
SH2_SAME(0x060A03B6, st043_060A03B6)
