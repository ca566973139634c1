// Fighter kind D9038's command routine and move choosers at TVS.BIN's addresses.
#include "guest/common/eng.h"
#include "guest/common/records.h"
#include "guest/tvs/module.h"
#include "guest/tvs/tvs.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

// Fighter kind D9038's command routine, movement chooser and ground attack chooser: VS.BIN's kind 9B480
// routines 0x3D8 lower, held in bodies.inc. 0609EC44 is the command routine's last delay slot (R4 = R14, then
// the pops and the return), 0609EF94 the ground attack chooser's common exit with R0 as found. Its delay
// slots 0609EBFA (the common call's) and 0609EC04 (slot 8's) are points of the held body. TVS.BIN's other
// listed entries between the bodies' points have no row: they run interpreted.

namespace {

// The last call's delay slot: R4 = the fighter, PR, R13 and R14 popped, return.
void cmd_return(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->pr = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    RTS(c);
}

// The common exit (every way there has released the local): R14 .. R11 and PR popped, return with R0
// as found.
void ground_exit(sh2_ctx *c) {
    pop_saves(c, vs::SAVES_0609EAF2);
    RTS(c);
}

}  // namespace

SH2_ENTRY void tvs_0609EC44(sh2_ctx *c) {
    cmd_return(c);
}
SH2_ENTRY void tvs_0609EF94(sh2_ctx *c) {
    ground_exit(c);
}

// Fighter kind D9038's press chooser (guard and the four plain button moves) and its two sequence-move
// choosers: VS.BIN's kind 9B480 choosers 0x3D8 lower, held in bodies.inc. The exits are the same code as
// shared leaves: the local dropped and PR popped with R0 = 1 (0609EFB4, 0609F03A) or R0 = 0 (0609F040), R0 =
// 1 and return (0609F008, 0609F02C), R10, R12, R13 and R14 popped (0609F21E), R14 popped (0609F304). 0609F148
// (and 0609F178, the same code) is the result 1 with the stack locals dropped, on to the common exit.
// TVS.BIN's listed entries between the bodies' points have no row: they run interpreted.

SH2_SAME(0x0609EFB4, vs_060A5098)
SH2_SAME(0x0609F008, m_0krnl_06016652)
SH2_SAME(0x0609F02C, m_0krnl_06016652)
SH2_SAME(0x0609F03A, vs_060A5098)
SH2_SAME(0x0609F040, vs_060A509E)
SH2_SAME(0x0609F21E, tvs_0609F21E)
SH2_SAME(0x0609F304, vs_06092A9C)
