// Fighter kind 8C20's entries that hold the code of another routine at their own address.
#include "runtime/sh2_unit.h"

// The movement chooser: the common one's code.
SH2_SAME(0x06097B32, vs_06085EC6)

// Mode 30: the end test of the rotating shots, a second copy after the remainder call.
SH2_SAME(0x06095B74, vs_06095B68)
