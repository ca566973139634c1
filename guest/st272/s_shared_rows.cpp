// Routines of the stage that other modules hold with the same code, entered through their models' plain
// bodies: the kind set-ups (a parameter block and a scale), the empty routine and a shared epilogue.
#include "runtime/sh2_unit.h"

// 0609A08C: the set-up of the kinds 55 and 57 (other kinds unchanged).
SH2_SAME(0x0609A08C, st043_0609A960)
// 0609BD24: pops PR, R13 and R14 and returns, the end of routines that jump into it.
SH2_SAME(0x0609BD24, vs_0609390C)
// 0609F520 and 060A0C20: the set-ups of set-up cases 296 and 558 (scale 1.5).
SH2_SAME(0x0609F520, st013_0609AA4C)
SH2_SAME(0x060A0C20, st013_0609C14C)
// 060A292C, 060A293A and 060A2C80: the set-ups of set-up cases 738, 748 and 872.
SH2_SAME(0x060A292C, st032_060A460C)
SH2_SAME(0x060A293A, st032_060A461A)
// 060A2C7C: the empty routine, which returns at once.
SH2_SAME(0x060A2C7C, m_0krnl_0600440E)
SH2_SAME(0x060A2C80, st032_060A4960)
