// The third kind's routines that other stages run as they stand: the fall of motion mode 27, the slow
// ground shot starter's end, and the common six-register pop the flight move choice of the computer
// control ends in.
#include "runtime/sh2_unit.h"

// 0609DFE0: motion mode 27, the fall: the height by the vertical speed, the landing by a jump once on or
// below the floor.
SH2_SAME(0x0609DFE0, st153_0609C97C)

// 0609DEA8: the slow ground shot starter's end: the byte R3 at R14 + R0 (the action), motion mode 31,
// stance 0, the X speed 2.5; PR and R14 popped, return.
SH2_SAME(0x0609DEA8, st212_0609DEA8)

// 0609F5FC: pops R9, R10, R11, R12, R13 and R14 in this order and returns to PR.
SH2_SAME(0x0609F5FC, vs_0609F8B0)
