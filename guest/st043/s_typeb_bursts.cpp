// The type B character's routines of this area that other stages hold with the same code; the rest are
// held bodies (guest/common/stage_held_st043_type_b_bursts.cpp).
#include "runtime/sh2_unit.h"

// 060A1CA0: R14 popped, return (PR restored by the jumping routine).
SH2_SAME(0x060A1CA0, vs_06092A9C)
