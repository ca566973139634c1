// The fighter kind's frame steps: the reaction step (the pad-triggered action 192, then the pending reaction:
// 184 to the kind's own starter, the rest to GAME.BIN's), the input checks its check flags select (bit 0,
// then 2, 1 and 3, none while a reaction is pending) and the motion step (its own modes 26 to 29,
// GAME.BIN's common step for the others, then the asked-for re-run of the checks).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st082/st082.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t CHECKS_OFFSET = act::CHECKS;

// The input checks: bit 0 (its result unused), then bits 2 and 1 (either ends the sequence when it
// started an action) and bit 3, each bit read afresh.
void input_checks(sh2_ctx *c) {
    const sh2_saves &S = st082::SAVES_0609E58C;
    push_saves(c, S);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto done;
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st082::F_0609E05A, 0x0609E5A0u);
    }
    c->r[0] = CHECKS_OFFSET;
    c->r[3] = (uint32_t)(int32_t)rds8(c->r[14] + c->r[0]);
    if (c->r[3] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st082::F_0609E42A, 0x0609E5B0u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st082::F_0609E20A, 0x0609E5C4u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st082::F_0609E380, 0x0609E5D8u);
    }
done:
    pop_saves(c, S);
    RTS(c);
}

// The motion step: every mode's routine returns to the re-run test at 0609E622.
void motion_step(sh2_ctx *c) {
    const sh2_saves &S = st082::SAVES_0609E58C;
    push_saves(c, S);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: c->r[3] = st082::F_0609D790; break;
    case 27: c->r[3] = st082::F_0609D8A8; break;
    case 28: c->r[3] = st082::F_0609D90C; break;
    case 29: c->r[3] = st082::F_0609DB94; break;
    default: c->r[3] = game::F_0606943C; break;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609E622u);
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st082::F_0609E58C, 0x0609E62Eu);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

// The reaction step: action 192 from actions 96 to 98 on a new 0x0004 while the X acceleration is
// negative, then the pending reaction (184 to the kind's own starter) by a tail jump.
void reaction_step(sh2_ctx *c) {
    const sh2_saves &S = st082::SAVES_0609E58C;
    push_saves(c, S);
    c->r[14] = c->r[4];
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
            (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B144, 0x0609E676u);
        }
    }
    c->r[4] = c->r[14];
    if (rd8(c->r[14] + act::REACTION) != 184) {
        pop_saves(c, S);
        GJUMP(c, game::F_06069540);
    }
    c->r[4] = c->r[14];
    pop_saves(c, S);
    GJUMP(c, st082::F_0609D54A);
}

}  // namespace

// 0609E58C: the input checks of actor R4 by its check flags, none while a reaction is pending.
SH2_ENTRY void st082_0609E58C(sh2_ctx *c) {
    input_checks(c);
}
// 0609E5E6: the motion step of actor R4: modes 26 to 29 its own, GAME.BIN's common step for the others,
// then the checks again when the re-run flag is 1, and the flag cleared.
SH2_ENTRY void st082_0609E5E6(sh2_ctx *c) {
    motion_step(c);
}
// 0609E650: the reaction step of actor R4.
SH2_ENTRY void st082_0609E650(sh2_ctx *c) {
    reaction_step(c);
}
