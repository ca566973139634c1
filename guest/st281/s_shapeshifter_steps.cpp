// The shapeshifter's three step dispatchers: the reaction step (its reaction routines by the check
// flags), the motion step (its motion modes 26 to 34, the common motion step for the rest, then the
// re-run rule) and the pending-reaction step (action 192 from the crouch, then the action-184 setter or
// GAME.BIN's pending reactions). The summoner's reaction and motion steps are held bodies
// (bodies_summoner.inc).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st281/st281.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

void st281_0609B38E(sh2_ctx *c);

namespace {

// The reaction routines in the order their check bits are tested, their return points, and whether a
// non-zero low byte of R0 ends the step.
struct reaction {
    uint8_t bit;
    uint32_t routine, ret;
    bool ends;
};
const reaction REACTIONS[] = {
    {0x01, st281::F_0609ACC4, 0x0609B3A6u, false}, {0x04, st281::F_0609B0CE, 0x0609B3B6u, true},
    {0x10, st281::F_0609B26A, 0x0609B3CAu, true},  {0x02, st281::F_0609AE72, 0x0609B3DEu, true},
    {0x08, st281::F_0609B014, 0x0609B3F2u, false},
};

// The reaction routines of table t by the check flags of the actor R14, while no reaction is pending;
// false when a call returned elsewhere (the routine ends there).
template <size_t N> bool run_reactions(sh2_ctx *c, const reaction (&t)[N]) {
    if (rd8(c->r[14] + act::REACTION) != 0) return true;
    for (const reaction &k : t) {
        if ((rd8(c->r[14] + act::CHECKS) & k.bit) == 0) continue;
        c->r[4] = c->r[14];
        GCALL_BOOL(c, k.routine, k.ret);
        if (k.ends && (c->r[0] & 0xFFu) != 0) break;
    }
    return true;
}

// The motion routines of the modes 26 to 34 and their return points.
const uint32_t MODES[] = {st281::F_06099FC8, st281::F_0609A2C2, st281::F_0609A322,
                          st281::F_0609A628, st281::F_0609A930, st281::F_0609A9E2,
                          st281::F_0609AAC6, st281::F_0609AB2C, st281::F_0609ABC0};

}  // namespace

// 0609B38E: the reaction step, R4 = the actor: nothing while a reaction is pending; else the routines
// of the check bits 0x01, 0x04, 0x10, 0x02 and 0x08 in that order, the byte read again before each test.
SH2_ENTRY void st281_0609B38E(sh2_ctx *c) {
    push_saves(c, st281::SAVES_0609B38E);
    c->r[14] = c->r[4];
    if (!run_reactions(c, REACTIONS)) return;
    pop_saves(c, st281::SAVES_0609B38E);
    RTS(c);
}

namespace {
enum motion_entry : uint32_t { M_HEAD = 0x0609B404u, M_TAIL = 0x0609B480u, M_RERUN = 0x0609B48Eu };
}  // namespace

// 0609B404: the motion step, R4 = the actor: the routine of its motion mode, then the re-run rule.
// 0609B480: past the mode's call (R4 = R14, R0 = 274); 0609B48E: the re-run rule (R0 = 274): a
// re-run flag of 1 runs the reaction step once more and clears it.
SH2_INNER(st281_shapeshifter_motion, 0x0609B404u, 0x0609B480u, 0x0609B48Eu)
void st281_shapeshifter_motion(sh2_ctx *c, uint32_t e) {
    uint32_t mode = 0;
    switch (e) {
    case M_HEAD: break;
    case M_TAIL: goto tail;
    case M_RERUN: goto rerun;
    }
    push_saves(c, st281::SAVES_0609B38E);
    c->r[14] = c->r[4];
    mode = rd8(c->r[14] + act::MOTION);
    c->r[4] = c->r[14];
    if (mode >= 26 && mode <= 34) {
        GCALL(c, MODES[mode - 26], 0x0609B41Cu + 6 * (mode - 26));
    } else {
        GCALL(c, game::F_0606943C, 0x0609B47Au);
    }
tail:
    c->r[4] = c->r[14];
    c->r[0] = act::RERUN;
rerun:
    if ((int8_t)rd8(c->r[14] + c->r[0]) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st281::F_0609B38E, 0x0609B49Au);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st281::SAVES_0609B38E);
    RTS(c);
}

namespace {
enum pending_entry : uint32_t { P_HEAD = 0x0609B4B8u, P_ACTION = 0x0609B4C0u, P_DISPATCH = 0x0609B4F2u };
}  // namespace

// 0609B4B8: the pending-reaction step, R4 = the actor: action 192 from the actions 96 to 98 with a
// negative X acceleration and button 0x0004 newly pressed; then the action-184 setter for pending
// reaction 184, else GAME.BIN's pending reactions, each by a jump with R4 = the actor.
// 0609B4C0: from the action's read (R14 = the actor, R0 = 86); 0609B4F2: the final jump (T = the
// pending reaction is 184).
SH2_INNER(st281_shapeshifter_pending, 0x0609B4B8u, 0x0609B4C0u, 0x0609B4F2u)
void st281_shapeshifter_pending(sh2_ctx *c, uint32_t e) {
    uint32_t a = 0;
    switch (e) {
    case P_HEAD: break;
    case P_ACTION: goto action;
    case P_DISPATCH: goto dispatch;
    }
    push_saves(c, st281::SAVES_0609B38E);
    c->r[14] = c->r[4];
    c->r[0] = act::ACTION;
action:
    a = rd8(c->r[14] + c->r[0]);
    if (a >= 96 && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
        (rd16(c->r[14] + act::PRESSED) & 0x0004u)) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x0609B4EEu);
    }
    c->t = rd8(c->r[14] + act::REACTION) == 184;
dispatch:
    c->r[4] = c->r[14];
    pop_saves(c, st281::SAVES_0609B38E);
    GJUMP(c, c->t ? st281::F_06099CCC : game::F_06069540);
}
