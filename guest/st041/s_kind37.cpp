// The row-37 fighter kind's reaction step and the kind's pieces that other stages run with the same code
// at their own addresses. Its starters, checks, recognisers, motion step and motion modes 27 to 29 are
// held bodies (guest/common/stage_held_st041_kind37_*.cpp, bodies.inc), as is the second control task's
// input chooser; its leap (mode 26) is shared
// with another stage (guest/common/stage_st012.cpp).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st041/st041.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609AA46, st012_0609A206)
SH2_SAME(0x0609AD0C, st041_0609AD0C)  // a throw's last field and the spawn
SH2_SAME(0x0609B0E4, st041_0609B0E4)  // the movement check's tail into action 44
SH2_SAME(0x0609B552, st041_0609B552)  // the special moves' exit with R0 = R12

// 0609B6B8: the reaction step: action 192 out of the actions 96-98 on a pressed bit 0x0004 while the X
// acceleration is negative, then the pending reaction: 184 is the kind's own starter, the rest GAME.BIN's
// reactions. 0609B704: the tail, R14 popped, then GAME.BIN's reactions.
SH2_ENTRY void st041_0609B6B8(sh2_ctx *c) {
    const sh2_saves &S = st041::SAVES_06099656;
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609B6E6u);
    }
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, rd8(c->r[4] + act::REACTION) == 184 ? st041::F_0609A882 : game::F_06069540);
}
SH2_SAME(0x0609B704, st041_0609B704)  // the code other stages hold
// 0609B8FE: the second control task's chooser's press for facing 0 (its body is held, bodies.inc).
SH2_SAME(0x0609B8FE, st041_0609B8FE)
