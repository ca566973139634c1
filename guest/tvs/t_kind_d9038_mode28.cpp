// Fighter kind D9038's motion mode 28 (action 160), the projectile fan: VS.BIN's shot fan routine 0x3D8
// lower, held in bodies.inc. 0609CDCA and 0609CDD0 are the epilogue's last
// pops: R10 to R14, and R13 and R14, then the return. TVS.BIN's listed entries between the bodies' points
// have no row: they run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "runtime/sh2_unit.h"

// 0609CDCA: PR, R8 and R9 popped: R10 to R14 popped, return.
SH2_ENTRY void tvs_0609CDCA(sh2_ctx *c) {
    pop_saves(c, tvs::SAVES_0609CDCA);
    RTS(c);
}
// 0609CDD0: R13 and R14 popped, return.
SH2_ENTRY void tvs_0609CDD0(sh2_ctx *c) {
    pop_saves(c, tvs::SAVES_0609CDD0);
    RTS(c);
}
