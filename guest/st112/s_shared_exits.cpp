// The shared exits and last stores that the stage's routines jump or fall into: each does only what its
// own instructions do from its address (the frame it pops was pushed by the routine that came here), so
// each is a row of its own. The exits that are other modules' code at other addresses are alias rows.
#include "runtime/sh2_unit.h"
#include "guest/st112/st112.h"

// 0609D5C0: the jump through R3 (scene command 20's exit); 060A075C: R14 popped, then the routine at R3;
// 060A1570: PR, R12, R13 and R14 popped (MACL popped by the caller), return; 060A1CE0: R13 and R14
// popped, then the routine at R3 with R4 to R7 as found.
SH2_SAME(0x0609D5C0, tvs_06093B0C)
SH2_SAME(0x060A075C, vs_0609A572)
SH2_SAME(0x060A1570, stage_060A0008)
SH2_SAME(0x060A1CE0, vs_0609D480)

// The actor routine's exits: 06099492, its common return (MACL, PR and R8 to R14 popped, return, as
// VS.BIN's); 0609948E, the removal's last piece (R14 popped, on to the routine at R2, as VS.BIN's).
SH2_SAME(0x0609948E, vs_0608562A)
SH2_SAME(0x06099492, vs_0606A50A)

// 06099482: the removal's way out once MACL and PR are popped: R8 to R13 popped, then on through
// 0609948E (R14 popped, the routine at R2).
SH2_ENTRY void st112_06099482(sh2_ctx *c) {
    pop_saves(c, st112::SAVES_06099482);
    GJUMP(c, st112::F_0609948E);
}

// 0609EF50: the exit of a frame of R14 to R8 and PR: PR, R8, R9, R10, R11, R12, R13 and R14 popped in
// this order, then the routine at R2 (R4 as found; the routine returns to the restored PR).
SH2_ENTRY void st112_0609EF50(sh2_ctx *c) {
    c->pr = pop(c);
    for (int r = 8; r <= 14; ++r) c->r[r] = pop(c);
    GJUMP(c, c->r[2]);
}

// 0609FF02: the last stores of a set-up, entered with R0 = 208: the long R3 at R4 + R0 (the parameter
// block), then R0 lowered by 44 and the halfword R2 at R4 + R0 (the scale), return with R0 = 164.
SH2_ENTRY void st112_0609FF02(sh2_ctx *c) {
    wr32(c->r[4] + c->r[0], c->r[3]);
    c->r[0] -= 44;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

// 060A0C7E: the last stores of an action starter under its frame (R14 = the actor, R0 = 263): R3 = 0, the
// byte R2 at R14 + R0 (the motion mode), R0 raised by 9 and the byte R3 at R14 + R0 (the stance); PR and
// R14 popped, return.
SH2_ENTRY void st112_060A0C7E(sh2_ctx *c) {
    c->r[3] = 0;
    wr8(c->r[14] + c->r[0], c->r[2]);
    c->r[0] += 9;
    wr8(c->r[14] + c->r[0], c->r[3]);
    pop_saves(c, st112::SAVES_060A0C7E);
    RTS(c);
}

// 060A0D06: the last store of an action starter under its frame (R14 = the actor, R0 = 263): R0 raised by
// 9 and the byte R3 at R14 + R0 (the stance); PR and R14 popped, return.
SH2_ENTRY void st112_060A0D06(sh2_ctx *c) {
    c->r[0] += 9;
    wr8(c->r[14] + c->r[0], c->r[3]);
    pop_saves(c, st112::SAVES_060A0C7E);
    RTS(c);
}

// 060A1F70: motion mode 38's plain return: the two local words dropped, MACL, PR, R12, R13 and R14
// popped, return.
SH2_ENTRY void st112_060A1F70(sh2_ctx *c) {
    c->r[15] += 8;
    pop_saves(c, st112::SAVES_060A1F70);
    RTS(c);
}
