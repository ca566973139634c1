// Fighter kind D8FF8's entries that hold the code of a shared routine at their own address.
#include "runtime/sh2_unit.h"

// Mode 32's epilogue: R12, R13 and R14 popped, then back to PR.
SH2_SAME(0x06099EC0, demo_0606285C)
