// The beam fighter's reaction step: the action-192 rule of actions 96 to 98, then the pending reaction,
// 184 to the fighter's own starter and every other one to GAME.BIN's common reactions.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st153/st153.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t OWN_REACTION = 0x0609A75Eu;  // action starter of reaction 184

}  // namespace

// The head 0609B864 pushes R14 and runs on here (a plain body in guest/common).
SH2_SAME(0x0609B864, st153_0609B864)

// 0609B866: R4 = the actor, R14 pushed. 0609B884 is the pad test (R14 = the actor, R14 and PR pushed);
// 0609B898 the dispatch on R0 = the reaction byte.
SH2_INNER(st153_reaction_step, 0x0609B866u, 0x0609B884u, 0x0609B898u)
void st153_reaction_step(sh2_ctx *c, uint32_t entry) {
    switch (entry) {
    case 0x0609B884u: goto pad;
    case 0x0609B898u: goto dispatch;
    default: break;
    }
    push(c, c->pr);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] < 96 || c->r[0] > 98 || (int32_t)rd32(c->r[14] + act::AX) >= 0) goto reaction;
pad:
    if (rd16(c->r[14] + act::PRESSED) & 0x0004u) GCALL_ARGS(c, game::F_0606B144, 0x0609B894u, c->r[14]);
reaction:
    c->r[0] = rd8(c->r[14] + act::REACTION);
dispatch:
    c->r[4] = c->r[14];
    pop_saves(c, st153::SAVES_0609B864);
    GJUMP(c, (c->r[0] & 0xFFu) == 184 ? OWN_REACTION : game::F_06069540);
}

// 0609B8B6: the last jump's delay slot entered on its own: R14 popped, then on into the code that follows
// (the computer-control task at 0609B8B8, which the interpreter runs).
SH2_ENTRY void st153_0609B8B6(sh2_ctx *c) {
    c->r[14] = pop(c);
    GJUMP(c, st153::F_0609B8B8);
}
