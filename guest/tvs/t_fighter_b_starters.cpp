// Fighter B (kinds 55 and 57) at TVS.BIN's addresses: the set-up, the action starters and the retiring
// handler are VS.BIN's bodies 0x3D8 lower, held in bodies.inc. The starters' shared ends are the leaves of
// the same code.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A630E, vs_06092A9C)
// 060A64D4: the end of 169/32, the starters' shared last step (the byte R2 at R14 + R0, PR and R14
// popped, the jump to R3 with R4 as found): fighter kind 060AB744's 060AB856 and the stages' copies.
SH2_SAME(0x060A64D4, tvs_060A64D4)
SH2_SAME(0x060A6528, vs_060A1724)
SH2_SAME(0x060A65B4, vs_06092A9C)
SH2_SAME(0x060A6690, vs_06092A9C)
SH2_SAME(0x060A6720, vs_0609B87A)
