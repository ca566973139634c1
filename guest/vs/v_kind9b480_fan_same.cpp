// Fighter kind 9B480's shot fan: its end path's last pops are the shared leaf's code.
#include "runtime/sh2_unit.h"

// R13 and R14 popped, then the standing setter in R2.
SH2_SAME(0x0609C27E, vs_0609C27E)
