// Kind E's framework: the set-up leaf, the three checks without effect, the flag-check dispatcher and
// the motion step over the kind's motion modes (the setters, checks and reaction step are held bodies).
#include "guest/common/records.h"
#include "guest/game/game.h"
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/st031/st031.h"
#include "runtime/sh2_unit.h"

// 0609959C, kind E's set-up, is written once for the stages that hold it; 0609AF7A and 0609AF8C
// return R0 = 0; 0609AF7E tests the changed bit 0x1000 and returns R0 = 0.
SH2_SAME(0x0609959C, st031_0609959C)
SH2_SAME(0x0609AF7A, m_0krnl_06016810)
SH2_SAME(0x0609AF7E, vs_060C7E82)
SH2_SAME(0x0609AF8C, m_0krnl_06016810)

namespace {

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

// 0609AD22 and 0609AE30, ground control and the commands and buttons, are written once in
// guest/common/stage_held_kind_e_checks.cpp.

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

// 0609B08E, the reaction step, is written once in guest/common/stage_held_kind_e_checks.cpp.
