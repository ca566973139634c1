// Kind 060C4444's copies of shared code: its movement check is the common one at another address, and
// a leaf of it returns R0 = 0.
#include "guest/vs/module.h"
#include "runtime/sh2_unit.h"

void m_0krnl_06016810(sh2_ctx *c);

SH2_SAME(0x060C57E6, vs_0608132E)       // the movement check from the held pad word
SH2_SAME(0x060C5C6C, m_0krnl_06016810)  // R0 = 0, return
