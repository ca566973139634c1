// The type B character's parameter set-up, the code other stages hold. Its setters are held bodies
// (guest/common/stage_held_st043_type_b_setters.cpp).
#include "runtime/sh2_unit.h"

void st043_0609FDF4(sh2_ctx *c);

SH2_SAME(0x0609FDF4, st043_0609FDF4)
