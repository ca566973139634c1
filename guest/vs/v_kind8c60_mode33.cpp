// Fighter kind 8C60's motion mode 33: the exit of its routine holds the code of a shared epilogue.
#include "runtime/sh2_unit.h"

// R12, R13 and R14 from the stack, then the return.
SH2_SAME(0x0609A480, demo_0606285C)
