// Kind set-ups that other stages' code is at these addresses too (each a parameter block and the unit
// scale, one with the position copied), and the empty per-frame step: rows naming the plain bodies.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609E7FC, st013_0609AA4C)
SH2_SAME(0x0609FF0A, st032_060A461A)
SH2_SAME(0x060A024C, m_0krnl_0600440E)
SH2_SAME(0x060A0250, st032_060A4960)
SH2_SAME(0x060A0506, st032_060A4C16)
SH2_SAME(0x060A07C0, st043_0609FDF4)
SH2_SAME(0x060A6884, st051_06099CCC)
