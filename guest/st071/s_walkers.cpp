// The walker kinds of the stage's first part: five members of one set of routines, held as the bodies
// of guest/common/stage_held_st071_walkers.cpp (this module is their model, so they stay at their own
// addresses). What is left here: the command steps, the shared ends and the set-ups and jump motions
// other stages alias.
#include "runtime/sh2_unit.h"

// 0609FD14, 060A050A, 060A0C5C, 060A1416, 060A1B50: the walkers' command steps, the standard
// recognisers only.
SH2_SAME(0x0609FD14, st031_0609BA6A)
SH2_SAME(0x060A050A, st031_0609BA6A)
SH2_SAME(0x060A0C5C, st031_0609BA6A)
SH2_SAME(0x060A1416, st031_0609BA6A)
SH2_SAME(0x060A1B50, st031_0609BA6A)
// 0609FED0, 060A1C78: PR, R13 and R14 popped, return (kind C's shared end).
SH2_SAME(0x0609FED0, st071_0609D5C0)
SH2_SAME(0x060A1C78, st071_0609D5C0)
// 060A1E08: a jump to the routine in R3.
SH2_SAME(0x060A1E08, tvs_06093B0C)

// The set-ups and the jump motions of modes 26: the code other stages hold (guest/common/stage_st071.cpp).
SH2_SAME(0x0609FCD4, st071_0609FCD4)
SH2_SAME(0x060A03F4, st071_060A03F4)
SH2_SAME(0x060A04BC, st071_060A04BC)
SH2_SAME(0x060A0C1C, st071_060A0C1C)
SH2_SAME(0x060A133C, st071_060A133C)
SH2_SAME(0x060A13C0, st071_060A13C0)
SH2_SAME(0x060A1B10, st071_060A1B10)
