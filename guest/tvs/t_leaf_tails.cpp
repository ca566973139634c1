// TVS.BIN's rows for the tails of held engine bodies that are plain leaves of guest/common/leaf.cpp (the
// body calls its tail; every module that has the tail aliases the same leaf).
#include "runtime/sh2_unit.h"

SH2_SAME(0x06099EAA, vs_06099AD2)  // kind 8C60's ray modes: R12-R14 popped, the routine at R3
SH2_SAME(0x0609BC52, vs_0609B87A)  // kind 9B480's starter 216/39 end: +212 = 0, PR and R14 popped
SH2_SAME(0x0609D22C, vs_0609CE54)  // kind D9038's twin flash: MACL, PR, R12-R14 popped, return

// The row of empty routines in the effect objects' range holds the two setters of the effect kind that
// VS.BIN has 0x3D8 lower (byte +196 = 1).
SH2_SAME(0x0607FD54, vs_0607F97C)
SH2_SAME(0x0607FD5C, vs_0607F984)
// Fighter A's starter 24/19 (VS.BIN's 060A1464, held at 060A183C) from its motion-mode store on: the
// action starters' shared end, ST281.BIN's 0609BBBA.
SH2_SAME(0x060A185A, tvs_060A185A)
// Fighter A's leaf that returns R0 = 0 (VS.BIN's 060A51BA, 0x3D8 lower): the kernel's.
SH2_SAME(0x060A5592, m_0krnl_06016810)
