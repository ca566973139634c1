// Kind A's movement check (ST051.BIN's code, guest/common/stage_st051_kind_a.cpp) and kind B's reaction
// step, which runs kind A's rules with kind B's own handler of reaction 184. Kind A's other checks, its
// motion and reaction steps and its computer control are ST051.BIN's bodies held 0x264 lower (bodies.inc).
#include "guest/common/stage_kind_a_reaction.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609D908, st051_0609DB6C)  // kind A: the movement check

// 0609F67A: kind B's reaction step, actor R4 (R14): button 0x04 cuts a knock-back (actions 96 to 98,
// negative X acceleration) short with action 192; then reaction 184 goes to kind B's own setter, every
// other one to GAME.BIN's reactions.
SH2_ENTRY void st05vs_0609F67A(sh2_ctx *c) {
    push_saves(c, st05vs::SAVES_0609F67A);
    c->r[14] = c->r[4];
    stage_kind_a_reaction(c, st05vs::SAVES_0609F67A, 0x0609F6A6u, st05vs::F_0609E85E, false);
}
