// Fighter kind D9038's motion mode 39 (action 216), the double spawn on a chosen depth line: VS.BIN's lane
// object pair routine 0x3D8 lower, held in bodies.inc. TVS.BIN's listed entries between the bodies' points
// have no row: they run interpreted.
#include "guest/common/eng.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

// 0609E3C4: PR popped: R12, R13 and R14 popped, on to standing.
SH2_ENTRY void tvs_0609E3C4(sh2_ctx *c) {
    pop_saves(c, tvs::SAVES_0609E3C4);
    GJUMP(c, tvs::F_0606BED0);
}
// 0609E62C: PR popped: R12, R13 and R14 popped, on to sound 31 in the routine's place.
SH2_ENTRY void tvs_0609E62C(sh2_ctx *c) {
    pop_saves(c, tvs::SAVES_0609E3C4);
    c->r[4] = 31;
    GJUMP(c, k0::F_060082B4);
}
// 0609E642: R13 and R14 popped, return.
SH2_ENTRY void tvs_0609E642(sh2_ctx *c) {
    pop_saves(c, tvs::SAVES_0609E642);
    RTS(c);
}
