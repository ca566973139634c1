// Routines of the stage that other modules hold with the same code, entered through their models' plain
// bodies: the kind set-ups (a parameter block and a scale), the empty routines, two motion modes, a
// movement check and the shared epilogues.
#include "runtime/sh2_unit.h"

// 0609A08C: the set-up of the kinds 55 and 57 (other kinds unchanged).
SH2_SAME(0x0609A08C, st043_0609A960)
// 0609BD24: pops PR, R13 and R14 and returns, the end of routines that jump into it.
SH2_SAME(0x0609BD24, vs_0609390C)
// 0609C3CC: pops R14 and continues in the routine at R3. 0609D2FA: pops MACL, PR and R8 to R14 and
// returns. 0609D4C8 and 0609E818: pop R14 and return.
SH2_SAME(0x0609C3CC, vs_0609A572)
SH2_SAME(0x0609D2FA, vs_0606A50A)
SH2_SAME(0x0609D4C8, vs_06092A9C)
SH2_SAME(0x0609E818, vs_06092A9C)
// 0609F520 and 060A0C20: the set-ups of set-up cases 296 and 558 (scale 1.5).
SH2_SAME(0x0609F520, st013_0609AA4C)
// 0609F65A: pops PR and R14 and continues in the routine at R3.
SH2_SAME(0x0609F65A, vs_0609B5F8)
// 0609F828 and 0609F940: motion modes 26 (the leap) and 27 (the lunge) of a fighter kind.
SH2_SAME(0x0609F828, st081_0609CAAC)
SH2_SAME(0x0609F940, st013_0609AE6C)
// 060A00F2: the ground-movement check of a fighter kind.
SH2_SAME(0x060A00F2, st021_0609D522)
SH2_SAME(0x060A0C20, st013_0609C14C)
// 060A0616 and 060A208C: R0 = 0 and the return.
SH2_SAME(0x060A0616, m_0krnl_06016810)
SH2_SAME(0x060A208C, m_0krnl_06016810)
// 060A1CA0: pops R8 to R14 and returns.
SH2_SAME(0x060A1CA0, vs_060A13EE)
// 060A292C, 060A293A and 060A2C80: the set-ups of set-up cases 738, 748 and 872.
SH2_SAME(0x060A292C, st032_060A460C)
SH2_SAME(0x060A293A, st032_060A461A)
// 060A2C56: a set-up of the same shape that no code calls.
SH2_SAME(0x060A2C56, st032_060A4936)
// 060A2F36: the destructible object's set-up (its parameter block, scale 1.0, its home position).
SH2_SAME(0x060A2F36, st032_060A4C16)
// 060A2C7C: the empty routine, which returns at once.
SH2_SAME(0x060A2C7C, m_0krnl_0600440E)
SH2_SAME(0x060A2C80, st032_060A4960)
