// Fighter kinds 060CA0C8 and 060CB4F0 hold byte copies of two routines inside their blocks: the basic
// movement check of bit 0 (the engine's 0608629E) and the leaf that returns R0 = 0, which no translated
// code calls.
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

void tvs_0608629E(sh2_ctx *c);
void m_0krnl_06016810(sh2_ctx *c);

SH2_SAME(0x060C9536, tvs_0608629E)
SH2_SAME(0x060C9A20, m_0krnl_06016810)
SH2_SAME(0x060CA95E, tvs_0608629E)
SH2_SAME(0x060CAE48, m_0krnl_06016810)
