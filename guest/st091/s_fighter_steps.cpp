// The first fighter kind (per-frame case 336): its command recognisers (GAME.BIN's standard slots, then
// the kind's slots 8 and 10 to 15), its check step (the input steps chosen by the check flags), its
// motion step (the kind's motion modes 26 to 29, GAME.BIN's step for the others, then the checks again
// on the re-run flag) and its reaction step (the kind's reaction 184 in front of GAME.BIN's dispatch).
// Each keeps the actor in R14.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st091/st091.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

const sh2_saves &S = st091::SAVES_0609B3B4;

// The kind's own command slots and their tables (GAME.BIN data), in update order, with each call's
// return.
struct recogniser {
    uint32_t table, slot, ret;
};
constexpr recogniser RECOGNISERS[7] = {
    {0x06092C50u, 8, 0x0609AE48u},  {0x06092CECu, 10, 0x0609AE50u}, {0x06092CFEu, 11, 0x0609AE58u},
    {0x06092D52u, 12, 0x0609AE60u}, {0x06092D82u, 13, 0x0609AE68u}, {0x06092E96u, 14, 0x0609AE70u},
    {0x06092EAEu, 15, 0x0609AE78u},
};

// The check flags, read afresh before each test.
uint32_t check_flags(const sh2_ctx *c) {
    return rd8(c->r[14] + act::CHECKS);
}

// Every motion call returns to the common tail.
constexpr uint32_t MOTION_BACK = 0x0609B454u;

// The motion step's tail: the checks once more when the re-run flag is exactly 1, then the flag cleared.
void motion_tail(sh2_ctx *c) {
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st091::F_0609B3B4, 0x0609B462u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

enum from : uint32_t {
    // 0609B478: the reaction step of actor R4: in the actions 96 to 98 with a negative X acceleration +148,
    // a newly pressed 0x0004 is action 192; then, by a tail jump, reaction 184 is the kind's own, every
    // other reaction +275 GAME.BIN's dispatch.
    RE_HEAD = 0x0609B478u,
    // 0609B480: the reaction step at its action test (R0 = 86, R14 the actor, the frame pushed).
    RE_LOADED = 0x0609B480u,
    // 0609B48E: the reaction step past the action test (R14 the actor, the frame pushed).
    RE_ACCEL = 0x0609B48Eu,
};

}  // namespace

// The reaction step; RE_LOADED: from 0609B480 on (R0 = 86, R14 the actor, the frame pushed); RE_ACCEL:
// from 0609B48E on, past the action's range test (R14 the actor, the frame pushed).
SH2_INNER(st091_reaction, 0x0609B478u, 0x0609B480u, 0x0609B48Eu)
void st091_reaction(sh2_ctx *c, uint32_t entry) {
    if (entry != RE_LOADED && entry != RE_ACCEL) {
        push_saves(c, S);
        c->r[14] = c->r[4];
        c->r[0] = act::ACTION;
    }
    if (entry != RE_ACCEL) {
        c->r[0] = rd8(c->r[14] + c->r[0]);
        if (c->r[0] < 96 || c->r[0] > 98) goto dispatch;
    }
    if ((int32_t)rd32(c->r[14] + act::AX) < 0 && (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609B4A4u);
    }
dispatch:
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, c->r[0] == 184 ? st091::F_0609A372 : game::F_06069540);
}

// 0609AE34: the command recognisers of actor R4: GAME.BIN's standard slots 1, 2, 3, 4 and 6, then the
// kind's slots 8, 10, 11, 12, 13, 14 and 15 (the recogniser's address kept in R13).
SH2_ENTRY void st091_0609AE34(sh2_ctx *c) {
    const sh2_saves &R = st091::SAVES_0609AE34;
    push_saves(c, R);
    c->r[14] = c->r[4];
    c->r[13] = game::F_0606925C;
    GCALL(c, game::F_0606CE6E, 0x0609AE40u);
    GCALL_ARGS(c, c->r[13], RECOGNISERS[0].ret, c->r[14], RECOGNISERS[0].table, RECOGNISERS[0].slot);
    GCALL_ARGS(c, c->r[13], RECOGNISERS[1].ret, c->r[14], RECOGNISERS[1].table, RECOGNISERS[1].slot);
    GCALL_ARGS(c, c->r[13], RECOGNISERS[2].ret, c->r[14], RECOGNISERS[2].table, RECOGNISERS[2].slot);
    GCALL_ARGS(c, c->r[13], RECOGNISERS[3].ret, c->r[14], RECOGNISERS[3].table, RECOGNISERS[3].slot);
    GCALL_ARGS(c, c->r[13], RECOGNISERS[4].ret, c->r[14], RECOGNISERS[4].table, RECOGNISERS[4].slot);
    GCALL_ARGS(c, c->r[13], RECOGNISERS[5].ret, c->r[14], RECOGNISERS[5].table, RECOGNISERS[5].slot);
    GCALL_ARGS(c, c->r[13], RECOGNISERS[6].ret, c->r[14], RECOGNISERS[6].table, RECOGNISERS[6].slot);
    pop_saves(c, R);
    RTS(c);
}

// 0609B3B4: the check step of actor R4: nothing while a reaction is pending; else by the check flags
// +273, read afresh before each test: the pad movement (bit 0, its answer ignored), the completed
// commands (bit 2) and the commands and attack buttons (bit 1), each of the last two ending the step
// when it started something (the low byte of R0), and the button step (bit 3).
SH2_ENTRY void st091_0609B3B4(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto out;
    if ((check_flags(c) & 0x01u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st091::F_0609AE82, 0x0609B3CAu);
    }
    if ((check_flags(c) & 0x04u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st091::F_0609B252, 0x0609B3D8u);
        if ((c->r[0] & 0xFFu) != 0) goto out;
    }
    if ((check_flags(c) & 0x02u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st091::F_0609B032, 0x0609B3EAu);
        if ((c->r[0] & 0xFFu) != 0) goto out;
    }
    if ((check_flags(c) & 0x08u) != 0) {
        c->r[4] = c->r[14];
        GCALL(c, st091::F_0609B1A8, 0x0609B3FCu);
    }
out:
    pop_saves(c, S);
    RTS(c);
}

// 0609B40E: the motion step of actor R4 by its motion mode +263: 26 the leap, 27 the slide, 28 the two
// objects, 29 the charged shot, any other GAME.BIN's motion step of modes 0 to 25; then the checks once
// more when the re-run flag +274 is 1 (the flag then cleared).
SH2_ENTRY void st091_0609B40E(sh2_ctx *c) {
    push_saves(c, S);
    c->r[14] = c->r[4];
    uint32_t routine;
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: routine = st091::F_0609A5B8; break;
    case 27: routine = st091::F_0609A6D0; break;
    case 28: routine = st091::F_0609A734; break;
    case 29: routine = st091::F_0609A9BC; break;
    default: routine = game::F_0606943C; break;
    }
    c->r[4] = c->r[14];
    GCALL(c, routine, MOTION_BACK);
    motion_tail(c);
}
