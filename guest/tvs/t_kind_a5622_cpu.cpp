// Fighter A's computer controller: 060A59A4 is the free's tail once PR and R11 are popped, R12, R13 and
// R14 popped, on to the routine in R3 (the kernel's free) with R4 as found.
#include "runtime/sh2_unit.h"

SH2_ENTRY void tvs_060A59A4(sh2_ctx *c) {
    c->r[12] = pop(c);
    c->r[13] = pop(c);
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}
