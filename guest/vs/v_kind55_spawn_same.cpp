// Tails of types 55/57's standing spawn modes that are address-free code other routines hold too: R13
// and R14 popped and the jump through R2 (the low-stance end), the whole frame of R14, R13, PR and MACL
// popped with the return, and R13 and R14 popped with the return.
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A712E, vs_0609C27E)
SH2_SAME(0x060A7134, vs_060A1F7E)
SH2_SAME(0x060A729C, vs_0609A4E8)
