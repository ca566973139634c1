// Fighter kind D's per-frame steps: the reaction step (the score of the record at +204 lowered during a
// reaction in actions 64 to 66, action 192 on the slowing rule, then action 184 or GAME.BIN's reaction),
// the command recognisers, the check-flag step (a random idle while walking, then the four choosers) and
// the motion step (the kind's modes 26 to 29, GAME.BIN's for the others, then the asked-for re-run).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st12vs/st12vs.h"
#include "runtime/sh2_unit.h"

// Motion modes 26 to 29 of the kind: the same code as other stages' fighter kinds.
SH2_SAME(0x0609A284, st011_0609AF40)
SH2_SAME(0x0609A2F8, st021_0609F184)
SH2_SAME(0x0609A32E, st021_0609F1BA)
SH2_SAME(0x0609A390, st011_0609B04C)

namespace {

constexpr uint32_t HITTER = 204, SCORE = 254;

void leave_checks(sh2_ctx *c) {
    pop_saves(c, st12vs::SAVES_0609A7E0);
    RTS(c);
}

// The check-flag step past the special move chooser's call (R0 = its result, R14 the actor).
void after_special(sh2_ctx *c) {
    if ((c->r[0] & 0xFFu) != 0) return leave_checks(c);
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st12vs::F_0609A57C, 0x0609A874u);
        if ((c->r[0] & 0xFFu) != 0) return leave_checks(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st12vs::F_0609A708, 0x0609A888u);
    }
    leave_checks(c);
}

}  // namespace

// 0609A90A: the reaction step of fighter R4.
SH2_ENTRY void st12vs_0609A90A(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609A90A);
    c->r[14] = c->r[4];
    uint32_t action = rd8(c->r[14] + act::ACTION);
    if (rd8(c->r[14] + act::REACTION) != 0 && action >= 64 && action <= 66) {
        const uint32_t p = rd32(c->r[14] + HITTER);
        if (p != 0) wr16(p + SCORE, rd16(p + SCORE) - 4u);
    }
    action = rd8(c->r[14] + act::ACTION);
    if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u)) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609A954u);
    }
    c->r[4] = c->r[14];
    const uint32_t fn = rd8(c->r[14] + act::REACTION) == 184 ? st12vs::F_0609A140 : game::F_06069540;
    pop_saves(c, st12vs::SAVES_0609A90A);
    GJUMP(c, fn);
}

// 0609A3CE: kind D's command recognisers: GAME.BIN's standard slots, slot 8 and, as the tail jump, slot 9.
SH2_ENTRY void st12vs_0609A3CE(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609A3CE);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x0609A3D8u);
    GCALL_ARGS(c, game::F_0606925C, 0x0609A3E4u, c->r[14], 0x06092E1Eu, 8u);
    c->r[4] = c->r[14];
    c->r[5] = 0x06092E42u;
    c->r[6] = 9;
    pop_saves(c, st12vs::SAVES_0609A3CE);
    GJUMP(c, game::F_0606925C);
}

// 0609A7E0: the check-flag step of fighter R4: nothing while a reaction is pending; one chance in 512
// while walking outside events of an idle action (32, 11 or 64 by a second draw), which ends the step;
// else, each bit read afresh, 0x01 the basic move chooser, 0x04 the special move chooser and 0x02 the
// ground attack chooser (an action started by either ends the step), 0x08 the velocity-keeping chooser.
SH2_ENTRY void st12vs_0609A7E0(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609A7E0);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) return leave_checks(c);
    c->r[13] = rd8(c->r[14] + act::ACTION);
    if ((c->r[13] == 22 || c->r[13] == 23) && rd8(k0::STORY_EVENT) == 0) {
        GCALL(c, k0::F_06012336, 0x0609A804u);
        if ((c->r[0] & 0x1FFu) == 0) {
            GCALL(c, k0::F_06012336, 0x0609A80Cu);
            c->r[1] = c->r[0];
            c->r[0] = 3;
            GCALL(c, k0::F_0601B86C, 0x0609A814u);
            c->r[4] = c->r[14];
            switch (sx16(c->r[0])) {
            case 0: GCALL(c, st12vs::F_0609A0B6, 0x0609A824u); break;
            case 1: GCALL(c, st12vs::F_0609A0E8, 0x0609A830u); break;
            case 2: pop_saves(c, st12vs::SAVES_0609A7E0); GJUMP(c, st12vs::F_0609A114);
            default: break;
            }
            return leave_checks(c);
        }
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st12vs::F_0609A3F0, 0x0609A84Cu);
    }
    c->r[0] = 0;
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st12vs::F_0609A77A, 0x0609A862u);
    }
    after_special(c);
}
// 0609A860: the delay slot of the special move chooser's call (R4 = R14), then as after its return.
SH2_ENTRY void st12vs_0609A860(sh2_ctx *c) {
    c->r[4] = c->r[14];
    after_special(c);
}

// 0609A8AC: the motion step of fighter R4: the routine of motion mode +263 (the kind's 26 to 29,
// GAME.BIN's shared step for the others), then the re-run of the check-flag step.
SH2_ENTRY void st12vs_0609A8AC(sh2_ctx *c) {
    push_saves(c, st12vs::SAVES_0609A8AC);
    c->r[14] = c->r[4];
    uint32_t fn = game::F_0606943C;
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: fn = st12vs::F_0609A284; break;
    case 27: fn = st12vs::F_0609A2F8; break;
    case 28: fn = st12vs::F_0609A32E; break;
    case 29: fn = st12vs::F_0609A390; break;
    default: break;
    }
    c->r[4] = c->r[14];
    GCALL(c, fn, 0x0609A8EEu);
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st12vs::F_0609A7E0, 0x0609A8FAu);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st12vs::SAVES_0609A8AC);
    RTS(c);
}
