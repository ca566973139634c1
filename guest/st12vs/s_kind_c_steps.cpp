// Fighter kind C's per-frame steps: the check-flag step (its four move choosers by the check bits), the
// motion step (the kind's modes 26 to 29, GAME.BIN's for the others, then the asked-for second run of the
// checks), the reaction step (action 192 on the slowing rule, then the kind's own reaction 184 or
// GAME.BIN's), and the command recognisers.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

namespace {

void leave_checks(sh2_ctx *c) {
    pop_saves(c, st12vs::SAVES_0609BFDC);
    RTS(c);
}

// The check-flag step from the bit-0x04 test on (R14 the actor, the frame pushed).
void checks_from_4(sh2_ctx *c) {
    c->r[4] = c->r[14];
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL(c, st12vs::F_0609BE2C, 0x0609BFFEu);
        if ((c->r[0] & 0xFFu) != 0) return leave_checks(c);
    }
    (void)(rd8(c->r[14] + act::CHECKS) & 0x10u);  // tested; nothing follows from it
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st12vs::F_0609BC0E, 0x0609C01Cu);
        if ((c->r[0] & 0xFFu) != 0) return leave_checks(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st12vs::F_0609BDA6, 0x0609C030u);
    }
    leave_checks(c);
}

// The motion step's dispatch (R0 = the motion mode, R14 the actor, the frame pushed), then the re-run.
void motion_dispatch(sh2_ctx *c) {
    uint32_t fn = game::F_0606943C;
    switch (c->r[0]) {
    case 26: fn = st12vs::F_0609B436; break;
    case 27: fn = st12vs::F_0609B544; break;
    case 28: fn = st12vs::F_0609B628; break;
    case 29: fn = st12vs::F_0609B710; break;
    default: break;
    }
    c->r[4] = c->r[14];
    GCALL(c, fn, 0x0609C08Au);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st12vs::F_0609BFDC, 0x0609C096u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st12vs::SAVES_0609C04A);
    RTS(c);
}

// The recognisers' own slots (R14 the actor, the frame pushed), then the return.
void own_slots(sh2_ctx *c) {
    GCALL_ARGS(c, game::F_0606925C, 0x0609BA18u, c->r[14], 0x06092CBCu, 8u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609BA1Eu, c->r[14], 0x06092CD4u, 9u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609BA24u, c->r[14], 0x06092CECu, 10u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609BA2Au, c->r[14], 0x06092E96u, 12u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609BA30u, c->r[14], 0x06092EAEu, 13u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609BA36u, c->r[14], 0x06092D3Au, 14u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609BA3Cu, c->r[14], 0x06092D2Eu, 15u);
    pop_saves(c, st12vs::SAVES_0609BA00);
    RTS(c);
}

}  // namespace

// 0609BFDC: the check-flag step of fighter R4: nothing while a reaction is pending; else, each bit read
// afresh, 0x01 the basic move chooser (its result not looked at), 0x04 the special-move chooser and
// 0x02 the ground attack chooser (an action started by either ends the step), 0x08 the
// velocity-keeping attack chooser.
SH2_ENTRY void st12vs_0609BFDC(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609BFDC);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) return leave_checks(c);
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st12vs::F_0609BA4E, 0x0609BFF4u);
    }
    checks_from_4(c);
}
// 0609BFF4: the check-flag step from the bit-0x04 test on.
SH2_ENTRY void st12vs_0609BFF4(sh2_ctx *c) {
    checks_from_4(c);
}

// 0609C04A: the motion step of fighter R4: the routine of motion mode +263 (the kind's 26 to 29,
// GAME.BIN's shared step for the others), then the re-run of the check-flag step.
SH2_ENTRY void st12vs_0609C04A(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609C04A);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    c->t = c->r[0] == 26;
    motion_dispatch(c);
}
// 0609C058: the motion step's dispatch (R0 = the motion mode, T = (R0 == 26)).
SH2_ENTRY void st12vs_0609C058(sh2_ctx *c) {
    motion_dispatch(c);
}

// 0609C0A8: the reaction step of fighter R4: in actions 96 to 98, slowing (+148 below zero) with button
// 0x0004 newly pressed, action 192; then the kind's own reaction for a pending 184, else GAME.BIN's
// reaction routine, as the tail jump.
SH2_ENTRY void st12vs_0609C0A8(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609C0A8);
    c->r[14] = c->r[4];
    const uint32_t action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u)) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609C0D4u);
    }
    c->r[4] = c->r[14];
    const uint32_t fn = rd8(c->r[14] + act::REACTION) == 184 ? st12vs::F_0609B272 : game::F_06069540;
    pop_saves(c, st12vs::SAVES_0609C0A8);
    GJUMP(c, fn);
}

// 0609BA00: kind C's command recognisers: GAME.BIN's standard slots, then its own.
SH2_ENTRY void st12vs_0609BA00(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609BA00);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609BA12u);
    own_slots(c);
}
// 0609BA12: the kind's slots 8 to 10 and 12 to 15 with their command tables (R14 the actor), the return.
SH2_ENTRY void st12vs_0609BA12(sh2_ctx *c) {
    own_slots(c);
}
