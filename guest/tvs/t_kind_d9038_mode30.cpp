// Fighter kind D9038's motion mode 30 (action 162), the twin flash: VS.BIN's paired bursts routine 0x3D8
// lower, held in bodies.inc. 0609D0A6 is the end path's
// exit: the frame popped, on to standing with R4 the fighter. TVS.BIN's listed entries between the bodies'
// points have no row: they run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// 0609D0A6: the animation's end: the frame popped, on to standing with R4 the fighter.
SH2_ENTRY void tvs_0609D0A6(sh2_ctx *c) {
    c->r[4] = c->r[13];
    pop_saves(c, vs::SAVES_06097930);
    GJUMP(c, tvs::F_0606BED0);
}
