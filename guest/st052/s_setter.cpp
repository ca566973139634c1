// The stage's own parameter-block setter: an actor's parameter block and a scale of 1.0.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

// 0609B7D8: R4 = the actor: parameter block 0x0609394C, then the scale through 0609B7E2.
SH2_ENTRY void st052_0609B7D8(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_0609394C);
    c->r[0] = act::SCALE;
    c->r[2] = 0x0100;
    GJUMP(c, st052::F_0609B7E2);
}
// 0609B7E2: the halfword R2 at R4 + R0, then the return.
SH2_ENTRY void st052_0609B7E2(sh2_ctx *c) {
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}
