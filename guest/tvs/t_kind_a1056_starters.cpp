// Four are the delay slots of returns, entered on their own: the set-up's stores the scale and runs on into
// the starter of action 23; those of actions 220, 52 and 222 pop R14 and run on into the next starter.
// 0609FE9A (the set-up's return with its scale store) and 060A0148 (the last store and the return of the
// second starter of action 224) are the landed leaves of that code. TVS.BIN's listed entries between the
// bodies' points have no row: they run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// A return's delay slot entered on its own: R14 popped, on into the starter that follows (its return
// goes to the caller of the one left).
void pop_on(sh2_ctx *c, uint32_t next) {
    c->r[14] = pop(c);
    GJUMP(c, img(&tvs_reloc, next));
}

// The set-up's return slot entered on its own: the scale word R2 stored at +R0, on into the starter of
// action 23.
void scale_on(sh2_ctx *c) {
    wr16(c->r[4] + c->r[0], c->r[2]);
    GJUMP(c, img(&tvs_reloc, vs::F_0609FAC6));
}

}  // namespace

SH2_SAME(0x0609FE9A, tvs_0609FE9A)
SH2_ENTRY void tvs_0609FE9C(sh2_ctx *c) {
    scale_on(c);
}
SH2_ENTRY void tvs_0609FF00(sh2_ctx *c) {
    pop_on(c, vs::F_0609FB2A);
}
SH2_ENTRY void tvs_0609FF5E(sh2_ctx *c) {
    pop_on(c, vs::F_0609FB88);
}
SH2_ENTRY void tvs_060A008C(sh2_ctx *c) {
    pop_on(c, vs::F_0609FCB6);
}
SH2_SAME(0x060A0148, tvs_060A0148)
