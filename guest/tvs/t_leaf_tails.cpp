// TVS.BIN's rows for the tails of held engine bodies that are plain leaves of guest/common/leaf.cpp (the
// body calls its tail; every module that has the tail aliases the same leaf).
#include "runtime/sh2_unit.h"

SH2_SAME(0x06099EAA, vs_06099AD2)  // kind 8C60's ray modes: R12-R14 popped, the routine at R3
SH2_SAME(0x0609BC52, vs_0609B87A)  // kind 9B480's starter 216/39 end: +212 = 0, PR and R14 popped
