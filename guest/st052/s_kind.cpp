// The stage's own actor kind: its check step (the checks its check flags select, and a rare random
// action while walking), its motion step (its own motion modes 26 to 29, GAME.BIN's for the rest) and
// its reaction step (one button interrupting actions 96 to 98, then the pending reaction).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

// Plain returns, and motion modes 27 and 28, which the second stage's overlay holds with the same code.
SH2_SAME(0x0609BA12, m_0krnl_0600440E)
SH2_SAME(0x0609BA16, st021_0609F184)
SH2_SAME(0x0609BA80, st021_0609F1BA)
SH2_SAME(0x0609BADC, m_0krnl_0600440E)
SH2_SAME(0x0609BB1C, m_0krnl_0600440E)

namespace {

// X moves by the X speed along the facing.
void x_step(uint32_t a) {
    const uint32_t v = rd32(a + act::VX);
    const uint32_t x = rd32(a + act::X);
    wr32(a + act::X, rd8(a + act::FACING) == 0 ? x + v : x - v);
}

// The end of motion modes 26 and 29: standing once the animation has ended.
void stand_at_end(sh2_ctx *c) {
    if (rd8(c->r[4] + act::ANIM_END) == 1) GJUMP(c, game::F_0606AA00);
    RTS(c);
}

// The motion step from the call of its mode's handler on.
void motion_rest(sh2_ctx *c, bool after) {
    if (!after) {
        switch (rd8(c->r[14] + act::MOTION)) {
        case 26: GCALL_ARGS(c, st052::F_0609B9D8, 0x0609BFECu, c->r[14]); break;
        case 27: GCALL_ARGS(c, st052::F_0609BA16, 0x0609BFF4u, c->r[14]); break;
        case 28: GCALL_ARGS(c, st052::F_0609BA80, 0x0609BFFCu, c->r[14]); break;
        case 29: GCALL_ARGS(c, st052::F_0609BAE2, 0x0609C004u, c->r[14]); break;
        default: GCALL_ARGS(c, game::F_0606943C, 0x0609C00Eu, c->r[14]); break;
        }
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st052::F_0609BF18, 0x0609C01Au, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st052::SAVES_0609BFC8);
    RTS(c);
}

// The reaction step from its pending reaction on: action 184's setter or GAME.BIN's dispatcher.
void reaction_rest(sh2_ctx *c, bool called) {
    if (!called && !c->t) GCALL_ARGS(c, game::F_0606B144, 0x0609C060u, c->r[14]);
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, st052::SAVES_0609C030);
    if (c->r[0] == 184) GJUMP(c, st052::F_0609B888);
    GJUMP(c, game::F_06069540);
}

}  // namespace

// 0609B9D8: motion mode 26: X moves on animation frames 4 to 7.
SH2_ENTRY void st052_0609B9D8(sh2_ctx *c) {
    c->r[0] = act::FRAME;
    c->r[3] = 3;
    GJUMP(c, st052::F_0609B9DC);
}
// 0609B9DC: X moves while the byte at R4 + R0 lies above R3 and below 8; standing once the animation ends.
SH2_ENTRY void st052_0609B9DC(sh2_ctx *c) {
    const uint32_t f = rd8(c->r[4] + c->r[0]);
    if ((int32_t)f > (int32_t)c->r[3] && f < 8) x_step(c->r[4]);
    stand_at_end(c);
}
// 0609BAE2: motion mode 29: X moves on animation frames 1 and 2.
SH2_ENTRY void st052_0609BAE2(sh2_ctx *c) {
    const uint32_t f = rd8(c->r[4] + act::FRAME);
    if (f == 1 || f == 2) x_step(c->r[4]);
    stand_at_end(c);
}

// 0609BF18: the check step, R4 = the actor.
SH2_ENTRY void st052_0609BF18(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609BF18);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto leave;
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if ((c->r[0] == 22 || c->r[0] == 23) && rds8(k0::STORY_EVENT) == 0) {
        GCALL(c, k0::F_06012336, 0x0609BF46u);
        if ((c->r[0] & 0x7FFu) == 0) {
            c->r[4] = c->r[14];
            pop_saves(c, st052::SAVES_0609BF18);
            GJUMP(c, st052::F_0609B856);
        }
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & 1) GCALL_ARGS(c, st052::F_0609BB42, 0x0609BF88u, c->r[14]);
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & 4) {
        GCALL_ARGS(c, st052::F_0609BECE, 0x0609BF94u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & 2) {
        GCALL_ARGS(c, st052::F_0609BCD8, 0x0609BFACu, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS);
    if (c->r[0] & 8) GCALL_ARGS(c, st052::F_0609BE5C, 0x0609BFBEu, c->r[14]);
leave:
    pop_saves(c, st052::SAVES_0609BF18);
    RTS(c);
}

// 0609BFC8: the motion step, R4 = the actor: the mode's handler, then the check step again when asked.
SH2_ENTRY void st052_0609BFC8(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609BFC8);
    c->r[14] = c->r[4];
    motion_rest(c, false);
}
// 0609BFF4: the motion step past its mode-27 handler.
SH2_ENTRY void st052_0609BFF4(sh2_ctx *c) {
    motion_rest(c, true);
}

// 0609C030: the reaction step, R4 = the actor.
SH2_ENTRY void st052_0609C030(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609C030);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::ACTION);
    c->t = !((c->r[0] == 96 || c->r[0] == 97 || c->r[0] == 98) && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
             (rd16(c->r[14] + act::PRESSED) & 4));
    reaction_rest(c, false);
}
// 0609C058: the reaction step's call of action 192's setter unless T, then the pending reaction.
SH2_ENTRY void st052_0609C058(sh2_ctx *c) {
    reaction_rest(c, false);
}
