// The move starters of ST05VS.BIN that stand apart from the special fighter's block it shares with
// ST051.BIN: the end of its action-216 starter, and kind A's action-23 starter (the same code as the
// special fighter's, at its own address; kind B's are a held body).
#include "guest/common/records.h"
#include "guest/common/stage_setter.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

namespace {

// clang-format off
const stage_setter SET_0609D2B2{st05vs::F_0609D2B2, false, false, 23, 19, 0, 0x00040000u, 0, 0, 0, S_VX | S_CARRY, false};
// clang-format on

}  // namespace

// 0609AD0C: the end of the action-216 starter (R14 = the actor, R14 and PR pushed): the X acceleration
// from R3, the height acceleration 0.25, return.
SH2_ENTRY void st05vs_0609AD0C(sh2_ctx *c) {
    wr32(c->r[14] + act::AX, c->r[3]);
    wr32(c->r[14] + act::AHEIGHT, 0x00004000u);
    pop_saves(c, st05vs::SAVES_0609AC3E);
    RTS(c);
}

// 0609D2B2: action 23 of actor R4: motion mode 19, X speed 4.0, carried speed 0.
SH2_ENTRY void st05vs_0609D2B2(sh2_ctx *c) {
    stage_set(c, SET_0609D2B2, false);
}
