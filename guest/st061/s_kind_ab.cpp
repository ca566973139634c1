// The stage's character kinds A and B: their check routines (the checks the check flags select; kind
// B's idle actions drawn now and then), motion routines (the kinds' own motion modes, else the common
// step, then the re-check), kind B's reaction step and both kinds' command recognisers. Motion modes
// and a set-up that other stages hold with the same code are their rows.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st061/st061.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609AD8C, st011_0609ACF4)
SH2_SAME(0x0609AFD8, st011_0609AF40)
SH2_SAME(0x0609B04C, st021_0609F184)
SH2_SAME(0x0609B082, st021_0609F1BA)
SH2_SAME(0x0609B0E4, st011_0609B04C)
SH2_SAME(0x0609B144, st052_0609F078)  // kind B's move check

namespace {

constexpr uint32_t RECHECK = 274, PRESSED = 420, OTHER = 204;

// The re-check after a motion step: the kind's check routine once more.
#define RECHECK_AFTER(c, check, ret)                                                                         \
    do {                                                                                                     \
        if (rd8((c)->r[14] + RECHECK) == 1) {                                                                \
            GCALL_ARGS(c, check, ret, (c)->r[14]);                                                           \
            wr8((c)->r[14] + RECHECK, 0);                                                                    \
        }                                                                                                    \
    } while (0)

}  // namespace

// 0609A606: kind A's check routine, R4 = the actor: the move, attack and air attack checks by the
// check flags while no reaction is pending.
SH2_ENTRY void st061_0609A606(sh2_ctx *c) {
    push_saves(c, st061::SAVES_0609A606);
    c->r[14] = c->r[4];
    c->r[0] = rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto leave;
    if (rd8(c->r[14] + act::CHECKS) & 1) GCALL_ARGS(c, st061::F_0609A6B0, 0x0609A620u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 2) {
        GCALL_ARGS(c, st061::F_0609A7A0, 0x0609A62Eu, c->r[14]);
        if (c->r[0] & 0xFF) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 8) GCALL_ARGS(c, st061::F_0609A886, 0x0609A640u, c->r[14]);
leave:
    pop_saves(c, st061::SAVES_0609A606);
    RTS(c);
}

// 0609A654: kind A's motion routine: mode 26 its own, the others the common step; then the re-check.
SH2_ENTRY void st061_0609A654(sh2_ctx *c) {
    push_saves(c, st061::SAVES_0609A606);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::MOTION) == 26)
        GCALL_ARGS(c, st061::F_0609AA24, 0x0609A66Au, c->r[14]);
    else
        GCALL_ARGS(c, game::F_0606943C, 0x0609A672u, c->r[14]);
    RECHECK_AFTER(c, st061::F_0609A606, 0x0609A67Eu);
    pop_saves(c, st061::SAVES_0609A606);
    RTS(c);
}

// 0609A68E: kind A's command recognisers: the standard slots, then slots 8 and 9 from the kind's
// tables (the last by a tail jump).
SH2_ENTRY void st061_0609A68E(sh2_ctx *c) {
    push_saves(c, st061::SAVES_0609A606);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609A698u, c->r[14]);
    GCALL_ARGS(c, game::F_0606925C, 0x0609A6A2u, c->r[14], game::ST061_A_SLOT8, 8u);
    c->r[4] = c->r[14];
    pop_saves(c, st061::SAVES_0609A606);
    c->r[5] = game::ST061_A_SLOT9;
    c->r[6] = 9;
    GJUMP(c, game::F_0606925C);
}

// Kind A's set-up (parameter block 0x060935CC, scale 1.0), its reaction step (GAME.BIN's common
// reactions) and its motion mode 26 (the leap) are ST031.BIN's second kind's routines.
SH2_SAME(0x0609A5F8, st031_0609C260)
SH2_SAME(0x0609A8C2, st031_0609C52A)
SH2_SAME(0x0609AA24, st031_0609C68C)

namespace {

enum b_check_entry : uint32_t {
    // 0609B534: kind B's check routine, R4 = the actor.
    BC_START = 0x0609B534u,
    // 0609B552: its test for action 23 (R0 = the action).
    BC_IDLE23 = 0x0609B552u,
    // 0609B5C0: its attack check test (R0 = the check flags).
    BC_BIT1 = 0x0609B5C0u,
};

}  // namespace

// Kind B's check routine: now and then an idle action in actions 22 and 23 outside events, else the
// move, command, attack and air attack checks by the check flags.
SH2_INNER(st061_kind_b_check, 0x0609B534u, 0x0609B552u, 0x0609B5C0u)
void st061_kind_b_check(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case BC_START: break;
    case BC_IDLE23: goto idle23;
    case BC_BIT1: goto bit1;
    }
    push_saves(c, st061::SAVES_0609B534);
    c->r[14] = c->r[4];
    if (rds8(c->r[14] + act::REACTION) != 0) goto leave;
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] == 22) goto idle;
idle23:
    if (c->r[0] != 23) goto checks;
idle:
    if (rds8(k0::STORY_EVENT) != 0) goto checks;
    GCALL(c, k0::F_06012336, 0x0609B566u);
    if (c->r[0] & 0x1FF) goto checks;
    GCALL(c, k0::F_06012336, 0x0609B56Eu);
    c->r[1] = c->r[0];
    c->r[0] = 3;
    GCALL(c, k0::F_0601B86C, 0x0609B576u);
    c->r[13] = sx16(c->r[0]);
    c->r[4] = c->r[14];
    if (c->r[13] == 0) {
        GCALL(c, st061::F_0609AE0A, 0x0609B586u);
        goto leave;
    }
    if (c->r[13] == 1) {
        GCALL(c, st061::F_0609AE3C, 0x0609B592u);
        goto leave;
    }
    if (c->r[13] == 2) {
        pop_saves(c, st061::SAVES_0609B534);
        GJUMP(c, st061::F_0609AE68);
    }
    goto leave;
checks:
    if (rd8(c->r[14] + act::CHECKS) & 1) GCALL_ARGS(c, st061::F_0609B144, 0x0609B5A4u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 4) {
        GCALL_ARGS(c, st061::F_0609B4CE, 0x0609B5B2u, c->r[14]);
        if (c->r[0] & 0xFF) goto leave;
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS);
bit1:
    if (c->r[0] & 2) {
        GCALL_ARGS(c, st061::F_0609B2D0, 0x0609B5CCu, c->r[14]);
        if (c->r[0] & 0xFF) goto leave;
    }
    if (rd8(c->r[14] + act::CHECKS) & 8) GCALL_ARGS(c, st061::F_0609B45C, 0x0609B5DEu, c->r[14]);
leave:
    pop_saves(c, st061::SAVES_0609B534);
    RTS(c);
}

namespace {

enum b_motion_entry : uint32_t {
    // 0609B600: kind B's motion routine, R4 = the actor.
    BM_START = 0x0609B600u,
    // 0609B604: the same past its push of R14 (R14 = the actor).
    BM_PUSHED = 0x0609B604u,
    // 0609B63A: the mode-29 call's delay slot: the re-check without a motion step.
    BM_MODE29_SLOT = 0x0609B63Au,
};

}  // namespace

// Kind B's motion routine: modes 26 to 29 its own, the others the common step; then the re-check.
SH2_INNER(st061_kind_b_motion, 0x0609B600u, 0x0609B604u, 0x0609B63Au)
void st061_kind_b_motion(sh2_ctx *c, uint32_t e) {
    uint32_t step = game::F_0606943C;
    switch (e) {
    case BM_START:
        push(c, c->r[14]);
        c->r[14] = c->r[4];
        break;
    case BM_PUSHED: break;
    case BM_MODE29_SLOT: c->r[4] = c->r[14]; goto recheck;
    }
    push_saves(c, st061::SAVES_0609A606, 1);
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: step = st061::F_0609AFD8; break;
    case 27: step = st061::F_0609B04C; break;
    case 28: step = st061::F_0609B082; break;
    case 29: step = st061::F_0609B0E4; break;
    default: break;
    }
    GCALL_ARGS(c, step, 0x0609B63Cu, c->r[14]);
recheck:
    RECHECK_AFTER(c, st061::F_0609B534, 0x0609B64Cu);
    pop_saves(c, st061::SAVES_0609A606);
    RTS(c);
}

// Kind B's reaction step: a pending reaction in actions 64 to 66 costs the other actor 4 points; in
// actions 96 to 98, falling back with button 4, action 192; then the reactions by a tail jump.
// 0609B65E: kind B's reaction step, R4 = the actor.
// 0609B6A8: its test of actions 96 to 98 (R4 = the action, R1 = 98).
SH2_INNER(st061_kind_b_reaction, 0x0609B65Eu, 0x0609B6A8u)
void st061_kind_b_reaction(sh2_ctx *c, uint32_t entry) {
    const bool high = entry == 0x0609B6A8u;
    if (high) goto high_actions;
    push_saves(c, st061::SAVES_0609A606);
    c->r[14] = c->r[4];
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (rds8(c->r[14] + act::REACTION) != 0 && c->r[4] >= 64 && c->r[4] <= 66) {
        c->r[3] = rd32(c->r[14] + OTHER);
        if (c->r[3] != 0) wr16(c->r[3] + act::SCORE, rd16(c->r[3] + act::SCORE) - 4);
    }
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] < 96) goto react;
    c->r[1] = 98;
high_actions:
    if (c->r[4] <= c->r[1] && (int32_t)rd32(c->r[14] + act::AX) < 0 && (rd16(c->r[14] + PRESSED) & 4))
        GCALL_ARGS(c, game::F_0606B144, 0x0609B6C6u, c->r[14]);
react:
    c->r[4] = c->r[14];
    pop_saves(c, st061::SAVES_0609A606);
    if (rd8(c->r[4] + act::REACTION) == 184) GJUMP(c, st061::F_0609AE94);
    GJUMP(c, game::F_06069540);
}

// Kind B's command recognisers: the standard slots, then slots 8 and 9 from the kind's tables.
// 0609B122: kind B's command recognisers, R4 = the actor.
// 0609B138: their slot-9 tail (R6 = 9).
SH2_INNER(st061_kind_b_commands, 0x0609B122u, 0x0609B138u)
void st061_kind_b_commands(sh2_ctx *c, uint32_t entry) {
    const bool slot9 = entry == 0x0609B138u;
    if (slot9) goto last;
    push_saves(c, st061::SAVES_0609A606);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609B12Cu, c->r[14]);
    GCALL_ARGS(c, game::F_0606925C, 0x0609B136u, c->r[14], game::ST061_B_SLOT8, 8u);
    c->r[6] = 9;
last:
    c->r[4] = c->r[14];
    pop_saves(c, st061::SAVES_0609A606);
    c->r[5] = game::ST061_B_SLOT9;
    GJUMP(c, game::F_0606925C);
}

#undef RECHECK_AFTER
