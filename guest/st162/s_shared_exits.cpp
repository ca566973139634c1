// The shared tails kind B's setters and motion modes and the charge effect's handler end in: each does
// only what its own instructions do from its address (the frame it pops was pushed by the routine that
// came here). The tails that are other modules' code at other addresses are alias rows.
#include "runtime/sh2_unit.h"
#include "guest/st162/st162.h"

// 0609B604: R14 popped, return. 0609B63A and 0609B744: the long R4 at R14 + R0, PR and R14 popped,
// return. 0609B7E2: the byte R3 at R14 + R0, PR and R14 popped, return. 0609D088: R13 and R14 popped,
// then the routine at R3 (the free flight's jump into the shot setter).
SH2_SAME(0x0609B604, vs_06092A9C)
SH2_SAME(0x0609B63A, vs_0609B4B8)
SH2_SAME(0x0609B744, vs_0609B4B8)
SH2_SAME(0x0609B7E2, vs_0606C25C)
SH2_SAME(0x0609D088, vs_0609D480)

// 0609FAB8: the charge effect handler's shared return: MACL, PR, R12, R13 and R14 popped in this order,
// return.
SH2_ENTRY void st162_0609FAB8(sh2_ctx *c) {
    pop_saves(c, st162::SAVES_0609FAB8);
    RTS(c);
}
