// Rows of the stage that are other modules' code at the stage's own addresses: kind B's exit pieces,
// the set-ups of the stage's further types, and the motion routines and walk check of kind C2.
#include "runtime/sh2_unit.h"

// 060A19EE and 060A1C78: R13 and R14 popped, then a jump to R2 (PR kept).
SH2_SAME(0x060A19EE, vs_0609C27E)
SH2_SAME(0x060A1C78, vs_0609C27E)
// 060A3CDC: kind B's control's common epilogue, R13 and R14 popped, return.
SH2_SAME(0x060A3CDC, vs_0609A4E8)
// 060A3FD8, 060A3FE6, 060A4302, 060A432C, 060A45E2: the set-ups of further types (their parameter
// blocks and a scale of 1.0; the last also its anchor).
SH2_SAME(0x060A3FD8, st032_060A460C)
SH2_SAME(0x060A3FE6, st032_060A461A)
SH2_SAME(0x060A4302, st032_060A4936)
SH2_SAME(0x060A432C, st032_060A4960)
SH2_SAME(0x060A45E2, st032_060A4C16)
// 060A4328: kind C1's empty reaction step.
SH2_SAME(0x060A4328, m_0krnl_0600440E)
// 060A489C: the set-up of another type (parameter block 0609358C).
SH2_SAME(0x060A489C, st011_0609ACF4)
// 060A4AE8, 060A4B5C, 060A4B92, 060A4BF4: kind C2's motion modes 26 to 29.
SH2_SAME(0x060A4AE8, st011_0609AF40)
SH2_SAME(0x060A4B5C, st021_0609F184)
SH2_SAME(0x060A4B92, st021_0609F1BA)
SH2_SAME(0x060A4BF4, st011_0609B04C)
// 060A4C54: kind C2's walk check.
SH2_SAME(0x060A4C54, st052_0609F078)
// 060A5024: R0 = 0, return (no routine of the stage calls it).
SH2_SAME(0x060A5024, m_0krnl_06016810)
