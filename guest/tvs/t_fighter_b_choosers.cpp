// Fighter B (kinds 55 and 57) at TVS.BIN's addresses: the basic-move chooser, the four command-move choosers
// and the input routine are VS.BIN's bodies 0x3D8 lower, held in bodies.inc. The choosers' shared ends are
// the leaves of the same code. TVS.BIN's listed entries between the bodies' points have no row: they run
// interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A86BA, vs_0609EAF2)
SH2_SAME(0x060A86D8, vs_0609EAF2)
SH2_SAME(0x060A87CC, vs_060A0A28)
SH2_SAME(0x060A8AEA, vs_0609A4E8)
SH2_SAME(0x060A8B58, tvs_06094344)
