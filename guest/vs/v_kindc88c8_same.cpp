// Kinds 060C88C8 and 060C9CF0 hold byte copies of two shared routines inside their code: the standing
// checks of bit 0 (06085EC6) and the leaf that returns R0 = 0, which no translated code calls.
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

void vs_06085EC6(sh2_ctx *c);
void m_0krnl_06016810(sh2_ctx *c);

SH2_SAME(0x060C915E, vs_06085EC6)
SH2_SAME(0x060C9648, m_0krnl_06016810)
SH2_SAME(0x060CA586, vs_06085EC6)
SH2_SAME(0x060CAA70, m_0krnl_06016810)
