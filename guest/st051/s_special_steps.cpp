// The special fighter's per-frame steps: the flag checks (the input checks the check-flag byte selects),
// the motion step (the fighter's own modes 26 to 29, GAME.BIN's for the others, then the asked-for
// second run of the checks) and the reaction step.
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

}  // namespace

void st051_0609CCB0(sh2_ctx *c);

// 0609CCA0: fighter R4. A pending reaction is returned in R0 with no check run; else the checks, run on into.
SH2_ENTRY void st051_0609CCA0(sh2_ctx *c) {
    c->r[0] = (uint32_t)rds8(c->r[4] + act::REACTION);
    if (c->r[0] != 0) {
        RTS(c);
        return;
    }
    st051_0609CCB0(c);
}

// 0609CCB0: the checks of fighter R4, R14 = the fighter. The flag byte is read afresh before each test:
// bit 0 the move-input check (its result not looked at), bit 2 the command-move check, bit 1 the
// ground-attack check (a non-zero R0 of either ends the step), bit 3 the air-attack check. R0: the
// result of the check that ended the step, else the flag byte last read, or the air check's result.
SH2_ENTRY void st051_0609CCB0(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st051::F_0609C712, 0x0609CCC0u);
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st051::F_0609CAF0, 0x0609CCD2u);
        if ((c->r[0] & 0xFFu) != 0) return leave(c);
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st051::F_0609C8D2, 0x0609CCE6u);
        if (c->r[0] != 0) return leave(c);
    }
    c->r[0] = (uint32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st051::F_0609CA6A, 0x0609CCFAu);
    }
    leave(c);
}

// 0609CD0E: the motion routine of mode +263 for fighter R4 (the fighter's 26 to 29, GAME.BIN's shared
// step for every other, 30 and 34 included), then a re-run flag of exactly 1 runs the flag checks and
// is cleared.
SH2_ENTRY void st051_0609CD0E(sh2_ctx *c) {
    static const uint32_t MODES[4] = {st051::F_0609C0FA, st051::F_0609C208, st051::F_0609C2EC,
                                      st051::F_0609C3D4};
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t mode = rd8(c->r[14] + act::MOTION);
    c->r[3] = mode >= 26 && mode <= 29 ? MODES[mode - 26] : game::F_0606943C;
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609CD48u);
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st051::F_0609CCA0, 0x0609CD58u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    leave(c);
}

// 0609CD6C: a newly pressed 0x04 while the X acceleration is negative in actions 96 to 98 starts action
// 192; then reaction 184 goes to the fighter's own starter and every other one to GAME.BIN's reactions
// (tail jumps).
SH2_ENTRY void st051_0609CD6C(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609CD9Au);
    }
    c->r[4] = c->r[14];
    const uint32_t target = rd8(c->r[14] + act::REACTION) == 184 ? st051::F_0609BF36 : game::F_06069540;
    pop_saves(c, S);
    GJUMP(c, target);
}
