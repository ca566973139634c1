// The set-ups and small routines that the actor routine's kind tables name and that are other modules'
// code: the gauge fighter's set-up (ST043.BIN's type B), the dashing fighter's (ST051.BIN's kind of
// block 0609394C), four set-ups of ST032.BIN's second half's kinds, and a routine that returns at once.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609E7A0, st043_0609FDF4)    // parameter block 06093A4C, scale 1.0
SH2_SAME(0x060A3254, st032_060A460C)    // parameter block 0609420C, scale 1.0
SH2_SAME(0x060A3262, st032_060A461A)    // parameter block 060941CC, scale 1.0
SH2_SAME(0x060A35A4, m_0krnl_0600440E)  // returns at once
SH2_SAME(0x060A35A8, st032_060A4960)    // parameter block 0609418C, scale 1.0
SH2_SAME(0x060A385E, st032_060A4C16)    // parameter block 0609424C, scale 1.0, the start position kept
SH2_SAME(0x060A3B18, st051_06099CCC)    // parameter block 0609394C, scale 1.0
