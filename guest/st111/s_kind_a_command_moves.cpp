// The first stage kind's command moves, run by its input selection: R14 = the actor, R14, R13, R12 and PR
// pushed above three words of locals. So far only its exit with a move started.
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B8CA: R0 = 1, the locals dropped, PR, R12, R13 and R14 popped, return.
SH2_SAME(0x0609B8CA, vs_06093E4C)
