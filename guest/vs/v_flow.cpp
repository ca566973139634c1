// The small actor and party services of the match flow that VS.BIN holds with the same code as the
// other modules (guest/common/leaf.cpp): the point counters, the status scan's last answer (0), the
// update-suppression test's second step, the player-slot queries, the command-slot bytes, the stop and the
// completed command slot.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0606153A, vs_0606153A)
SH2_SAME(0x06061DD6, demo_060627D6)
SH2_SAME(0x06061DEE, vs_06061DEE)
SH2_SAME(0x06061DFC, vs_06061DFC)
SH2_SAME(0x06061E18, vs_06061E18)
SH2_SAME(0x06062044, vs_06062044)
SH2_SAME(0x06062064, vs_06062064)
SH2_SAME(0x060620D0, vs_060620D0)
