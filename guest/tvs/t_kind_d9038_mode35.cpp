// Fighter kind D9038's motion mode 35 (action 222), the charged shot: VS.BIN's charged throw routine 0x3D8
// lower, held in bodies.inc. 0609DB18 and
// 0609DE86 are the shared tail that pops R14 and jumps to the address in R2; 0609DE94 the one that pops R14
// and returns. TVS.BIN's listed entries between the bodies' points have no row: they run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

namespace {

// The tail past every save but R14: R14 popped, on to R2.
void tail_r2(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, c->r[2]);
}

}  // namespace

SH2_ENTRY void tvs_0609DB18(sh2_ctx *c) {
    tail_r2(c);
}
SH2_ENTRY void tvs_0609DE86(sh2_ctx *c) {
    tail_r2(c);
}
// 0609DE94: R14 popped, return.
SH2_ENTRY void tvs_0609DE94(sh2_ctx *c) {
    c->r[14] = pop(c);
    RTS(c);
}
