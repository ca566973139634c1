// Kind D's per-frame hub: the motion step over the kind's motion modes, the flag-bit dispatcher over its
// two input reactions, the button checks (the standard recognisers and the kind's slots 8 and 9) and the
// action step (points held at 9999, action 192 on button 0x04, then the pending reaction).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st052/st052.h"
#include "runtime/sh2_unit.h"

// R0 = 0 and return, at three places of the kind's code; the movement reaction's exit (pop R14,
// continue in R3).
SH2_SAME(0x060A1866, m_0krnl_06016810)
SH2_SAME(0x060A1874, m_0krnl_06016810)
SH2_SAME(0x060A1878, m_0krnl_06016810)
SH2_SAME(0x060A16FC, vs_0609A572)

namespace {

// The hub's epilogue (060A1974).
void epilogue(sh2_ctx *c) {
    pop_saves(c, st052::SAVES_0609FE96);
    RTS(c);
}

// The re-run step: the dispatcher once more when +274 is 1, then +274 = 0; the epilogue.
void rerun(sh2_ctx *c) {
    if (rds8(c->r[14] + act::RERUN) == 1) {
        GCALL_ARGS(c, st052::F_060A187C, 0x060A196Eu, c->r[14]);
        c->r[3] = 0;
        wr8(c->r[14] + act::RERUN, c->r[3]);
    }
    epilogue(c);
}

// A mode routine with R4 = the actor (R3 = its address when called through R3), back at `ret`, then
// the re-run step.
void mode(sh2_ctx *c, uint32_t to, uint32_t ret, bool via_r3) {
    if (via_r3) c->r[3] = to;
    GCALL_ARGS(c, to, ret, c->r[14]);
    rerun(c);
}

// The motion step's compares from 34 on (060A1908), R0 = the motion mode.
void modes_34(sh2_ctx *c) {
    switch ((int32_t)c->r[0]) {
    case 34: mode(c, st052::F_060A0C42, 0x060A1948u, false); return;
    case 35: mode(c, st052::F_060A0DB0, 0x060A1950u, false); return;
    case 37: mode(c, st052::F_060A068C, 0x060A1936u, true); return;
    case 40: mode(c, st052::F_060A10B0, 0x060A1958u, false); return;
    default: mode(c, game::F_0606943C, 0x060A1962u, true); return;
    }
}

// The motion step's compares (060A18FA), R0 = the motion mode.
void modes(sh2_ctx *c) {
    switch ((int32_t)c->r[0]) {
    case 17: mode(c, st052::F_060A017C, 0x060A1922u, true); return;
    case 28: mode(c, st052::F_060A0480, 0x060A192Cu, true); return;
    case 32: mode(c, st052::F_060A0930, 0x060A1940u, true); return;
    default: modes_34(c); return;
    }
}

// The dispatcher from its test of bit 0x08 on (060A18C8), R0 = 273.
void dispatch_08(sh2_ctx *c) {
    if (rd8(c->r[14] + c->r[0]) & 0x08u) c->r[4] = c->r[14];
    epilogue(c);
}

// The dispatcher's bit 0x10, then the attack reaction on bit 0x02 (060A18A2, R0 = 422).
void dispatch_10(sh2_ctx *c) {
    if (rd8(c->r[14] + act::CHECKS) & 0x10u) c->r[4] = c->r[14];
    if (rd8(c->r[14] + act::CHECKS) & 0x02u) {
        GCALL_ARGS(c, st052::F_060A171C, 0x060A18C0u, c->r[14]);
        if ((c->r[0] & 0xFFu) != 0) {
            epilogue(c);
            return;
        }
    }
    c->r[0] = act::CHECKS;
    dispatch_08(c);
}

// Bit 0x04 has no reaction: only the changed word's bit 0x1000 is tested (060A18A0).
void dispatch_04(sh2_ctx *c) {
    c->r[0] = act::CHANGED;
    c->r[3] = rd16(c->r[14] + c->r[0]);
    c->r[2] = 0x1000;
    c->t = (c->r[3] & c->r[2]) == 0;
    dispatch_10(c);
}

// The action step's end (060A19E6): R4 = the actor, R14 popped, GAME.BIN's reaction step.
void reaction_tail(sh2_ctx *c) {
    c->r[4] = c->r[14];
    c->r[3] = game::F_06069540;
    c->r[14] = pop(c);
    GJUMP(c, c->r[3]);
}

// The action step from the pad test on (060A19AA), R0 = the pressed word, PR and R14 pushed.
void action_pad(sh2_ctx *c) {
    if (c->r[0] & 0x04u) GCALL_ARGS(c, st052::F_0609FEFA, 0x060A19B4u, c->r[14]);
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->pr = pop(c);
    reaction_tail(c);
}

}  // namespace

// 060A18F0: the motion step: the kind's own motion modes, GAME.BIN's common step for the others; then
// the dispatcher again when the re-run flag is 1.
SH2_ENTRY void st052_060A18F0(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609FE96);
    c->r[14] = c->r[4];
    c->r[0] = (uint32_t)rds8(c->r[14] + act::MOTION);
    modes(c);
}
SH2_ENTRY void st052_060A18FA(sh2_ctx *c) {
    modes(c);
}
SH2_ENTRY void st052_060A1908(sh2_ctx *c) {
    modes_34(c);
}
SH2_ENTRY void st052_060A193E(sh2_ctx *c) {
    c->r[4] = c->r[14];
    rerun(c);
}
SH2_ENTRY void st052_060A1948(sh2_ctx *c) {
    rerun(c);
}
// 060A1974: pops PR and R14 and returns.
SH2_ENTRY void st052_060A1974(sh2_ctx *c) {
    epilogue(c);
}

// 060A187C: the flag-bit dispatcher: nothing while a reaction is pending; the movement reaction on bit
// 0x01, the attack reaction on bit 0x02 (each on a fresh read of the check flags).
SH2_ENTRY void st052_060A187C(sh2_ctx *c) {
    push_saves(c, st052::SAVES_0609FE96);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) {
        epilogue(c);
        return;
    }
    if (rd8(c->r[14] + act::CHECKS) & 0x01u) GCALL_ARGS(c, st052::F_060A160E, 0x060A1896u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 0x04u) {
        c->r[4] = c->r[14];
        dispatch_04(c);
        return;
    }
    dispatch_10(c);
}
SH2_ENTRY void st052_060A18A0(sh2_ctx *c) {
    dispatch_04(c);
}
SH2_ENTRY void st052_060A18A2(sh2_ctx *c) {
    c->r[3] = rd16(c->r[14] + c->r[0]);
    c->r[2] = 0x1000;
    c->t = (c->r[3] & c->r[2]) == 0;
    dispatch_10(c);
}
SH2_ENTRY void st052_060A18C8(sh2_ctx *c) {
    dispatch_08(c);
}
SH2_ENTRY void st052_060A18CE(sh2_ctx *c) {
    c->r[4] = c->r[14];
    epilogue(c);
}

// 060A15EC, the button checks, are ST031.BIN's kind E command checks, written once in
// guest/common/stage_held_kind_e_commands.cpp.

// 060A197A: the action step: the stun points held at 9999, action 192 on button 0x04 in actions 96 to
// 98 while +148 is negative, then GAME.BIN's reaction step.
SH2_ENTRY void st052_060A197A(sh2_ctx *c) {
    c->r[3] = 96;
    push(c, c->r[14]);
    c->r[14] = c->r[4];
    push(c, c->pr);
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    if (a >= 96 && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0) {
        c->r[0] = rd16(c->r[14] + act::PRESSED);
        action_pad(c);
        return;
    }
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->pr = pop(c);
    reaction_tail(c);
}
SH2_ENTRY void st052_060A19AA(sh2_ctx *c) {
    action_pad(c);
}
// 060A19E6: R4 = the actor, pops R14, then GAME.BIN's reaction step.
SH2_ENTRY void st052_060A19E6(sh2_ctx *c) {
    reaction_tail(c);
}

// 060A186A: tests the changed word's bit 0x1000 of the record R4; R0 = 0.
SH2_ENTRY void st052_060A186A(sh2_ctx *c) {
    c->r[0] = act::CHANGED;
    c->r[2] = 0x1000;
    c->r[3] = rd16(c->r[4] + c->r[0]);
    c->t = (c->r[3] & c->r[2]) == 0;
    GJUMP(c, st052::F_060A1874);
}
SH2_ENTRY void st052_060A186E(sh2_ctx *c) {
    c->r[3] = rd16(c->r[4] + c->r[0]);
    c->t = (c->r[3] & c->r[2]) == 0;
    GJUMP(c, st052::F_060A1874);
}
