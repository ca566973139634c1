// Fighter B (kinds 55 and 57) at TVS.BIN's addresses: the set-up, the action starters and the retiring
// handler are VS.BIN's bodies 0x3D8 lower, held in bodies.inc. The starters' shared ends are the leaves of
// the same code. TVS.BIN's listed entries between the bodies' points have no row: they run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A630E, vs_06092A9C)
SH2_SAME(0x060A6528, vs_060A1724)
SH2_SAME(0x060A65B4, vs_06092A9C)
SH2_SAME(0x060A6690, vs_06092A9C)
SH2_SAME(0x060A6720, vs_0609B87A)
