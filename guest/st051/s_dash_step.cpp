// The dash-charge kind's once-a-frame and sub-step routines: the reaction step (the hit actor's score,
// the action-192 follow-up, action 184 of its own or GAME.BIN's common reaction step), the command
// sequences (the standard recognisers and the kind's slots 8 and 9), the flag checks with the random
// idle actions, and the motion step over the kind's modes 26 to 29 with its second run of the checks.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

SH2_SAME(0x0609ACFC, st011_0609ACF4)  // the set-up
SH2_SAME(0x0609AF48, st011_0609AF40)  // mode 26: X moves on the animation frames 4 to 7
SH2_SAME(0x0609B03E, st051_0609B03E)  // inside mode 28: the new X, then action 18 at the end
SH2_SAME(0x0609B054, st011_0609B04C)  // mode 29: X moves on the animation frames 1 and 2
SH2_SAME(0x0609B5C0, vs_060A0CF8)     // the motion step's re-run slot: R4 = R14, +274 cleared, return

namespace {

constexpr uint32_t SCORE = act::SCORE;  // s16 of the actor at +204, lowered by 4

// Reaction step from the pending reaction's load on (R0 = byte +275 sign-extended, R1 = 184).
void reaction_tail(sh2_ctx *c) {
    c->r[4] = c->r[14];
    pop_saves(c, st051::SAVES_0609B5CE);
    GJUMP(c, (c->r[0] & 0xFFu) == c->r[1] ? st051::F_0609AE04 : game::F_06069540);
}

// From the test of the actions 96 to 98 on: action 192 while falling back with 0x04 newly pressed.
void reaction_192(sh2_ctx *c) {
    const uint32_t a = c->r[14];
    if (rd8(a + act::ACTION) - 96u < 3u && (int32_t)rd32(a + act::AX) < 0 &&
        (rd16(a + act::PRESSED) & 4u) != 0) {
        c->r[4] = a;
        GCALL(c, game::F_0606B144, 0x0609B636u);
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::REACTION);
    c->r[1] = 184;
    reaction_tail(c);
}

// The score of the actor R2 lowered by 4 (R0 = 254).
void reaction_score(sh2_ctx *c) {
    wr16(c->r[2] + c->r[0], rd16(c->r[2] + c->r[0]) - 4u);
    reaction_192(c);
}

}  // namespace

// 0609B5CE: the reaction step of actor R4.
SH2_ENTRY void st051_0609B5CE(sh2_ctx *c) {
    push_saves(c, st051::SAVES_0609B5CE);
    c->r[14] = c->r[4];
    const uint32_t a = c->r[14];
    if (rds8(a + act::REACTION) != 0 && rd8(a + act::ACTION) - 64u < 3u) {
        c->r[2] = rd32(a + act::HITTER);
        if (c->r[2] != 0) {
            c->r[0] = SCORE;
            reaction_score(c);
            return;
        }
    }
    reaction_192(c);
}
// 0609B604: the hit actor's score (R2 = it, R0 = 254), then the rest.
SH2_ENTRY void st051_0609B604(sh2_ctx *c) {
    reaction_score(c);
}
// 0609B63A: action 184 of the kind's own, or GAME.BIN's common reaction step, by a jump.
SH2_ENTRY void st051_0609B63A(sh2_ctx *c) {
    reaction_tail(c);
}

// 0609B092: the command sequences of actor R4: the standard recognisers, then slots 8 and 9 from
// GAME.BIN's command tables.
SH2_ENTRY void st051_0609B092(sh2_ctx *c) {
    push_saves(c, st051::SAVES_0609B092);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609B09Cu, c->r[14]);
    GCALL_ARGS(c, game::F_0606925C, 0x0609B0A6u, c->r[14], game::ST061_B_SLOT8, 8u);
    c->r[4] = c->r[14];
    c->r[5] = game::ST061_B_SLOT9;
    c->r[6] = 9;
    pop_saves(c, st051::SAVES_0609B092);
    GJUMP(c, game::F_0606925C);
}

namespace {

enum checks_from : uint32_t {
    // 0609B4A4: the flag checks of actor R4.
    K_TOP = 0x0609B4A4u,
    // 0609B4C0: the test of action 23 (R4 = the action byte, not 22).
    K_23 = 0x0609B4C0u,
    // 0609B4F2: the idle pick 1 or 2 (R13 = it).
    K_PICK = 0x0609B4F2u,
    // 0609B526: the command check's result (R0), then the remaining checks.
    K_COMMAND = 0x0609B526u,
    // 0609B552: the air-attack check's result (R0 sign-extended): T = 1 when it is 0, return.
    K_AIR = 0x0609B552u,
};

void checks_leave(sh2_ctx *c) {
    pop_saves(c, st051::SAVES_0609B4A4);
    RTS(c);
}

}  // namespace

// The flag checks of actor R14: the random idle actions while walking or running, else the checks the
// flag byte +273 selects (bit 0, 2, 1, 3; bit 4 selects nothing).
SH2_INNER(st051_checks, 0x0609B4A4u, 0x0609B4C0u, 0x0609B4F2u, 0x0609B526u, 0x0609B552u)
void st051_checks(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case K_TOP: break;
    case K_23: goto test_23;
    case K_PICK: goto pick;
    case K_COMMAND: goto command;
    case K_AIR: goto air;
    }
    push_saves(c, st051::SAVES_0609B4A4);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) return checks_leave(c);
    c->r[4] = rd8(c->r[14] + act::ACTION);
    if (c->r[4] == 22) goto idle;
test_23:
    if (c->r[4] != 23) goto flags;
idle:
    if (rd8(k0::STORY_EVENT) != 0) goto flags;
    GRANDOM(c, 0x0609B4D0u);
    if ((c->r[0] & 0x1FFu) != 0) goto flags;
    GRANDOM_MOD(c, 3u, 0x0609B4D8u, 0x0609B4E0u);
    c->r[13] = (uint32_t)(int32_t)(int16_t)c->r[0];
    if (c->r[13] == 0) {
        GCALL_ARGS(c, st051::F_0609AD7A, 0x0609B4EAu, c->r[14]);
        return checks_leave(c);
    }
pick:
    if (c->r[13] == 1) {
        GCALL_ARGS(c, st051::F_0609ADAC, 0x0609B4FCu, c->r[14]);
        return checks_leave(c);
    }
    if (c->r[13] == 2) {
        c->r[4] = c->r[14];
        pop_saves(c, st051::SAVES_0609B4A4);
        GJUMP(c, st051::F_0609ADD8);
        return;
    }
    return checks_leave(c);

flags:
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st051::F_0609B0B4, 0x0609B51Au, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st051::F_0609B43E, 0x0609B526u, c->r[14]);
    command:
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
        if (c->r[0] != 0) return checks_leave(c);
    }
    // Bit 4 is tested and selects nothing for this kind.
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st051::F_0609B240, 0x0609B542u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) return checks_leave(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        GCALL_ARGS(c, st051::F_0609B3CC, 0x0609B550u, c->r[14]);
        c->r[0] = (uint32_t)(int32_t)(int8_t)c->r[0];
    air:
        c->t = c->r[0] == 0;
    }
    checks_leave(c);
}

// 0609B570: the motion step of actor R4: the kind's modes 26 to 29 or GAME.BIN's common step, then the
// flag checks once more when +274 asks for it.
SH2_ENTRY void st051_0609B570(sh2_ctx *c) {
    push_saves(c, st051::SAVES_0609B570);
    c->r[14] = c->r[4];
    const uint32_t m = rd8(c->r[14] + act::MOTION);
    c->r[4] = c->r[14];
    if (m == 26)
        GCALL(c, st051::F_0609AF48, 0x0609B590u);
    else if (m == 27)
        GCALL(c, st051::F_0609AFBC, 0x0609B598u);
    else if (m == 28)
        GCALL(c, st051::F_0609AFF2, 0x0609B5A0u);
    else if (m == 29)
        GCALL(c, st051::F_0609B054, 0x0609B5A8u);
    else
        GCALL(c, game::F_0606943C, 0x0609B5B0u);
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st051::F_0609B4A4, 0x0609B5C2u);
        c->r[3] = 0;
        c->r[0] = act::RERUN;
        wr8(c->r[14] + c->r[0], c->r[3]);
    }
    pop_saves(c, st051::SAVES_0609B570);
    RTS(c);
}
