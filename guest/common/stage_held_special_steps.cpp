// The per-frame steps of ST051.BIN's special fighter, written once against ST051.BIN's addresses for the
// stages that hold the fighter at a shift (ST152.BIN's character D, 0x19F0 higher): the flag checks (the
// input checks the check-flag byte selects), the motion step (the fighter's own modes 26 to 29, GAME.BIN's
// for the others, then the asked-for second run of the checks) and the reaction step.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st051/st051.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st051::SAVES_0609CCA0;

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The checks of fighter R4, R14 = the fighter. The flag byte is read afresh before each test: bit 0 the
// move-input check (its result not looked at), bit 2 the command-move check, bit 1 the ground-attack
// check (a non-zero R0 of either ends the step), bit 3 the air-attack check. R0: the result of the check
// that ended the step, else the flag byte last read, or the air check's result.
void flag_checks(sh2_ctx *c, const sh2_reloc *m) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st051::F_0609C712), img(m, 0x0609CCC0u));
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st051::F_0609CAF0), img(m, 0x0609CCD2u));
        if ((c->r[0] & 0xFFu) != 0) return leave(c);
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st051::F_0609C8D2), img(m, 0x0609CCE6u));
        if (c->r[0] != 0) return leave(c);
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st051::F_0609CA6A), img(m, 0x0609CCFAu));
    }
    leave(c);
}

}  // namespace

// 0609CCA0 (canonical): fighter R4. A pending reaction is returned in R0 with no check run; else the
// checks, run on into. 0609CCB0: the checks themselves.
SH2_BODY(stg_0609CCA0, st051::F_0609CCA0, st051::F_0609CCB0)
void stg_0609CCA0(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry != st051::F_0609CCB0) {
        c->r[0] = (uint32_t)rds8(c->r[4] + act::REACTION);
        if (c->r[0] != 0) {
            RTS(c);
            return;
        }
    }
    flag_checks(c, m);
}

// 0609CD0E (canonical): the motion routine of mode +263 for fighter R4 (the fighter's 26 to 29, GAME.BIN's
// shared step for every other, 30 and 34 included), then a re-run flag of exactly 1 runs the flag checks
// and is cleared.
SH2_BODY(stg_0609CD0E, st051::F_0609CD0E)
void stg_0609CD0E(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    const uint32_t modes[4] = {img(m, st051::F_0609C0FA), img(m, st051::F_0609C208),
                               img(m, st051::F_0609C2EC), img(m, st051::F_0609C3D4)};
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t mode = rd8(c->r[14] + act::MOTION);
    c->r[3] = mode >= 26 && mode <= 29 ? modes[mode - 26] : game::F_0606943C;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], img(m, 0x0609CD48u));
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st051::F_0609CCA0), img(m, 0x0609CD58u));
        wr8(c->r[14] + act::RERUN, 0);
    }
    leave(c);
}

// 0609CD6C (canonical): a newly pressed 0x04 while the X acceleration is negative in actions 96 to 98
// starts action 192; then reaction 184 goes to the fighter's own starter and every other one to GAME.BIN's
// reactions (tail jumps).
SH2_BODY(stg_0609CD6C, st051::F_0609CD6C)
void stg_0609CD6C(sh2_ctx *c, const sh2_reloc *m, uint32_t) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, img(m, 0x0609CD9Au));
    }
    c->r[4] = c->r[14];
    const uint32_t target =
        rd8(c->r[14] + act::REACTION) == 184 ? img(m, st051::F_0609BF36) : game::F_06069540;
    pop_saves(c, S);
    GJUMP(c, target);
}
