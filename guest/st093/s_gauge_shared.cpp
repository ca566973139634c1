// The gauge fighter's rows that are other modules' plain code: its motion mode 26 (the depth-lane
// change) and the tail that pops R14 and goes on in the routine at R3.
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609ED62, st043_060A03B6)  // motion mode 26: standing at the end, the new lane on frame 3
SH2_SAME(0x060A21DE, vs_0609A572)     // R14 popped, on to the routine at R3
