// Entries of fighter kinds 060B71E0 and 060B8210 that hold the code of another entry at their own
// address: their motion modes 26, 27 and 29 are kind 060B6018's handlers (leaves whose only addresses
// are the common starters they jump to, loaded from their own constants), 060B8210's mode 28 is
// 060B71E0's, and 060B8210's ground-movement chooser is the engine's basic movement without the guard
// rule (06081706).
#include "runtime/sh2_unit.h"

SH2_SAME(0x060B73E0, tvs_060B6264)
SH2_SAME(0x060B741E, tvs_060B62D8)
SH2_SAME(0x060B74EA, tvs_060B6370)
SH2_SAME(0x060B8410, tvs_060B6264)
SH2_SAME(0x060B844E, tvs_060B62D8)
SH2_SAME(0x060B84B8, tvs_060B7488)
SH2_SAME(0x060B851A, tvs_060B6370)
SH2_SAME(0x060B857A, tvs_06081706)
