// The third kind's shared tail: the flight move choice of the computer control pops PR and R8 itself
// and ends in the common six-register pop.
#include "runtime/sh2_unit.h"

void vs_0609F8B0(sh2_ctx *c);

// 0609F5FC: pops R9, R10, R11, R12, R13 and R14 in this order and returns to PR.
SH2_SAME(0x0609F5FC, vs_0609F8B0)
