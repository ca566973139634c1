// Fighter kind D's rows that are other routines' code to the byte; the kind's setters, modes, flag checks
// and motion step are held bodies (guest/common/stage_held_st021_fighter_d*.cpp) at their own addresses.
#include "runtime/sh2_unit.h"

// 060A220C: the kind's set-up, written once with the stages that hold the same code.
SH2_SAME(0x060A220C, st021_060A220C)
// 060A265E: the common exit of mode 26's frame (the locals released, R14 to R8 and PR popped).
SH2_SAME(0x060A265E, st021_060A265E)
// 060A3BB2, 060A3C38: R0 = 0 (no routine of the overlay reaches them).
SH2_SAME(0x060A3BB2, m_0krnl_06016810)
SH2_SAME(0x060A3C38, m_0krnl_06016810)
// 060A3D72: the reaction step, the code of the second stage kind's.
SH2_SAME(0x060A3D72, st021_0609E954)
