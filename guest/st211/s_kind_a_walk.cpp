// Kind A's movement handler is held from guest/common (ST251.BIN's kind A, 0x788 lower); its walk rule's
// facing-1 half is other stages' code and has its own row.
#include "runtime/sh2_unit.h"

// 0609DAF0: the walk for facing 1, then the stop (R0 = 0xF0, the caller's R14 pushed).
SH2_SAME(0x0609DAF0, st072_0609EBF0)
