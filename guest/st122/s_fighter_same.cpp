// Entries of the stage's fighter kind that are the same code as other stages' routines: the kind's
// set-up, its motion modes 26 to 29, and an entry no routine of the stage calls (R0 = 0, return).
#include "runtime/sh2_unit.h"

// 060A5A64: the set-up: parameter block 0609394C, scale 1.0.
SH2_SAME(0x060A5A64, st051_06099CCC)
// 060A5C64: motion mode 26 (X moves on frames 4 to 7, standing at the end).
SH2_SAME(0x060A5C64, st011_0609AF40)
// 060A5CA2: motion mode 27 (X moves on frame 1, action 18 at the end).
SH2_SAME(0x060A5CA2, st021_0609F184)
// 060A5D0C: motion mode 28 (the low posture past frame 3, the speed run on by the acceleration).
SH2_SAME(0x060A5D0C, st021_0609F1BA)
// 060A5D6E: motion mode 29 (X moves on frames 1 and 2, standing at the end).
SH2_SAME(0x060A5D6E, st011_0609B04C)
// 060A61A0: R0 = 0, return.
SH2_SAME(0x060A61A0, m_0krnl_06016810)
