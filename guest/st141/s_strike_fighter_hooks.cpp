// The strike fighter's reaction step: action 192 out of the actions 96-98 on a pressed bit 0x0004 while
// backing off, then the pending reaction: 184 is the fighter's own setter, the rest GAME.BIN's
// dispatcher. Its check sequence, motion step and input checks are held bodies (bodies_strike.inc).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st141/st141.h"
#include "runtime/sh2_unit.h"

// 0609D02C: the reaction step, R4 = the actor.
SH2_ENTRY void st141_0609D02C(sh2_ctx *c) {
    const sh2_saves &S = st141::SAVES_0609D02C;
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609D05Au);
    }
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, rd8(c->r[4] + act::REACTION) == 0xB8 ? st141::F_0609C1F6 : game::F_06069540);
}
