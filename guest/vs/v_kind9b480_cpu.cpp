// Fighter kind 9B480 played by the computer: its move chooser's last pops (R9 to R14, then the return)
// are the leaf of guest/common/leaf.cpp.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609F8B0, vs_0609F8B0)
