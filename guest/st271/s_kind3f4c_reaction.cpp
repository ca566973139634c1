// Kind 3F4C's reaction step: action 192 from the knock-back on a newly pressed 0x04 while slowing, then
// reaction 184 to the kind's own action 184, every other value to GAME.BIN's reactions.
#include "guest/common/stage_kind_a_reaction.h"
#include "guest/game/game.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_unit.h"

// 0609B7AC: R4 = the actor (kept in R14 under the pushed R14 and PR).
SH2_ENTRY void st271_0609B7AC(sh2_ctx *c) {
    push_saves(c, st271::SAVES_0609B7AC);
    c->r[14] = c->r[4];
    stage_kind_a_reaction(c, st271::SAVES_0609B7AC, 0x0609B7D2u, st271::F_0609A976, false);
}

// 0609B7B2: the same past the pushes (R14 = the actor, R0 = the action's offset).
SH2_ENTRY void st271_0609B7B2(sh2_ctx *c) {
    stage_kind_a_reaction(c, st271::SAVES_0609B7AC, 0x0609B7D2u, st271::F_0609A976, false);
}

// 0609B7E2: the pending reaction's dispatch (R0 = the reaction, R1 = 184, R14 = the actor): the kind's own
// action 184 when they match, GAME.BIN's reactions otherwise, by a tail jump with R4 = the actor.
SH2_ENTRY void st271_0609B7E2(sh2_ctx *c) {
    const uint32_t to = (c->r[0] & 0xFFu) == c->r[1] ? st271::F_0609A976 : game::F_06069540;
    c->r[4] = c->r[14];
    pop_saves(c, st271::SAVES_0609B7AC);
    GJUMP(c, to);
}
