// The aura fighter's reaction step: the third point pair kept full, actions 96 to 98 turned into action
// 192 by button 0x04 while the horizontal acceleration is negative, then the pending reaction (184
// through the stage's own starter, any other through GAME.BIN's).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st222/st222.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 060A10D8: R4 = the actor (R14), R14 then PR pushed, R3 = 96, R0 = 252. 060A10DE: past the push of R14
// (R0 = 252). 060A10EE: the action test (R4 = the action byte sign-extended, R3 = 96).
SH2_INNER(st222_aura_reaction, st222::F_060A10D8, 0x060A10DEu, 0x060A10EEu)
void st222_aura_reaction(sh2_ctx *c, uint32_t e) {
    if (e == 0x060A10EEu) goto action;
    if (e != 0x060A10DEu) {
        push(c, c->r[14]);
        c->r[3] = 96;
        c->r[0] = 252;
    }
    c->r[14] = c->r[4];
    push(c, c->pr);
    wr16(c->r[14] + c->r[0], 9999);
    wr16(c->r[14] + act::STUN, 9999);
    c->r[4] = (uint32_t)(int32_t)rds8(c->r[14] + act::ACTION);
action:
    if (c->r[4] >= c->r[3] && c->r[4] < 99 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x04u))
        GCALL_ARGS(c, game::F_0606B144, 0x060A1112u, c->r[14]);
    c->r[4] = c->r[14];
    const uint32_t next = rd8(c->r[14] + act::REACTION) == 184 ? st222::F_0609DECE : game::F_06069540;
    pop_saves(c, st222::SAVES_060A10D8);
    GJUMP(c, next);
}
