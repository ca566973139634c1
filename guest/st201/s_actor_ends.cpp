// The actor routine's ends, each entered by a jump with the routine's nine-word frame on the stack (R14
// the actor, R13 0): the set-up's stored-stats tail, the state step, the removal of a state-3 actor and
// the common epilogue (the shared frame pop).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st201/st201.h"
#include "runtime/sh2_unit.h"

void vs_0606A50A(sh2_ctx *c);

// 060993D6: MACL, PR and R8 to R14 popped, return.
SH2_SAME(0x060993D6, vs_0606A50A)

namespace {
// 0609936C: the state word one up, then the epilogue.
void state_step(sh2_ctx *c) {
    c->r[0] = static_cast<uint32_t>(rds16(c->r[14] + act::STATE)) + 1;
    wr16(c->r[14] + act::STATE, c->r[0]);
    vs_0606A50A(c);
}
// 060993B8: R0 = the pattern, R3 = the drawer, R4 = the actor: the last draw, then the record run freed
// by a jump with the frame popped (the free returns to the routine's caller).
void last_draw(sh2_ctx *c) {
    wr16(c->r[14] + act::PATTERN, c->r[0]);
    c->r[4] += act::DRAW;
    GCALL(c, c->r[3], 0x060993BEu);
    c->r[4] = c->r[14];
    pop_saves(c, st201::SAVES_06098104);
    c->r[2] = k0::F_060093FA;
    GJUMP(c, c->r[2]);
}
}  // namespace

// 06098582: a slot without the derived-stats mark: the stats from the slot's character record, then the
// state step.
SH2_ENTRY void st201_06098582(sh2_ctx *c) {
    GCALL_ARGS(c, game::F_0606F0E8, 0x0609858Au, c->r[14]);
    state_step(c);
}

SH2_ENTRY void st201_0609936C(sh2_ctx *c) {
    state_step(c);
}

// 0609939C: the slot's entries in the panel, actor and sub-task tables cleared, then the last draw with
// pattern 0.
SH2_ENTRY void st201_0609939C(sh2_ctx *c) {
    c->r[0] = act::SLOT;
    c->r[4] = static_cast<uint32_t>(rd8(c->r[14] + c->r[0])) << 2;
    wr32(k0::STORY_PANEL_TABLE + c->r[4], c->r[13]);
    c->r[3] = k0::STORY_ACTORS + c->r[4];
    wr32(c->r[3], c->r[13]);
    c->r[0] = k0::STORY_SUBTASKS;
    wr32(c->r[0] + c->r[4], c->r[13]);
    c->r[0] = c->r[13];
    c->r[3] = k0::F_0600F0A8;
    c->r[4] = c->r[14];
    last_draw(c);
}

SH2_ENTRY void st201_060993B8(sh2_ctx *c) {
    last_draw(c);
}
