// The small services of the match that TVS.BIN holds with the same code as VS.BIN at the same address
// (guest/common/leaf.cpp): the player-slot query and the stop.
#include "runtime/sh2_unit.h"

SH2_SAME(0x06061DFC, vs_06061DFC)
SH2_SAME(0x06062064, vs_06062064)
