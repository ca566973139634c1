// Type B299C's check of bit 0: the common standing checks' code (no call of its own, so it runs as it
// stands at either address). Type AD404's R0 = 0 return is with the other types'.
#include "runtime/sh2_unit.h"

SH2_SAME(0x060B372E, vs_06085EC6)
