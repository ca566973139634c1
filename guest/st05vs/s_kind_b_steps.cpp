// Kind B's per-frame steps: the flag checks (the input checks the check-flag byte selects) and the
// motion step (the kind's own modes 26 to 30 and 34, GAME.BIN's for the others, then the asked-for
// second run of the checks).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st05vs::SAVES_0609F590;

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// The motion step past the mode's routine (R14 the fighter): a re-run flag of exactly 1 runs the flag
// checks and is cleared.
void rerun(sh2_ctx *c) {
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st05vs::F_0609F590, 0x0609F670u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    leave(c);
}

// 0609F65A on: GAME.BIN's shared motion step for fighter R14, then the re-run.
void other_modes(sh2_ctx *c) {
    c->r[4] = c->r[14];
    GCALL(c, game::F_0606943C, 0x0609F666u);
    rerun(c);
}

}  // namespace

// 0609F590: the flag checks of fighter R4. A pending reaction is returned in R0 with no check run; else
// the flag byte, read afresh before each test, selects: bit 0 the move-input check (its result not
// looked at), bit 2 the command-move check, bit 4 the slot-8 move check, bit 1 the ground-attack check
// (a non-zero R0 of these three ends the step), bit 3 the air-attack check. R0: the result of the check
// that ended the step, else the flag byte last read, or the air check's result.
SH2_ENTRY void st05vs_0609F590(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) return leave(c);
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st05vs::F_0609F01A, 0x0609F5A8u);
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st05vs::F_0609F3EA, 0x0609F5BAu);
        if ((c->r[0] & 0xFFu) != 0) return leave(c);
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x10u) {
        c->r[4] = c->r[14];
        GCALL(c, st05vs::F_0609F536, 0x0609F5CEu);
        if (c->r[0] != 0) return leave(c);
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st05vs::F_0609F1D2, 0x0609F5E2u);
        if (c->r[0] != 0) return leave(c);
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st05vs::F_0609F364, 0x0609F5F6u);
    }
    leave(c);
}

// 0609F604: the motion routine of mode +263 for fighter R4 (the kind's 26 to 30 and 34, GAME.BIN's
// shared step for every other), then the re-run of the flag checks.
SH2_ENTRY void st05vs_0609F604(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    uint32_t mode_fn = 0;
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: mode_fn = st05vs::F_0609EAD0; break;
    case 27: mode_fn = st05vs::F_0609EB06; break;
    case 28: mode_fn = st05vs::F_0609EB6C; break;
    case 29: mode_fn = st05vs::F_0609EB9A; break;
    case 30: mode_fn = st05vs::F_0609EDAC; break;
    case 34: mode_fn = st05vs::F_0609EE94; break;
    default: return other_modes(c);
    }
    c->r[4] = c->r[14];
    GCALL(c, mode_fn, 0x0609F666u);
    rerun(c);
}

// 0609F65A: the motion step's arm for every other mode (R14 the fighter, R14 and PR pushed): GAME.BIN's
// shared motion step, then the re-run of the flag checks.
SH2_ENTRY void st05vs_0609F65A(sh2_ctx *c) {
    other_modes(c);
}
