// ST05VS.BIN's kind B's motion step, written once against ST05VS.BIN's addresses for the stages that hold
// it (ST05VS.BIN in place, ST092.BIN's fighter D 0x1E10 higher): the kind's own modes 26 to 30 and 34,
// GAME.BIN's shared step for every other, then the asked-for second run of the flag checks.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr sh2_saves S{14, SH2_PR};

void leave(sh2_ctx *c) {
    pop_saves(c, S);
    RTS(c);
}

// Past the mode's routine (R14 the fighter): a re-run flag of exactly 1 runs the flag checks and is
// cleared.
void rerun(sh2_ctx *c, const sh2_reloc *m) {
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, img(m, st05vs::F_0609F590), img(m, 0x0609F670u));
        wr8(c->r[14] + act::RERUN, 0);
    }
    leave(c);
}

// The mode's routine `fn` (the holder's address, or GAME.BIN's shared step) for fighter R14, then the
// re-run.
void step(sh2_ctx *c, const sh2_reloc *m, uint32_t fn) {
    c->r[4] = c->r[14];
    GCALL(c, fn, img(m, 0x0609F666u));
    rerun(c, m);
}

// Mode 30 when T is set, else mode 34, else the shared step (R14 the fighter, its frame pushed).
void late_modes(sh2_ctx *c, const sh2_reloc *m) {
    if (c->t) return step(c, m, img(m, st05vs::F_0609EDAC));
    if (rd8(c->r[14] + act::MOTION) == 34) return step(c, m, img(m, st05vs::F_0609EE94));
    step(c, m, game::F_0606943C);
}

}  // namespace

// 0609F604 (canonical): the motion step of fighter R4; 0609F614 from the mode's tests past 26 (R0 = the
// mode); 0609F622 from mode 30's test (T = the mode is 30); 0609F654 mode 34's call; 0609F65A the arm
// for every other mode (the frame pushed, R14 the fighter).
SH2_BODY(stg_0609F604, st05vs::F_0609F604, st05vs::F_0609F614, st05vs::F_0609F622, st05vs::F_0609F654,
         st05vs::F_0609F65A)
void stg_0609F604(sh2_ctx *c, const sh2_reloc *m, uint32_t entry) {
    if (entry == st05vs::F_0609F65A) return step(c, m, game::F_0606943C);
    if (entry == st05vs::F_0609F654) return step(c, m, img(m, st05vs::F_0609EE94));
    if (entry == st05vs::F_0609F622) return late_modes(c, m);
    if (entry == st05vs::F_0609F614) {
        if (c->r[0] == 27) return step(c, m, img(m, st05vs::F_0609EB06));
        if (c->r[0] == 28) return step(c, m, img(m, st05vs::F_0609EB6C));
        if (c->r[0] == 29) return step(c, m, img(m, st05vs::F_0609EB9A));
        c->t = c->r[0] == 30;
        return late_modes(c, m);
    }
    push_saves(c, S);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: return step(c, m, img(m, st05vs::F_0609EAD0));
    case 27: return step(c, m, img(m, st05vs::F_0609EB06));
    case 28: return step(c, m, img(m, st05vs::F_0609EB6C));
    case 29: return step(c, m, img(m, st05vs::F_0609EB9A));
    case 30: return step(c, m, img(m, st05vs::F_0609EDAC));
    case 34: return step(c, m, img(m, st05vs::F_0609EE94));
    default: return step(c, m, game::F_0606943C);
    }
}
