// Fighter A (the kind of 060A5622) played by the computer: its controller, attack choice and spacing.
#include "guest/common/eng.h"
#include "guest/tvs/module.h"
#include "runtime/sh2_unit.h"

// Fighter A's computer controller: 060A59A4 is the free's tail once PR and R11 are popped, R12, R13 and
// R14 popped, on to the routine in R3 (the kernel's free) with R4 as found.
SH2_ENTRY void tvs_060A59A4(sh2_ctx *c) {
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

// Fighter A's computer attack choice: VS.BIN's attack chooser 0x3D8 lower, held in bodies.inc.
// 060A5DDC is the end's last piece: R14 popped, back to PR. TVS.BIN's listed entries between the bodies'
// points have no row: they run interpreted.

SH2_SAME(0x060A5DDC, vs_06092A9C)

// Fighter A's computer spacing routine: VS.BIN's steering of kind 1424 0x3D8 lower, held in bodies.inc.
// 060A5FA4 is the press's tail (R13 and R14 popped, on to the turn in R3) and 060A5FAE the common end (R10 to
// R14 popped, back to PR). TVS.BIN's listed entries between the bodies' points have no row: they run
// interpreted.

SH2_SAME(0x060A5FA4, vs_0609D480)
SH2_SAME(0x060A5FAE, tvs_0609C618)
