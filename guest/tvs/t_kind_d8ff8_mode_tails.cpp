// Closing pieces of fighter kind D8FF8's motion modes 30, 32 and 33 that TVS.BIN enters at their own
// addresses, with the mode's frame still on the guest stack.
#include "runtime/sh2_unit.h"

// 06099A68: mode 30's shared exit (PR already popped): R14 popped, on through R3.
SH2_ENTRY void tvs_06099A68(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

// 06099EB8: mode 32's last pops from R8 (MACL, PR and the local word already gone): R8 to R14, back to PR.
SH2_ENTRY void tvs_06099EB8(sh2_ctx *c) {
    c->r[8] = pop(c);
    c->r[9] = pop(c);
    for (int r = 10; r <= 14; ++r) c->r[r] = pop(c);
    RTS(c);
}

// 06099EBC: the same from R10: R10 to R14, back to PR.
SH2_ENTRY void tvs_06099EBC(sh2_ctx *c) {
    for (int r = 10; r <= 14; ++r) c->r[r] = pop(c);
    RTS(c);
}

// 0609A85E: mode 33's return slot entered on its own: R14 popped, then on into the next routine, the
// kind's command routine at 0609A860, with the registers as they are.
SH2_ENTRY void tvs_0609A85E(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, 0x0609A860u);
}
