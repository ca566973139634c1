// The last step of ST072.BIN's one-shot spawner, which another stage runs at its own address with the
// same code.
#include "guest/st072/st072.h"
#include "runtime/sh2_unit.h"

// 060A175C: the halfword R2 at R14 + R0 (+174 of the new object), the owner (the longword at R13) at
// +8; R0 = the object; PR, R13 and R14 popped, return.
void st072_060A175C(sh2_ctx *c) {
    wr16(c->r[14] + c->r[0], c->r[2]);
    wr32(c->r[14] + 8, rd32(c->r[13]));
    c->r[0] = c->r[14];
    pop_saves(c, st072::SAVES_060A16AC);
    RTS(c);
}
