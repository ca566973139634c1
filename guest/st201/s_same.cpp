// The own kind's routines that are other modules' code, reaching no address of this image.
#include "runtime/sh2_unit.h"

// 0609A1E0: motion mode 26, the leap with its landing burst.
SH2_SAME(0x0609A1E0, st081_0609CAAC)
// 0609A2F8: motion mode 27, the lunge.
SH2_SAME(0x0609A2F8, st013_0609AE6C)
// 0609AC00: the movement request's end: the walk or the stand by the held directions.
SH2_SAME(0x0609AC00, st031_0609C3CC)
// 0609AFCE: R0 = 0.
SH2_SAME(0x0609AFCE, m_0krnl_06016810)
// 0609B5C0: the own kind's shared restore tail: PR and R8 to R14 popped, return.
SH2_SAME(0x0609B5C0, vs_0609BFE2)
