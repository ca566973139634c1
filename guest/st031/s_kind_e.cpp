// Kind E's framework: the set-up leaf, the action setters, the command checks, the two flag checks and
// their dispatcher, the motion step over the kind's motion modes, and the reaction step.
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

void m_0krnl_06016810(sh2_ctx *c);
void st031_0609959C(sh2_ctx *c);
void vs_060C7E82(sh2_ctx *c);

// 0609959C, kind E's set-up, is written once for the stages that hold it; 0609AF7A and 0609AF8C
// return R0 = 0; 0609AF7E tests the changed bit 0x1000 and returns R0 = 0.
SH2_SAME(0x0609959C, st031_0609959C)
SH2_SAME(0x0609AF7A, m_0krnl_06016810)
SH2_SAME(0x0609AF7E, vs_060C7E82)
SH2_SAME(0x0609AF8C, m_0krnl_06016810)

namespace {

constexpr uint32_t SLOT2_DONE = act::COMMANDS + 4 * 2 + 2, SLOT3_DONE = act::COMMANDS + 4 * 3 + 2,
                   SLOT4_DONE = act::COMMANDS + 4 * 4 + 2;

// The dispatcher from the check of bit 3 on (T = the check of bit 1 returned 0, or it did not run).
void dispatch_tail(sh2_ctx *c) {
    if (c->t && (rd8(c->r[14] + act::CHECKS) & 8)) {
        c->r[4] = c->r[14];
        GCALL(c, st031::F_0609AF7A, 0x0609AFE6u);
    }
    pop_saves(c, st031::SAVES_060995AA);
    RTS(c);
}

// The motion step past the mode's routine: the flag checks again when asked.
void motion_tail(sh2_ctx *c) {
    if (rd8(c->r[14] + act::RERUN) == 1) {
        c->r[4] = c->r[14];
        GCALL(c, st031::F_0609AF90, 0x0609B048u);
        wr8(c->r[14] + act::RERUN, 0);
    }
    pop_saves(c, st031::SAVES_060995AA);
    RTS(c);
}

}  // namespace

// 060995AA..06099866, the action setters, are written once in guest/common/stage_held_kind_e_set.cpp.

// 0609AD00 and 0609AD0C, the command checks, are written once in
// guest/common/stage_held_kind_e_commands.cpp.

// 0609AD22: the flag check of bit 0, ground control: the plane change, action 52, the turn, the walk
// and the stand, each by a tail call.
SH2_ENTRY void st031_0609AD22(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609AD22);
    c->r[14] = c->r[4];
    const uint32_t h = rd16(c->r[14] + act::HELD);
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    const uint32_t dir = h & 0xF0u;
    const bool facing0 = rd8(c->r[14] + act::FACING) == 0;
    uint32_t to = 0;
    if (h & 0xA800u) {
        to = game::F_0606C25C;
    } else if (a != 25 && (h & 0x10u)) {
        to = st031::F_0609963A;
    } else if (a != 17 && rd8(c->r[14] + act::CROUCH) == 0 && (facing0 ? (h & 0x40u) : (h & 0x80u))) {
        wr8(c->r[14] + act::FACING, facing0 ? 1 : 0);
        to = game::F_0606AAAC;
    } else if (a != 17 && (a == 16 || a == 1) && rd8(c->r[14] + act::CROUCH) == 0 &&
               dir == (facing0 ? 0x80u : 0x40u)) {
        to = game::F_0606AB1C;
    } else if (a == 22 && dir == 0) {
        to = game::F_0606AA00;
    }
    c->r[4] = c->r[14];
    pop_saves(c, st031::SAVES_0609AD22);
    if (to != 0) GJUMP(c, to);
    RTS(c);
}

// 0609AE30: the flag check of bit 1: the dashes of slots 2 to 4, then the buttons by the held
// direction (kept in a local word). R0 = 1 when an action started.
SH2_ENTRY void st031_0609AE30(sh2_ctx *c) {
    push_saves(c, st031::SAVES_0609AE30);
    c->r[15] -= 4;
    c->r[14] = c->r[4];
    c->r[12] = 1;
    c->r[13] = 0;
    wr32(c->r[15], rd16(c->r[14] + act::HELD) & 0xF0u);
    uint32_t done = 0, to = 0, ret = 0;
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    if (a != 23) {
        if (rd8(c->r[14] + SLOT2_DONE) == 1) {
            wr8(c->r[14] + act::FACING, 0);
            to = st031::F_060995AA, done = SLOT2_DONE, ret = 0x0609AE50u;
        } else if (rd8(c->r[14] + SLOT3_DONE) == 1) {
            wr8(c->r[14] + act::FACING, 1);
            to = st031::F_060995AA, done = SLOT3_DONE, ret = 0x0609AE68u;
        }
    }
    if (to == 0 && a != 24 && rd8(c->r[14] + SLOT4_DONE) == 1)
        to = st031::F_060995DC, done = SLOT4_DONE, ret = 0x0609AE7Eu;
    if (to == 0) {
        const uint32_t d = rd32(c->r[15]);
        const uint32_t p = rd16(c->r[14] + act::PRESSED);
        const bool b1 = (p & 1) != 0, b4 = (p & 4) != 0;
        if (d == 0) {
            if (b1)
                to = st031::F_06099688, ret = 0x0609AEA2u;
            else if (b4)
                to = game::F_0606AF0C, ret = 0x0609AEAEu;
        } else if (d == 0x80 || d == 0x40) {
            if (b1)
                to = st031::F_06099708, ret = 0x0609AECCu;
            else if (b4)
                to = game::F_0606AF3E, ret = 0x0609AED8u;
        } else if (d == 0x20) {
            if (b1)
                to = st031::F_06099666, ret = 0x0609AEF0u;
            else if (b4)
                to = game::F_0606AF0C, ret = 0x0609AEFCu;
        }
        if (to == 0 && (rd16(c->r[14] + act::HELD) & 0x20u)) {
            if (b1)
                to = st031::F_06099708, ret = 0x0609AF18u;
            else if (b4)
                to = game::F_0606AF3E, ret = 0x0609AF24u;
        }
    }
    if (to != 0) {
        // The started action's call; its slot cleared after it; R0 = 1.
        c->r[4] = c->r[14];
        GCALL(c, to, ret);
        if (done != 0) wr8(c->r[14] + done, c->r[13]);
        c->r[0] = c->r[12];
    } else {
        c->r[0] = c->r[13];
    }
    c->r[15] += 4;
    pop_saves(c, st031::SAVES_0609AE30);
    RTS(c);
}

// 0609AF90: the flag-check dispatcher: nothing while a reaction is pending; else the checks the
// check-flag byte asks for (bits 0, 2, 4, 1, then 3 when the check of bit 1 started nothing).
SH2_ENTRY void st031_0609AF90(sh2_ctx *c) {
    push_saves(c, st031::SAVES_060995AA);
    c->r[14] = c->r[4];
    if (rd8(c->r[14] + act::REACTION) != 0) {
        pop_saves(c, st031::SAVES_060995AA);
        RTS(c);
        return;
    }
    if (rd8(c->r[14] + act::CHECKS) & 1) GCALL_ARGS(c, st031::F_0609AD22, 0x0609AFA4u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 4) GCALL_ARGS(c, st031::F_0609AF7E, 0x0609AFB2u, c->r[14]);
    if (rd8(c->r[14] + act::CHECKS) & 16) GCALL_ARGS(c, st031::F_0609AF8C, 0x0609AFC0u, c->r[14]);
    c->t = 1;
    if (rd8(c->r[14] + act::CHECKS) & 2) {
        GCALL_ARGS(c, st031::F_0609AE30, 0x0609AFD6u, c->r[14]);
        c->t = (c->r[0] & 0xFFu) == 0;
    }
    dispatch_tail(c);
}
SH2_ENTRY void st031_0609AFD8(sh2_ctx *c) {
    dispatch_tail(c);
}

// 0609B004: the motion step: the kind's own motion modes, the common ones in GAME.BIN; then the flag
// checks again when the re-run flag is 1.
SH2_ENTRY void st031_0609B004(sh2_ctx *c) {
    push_saves(c, st031::SAVES_060995AA);
    c->r[14] = c->r[4];
    uint32_t to = game::F_0606943C;
    switch (rd8(c->r[14] + act::MOTION)) {
    case 17: to = st031::F_06099890; break;
    case 28: to = st031::F_06099B94; break;
    case 32: to = st031::F_0609A044; break;
    case 34: to = st031::F_0609A356; break;
    case 35: to = st031::F_0609A4C4; break;
    case 37: to = st031::F_06099DA0; break;
    case 40: to = st031::F_0609A7C4; break;
    default: break;
    }
    c->r[4] = c->r[14];
    GCALL(c, to, 0x0609B03Eu);
    motion_tail(c);
}
SH2_ENTRY void st031_0609B03E(sh2_ctx *c) {
    motion_tail(c);
}

// 0609B08E: the reaction step: the third point pair held at 9999, action 192 on button 0x04 in actions
// 96 to 98 with a negative +148, then GAME.BIN's reactions.
SH2_ENTRY void st031_0609B08E(sh2_ctx *c) {
    push_saves(c, st031::SAVES_060995AA);
    c->r[14] = c->r[4];
    wr16(c->r[14] + act::STUN_MAX, 9999);
    wr16(c->r[14] + act::STUN, 9999);
    const uint32_t a = rd8(c->r[14] + act::ACTION);
    if (a >= 96 && a <= 98 && (int32_t)rd32(c->r[14] + act::AX) < 0 && (rd16(c->r[14] + act::PRESSED) & 4))
        GCALL_ARGS(c, st031::F_0609960E, 0x0609B0C4u, c->r[14]);
    c->r[0] = rd8(c->r[14] + act::REACTION);
    c->r[4] = c->r[14];
    pop_saves(c, st031::SAVES_060995AA);
    GJUMP(c, game::F_06069540);
}
