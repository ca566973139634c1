// Kind B's hooks in the actor routine: the reaction step and the command recognisers once a frame, the
// input checks and the motion step once a sub-step. Its motion modes 27 and 28 are another stage's code.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

void st021_0609F184(sh2_ctx *c);
void st021_0609F1BA(sh2_ctx *c);

SH2_SAME(0x0609BE60, st021_0609F184)
SH2_SAME(0x0609BE96, st021_0609F1BA)

// 0609C472: the reaction step: the hitter's score lowered by 4 while a reaction is pending in actions
// 64 to 66, the quick recovery from actions 96 to 98, then reaction 184 (the kind's own) or GAME.BIN's
// reaction service as a tail call.
SH2_ENTRY void st071_0609C472(sh2_ctx *c) {
    push_saves(c, st071::SAVES_0609BF36);
    c->r[14] = c->r[4];
    {
        const uint32_t a = c->r[14];
        const uint32_t n = rd8(a + act::ACTION);
        if (rd8(a + act::REACTION) != 0 && n >= 64 && n <= 66) {
            const uint32_t h = rd32(a + act::HITTER);
            if (h != 0) wr16(h + act::SCORE, rd16(h + act::SCORE) - 4u);
        }
    }
    {
        const uint32_t a = c->r[14];
        const uint32_t n = rd8(a + act::ACTION);
        if (n > 95 && n < 99 && (int32_t)rd32(a + act::AX) < 0 && (rd16(a + act::PRESSED) & 0x0004u)) {
            c->r[4] = a;
            GCALL(c, game::F_0606B144, 0x0609C4B6u);
        }
    }
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, st071::SAVES_0609BF36);
    GJUMP(c, c->r[0] == 184 ? st071::F_0609BCA8 : game::F_06069540);
}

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

namespace {

// The motion step's re-run test and epilogue (R14 = the actor).
void motion_tail(sh2_ctx *c) {
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609C348, 0x0609C44Cu);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st071::SAVES_0609BF36);
    RTS(c);
}

}  // namespace

// 0609C414: the motion step: the kind's modes 26 to 29, GAME.BIN's common step for the others; then
// the input checks again when the re-run flag is 1.
SH2_ENTRY void st071_0609C414(sh2_ctx *c) {
    push_saves(c, st071::SAVES_0609BF36);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    c->r[3] = c->r[0] == 26   ? st071::F_0609BDEC
              : c->r[0] == 27 ? st071::F_0609BE60
              : c->r[0] == 28 ? st071::F_0609BE96
              : c->r[0] == 29 ? st071::F_0609BEF8
                              : 0u;
    if (c->r[3] == 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606943C, 0x0609C43Cu);
        motion_tail(c);
        return;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609C43Cu);
    motion_tail(c);
}
// 0609C430: the motion step's call of GAME.BIN's common step (the frame pushed, R14 = the actor).
SH2_ENTRY void st071_0609C430(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606943C, 0x0609C43Cu);
    motion_tail(c);
}
