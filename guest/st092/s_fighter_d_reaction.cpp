// Fighter D's reaction step (guest/common/stage_kind_a_reaction.h): a knock-back cut short by the
// button, then reaction 184 to the fighter's own setter, every other one to GAME.BIN's reactions.
#include "guest/common/stage_kind_a_reaction.h"
#include "guest/st092/st092.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st092::SAVES_060A148A;

void react(sh2_ctx *c) {
    stage_kind_a_reaction(c, S, 0x060A14B6u, st092::F_060A066E, false);
}

}  // namespace

// 060A148A: R4 = the actor; R3 = 96 and R4 = its action on the way to the knock-back test.
SH2_ENTRY void st092_060A148A(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[3] = 96;
    c->r[4] = rd8(c->r[14] + act::ACTION);
    react(c);
}
// 060A1496: past the pushes (R14 = the actor): the knock-back test and the reaction.
SH2_ENTRY void st092_060A1496(sh2_ctx *c) {
    react(c);
}
// 060A14CA: reaction 184 (R4 = the actor, the frame pushed): popped, then the setter by a tail jump.
SH2_ENTRY void st092_060A14CA(sh2_ctx *c) {
    pop_saves(c, S);
    GJUMP(c, st092::F_060A066E);
}
