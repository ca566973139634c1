// Kind D's set-up: the parameter block and the scale.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

namespace {

// The scale word 1.0 at R4 + R0 - 44, then the return (R0 = the parameter block's offset).
void scale_tail(sh2_ctx *c) {
    c->r[0] -= 44;
    wr16(c->r[4] + c->r[0], c->r[2]);
    RTS(c);
}

}  // namespace

// 0609FE88: the set-up of a kind D actor: its parameter block, scale 1.0.
SH2_ENTRY void st052_0609FE88(sh2_ctx *c) {
    c->r[0] = act::PARAMS;
    c->r[2] = 0x0100;
    c->r[3] = game::PARAMS_06093C0C;
    wr32(c->r[4] + c->r[0], c->r[3]);
    scale_tail(c);
}
// 0609FE90, the scale's store, is VS.BIN's tail of the parameter set-ups.
SH2_SAME(0x0609FE90, vs_060A142C)

// 0609FE96..060A0140, the action entries, are ST031.BIN's kind E setters, written once in
// guest/common/stage_held_kind_e_set.cpp.
