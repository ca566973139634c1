// Kind A's frame steps: the reaction step (the pad-triggered action 192, then the pending reaction: 184
// to the kind's own starter, the rest to GAME.BIN's), the input checks its check flags select (bit 0,
// then 2, 1 and 3, none while a reaction is pending) and the motion step (its own modes 26 to 29,
// GAME.BIN's common step for the others, then the asked-for re-run of the checks).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st071/st071.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CHECKS_OFFSET = act::CHECKS;

// The input checks from the start or from 0609B5C0 (R0 = 273, R14 = the actor, the frame pushed).
void input_checks(sh2_ctx *c, bool after_movement) {
    const sh2_saves &S = st071::SAVES_0609B5A4;
    if (after_movement) goto bit2;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609B072, 0x0609B5B8u);
    }
    c->r[0] = CHECKS_OFFSET;
bit2:
    c->r[3] = (uint32_t)(int32_t)rds8(c->r[14] + c->r[0]);
    if (c->r[3] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609B442, 0x0609B5C8u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609B222, 0x0609B5DCu);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609B398, 0x0609B5F0u);
    }
done:
    pop_saves(c, S);
    RTS(c);
}

enum motion_entry { M_START, M_DISPATCH, M_RERUN };

// The motion step: every mode's routine returns to the re-run test at 0609B63A.
void motion_step(sh2_ctx *c, motion_entry e) {
    const sh2_saves &S = st071::SAVES_0609B5A4;
    if (e == M_RERUN) goto rerun;
    if (e == M_START) {
        push_saves(c, S);
        c->r[14] = c->r[4];
    }
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: c->r[3] = st071::F_0609A7A8; break;
    case 27: c->r[3] = st071::F_0609A8C0; break;
    case 28: c->r[3] = st071::F_0609A924; break;
    case 29: c->r[3] = st071::F_0609ABAC; break;
    default: c->r[3] = game::F_0606943C; break;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609B63Au);
rerun:
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st071::F_0609B5A4, 0x0609B646u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// The reaction step; from 0609B6A8 the tail of reaction 184 (R14 = the actor, the frame pushed).
void reaction_step(sh2_ctx *c, bool own_reaction) {
    const sh2_saves &S = st071::SAVES_0609B5A4;
    if (own_reaction) goto own;
    push_saves(c, S);
    c->r[14] = c->r[4];
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
            (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B144, 0x0609B68Eu);
        }
    }
    c->r[4] = c->r[14];
    if (rd8(c->r[14] + act::REACTION) != 184) {
        pop_saves(c, S);
        GJUMP(c, game::F_06069540);
    }
own:
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, st071::F_0609A562);
}

}  // namespace

// 0609B5A4: the input checks of actor R4 by its check flags.
SH2_ENTRY void st071_0609B5A4(sh2_ctx *c) {
    input_checks(c, false);
}
// 0609B5C0: the same from the flags' second reading on (R0 = 273).
SH2_ENTRY void st071_0609B5C0(sh2_ctx *c) {
    input_checks(c, true);
}
// 0609B5FE: the motion step of actor R4.
SH2_ENTRY void st071_0609B5FE(sh2_ctx *c) {
    motion_step(c, M_START);
}
// 0609B604: the motion step past its pushes: the mode dispatch (R14 = the actor).
SH2_ENTRY void st071_0609B604(sh2_ctx *c) {
    motion_step(c, M_DISPATCH);
}
// 0609B63A: the motion step's re-run test after the mode's routine (R14 = the actor).
SH2_ENTRY void st071_0609B63A(sh2_ctx *c) {
    motion_step(c, M_RERUN);
}
// 0609B668: the reaction step of actor R4.
SH2_ENTRY void st071_0609B668(sh2_ctx *c) {
    reaction_step(c, false);
}
// 0609B6A8: reaction 184 to the kind's own starter (R14 = the actor).
SH2_ENTRY void st071_0609B6A8(sh2_ctx *c) {
    reaction_step(c, true);
}
