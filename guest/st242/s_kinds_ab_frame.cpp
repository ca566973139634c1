// Kinds A and B's per-frame and sub-step roots that the stage's type tables call: kind B's set-up
// (parameter block 060940CC, scale 1.5), the two reaction steps (kind B first setting its +250 and +252 to
// 9999) and the two input-check sequences. The checks and the kinds' own reactions are their guest
// routines. The return points are chosen inside the routines.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st242/st242.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The reaction step of actor R14 (R14 and PR pushed): from actions 96 to 98, drifting back with button
// 0x04 newly pressed, action 192; then a pending 184 to the kind's `own` routine, any other to GAME.BIN's
// reactions, by a tail jump. Only as an entry's last statement.
void reaction(sh2_ctx *c, uint32_t ret, uint32_t own) {
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] >= 96 && c->r[0] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, ret);
    }
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, st242::SAVES_060A1256);
    if (c->r[0] == 184) GJUMP(c, own);
    GJUMP(c, game::F_06069540);
}

// The input checks of actor R4 in their order (movement, the two command checks, the ground and the air
// attacks), each flag of +273 read afresh; none while a reaction is pending, the movement check never
// ends them, the others do with a non-zero low byte of R0. `at` holds the five checks, `ret` the first
// return point (the others 14 apart). Only as an entry's last statement.
// `attacks`: entered past the third check's call with the frame in place, T set when its R0's low byte
// was 0: then the two attack checks.
void checks(sh2_ctx *c, const uint32_t (&at)[5], uint32_t ret, bool attacks = false) {
    static constexpr uint8_t BITS[5] = {0x01, 0x04, 0x10, 0x02, 0x08};
    int from = 0;
    if (attacks) {
        if (!c->t) goto out;
        from = 3;
        goto run;
    }
    push_saves(c, st242::SAVES_060A1256);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) == 0) {
    run:
        for (int k = from; k < 5; ++k) {
            if (!(rds8(c->r[14] + act::CHECKS) & BITS[k])) continue;
            c->r[4] = c->r[14];
            GCALL(c, at[k], ret + 14u * (uint32_t)k);
            if (k > 0 && k < 4 && (c->r[0] & 0xFFu) != 0) break;
        }
    }
out:
    pop_saves(c, st242::SAVES_060A1256);
    RTS(c);
}

}  // namespace

// 0609CC10: kind B's set-up, R4 = the actor: its parameter block and a scale of 1.5.
SH2_ENTRY void st242_0609CC10(sh2_ctx *c) {
    wr32(c->r[4] + act::PARAMS, game::PARAMS_060940CC);
    wr16(c->r[4] + act::SCALE, 0x0180);
    RTS(c);
}

// 0609C49C: kind A's reaction step, R4 = the actor.
SH2_ENTRY void st242_0609C49C(sh2_ctx *c) {
    push_saves(c, st242::SAVES_060A1256);
    c->r[14] = c->r[4];
    reaction(c, 0x0609C4C8u, st242::F_0609A5EE);
}

// 060A09B4: kind B's reaction step, R4 = the actor: +252 and +250 = 9999 first.
SH2_ENTRY void st242_060A09B4(sh2_ctx *c) {
    push_saves(c, st242::SAVES_060A1256);
    c->r[14] = c->r[4];
    wr16(c->r[14] + 252, 9999);
    wr16(c->r[14] + 250, 9999);
    reaction(c, 0x060A09E8u, st242::F_0609CC82);
}

// 0609C390: kind A's input checks, R4 = the actor.
SH2_ENTRY void st242_0609C390(sh2_ctx *c) {
    static constexpr uint32_t AT[5] = {st242::F_0609BC7E, st242::F_0609C068, st242::F_0609C27A,
                                       st242::F_0609BE3A, st242::F_0609BFE2};
    checks(c, AT, 0x0609C3A2u);
}

// 0609C3CC: kind A's input checks past the reduced special-move check (the frame in place, R14 = the
// actor, T set when that check's R0 had a low byte of 0): the ground and air attack checks.
SH2_ENTRY void st242_0609C3CC(sh2_ctx *c) {
    static constexpr uint32_t AT[5] = {st242::F_0609BC7E, st242::F_0609C068, st242::F_0609C27A,
                                       st242::F_0609BE3A, st242::F_0609BFE2};
    checks(c, AT, 0x0609C3A2u, true);
}

// 0609C3F6: kind A's motion step, R4 = the actor: the routine of its motion mode (26 to 28 and 30 to 33
// its own, any other GAME.BIN's common step), then the checks again when the re-run flag is 1, which is
// cleared. 0609C430 is the delay slot of the mode 27 call (R4 = R14), where a resumed frame goes on.
SH2_INNER(st242_kind_a_motion, st242::F_0609C3F6, 0x0609C430u)
void st242_kind_a_motion(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x0609C430u) {
        c->r[4] = c->r[14];
        goto rerun;
    }
    push_saves(c, st242::SAVES_060A1256);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, st242::F_0609A924, 0x0609C412u); break;
    case 27: GCALL(c, st242::F_0609AC1E, 0x0609C432u); break;
    case 28: GCALL(c, st242::F_0609AD24, 0x0609C43Au); break;
    case 30: GCALL(c, st242::F_0609AE00, 0x0609C442u); break;
    case 31: GCALL(c, st242::F_0609AF00, 0x0609C44Au); break;
    case 32: GCALL(c, st242::F_0609AF82, 0x0609C452u); break;
    case 33: GCALL(c, st242::F_0609B280, 0x0609C45Au); break;
    default: GCALL(c, game::F_0606943C, 0x0609C462u); break;
    }
rerun:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st242::F_0609C390, 0x0609C474u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st242::SAVES_060A1256);
    RTS(c);
}

// 060A06E0: kind B's input checks, R4 = the actor.
SH2_ENTRY void st242_060A06E0(sh2_ctx *c) {
    static constexpr uint32_t AT[5] = {st242::F_060A0006, st242::F_060A0404, st242::F_060A05E0,
                                       st242::F_060A01BC, st242::F_060A0358};
    checks(c, AT, 0x060A06F2u);
}
