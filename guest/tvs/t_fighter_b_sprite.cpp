// Fighter B's effect sprite: the task's handler and its spawn.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// Fighter B's effect sprite task's handler: VS.BIN's one-shot animation object 0x3D8 higher, run under the
// map with its screen test widened at the top as at the sides (y > -64 - w), which VS.BIN's copy does not do;
// so TVS.BIN enters the shared routine with that choice instead of holding the body. 060A9C58 is the move
// by the speeds after the end test (R14 the task, the five saves pushed). 060A9D2C is the visible
// case's tail: PR and R12 to R14 popped (MACL already), on to the draw routine in R3. TVS.BIN's listed
// entries between the bodies' points have no row: they run interpreted.
void eng_oneshot_handler(sh2_ctx *, const sh2_reloc *, uint32_t, bool);

namespace {

void handler(sh2_ctx *c, uint32_t at) {
    eng_oneshot_handler(c, &tvs_reloc, at, true);
}

}  // namespace

SH2_ENTRY void tvs_060A9B7C(sh2_ctx *c) {
    handler(c, vs::F_060A97A4);
}
SH2_ENTRY void tvs_060A9B86(sh2_ctx *c) {
    handler(c, vs::F_060A97AE);
}
SH2_ENTRY void tvs_060A9B9A(sh2_ctx *c) {
    handler(c, vs::F_060A97C2);
}
SH2_ENTRY void tvs_060A9BEC(sh2_ctx *c) {
    handler(c, vs::F_060A9814);
}
SH2_ENTRY void tvs_060A9C36(sh2_ctx *c) {
    handler(c, vs::F_060A985E);
}
SH2_ENTRY void tvs_060A9C58(sh2_ctx *c) {
    handler(c, vs::F_060A9880);
}
SH2_ENTRY void tvs_060A9CA8(sh2_ctx *c) {
    handler(c, vs::F_060A98D0);
}
SH2_ENTRY void tvs_060A9D2C(sh2_ctx *c) {
    c->pr = pop(c);
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}
SH2_ENTRY void tvs_060A9D48(sh2_ctx *c) {
    handler(c, vs::F_060A9970);
}
SH2_ENTRY void tvs_060A9D4E(sh2_ctx *c) {
    handler(c, vs::F_060A9976);
}

// Fighter B (kind bytes 55 and 57): the effect sprite spawn, VS.BIN's routines 0x3D8 lower held in
// bodies.inc. TVS.BIN's listed entries between the bodies' points have no row: they run interpreted.
