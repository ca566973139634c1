// The stage character's reaction step: in the knock-back actions a newly pressed 0x0004 gets up first
// (action 192), then reaction 184 is the character's own, every other one GAME.BIN's, by a jump.
#include "guest/common/records.h"
#include "guest/common/stage_kind_a_reaction.h"
#include "guest/game/game.h"
#include "guest/st232/st232.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum reaction_entry : uint32_t {
    R_START = 0x0609B9E4u,
    R_JOIN = 0x0609BA12u,
};

}  // namespace

// 0609B9E4: the reaction step of actor R4 (R14 and PR pushed, R14 = the actor).
// 0609BA12: the delay slot of the get-up call, where both paths join: R4 = R14, then the reaction.
SH2_INNER(st232_char_reaction, 0x0609B9E4u, 0x0609BA12u)
void st232_char_reaction(sh2_ctx *c, uint32_t e) {
    if (e == R_JOIN) {
        c->r[4] = c->r[14];
        const uint32_t to = rd8(c->r[14] + act::REACTION) == 184 ? st232::F_06099B36 : game::F_06069540;
        pop_saves(c, st232::SAVES_0609B9E4);
        GJUMP(c, to);
    }
    push_saves(c, st232::SAVES_0609B9E4);
    c->r[14] = c->r[4];
    stage_kind_a_reaction(c, st232::SAVES_0609B9E4, 0x0609BA14u, st232::F_06099B36, false);
}
