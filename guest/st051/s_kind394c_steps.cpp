// The fighter kind of parameter block 0609394C: its set-up (the same code as other stages'), its action
// step (action 192 out of the knock-back actions, the kind's own action 184 for that reaction), its
// command recognisers with the kind's slots 8 and 9, its check step (the rare idle move while walking
// or running, else the checks the flag byte selects) and its motion step (the kind's modes 26 to 29,
// the same code as other stages' kinds, else GAME.BIN's; then the asked-for second check step).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

void m_0krnl_06016810(sh2_ctx *c);
void st011_0609AF40(sh2_ctx *c);
void st011_0609B04C(sh2_ctx *c);
void st021_0609F184(sh2_ctx *c);
void st021_0609F1BA(sh2_ctx *c);
void st051_06099CCC(sh2_ctx *c);
void vs_06092A9C(sh2_ctx *c);

// The set-up and the pieces this kind holds with the same code as other modules.
SH2_SAME(0x06099CCC, st051_06099CCC)    // set-up: parameter block 0609394C, scale 1.0
SH2_SAME(0x06099EC8, vs_06092A9C)       // the starters' exit: pops R14 and returns
SH2_SAME(0x06099ECC, st011_0609AF40)    // mode 26: X moves on the animation frames 4 to 7
SH2_SAME(0x06099F0A, st021_0609F184)    // mode 27: X moves on animation frame 1 only
SH2_SAME(0x06099F74, st021_0609F1BA)    // mode 28: the braked low slide
SH2_SAME(0x06099FD6, st011_0609B04C)    // mode 29: X moves on the animation frames 1 and 2
SH2_SAME(0x0609A408, m_0krnl_06016810)  // R0 = 0 and return

namespace {

const sh2_saves &S = st051::SAVES_06099CDA;

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The check step from its flag tests on (R14 = the actor, its frame pushed), entered at the return of
// the command check when `after_command`. The flag byte is read afresh before each test: bit 0 (the
// move-input check, its result not looked at), bit 2 (the command check), bit 4 (nothing), bit 1 (the
// ground-attack check); a non-zero low byte of R0 after bits 2 and 1 ends the step; bit 3 last.
void checks(sh2_ctx *c, bool after_command) {
    if (after_command) goto command_done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st051::F_0609A036, 0x0609A440u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st051::F_0609A3C2, 0x0609A488u);
    command_done:
        if ((c->r[0] & 0xFFu) != 0) return leave(c);
    }
    // Bit 4 is tested and selects nothing.
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st051::F_0609A1CC, 0x0609A4A0u);
        if ((c->r[0] & 0xFFu) != 0) return leave(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st051::F_0609A350, 0x0609A4B4u);
    }
    leave(c);
}

}  // namespace

// 0609A014: GAME.BIN's standard command recognisers, then the kind's slots 8 and 9.
SH2_ENTRY void st051_0609A014(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609A01Eu);
    GCALL_ARGS(c, game::F_0606925C, 0x0609A028u, c->r[14], st051::CMD_SLOT8, 8);
    c->r[4] = c->r[14];
    c->r[5] = st051::CMD_SLOT9;
    c->r[6] = 9;
    pop_saves(c, S);
    GJUMP(c, game::F_0606925C);
}

// 0609A40C: nothing while a reaction is pending; a walking or running actor takes the idle move one
// time in 2048 outside scripted scenes (no check in that call); otherwise the checks the flags select.
SH2_ENTRY void st051_0609A40C(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) return leave(c);
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if ((action == 22 || action == 23) && rd8(k0::STORY_EVENT) == 0) {
        GCALL(c, k0::F_06012336, 0x0609A430u);
        if ((c->r[0] & 0x7FFu) == 0) {
            c->r[4] = c->r[14];
            pop_saves(c, S);
            GJUMP(c, st051::F_06099D4A);
            return;
        }
    }
    checks(c, false);
}

// 0609A488: the check step at the return of the command check, R0 = its result.
SH2_ENTRY void st051_0609A488(sh2_ctx *c) {
    checks(c, true);
}

// 0609A4BC: the motion routine of the mode (the kind's 26 to 29, GAME.BIN's for the others), then the
// asked-for second check step (a re-run flag of exactly 1, cleared after it).
SH2_ENTRY void st051_0609A4BC(sh2_ctx *c) {
    static const uint32_t MODES[4] = {st051::F_06099ECC, st051::F_06099F0A, st051::F_06099F74,
                                      st051::F_06099FD6};
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t mode = rd8(c->r[14] + act::MOTION);
    c->r[3] = mode >= 26 && mode <= 29 ? MODES[mode - 26] : game::F_0606943C;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609A4F6u);
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st051::F_0609A40C, 0x0609A504u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    leave(c);
}

// 0609A524: a newly pressed 0x0004 while the X acceleration is negative in actions 96 to 98 starts action
// 192; then reaction 184 goes to the kind's own starter and every other one to GAME.BIN's reactions.
SH2_ENTRY void st051_0609A524(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609A550u);
    }
    c->r[4] = c->r[14];
    const uint32_t target = rd8(c->r[14] + act::REACTION) == 184 ? st051::F_06099D7C : game::F_06069540;
    pop_saves(c, S);
    GJUMP(c, target);
}
