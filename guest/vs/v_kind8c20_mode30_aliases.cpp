// Fighter kind 8C20's mode-30 entries that repeat another entry's code at their own address.
#include "runtime/sh2_unit.h"

// The end test of the rotating shots, a second copy after the remainder call.
SH2_SAME(0x06095B74, vs_06095B68)
