// Fighter kind 1424's rising pieces (mode 44): the last pops before the attribute copy are the shared
// leaf's code.
#include "runtime/sh2_unit.h"

// R11, R12, R13 and R14 popped, then the routine in R3.
SH2_SAME(0x060A3678, vs_060A3678)
