// The fighting kind's two sub-step routines: the check routine, which turns the pad words and the
// recognised sequences into actions while the frame's check flags allow them, and the motion routine by
// the motion mode (the stage's modes 26 to 29, the common step for the others), with its re-check.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st282/st282.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum entry_point : uint32_t {
    E_CHECK = 0x0609B544u,
    E_CHECK_FLAGS = 0x0609B552u,
    E_MOTION = 0x0609B59Eu,
    E_RECHECK = 0x0609B5C0u,
};

}  // namespace

// 0609B544: the check routine, R4 = the actor: R14 and PR pushed. 0609B552: past the pending-reaction
// test (R14 = the actor): the input routines the check flags admit, each flag read afresh; the special
// commands and the dashes end the check when they start an action.
// 0609B59E: the motion routine, R4 = the actor: R14 and PR pushed, the mode's routine. 0609B5C0: its
// re-check (R14 = the actor): the check routine once more when +274 is 1, the flag cleared.
SH2_INNER(st282_fighter_steps, 0x0609B544u, 0x0609B552u, 0x0609B59Eu, 0x0609B5C0u)
void st282_fighter_steps(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_CHECK: break;
    case E_CHECK_FLAGS: goto check_flags;
    case E_MOTION: goto motion;
    case E_RECHECK: goto recheck;
    }
    push_saves(c, st282::SAVES_0609B544);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) goto exit;
check_flags:
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st282::F_0609B012, 0x0609B55Eu, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st282::F_0609B3E2, 0x0609B56Cu, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto exit;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st282::F_0609B1C2, 0x0609B57Au, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) goto exit;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st282::F_0609B338, 0x0609B588u, c->r[14]);
    goto exit;

motion:
    push_saves(c, st282::SAVES_0609B544);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL_ARGS(c, st282::F_0609A748, 0x0609B5AAu, c->r[14]); break;
    case 27: GCALL_ARGS(c, st282::F_0609A860, 0x0609B5B0u, c->r[14]); break;
    case 28: GCALL_ARGS(c, st282::F_0609A8C4, 0x0609B5B6u, c->r[14]); break;
    case 29: GCALL_ARGS(c, st282::F_0609AB4C, 0x0609B5BCu, c->r[14]); break;
    default: GCALL_ARGS(c, game::F_0606943C, 0x0609B5C0u, c->r[14]); break;
    }
recheck:
    if (rd8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st282::F_0609B544, 0x0609B5CEu, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }

exit:
    pop_saves(c, st282::SAVES_0609B544);
    RTS(c);
}
