// Kind 060C64A0's leaves that are the same code as landed ones: two R0 = 0 returns (the kernel's) and
// the pad test of the changed bit 0x1000 that leaves T and R0 = 0.
#include "runtime/sh2_unit.h"

void m_0krnl_06016810(sh2_ctx *c);
void vs_060C7E82(sh2_ctx *c);

SH2_SAME(0x060C7E7E, m_0krnl_06016810)
SH2_SAME(0x060C7E82, vs_060C7E82)
SH2_SAME(0x060C7E90, m_0krnl_06016810)
