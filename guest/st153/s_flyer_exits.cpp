// An exit of the flyer's movement decision that lies inside the decision and is an entry of its own.
#include "guest/st153/st153.h"
#include "runtime/sh2_unit.h"

// 0609D5C0: the decision's "return 1": R4 = the flyer (R14), R0 = 1, the decision's frame (PR, R12, R13
// and R14) popped, return.
SH2_ENTRY void st153_0609D5C0(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[0] = 1;
    pop_saves(c, st153::SAVES_0609D520);
    RTS(c);
}
