// The special fighter's rows of its own: the shared epilogue placed inside its point-costing attack
// (pops R11..R14 and jumps to R2), the same code as VS.BIN's.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609C430, vs_06082E24)
