// The fighter kind's hooks: the reaction step (the escape into action 192, then reaction 184 on the
// floor or GAME.BIN's common reactions), the command recognisers (GAME.BIN's standard slots, then slots
// 8, 10, 11, 12, 14 and 15), the check chain (basic moves, the two command-move decisions, the two
// button-attack decisions, by the check flags) and the motion step by the motion mode with the chain's
// re-run. Each keeps the actor in R14; the chain and the step are guest routines with entries inside
// them: one body each, entered at a label.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/st291/st291.h"
#include "runtime/sh2_inner.h"
#include "runtime/sh2_unit.h"

namespace {

// The recognisers' command tables (GAME.BIN's data) and slots, in call order.
struct recogniser {
    uint32_t table, slot;
};
constexpr recogniser RECOGNISERS[6] = {{0x06092C50u, 8},  {0x06092CECu, 10}, {0x06092CFEu, 11},
                                       {0x06092D9Au, 12}, {0x06092E96u, 14}, {0x06092EAEu, 15}};

// The motion modes' step routines and their calls' return points; any other mode: GAME.BIN's step.
struct mode_step {
    uint32_t mode, to, ret;
};
constexpr mode_step MODES[9] = {
    {26, st291::F_0609A480, 0x0609B8F6u}, {27, st291::F_0609A77A, 0x0609B900u},
    {28, st291::F_0609A7DA, 0x0609B90Au}, {29, st291::F_0609AAE0, 0x0609B912u},
    {30, st291::F_0609ADE8, 0x0609B91Au}, {31, st291::F_0609AE9A, 0x0609B922u},
    {32, st291::F_0609AF7E, 0x0609B92Au}, {33, st291::F_0609AFE4, 0x0609B932u},
    {34, st291::F_0609B078, 0x0609B93Au},
};
constexpr uint32_t OTHER_RET = 0x0609B944u;

enum entry_point : uint32_t {
    R_HEAD = 0x0609B970u,
    R_PAD = 0x0609B998u,   // past the pad word's test, T = bit 0x0004 clear
    R_HAND = 0x0609B9A4u,  // the hand-over, R0 = the pending reaction
    K_HEAD = 0x0609B846u,
    K_FLAGS = 0x0609B854u,    // past the pending reaction's test
    K_BASIC = 0x0609B858u,    // the basic moves' test, R0 = the check flags
    K_COMMAND = 0x0609B866u,  // the command moves, T = bit 0x04 clear
    K_BUTTON = 0x0609B884u,   // the first button attack's test
    K_SPEED = 0x0609B898u,    // the speed-keeping attack's test, R0 = the flags' offset
    M_HEAD = 0x0609B8BCu,
    M_SWITCH = 0x0609B8CAu,  // R0 = the motion mode, T = mode 26
    M_OTHER = 0x0609B8E8u,   // the modes past 33
    M_SLOT = 0x0609B8FEu,    // the mode-27 call's delay slot
    M_AFTER = 0x0609B91Au,   // the mode-30 call's return point
    M_RERUN = 0x0609B94Cu,   // the chain's second run
};

}  // namespace

// 0609B970: R4 = the actor. 0609B998 / 0609B9A4: inside it (entry_point).
SH2_INNER(st291_fighter_reaction, st291::F_0609B970, 0x0609B998u, 0x0609B9A4u)
void st291_fighter_reaction(sh2_ctx *c, uint32_t e) {
    if (e == R_PAD) goto pad;
    if (e == R_HAND) goto hand;
    push_saves(c, st291::SAVES_0609B970);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::ACTION);
    if (c->r[0] >= 96 && c->r[0] <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0) {
        c->r[0] = rd16(c->r[14] + act::PRESSED);
        c->t = (c->r[0] & 0x0004u) == 0;
    pad:
        if (!c->t) GCALL_ARGS(c, game::F_0606B144, 0x0609B9A0u, c->r[14]);
    }
    c->r[0] = rds8(c->r[14] + act::REACTION);
hand:
    c->r[4] = c->r[14];
    c->r[3] = (c->r[0] & 0xFFu) == 184 ? st291::F_0609A184 : game::F_06069540;
    pop_saves(c, st291::SAVES_0609B970);
    GJUMP(c, c->r[3]);
}

// 0609B136: R4 = the actor. 0609B138: R14 already pushed.
static void recognisers(sh2_ctx *c, int pushed) {
    push_saves(c, st291::SAVES_0609B136, pushed);
    c->r[14] = c->r[4];
    GCALL_ARGS(c, game::F_0606CE6E, 0x0609B142u, c->r[14]);
    c->r[13] = game::F_0606925C;
    for (uint32_t k = 0; k < 6; ++k)
        GCALL_ARGS(c, c->r[13], 0x0609B14Cu + 8 * k, c->r[14], RECOGNISERS[k].table, RECOGNISERS[k].slot);
    pop_saves(c, st291::SAVES_0609B136);
    RTS(c);
}
SH2_ENTRY void st291_0609B136(sh2_ctx *c) {
    recognisers(c, 0);
}
SH2_ENTRY void st291_0609B138(sh2_ctx *c) {
    recognisers(c, 1);
}

// 0609B846: R4 = the actor: nothing while a reaction is pending; else by the check flags (read afresh
// before each test) the basic moves (0x01, the result not read), the command moves (0x04, then 0x10)
// and the first button attack (0x02), each ending the chain when R0's low byte is non-zero, and the
// speed-keeping attack (0x08).
SH2_INNER(st291_fighter_checks, st291::F_0609B846, 0x0609B854u, 0x0609B858u, 0x0609B866u, 0x0609B884u,
          0x0609B898u)
void st291_fighter_checks(sh2_ctx *c, uint32_t e) {
    switch ((entry_point)e) {
    case K_FLAGS: goto flags;
    case K_BASIC: goto basic;
    case K_COMMAND: goto command;
    case K_BUTTON: goto button;
    case K_SPEED: goto speed;
    default: break;
    }
    push_saves(c, st291::SAVES_0609B846);
    c->r[14] = c->r[4];
    c->r[0] = rds8(c->r[14] + act::REACTION);
    if (c->r[0] != 0) goto out;
flags:
    c->r[0] = rds8(c->r[14] + act::CHECKS);
basic:
    if (c->r[0] & 0x01u) GCALL_ARGS(c, st291::F_0609B17C, 0x0609B860u, c->r[14]);
    c->r[0] = rds8(c->r[14] + act::CHECKS);
    c->t = (c->r[0] & 0x04u) == 0;
command:
    if (!c->t) {
        GCALL_ARGS(c, st291::F_0609B586, 0x0609B86Cu, c->r[14]);
        if (c->r[0] & 0xFFu) goto out;
    }
    if (rds8(c->r[14] + act::CHECKS) & 0x10u) {
        GCALL_ARGS(c, st291::F_0609B722, 0x0609B87Eu, c->r[14]);
        if (c->r[0] & 0xFFu) goto out;
    }
button:
    if (rds8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st291::F_0609B32A, 0x0609B890u, c->r[14]);
        if (c->r[0] & 0xFFu) goto out;
    }
    c->r[0] = act::CHECKS;
speed:
    c->r[0] = rds8(c->r[14] + c->r[0]);
    if (c->r[0] & 0x08u) GCALL_ARGS(c, st291::F_0609B4CC, 0x0609B8A2u, c->r[14]);
out:
    pop_saves(c, st291::SAVES_0609B846);
    RTS(c);
}

// 0609B8BC: R4 = the actor: the step routine of its motion mode, then the check chain once more when
// the re-run flag is 1 (the flag cleared after it). 0609B8CA to 0609B94C: inside it (entry_point).
SH2_INNER(st291_fighter_motion, st291::F_0609B8BC, 0x0609B8CAu, 0x0609B8E8u, 0x0609B8FEu, 0x0609B91Au,
          0x0609B94Cu)
void st291_fighter_motion(sh2_ctx *c, uint32_t e) {
    const mode_step *m = nullptr;
    switch ((entry_point)e) {
    case M_SWITCH: goto dispatch;
    case M_OTHER: goto other;
    case M_SLOT: c->r[4] = c->r[14]; goto tail;
    case M_AFTER: goto tail;
    case M_RERUN: goto rerun;
    default: break;
    }
    push_saves(c, st291::SAVES_0609B8BC);
    c->r[14] = c->r[4];
    c->r[0] = rd8(c->r[14] + act::MOTION);
    c->t = c->r[0] == 26;
dispatch:
    if (c->t) {
        m = &MODES[0];
    } else if (c->r[0] >= 27 && c->r[0] <= 33) {
        m = &MODES[c->r[0] - 26];
    } else {
    other:
        if (c->r[0] == 34) m = &MODES[8];
    }
    c->r[4] = c->r[14];
    if (m != nullptr) {
        GCALL(c, m->to, m->ret);
    } else {
        GCALL(c, game::F_0606943C, OTHER_RET);
    }
tail:
    if (rd8(c->r[14] + act::RERUN) != 1) goto out;
rerun:
    GCALL_ARGS(c, st291::F_0609B846, 0x0609B950u, c->r[14]);
    wr8(c->r[14] + act::RERUN, 0);
out:
    pop_saves(c, st291::SAVES_0609B8BC);
    RTS(c);
}

// 0609B92A: the mode-32 call's return point, the same code as the mode-30 one's.
SH2_SAME(0x0609B92A, st291_0609B91A)
