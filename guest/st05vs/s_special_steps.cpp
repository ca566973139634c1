// The special fighter's three frame steps: the reaction step (the pad-triggered action 192 out of the
// actions 96 to 98, then the pending reaction: 184 to the kind's own routine, the rest to GAME.BIN's),
// the check dispatcher (the input checks its check flags select: bit 0, then 2, 4, 1 and 3, none while
// a reaction is pending) and the motion step (the kind's modes 26 to 29, GAME.BIN's common step for the
// others, then the asked-for re-run of the checks).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st05vs/st05vs.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// The check dispatcher. R14 = the actor; R0 = the flag byte as read before each test, or the result of
// the check that ran last.
// 0609BA0C: the check dispatcher of actor R4. 0609BA12: past its pushes, R14 = the actor.
SH2_INNER(st05vs_dispatch, 0x0609BA0Cu, 0x0609BA12u)
void st05vs_dispatch(sh2_ctx *c, uint32_t entry) {
    const bool pushed = entry == 0x0609BA12u;
    const sh2_saves &S = st05vs::SAVES_0609BA0C;
    if (!pushed) {
        push_saves(c, S);
        c->r[14] = c->r[4];
    }
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto leave;
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st05vs::F_0609B47E, 0x0609BA22u);
    }
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st05vs::F_0609B85C, 0x0609BA32u);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    // Bit 4 selects no check.
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st05vs::F_0609B63E, 0x0609BA52u);
        if ((c->r[0] & 0xFFu) != 0) goto leave;
    }
    c->r[0] = (uint32_t)(int32_t)rds8(c->r[14] + act::CHECKS);
    if (c->r[0] & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st05vs::F_0609B7D6, 0x0609BA6Eu);
    }
leave:
    pop_saves(c, S);
    RTS(c);
}

// The motion step. R14 = the actor; every mode routine returns to the re-run test.
// 0609BA7A: the motion step of actor R4. 0609BA80: past its pushes, R14 = the actor.
SH2_INNER(st05vs_motion, 0x0609BA7Au, 0x0609BA80u)
void st05vs_motion(sh2_ctx *c, uint32_t entry) {
    const bool pushed = entry == 0x0609BA80u;
    const sh2_saves &S = st05vs::SAVES_0609BA0C;
    if (!pushed) {
        push_saves(c, S);
        c->r[14] = c->r[4];
    }
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: c->r[3] = st05vs::F_0609AE66; break;
    case 27: c->r[3] = st05vs::F_0609AF74; break;
    case 28: c->r[3] = st05vs::F_0609B058; break;
    case 29: c->r[3] = st05vs::F_0609B140; break;
    default: c->r[3] = game::F_0606943C; break;
    }
    c->r[4] = c->r[14];
    GCALL(c, c->r[3], 0x0609BAB6u);
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st05vs::F_0609BA0C, 0x0609BAC2u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, S);
    RTS(c);
}

namespace {

enum reaction_entry : uint32_t {
    // 0609BAD8: the reaction step of actor R4. 0609BADC: past its pushes; 0609BB1C: the pending reaction's
    // tail, R14 = the actor (where the setter of action 192 returns).
    RE_START = 0x0609BAD8u,
    RE_PUSHED = 0x0609BADCu,
    RE_TAIL = 0x0609BB1Cu,
};

}  // namespace

// The reaction step. R4 = the actor until R14 takes it; the setter of action 192 returns to the tail,
// which leaves by a jump with R4 = the actor and the frame popped.
SH2_INNER(st05vs_reaction, 0x0609BAD8u, 0x0609BADCu, 0x0609BB1Cu)
void st05vs_reaction(sh2_ctx *c, uint32_t e) {
    const sh2_saves &S = st05vs::SAVES_0609BA0C;
    switch (e) {
    case RE_START: break;
    case RE_PUSHED: goto pushed;
    case RE_TAIL: goto tail;
    }
    push_saves(c, S);
pushed:
    c->r[14] = c->r[4];
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
            (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B144, st05vs::F_0609BB1C);
        }
    }
tail:
    c->r[4] = c->r[14];
    {
        const uint32_t to = rd8(c->r[14] + act::REACTION) == 184 ? st05vs::F_0609ACA2 : game::F_06069540;
        pop_saves(c, S);
        GJUMP(c, to);
    }
}
