// The set-up of the stage's own kind of set-up case 296: its parameter block and its scale.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st102/st102.h"
#include "runtime/sh2_unit.h"

// 06099AF0: the scale R2 stored at R4 + R0 - 44 (R0 left at 164), the return.
SH2_SAME(0x06099AF0, vs_060A142C)

// 06099AE8: R4 = the actor: the parameter block 0609370C, then the closing store of the scale 0x100.
SH2_ENTRY void st102_06099AE8(sh2_ctx *c) {
    c->r[0] = act::PARAMS;
    c->r[2] = 0x100;
    c->r[3] = game::PARAMS_0609370C;
    wr32(c->r[4] + c->r[0], c->r[3]);
    vs_060A142C(c);
}
