// Twin fighter B's frame hooks: the checks (its own idle event, then the choosers by the check flags),
// the motion step with its modes 26 to 29 and the re-run of the checks, motion mode 29, and the reaction
// step with the break-out from actions 96 to 98. One guest routine per hook with several entries: one
// body each, entered at a label.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st141/st141.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

// 0609B998: the motion step's tail: the re-run flag of R14 from R3, PR and R14 popped, the return.
SH2_SAME(0x0609B998, st043_060A5DE8)

namespace {

enum check_entry : uint32_t {
    E_HEAD = 0x0609B894u,
    E_PR = 0x0609B898u,
    E_IDLE = 0x0609B8B6u,
    E_EVENT = 0x0609B8CAu,
    E_BITS_0_2 = 0x0609B8FEu,
    E_BITS_1_3 = 0x0609B91Au,
    E_ATTACK_DONE = 0x0609B92Au,
};

}  // namespace

// 0609B894: the checks, R4 = the actor: R14 pushed, R14 = R4. 0609B898: PR pushed; the reaction and
// action tests. 0609B8B6: the idle test, R2 = the event-mode byte's address. 0609B8CA: the idle event,
// a tail call. 0609B8FE: T = bit 0 of the flags clear; the ground chooser and bit 2. 0609B91A: R0 = the
// flags; bit 1 and bit 3. 0609B92A: R0 = the attack chooser's result; the stop or bit 3.
SH2_INNER(st141_twin_b_checks, 0x0609B894u, 0x0609B898u, 0x0609B8B6u, 0x0609B8CAu, 0x0609B8FEu, 0x0609B91Au,
          0x0609B92Au)
void st141_twin_b_checks(sh2_ctx *c, uint32_t e) {
    switch ((check_entry)e) {
    case E_HEAD: break;
    case E_PR: goto pr;
    case E_IDLE: goto idle;
    case E_EVENT: goto event;
    case E_BITS_0_2: goto bits_0_2;
    case E_BITS_1_3: goto bits_1_3;
    case E_ATTACK_DONE: goto attack_done;
    }
    push_saves(c, st141::SAVES_0609A800);
    c->r[14] = c->r[4];
    goto tests;
pr:
    push_saves(c, st141::SAVES_0609A800, 1);
tests:
    if (rd8(c->r[14] + act::REACTION) != 0) goto done;
    c->r[0] = rd8(c->r[14] + act::ACTION);
    c->t = (rd8(c->r[14] + act::CHECKS) & 0x01u) == 0;
    if (c->r[0] != 22 && c->r[0] != 23) goto bits_0_2;
    c->r[2] = k0::STORY_EVENT;
idle:
    if (rds8(c->r[2]) != 0) {
        c->t = (rd8(c->r[14] + act::CHECKS) & 0x01u) == 0;
        goto bits_0_2;
    }
    GCALL(c, k0::F_06012336, 0x0609B8C0u);
    if ((c->r[0] & 0x7FFu) != 0) {
        c->t = (rd8(c->r[14] + act::CHECKS) & 0x01u) == 0;
        goto bits_0_2;
    }
event:
    c->r[4] = c->r[14];
    pop_saves(c, st141::SAVES_0609A800);
    GJUMP(c, st141::F_0609B1D2);
    return;

bits_0_2:
    if (!c->t) {
        c->r[4] = c->r[14];
        GCALL(c, st141::F_0609B4BE, 0x0609B906u);
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        GCALL(c, st141::F_0609B84A, 0x0609B912u);
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    c->r[0] = rd8(c->r[14] + act::CHECKS);
bits_1_3:
    if (c->r[0] & 0x02u) {
        c->r[4] = c->r[14];
        GCALL(c, st141::F_0609B654, 0x0609B92Au);
    attack_done:
        if ((c->r[0] & 0xFFu) != 0) goto done;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x08u) {
        c->r[4] = c->r[14];
        GCALL(c, st141::F_0609B7D8, 0x0609B93Cu);
    }
done:
    pop_saves(c, st141::SAVES_0609A800);
    RTS(c);
}

// 0609B944: the motion step, R4 = the actor: R14 and PR pushed, R14 = R4, R0 = 263. 0609B94C: the
// mode's dispatch from R14 + R0, then the checks again when the re-run flag is 1 (the flag cleared
// through the shared tail with R3 = 0).
SH2_INNER(st141_twin_b_motion, 0x0609B944u, 0x0609B94Cu)
void st141_twin_b_motion(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609B94Cu) goto body;
    push_saves(c, st141::SAVES_0609A800);
    c->r[14] = c->r[4];
    c->r[0] = act::MOTION;
body:
    c->r[4] = c->r[14];
    switch (rd8(c->r[14] + c->r[0])) {
    case 26: GCALL(c, st141::F_0609B354, 0x0609B95Eu); break;
    case 27: GCALL(c, st141::F_0609B392, 0x0609B966u); break;
    case 28: GCALL(c, st141::F_0609B3FC, 0x0609B96Eu); break;
    case 29: GCALL(c, st141::F_0609B45E, 0x0609B976u); break;
    default: GCALL(c, game::F_0606943C, 0x0609B97Eu); break;
    }
    if (rds8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st141::F_0609B894, 0x0609B994u);
        c->r[3] = 0;
        GJUMP(c, st141::F_0609B998);
        return;
    }
    pop_saves(c, st141::SAVES_0609A800);
    RTS(c);
}

// 0609B45E: motion mode 29, a leaf: on animation frames 1 and 2 X moves by the speed along the facing;
// then the stand at the animation's end. 0609B480: R4 = the actor, R5 = the signed step, R6 = X: the
// store, then the end test.
SH2_INNER(st141_twin_b_mode29, 0x0609B45Eu, 0x0609B480u)
void st141_twin_b_mode29(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609B480u) goto store;
    c->r[0] = rd8(c->r[4] + act::FRAME);
    if (c->r[0] == 1 || c->r[0] == 2) {
        c->r[5] = rd32(c->r[4] + act::VX);
        if (rd8(c->r[4] + act::FACING) != 0) c->r[5] = 0u - c->r[5];
        c->r[6] = rd32(c->r[4] + act::X);
    store:
        wr32(c->r[4] + act::X, c->r[6] + c->r[5]);
    }
    c->r[0] = rd8(c->r[4] + act::ANIM_END);
    if (c->r[0] == 1) {
        GJUMP(c, game::F_0606AA00);
        return;
    }
    RTS(c);
}

// 0609B9AC: the reaction step, R4 = the actor: R14 and PR pushed; the break-out from actions 96 to 98
// (falling back with button 0x04 newly pressed) into action 192. 0609B9DC: the hand-over by the pending
// reaction, to the kind's own reaction 184 or GAME.BIN's, by a tail call.
SH2_INNER(st141_twin_b_reaction, 0x0609B9ACu, 0x0609B9DCu)
void st141_twin_b_reaction(sh2_ctx *c, uint32_t e) {
    if (e == 0x0609B9DCu) goto hand_over;
    push_saves(c, st141::SAVES_0609A800);
    c->r[14] = c->r[4];
    {
        const uint32_t action = rd8(c->r[14] + act::ACTION);
        if (action >= 96 && action <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 &&
            (rd16(c->r[14] + act::PRESSED) & 0x0004u) != 0) {
            c->r[4] = c->r[14];
            GCALL(c, game::F_0606B144, 0x0609B9DCu);
        }
    }
hand_over:
    c->r[4] = c->r[14];
    c->r[2] = rd8(c->r[14] + act::REACTION) == 184 ? st141::F_0609B204 : game::F_06069540;
    pop_saves(c, st141::SAVES_0609A800);
    GJUMP(c, c->r[2]);
}

// 0609B48E: the end test of a motion routine on R0 as entered (the animation-end flag it has read): 1
// stands the actor (a tail jump to GAME.BIN's stand setter, R4 the actor), anything else returns.
SH2_ENTRY void st141_0609B48E(sh2_ctx *c) {
    c->t = c->r[0] == 1;
    if (c->t) GJUMP(c, game::F_0606AA00);
    RTS(c);
}
