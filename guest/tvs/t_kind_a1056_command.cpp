// Fighter kind 060A1056's command routine and command-move choosers: VS.BIN's move-input check and the moves
// of type 9FAB8, 0x3D8 higher, held in bodies.inc. Of TVS.BIN's listed entries between the bodies' points,
// chooser B's last exit 060A0EB8 (VS.BIN's 060A0AE0) is the shared leaf's code; the others have no row.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x060A0E0C, vs_060A0A28)  // the exit with a move started (a leaf)
SH2_SAME(0x060A0EB8, vs_060A0AE0)  // chooser B's last exit: PR popped, return (R0 as found; a leaf)
