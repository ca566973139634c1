// Fighter kind 8C60's entries that hold the code of a shared routine at their own address.
#include "runtime/sh2_unit.h"

// Mode 31's head: the hop's code (its rest is the kind's own entry 0609977C).
SH2_SAME(0x06099770, vs_06082D30)
// Mode 32's epilogue: R12, R13 and R14 popped, then back to PR.
SH2_SAME(0x06099AE8, demo_0606285C)
