// The versus module's entry: 06060000 is the shared entry stub (R14, R13 pushed), 06060004 the main
// routine, the held body eng_06060004 (guest/common/eng_mode_main.cpp, bodies.inc).
#include "runtime/sh2_unit.h"

SH2_SAME(0x06060000, vs_06060000)
