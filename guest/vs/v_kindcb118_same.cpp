// Character kind 060CB118: the entries of its block that hold the code of a routine elsewhere. Two only
// return R0 = 0, the reaction step is the two-instruction jump to the shared reaction dispatch, and the
// shrink of the second scale axis is the common leaf.
#include "runtime/sh2_unit.h"

void m_0krnl_06016810(sh2_ctx *c);
void vs_060A0D10(sh2_ctx *c);
void vs_060CB55E(sh2_ctx *c);

SH2_SAME(0x060CB55E, vs_060CB55E)
SH2_SAME(0x060CC1C2, m_0krnl_06016810)
SH2_SAME(0x060CC2A0, m_0krnl_06016810)
SH2_SAME(0x060CC2A4, vs_060A0D10)
