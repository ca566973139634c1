// The module's entry: 06060000 is the entry stub every versus module starts with (R14, R13 pushed, on
// at 06060004); 06060004, the main routine with its frame loop, is the held body eng_06060004
// (bodies.inc).
#include "runtime/sh2_unit.h"

SH2_SAME(0x06060000, vs_06060000)
