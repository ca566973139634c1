// Fighter kind 9B480's ground command chooser leaves through two address-free tails: the result 1 with
// its frame popped, and the same after R4 = R14.
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609EAF2, vs_0609EAF2)
SH2_SAME(0x0609EB54, vs_0609EB54)
