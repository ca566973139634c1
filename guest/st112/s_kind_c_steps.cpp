// Kind C's per-frame and per-sub-step routines: the action step (action 192 from a press of 0x0004 while
// sliding back, then the pending reaction: 184 the kind's own, any other GAME.BIN's), the command
// recognisers (the standard slots, then slots 8 and 9), the check runner (a one-in-2048 taunt while
// walking or running outside story events, else the checks by the check byte while no reaction is
// pending) and the motion step (the kind's modes 26 to 29, GAME.BIN's for the rest, then the checks once
// more when the re-run byte is 1). The return points of the calls are chosen inside each routine; each
// routine saves R14 and PR and keeps the actor in R14.
#include "guest/common/idioms.h"
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st112/st112.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

void leave(sh2_ctx *c) {
    pop_saves(c, st112::SAVES_060A6FC4);
    RTS(c);
}

}  // namespace

// 060A70DC: the action step of actor R4, ending by a tail call of the reaction.
SH2_ENTRY void st112_060A70DC(sh2_ctx *c) {
    push_saves(c, st112::SAVES_060A6FC4);
    c->r[14] = c->r[4];
    {
        const uint32_t a = c->r[14], action = rd8(a + act::ACTION);
        if (action >= 96 && action <= 98 && (int32_t)rd32(a + act::AX) < 0 && (rd16(a + act::PRESSED) & 4u))
            GCALL_ARGS(c, game::F_0606B144, 0x060A70FCu, c->r[14]);
    }
    c->r[4] = c->r[14];
    const uint32_t to = rd8(c->r[14] + act::REACTION) == 184 ? st112::F_060A6934 : game::F_06069540;
    pop_saves(c, st112::SAVES_060A6FC4);
    GJUMP(c, to);
}

// 060A6BCC: the command recognisers of actor R4: the standard slots, slot 8, then slot 9 by a tail call.
SH2_ENTRY void st112_060A6BCC(sh2_ctx *c) {
    push_saves(c, st112::SAVES_060A6FC4);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x060A6BD6u, c->r[14]);
    GCALL_ARGS(c, game::F_0606925C, 0x060A6BE0u, c->r[14], 0x06092E1Eu, 8u);
    c->r[4] = c->r[14], c->r[5] = 0x06092E42u, c->r[6] = 9;
    pop_saves(c, st112::SAVES_060A6FC4);
    GJUMP(c, game::F_0606925C);
}

// 060A6FC4: the check runner of actor R4; 060A7034 enters at the tests past the movement check (also the
// return point of its call).
SH2_INNER(st112_kind_c_checks, st112::F_060A6FC4, 0x060A7034u)
void st112_kind_c_checks(sh2_ctx *c, uint32_t entry) {
    if (entry == 0x060A7034u) goto tests;
    push_saves(c, st112::SAVES_060A6FC4);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) return leave(c);
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if ((action == 22 || action == 23) && rd8(k0::STORY_EVENT) == 0) {
            GRANDOM(c, 0x060A6FF0u);
            if ((c->r[0] & 0x7FFu) == 0) {
                c->r[4] = c->r[14];
                pop_saves(c, st112::SAVES_060A6FC4);
                GJUMP(c, st112::F_060A6902);
            }
        }
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st112::F_060A6BEE, 0x060A7034u, c->r[14]);
tests:
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        GCALL_ARGS(c, st112::F_060A6F7A, 0x060A7042u, c->r[14]);
        if (c->r[0] & 0xFFu) return leave(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st112::F_060A6D84, 0x060A7056u, c->r[14]);
        if (c->r[0] & 0xFFu) return leave(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) GCALL_ARGS(c, st112::F_060A6F08, 0x060A7066u, c->r[14]);
    leave(c);
}

// 060A7074: the motion step of actor R4.
SH2_ENTRY void st112_060A7074(sh2_ctx *c) {
    push_saves(c, st112::SAVES_060A6FC4);
    c->r[14] = c->r[4];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL_ARGS(c, st112::F_060A6A84, 0x060A7088u, c->r[14]); break;
    case 27: GCALL_ARGS(c, st112::F_060A6AC2, 0x060A7090u, c->r[14]); break;
    case 28: GCALL_ARGS(c, st112::F_060A6B2C, 0x060A7098u, c->r[14]); break;
    case 29: GCALL_ARGS(c, st112::F_060A6B8E, 0x060A70A0u, c->r[14]); break;
    default: GCALL_ARGS(c, game::F_0606943C, 0x060A70A8u, c->r[14]); break;
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st112::F_060A6FC4, 0x060A70B8u, c->r[14]);
        wr8(c->r[14] + act::RERUN, 0);
    }
    leave(c);
}
