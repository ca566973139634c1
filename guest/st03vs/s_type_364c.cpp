// The fighter of parameter block 0x0609364C: its code is held from guest/common through the module's
// map (stage_held_type_364c*.cpp, reloc.inc); 0609DB7A, the common movement check, is GAME.BIN's code
// held the same way. 0609E064: R0 = 0, the kernel's code.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609E064, m_0krnl_06016810)
