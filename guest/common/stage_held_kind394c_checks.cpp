// The decision step and the air-attack check of ST051.BIN's fighter kind of parameter block 0609394C,
// written once against ST051.BIN's addresses for the stages that hold the kind at a shift (ST153.BIN's
// rush fighter, 0x4300 higher): nothing while a reaction is pending, the rare idle move while walking or
// running outside scripted scenes, else the checks the flag byte selects; the air attacks by the pressed
// buttons and the held down direction.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st051::SAVES_06099CDA;
constexpr uint32_t DOWN = 0x0020u;

void leave(sh2_ctx *c, const sh2_saves &s) {
    pop_saves(c, s);
    RTS(c);
}

// The step from its flag tests on (R14 = the actor, its frame pushed), entered at the return of the
// command check when `after_command`. The flag byte is read afresh before each test: bit 0 (the
// move-input check, its result not looked at), bit 2 (the command check), bit 4 (nothing), bit 1 (the
// ground-attack check); a non-zero low byte of R0 after bits 2 and 1 ends the step; bit 3 last.
void checks(sh2_ctx *c, const sh2_reloc *m, bool after_command) {
    if (after_command) goto command_done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st051::F_0609A036), img(m, 0x0609A440u));
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st051::F_0609A3C2), img(m, st051::F_0609A488));
    command_done:
        if ((c->r[0] & 0xFFu) != 0) return leave(c, S);
    }
    // Bit 4 is tested and selects nothing.
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st051::F_0609A1CC), img(m, 0x0609A4A0u));
        if ((c->r[0] & 0xFFu) != 0) return leave(c, S);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st051::F_0609A350), img(m, 0x0609A4B4u));
    }
    leave(c, S);
}

}  // namespace

// 0609A350 (canonical): the air-attack check of actor R4: with 0x0020 held a newly pressed 0x0001 is
// action 179 and 0x0004 action 177, else 178 and 176. R0 = 1 when one was started, else 0.
SH2_BODY(stg_0609A350, st051::F_0609A350)
void stg_0609A350(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const sh2_saves &A = st051::SAVES_0609A350;
    push_saves(c, A);
    const uint32_t h = rd16(c->r[4] + act::HELD), p = rd16(c->r[4] + act::PRESSED);
    uint32_t setter = 0;
    if (p & 0x0001u)
        setter = (h & DOWN) ? game::F_0606B122 : game::F_0606B100;
    else if (p & 0x0004u)
        setter = (h & DOWN) ? game::F_0606B0DE : game::F_0606B0BC;
    if (setter == 0) {
        c->r[0] = 0;
        return leave(c, A);
    }
    GCALL(c, setter, img(m, 0x0609A3A4u));
    c->r[0] = 1;
    leave(c, A);
}

// 0609A40C (canonical): the decision step of actor R4: nothing while a reaction is pending; a walking or
// running actor takes the idle move one time in 2048 outside scripted scenes (no check in that call);
// otherwise the checks the flags select. 0609A488: the step at the return of the command check (R14 =
// the actor, the frame pushed, R0 = the check's result).
SH2_BODY(stg_0609A40C, st051::F_0609A40C, st051::F_0609A488)
void stg_0609A40C(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st051::F_0609A488) return checks(c, m, true);
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) return leave(c, S);
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if ((action == 22 || action == 23) && rd8(k0::STORY_EVENT) == 0) {
        GCALL(c, k0::F_06012336, img(m, 0x0609A430u));
        if ((c->r[0] & 0x7FFu) == 0) {
            c->r[4] = c->r[14];
            pop_saves(c, S);
            GJUMP(c, img(m, st051::F_06099D4A));
            return;
        }
    }
    checks(c, m, false);
}
