// The stage fighter's per-frame steps: the reaction step (action 192 on the slowing rule, then action
// 184 or GAME.BIN's reaction), the command recognisers, the check-flag step (a random action 32 while
// walking, then the four handlers by the check flags) and the motion step (the fighter's modes 26 to 29,
// GAME.BIN's for the others, then the asked-for re-run).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st122/st122.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

enum step_entry : uint32_t {
    E_REACTION = 0x060A62BCu,
    E_PAD_TEST = 0x060A62E0u,
    E_DISPATCH = 0x060A62F0u,
    E_CHECKS = 0x060A61A4u,
    E_ACTION_TESTS = 0x060A61B4u,
    E_ACTION_23 = 0x060A61C0u,
    E_AFTER_SPECIAL = 0x060A621Eu,
    E_MOTION = 0x060A6254u,
    E_MOTION_DISPATCH = 0x060A6258u,
    E_MODE_29 = 0x060A628Au,
};

void leave_checks(sh2_ctx *c) {
    pop_saves(c, st122::SAVES_060A61A4);
    RTS(c);
}

}  // namespace

// 060A62BC: the reaction step of fighter R4 (R14 the actor under a frame of R14 and PR).
// 060A62E0: the pad test, R0 = the pressed word.
// 060A62F0: the reaction's dispatch, R0 = the pending reaction.
SH2_INNER(st122_reaction_step, 0x060A62BCu, 0x060A62E0u, 0x060A62F0u)
void st122_reaction_step(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_PAD_TEST: goto pad_test;
    case E_DISPATCH: goto dispatch;
    default: break;
    }
    push_saves(c, st122::SAVES_060A62BC);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] < 96 || c->r[0] > 98 || (int32_t)rd32(c->r[14] + act::AX) >= 0) goto reaction;
    c->r[0] = rds16(c->r[14] + act::PRESSED);
pad_test:
    if (c->r[0] & 0x0004u) {
        c->r[4] = c->r[14];
        GCALL(c, game::F_0606B144, 0x060A62EAu);
    }
reaction:
    c->r[0] = rds8(c->r[14] + act::REACTION);
dispatch:
    c->r[4] = c->r[14];
    {
        const uint32_t fn = (c->r[0] & 0xFFu) == 184 ? st122::F_060A5B14 : game::F_06069540;
        pop_saves(c, st122::SAVES_060A62BC);
        GJUMP(c, fn);
    }
}

// 060A5DAC: the command recognisers of fighter R4: GAME.BIN's standard slots, slot 8 and, as the tail
// jump, slot 9.
SH2_ENTRY void st122_060A5DAC(sh2_ctx *c) {
    push_saves(c, st122::SAVES_060A5DAC);
    c->r[14] = c->r[4];
    GCALL(c, game::F_0606CE6E, 0x060A5DB6u);
    GCALL_ARGS(c, game::F_0606925C, 0x060A5DC2u, c->r[14], 0x06092E1Eu, 8u);
    c->r[4] = c->r[14];
    c->r[5] = 0x06092E42u;
    c->r[6] = 9;
    pop_saves(c, st122::SAVES_060A5DAC);
    GJUMP(c, game::F_0606925C);
}

// 060A61A4: the check-flag step of fighter R4: nothing while a reaction is pending; one chance in 2048
// while walking outside events of action 32 (a tail jump); else, each bit read afresh, 0x01 the
// move-input check, 0x04 the special commands and 0x02 the button actions (an action started by either
// ends the step), 0x08 the velocity-keeping buttons.
// 060A61B4: the action tests, R0 = 86.
// 060A61C0: from the action-23 test on, R0 = the action.
// 060A621E: the delay slot of the special commands' call (R4 = R14), then as after its return.
SH2_INNER(st122_check_step, 0x060A61A4u, 0x060A61B4u, 0x060A61C0u, 0x060A621Eu)
void st122_check_step(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_ACTION_TESTS: goto action_tests;
    case E_ACTION_23: goto action_23;
    case E_AFTER_SPECIAL: goto after_special;
    default: break;
    }
    push_saves(c, st122::SAVES_060A61A4);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) return leave_checks(c);
    c->r[0] = act::ACTION;
action_tests:
    c->r[0] = rd8(c->r[14] + c->r[0]);
    if (c->r[0] == 22) goto walking;
action_23:
    if (c->r[0] != 23) goto flags;
walking:
    if (rd8(k0::STORY_EVENT) != 0) goto flags;
    GCALL(c, k0::F_06012336, 0x060A61D2u);
    if ((c->r[0] & 0x7FFu) == 0) {
        c->r[4] = c->r[14];
        pop_saves(c, st122::SAVES_060A61A4);
        GJUMP(c, st122::F_060A5AE2);
    }
flags:
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A5DCE, 0x060A61F8u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A615A, 0x060A6220u);
        goto tested_special;
    }
    goto buttons;
after_special:
    c->r[4] = c->r[14];
tested_special:
    if ((c->r[0] & 0xFFu) != 0) return leave_checks(c);
buttons:
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A5F64, 0x060A6232u);
        if ((c->r[0] & 0xFFu) != 0) return leave_checks(c);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A60E8, 0x060A6248u);
    }
    leave_checks(c);
}

// 060A6254: the motion step of fighter R4: the routine of motion mode +263 (the fighter's 26 to 29,
// GAME.BIN's step for the others), then the re-run of the check-flag step.
// 060A6258: the mode dispatch, R14 = the actor pushed (PR pushed here).
// 060A628A: mode 29's call under the whole frame.
SH2_INNER(st122_motion_step, 0x060A6254u, 0x060A6258u, 0x060A628Au)
void st122_motion_step(sh2_ctx *c, uint32_t e) {
    switch (e) {
    case E_MOTION_DISPATCH: goto dispatch;
    case E_MODE_29: goto mode_29;
    default: break;
    }
    push_saves(c, st122::SAVES_060A6254);
    c->r[14] = c->r[4];
    goto modes;
dispatch:
    push_saves(c, st122::SAVES_060A6254, 1);
modes:
    c->r[4] = c->r[14];
    switch (rd8(c->r[14] + act::MOTION)) {
    case 26: GCALL(c, st122::F_060A5C64, 0x060A6290u); break;
    case 27: GCALL(c, st122::F_060A5CA2, 0x060A6290u); break;
    case 28: GCALL(c, st122::F_060A5D0C, 0x060A6290u); break;
    case 29:
    mode_29:
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A5D6E, 0x060A6290u);
        break;
    default: GCALL(c, game::F_0606943C, 0x060A6290u); break;
    }
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st122::F_060A61A4, 0x060A62A0u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st122::SAVES_060A6254);
    RTS(c);
}
