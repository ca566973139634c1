// Routines of the fighter kind that other stages have with the same code: the kind's set-up and its
// motion modes 30 and 32.
#include "runtime/sh2_unit.h"

// 0609A0B4: the set-up of actor R4: the kind's parameter block, scale 1.0.
SH2_SAME(0x0609A0B4, st242_060A1248)
// 0609ADE8: mode 30, the steerable climb on the moving frames, then the fall or the landing.
SH2_SAME(0x0609ADE8, st281_0609A930)
// 0609AF7E: mode 32, the drift, then the fall or the landing once the animation ends.
SH2_SAME(0x0609AF7E, st242_060A2112)
// 0609D718: R14 popped, then the routine at R3 (PR kept).
SH2_SAME(0x0609D718, vs_0609A572)
