// Kind B's rotating bursts (the held level burst and spray, 0x8D0 lower): the exits of their frames that
// the stage is entered at on their own. Each pops what the routine pushed and leaves as the routine does
// there; none runs the held routine's body.
#include "guest/st043/st043.h"
#include "runtime/sh2_unit.h"

void vs_0609C27E(sh2_ctx *c);  // R13 and R14 popped, then a jump to R2

// 060A19E6: the level burst's last exit: the locals released, MACL, PR, R11 and R12 popped, then R13 and
// R14 and the jump to R2 (the sound request, R4 = 0x20).
SH2_ENTRY void st122_060A19E6(sh2_ctx *c) {
    c->r[15] += 8;
    c->macl = pop(c);
    c->pr = pop(c);
    c->r[11] = pop(c);
    c->r[12] = pop(c);
    vs_0609C27E(c);
}

// 060A1A30: the spray's end: the locals released, the frame popped, then the jump to R2 (the standing
// action, R4 = the actor).
SH2_ENTRY void st122_060A1A30(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st043::SAVES_060A22D4);
    GJUMP(c, c->r[2]);
}

// 060A1A62: the spray's plain exit: the locals released, the frame popped, return.
SH2_ENTRY void st122_060A1A62(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st043::SAVES_060A22D4);
    RTS(c);
}
