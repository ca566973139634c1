// Four tails of this stage that other code ends in, each popping its caller's frame: the far band's
// press (fighter A's airborne decision), the store-and-jump of a fighter B starter, an epilogue of six
// words, and the satellites' mode-set stores.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st271/st271.h"
#include "runtime/sh2_unit.h"

// 060A1CE0: the halfword R11 at R14 + R0; R4 = R14, R5 = R13; PR and R8 to R14 popped; on to GAME.BIN's
// turn toward the target.
SH2_ENTRY void st271_060A1CE0(sh2_ctx *c) {
    wr16(c->r[14] + c->r[0], c->r[11]);
    c->r[4] = c->r[14];
    c->r[5] = c->r[13];
    pop_saves(c, st271::SAVES_060A1CE0);
    GJUMP(c, game::F_0606EEFE);
}

// 060A2252: the byte R2 at R14 + R0; PR and R14 popped; on to the routine at R3, which returns to the
// popped PR.
SH2_SAME(0x060A2252, tvs_060A64D4)

// 060A3A6E: the code of VS.BIN's 0609E7D0 (the delay-slot half of a last jump, entered on its own): R14
// popped, then MACL, PR, R12, R13 and R14, return.
SH2_ENTRY void st271_060A3A6E(sh2_ctx *c) {
    pop_saves(c, st271::SAVES_060A3A6E);
    RTS(c);
}

// 060A5BE2: a satellite's mode set from its stores on (R14 the satellite, R2 the steps, R3 the mode,
// R4 = 0): +212 = R4, the mode, the three steps, +272 and +282 = R4; PR and R14 popped.
SH2_ENTRY void st271_060A5BE2(sh2_ctx *c) {
    const uint32_t s = c->r[14];
    wr32(s + act::CARRY, c->r[4]);
    wr8(s + act::MOTION, c->r[3]);
    wr32(s + act::MOTION_WORD, c->r[2]);
    wr32(s + act::AHEIGHT, c->r[2]);
    wr32(s + act::AX, c->r[2]);
    wr8(s + act::CROUCH, c->r[4]);
    wr8(s + act::PHASE, c->r[4]);
    pop_saves(c, st271::SAVES_060A5BE2);
    RTS(c);
}
