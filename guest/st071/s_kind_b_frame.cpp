// Kind B's hooks in the actor routine: the command recognisers once a frame, the input checks once a
// sub-step (its reaction and motion steps are held bodies of guest/common). Its motion modes 27 and 28
// are another stage's code.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609BE60, st021_0609F184)
SH2_SAME(0x0609BE96, st021_0609F1BA)

// 0609BF36: the command recognisers: GAME.BIN's standard slots, then slots 8 and 9.
SH2_ENTRY void st071_0609BF36(sh2_ctx *c) {
    push_saves(c, st071::SAVES_0609BF36);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609BF40u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609BF4Au, c->r[14], game::ST061_B_SLOT8, 8u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609BF54u, c->r[14], game::ST061_B_SLOT9, 9u);
    pop_saves(c, st071::SAVES_0609BF36);
    RTS(c);
}

namespace {

// The checks from the attack choosers on (R14 = the actor, R0 = the special-command chooser's result
// when `after_special`), then the epilogue.
void checks_tail(sh2_ctx *c, bool after_special) {
    if (after_special) {
        if ((c->r[0] & 0xFFu) != 0) goto done;
    } else if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609C2E2, 0x0609C3CCu);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609C0E4, 0x0609C3E0u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609C270, 0x0609C3F4u);
    }
done:
    pop_saves(c, st071::SAVES_0609C348);
    RTS(c);
}

}  // namespace

// 0609C348: the input checks: nothing while a reaction is pending; walking or running outside scenes,
// one sub-step in 512 starts an idle variation instead; else the choosers the check flags select.
SH2_ENTRY void st071_0609C348(sh2_ctx *c) {
    push_saves(c, st071::SAVES_0609C348);
    c->r[14] = c->r[4];
    c->r[13] = act::CHECKS;
    if (rd8(c->r[14] + act::REACTION) != 0) {
        pop_saves(c, st071::SAVES_0609C348);
        RTS(c);
        return;
    }
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if ((c->r[0] == 22 || c->r[0] == 23) && rd8(k0::STORY_EVENT) == 0) {
        GRANDOM(c, 0x0609C36Eu);
        if ((c->r[0] & 0x1FFu) == 0) {
            GRANDOM_MOD(c, 3u, 0x0609C376u, 0x0609C37Eu);
            c->r[4] = c->r[14];
            const uint32_t pick = c->r[0];
            pop_saves(c, st071::SAVES_0609C348);
            GJUMP(c, pick == 0 ? st071::F_0609BC1E : pick == 1 ? st071::F_0609BC50 : st071::F_0609BC7C);
        }
    }
    if (rd8(c->r[14] + c->r[13]) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609BF58, 0x0609C3B8u);
    }
    checks_tail(c, false);
}
// 0609C3CC: the checks past the special-command chooser, R0 = its result.
SH2_ENTRY void st071_0609C3CC(sh2_ctx *c) {
    checks_tail(c, true);
}
