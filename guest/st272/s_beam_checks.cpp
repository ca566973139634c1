// The beam-charging fighter's entry before its airborne check (the check itself is the held check of
// ST013.BIN's second kind): the R14 of the routine before it popped, then on into the check.
#include "guest/st272/st272.h"
#include "runtime/sh2_unit.h"

// 060A1F88: pops R14 and runs on into the airborne check at 060A1F8A (R4 = the actor), which pushes PR
// where R14 was.
SH2_ENTRY void st272_060A1F88(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, st272::F_060A1F8A);
}
