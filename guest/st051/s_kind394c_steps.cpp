// The fighter kind of parameter block 0609394C: its set-up and modes (the same code as other stages') and
// its check step (the rare idle move while walking or running, else the checks the flag byte selects).
// Its starters, command recognisers, motion step and reaction step are held bodies that ST082.BIN holds
// too (guest/common/stage_held_kind394c.cpp).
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
