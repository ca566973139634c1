// Kind B's motion mode 26 runs ST013.BIN's second kind's volley from its head, 0x50 lower (guest/common);
// its one listed continuation is this stage's own point: step 1's fourth object, its X from R3 - 16384 x
// R2 (R2 = W x dir, R3 = X, R13 = the description), the spawn, the frame popped. The model's other points
// (its 0609C624 and 0609C9FE, 0609C5D4 and 0609C9AE here) are no entries of this stage's routine.
#include "guest/st222/st222.h"
#include "runtime/sh2_unit.h"

// 0609C624: R13 = the description, R14 = the actor, the frame of 0609C4F0 pushed.
SH2_ENTRY void st222_0609C624(sh2_ctx *c) {
    wr32(c->r[13] + 4, c->r[3] - 16384u * c->r[2]);
    c->r[4] = c->r[13];
    GCALL(c, st222::F_0609DD18, 0x0609C632u);
    pop_saves(c, st222::SAVES_0609C4F0);
    RTS(c);
}
