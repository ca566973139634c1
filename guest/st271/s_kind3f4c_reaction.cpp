// Kind 3F4C's reaction step: action 192 from the knock-back on a newly pressed 0x04 while slowing, then
// reaction 184 to the kind's own action 184, every other value to GAME.BIN's reactions.
#include "guest/common/stage_kind_a_reaction.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_unit.h"

// 0609B7AC: R4 = the actor (kept in R14 under the pushed R14 and PR).
SH2_ENTRY void st271_0609B7AC(sh2_ctx *c) {
    push_saves(c, st271::SAVES_0609B7AC);
    c->r[14] = c->r[4];
    stage_kind_a_reaction(c, st271::SAVES_0609B7AC, 0x0609B7D2u, st271::F_0609A976, false);
}
