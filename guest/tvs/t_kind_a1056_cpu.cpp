// The fighter kind of runner 060A1056 played by the computer: the controller task and its close-combat and
// keep-range pad steps. TVS.BIN's routines are VS.BIN's 0x3D8 lower, held in bodies.inc. 060A1282 is the free
// jump's slot (R14 popped, on to R3); 060A15A6, 060A15AC and 060A15B2 are points of the close-combat step's
// exit. TVS.BIN's listed entries between the bodies' points have no row: they run interpreted.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

// R14 popped in the jump's slot, on to the address in R3.
void tail_r3(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}
// The close-combat step's exit: the two locals released, PR and R8 to R14 popped, return.
void combat_exit(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, vs::SAVES_0608E32C);
    RTS(c);
}
// Its last pops from R9 on, and from R12 on.
void pop_from(sh2_ctx *c, int r) {
    for (; r <= 14; ++r) c->r[r] = pop(c);
    RTS(c);
}
void pop_r9(sh2_ctx *c) {
    pop_from(c, 9);
}
void pop_r12(sh2_ctx *c) {
    pop_from(c, 12);
}

}  // namespace

SH2_ENTRY void tvs_060A1282(sh2_ctx *c) {
    tail_r3(c);
}
SH2_ENTRY void tvs_060A15A6(sh2_ctx *c) {
    combat_exit(c);
}
SH2_ENTRY void tvs_060A15AC(sh2_ctx *c) {
    pop_r9(c);
}
SH2_ENTRY void tvs_060A15B2(sh2_ctx *c) {
    pop_r12(c);
}
